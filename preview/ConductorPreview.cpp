// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorPreview.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

#include <Eigen/Dense>

#include "PreviewRun.h"
#include "StopMask.h"
#include "conductors/ConductorLines.h"

namespace brovantik {

namespace {

// The preview's own panels and steps: coarser than the exact solve's
// (ConductorBodies.cpp), which is why they are not shared.
constexpr double CornerPanel = 0.25;
// Each panel is twice the one before it, from CornerPanel at the corner up to LongestPanel: 0.25,
// 0.5, 1, 2, 4, 8, 16, 16 and so on.
constexpr double Growth = 2.0;
constexpr double LongestPanel = 16.0;
constexpr double Step = 1.0;
// Steps are one model unit long, so a line runs at most this many units before it is cut off.
constexpr int MaxSteps = 20000;

// Panels from a to b, graded from both ends towards the middle.
void AddSide(std::vector<TLinePanel>& panels, TVec2 a, TVec2 b, int32_t body)
{
    const TVec2 d = b - a;
    const double length = std::sqrt(Dot(d, d));
    std::vector<double> half;
    double sum = 0.0;
    // Panels are added until one half of the side is covered. For a side of length 10 the half is
    // 5: the panels are 0.25, 0.5, 1, 2 and 4, which sum to 7.75.
    for (double h = CornerPanel; sum < 0.5 * length; h = std::min(h * Growth, LongestPanel)) {
        half.push_back(h);
        sum += h;
    }
    // The last panel of each half shrinks so the halves meet in the middle.
    half.back() -= sum - 0.5 * length;
    // A last panel under half its neighbour is merged into that neighbour. For length 4 the half
    // is 2: 0.25, 0.5, 1 and 2 sum to 3.75, so the last shrinks to 0.25 and is merged, giving
    // 0.25, 0.5 and 1.25.
    if (half.size() > 1 && half.back() < 0.5 * half[half.size() - 2]) {
        const double rest = half.back();
        half.pop_back();
        half.back() += rest;
    }
    std::vector<double> sizes(half.begin(), half.end());
    // The second half is the first reversed, so both corners get the smallest panels and the side
    // is covered exactly once.
    sizes.insert(sizes.end(), half.rbegin(), half.rend());
    double at = 0.0;
    for (const double h : sizes) {
        const TVec2 from = a + (at / length) * d;
        at += h;
        // The last panel ends exactly on b, so rounding in at/length leaves no gap or overlap with
        // the next side.
        const TVec2 to = at >= length ? b : a + (at / length) * d;
        panels.push_back(MakePanel(from, to, body));
    }
}

std::vector<TLinePanel> CoarseOutlines(const TConductorProblem& problem)
{
    std::vector<TLinePanel> panels;
    for (std::size_t i = 0; i < problem.Bodies.size(); ++i) {
        const TConductorBody& b = problem.Bodies[i];
        const int32_t body = static_cast<int32_t>(i);
        if (b.Shape == bsCylinder) {
            const int n = PreviewCylinderPanels;
            auto vertex = [&](int k) {
                // Vertex k lies at angle -pi/2 + pi(2k-1)/n, so vertices 0 and 1 sit pi/n either
                // side of the bottom point and panel 0 is centred there. The polygon is inscribed
                // in the circle and runs counter-clockwise in model axes.
                const double a = -std::numbers::pi / 2.0 + std::numbers::pi * (2 * k - 1) / n;
                return b.Centre + b.Radius * TVec2{std::cos(a), std::sin(a)};
            };
            for (int k = 0; k < n; ++k) panels.push_back(MakePanel(vertex(k), vertex(k + 1 == n ? 0 : k + 1), body));
            continue;
        }
        // The sides are taken bl, br, tr, tl, which is counter-clockwise in model axes, the same
        // sense as the cylinder panels.
        const TVec2 bl{b.Left, b.Bottom}, br{b.Right, b.Bottom}, tr{b.Right, b.Top}, tl{b.Left, b.Top};
        AddSide(panels, bl, br, body);
        AddSide(panels, br, tr, body);
        AddSide(panels, tr, tl, body);
        AddSide(panels, tl, bl, body);
    }
    return panels;
}

// This is the field of a line charge, 2 q d / |d|^2, the negative gradient of the potential -2 q
// ln |d|.
TVec2 PointField(TVec2 p, TVec2 q, double charge)
{
    const TVec2 d = p - q;
    return (2.0 * charge / Dot(d, d)) * d;
}

// This is the two-point Gauss-Legendre node, 1/sqrt(3) of the panel's half length either side of
// its middle.
constexpr double Gauss2 = 0.5773502691896257645;
// Beyond this many of its lengths a panel is two Gauss points.
constexpr double NearReach = 6.0;

// These use the sheet's pixel rule: model X lies on column round(X) + 340, and model Y on row 340
// - round(Y).
int32_t ColumnOf(double x) { return static_cast<int32_t>(std::lrint(x)) + 340; }
int32_t RowOf(double y) { return 340 - static_cast<int32_t>(std::lrint(y)); }

class TConductorLineTracer {
public:
    TConductorLineTracer(const TConductorSolution& s, const TStopMask& stops, const TScene& scene)
        : s_(s), stops_(stops), grayScale_(scene.GrayScale), background_(scene.Background)
    {
    }

    // The line from start, and the conductor it ended on (or -1).
    TPreviewLine Trace(TVec2 start, int32_t& endBody) const
    {
        // Each step is a midpoint step. The field at p gives a half step, the field at that middle
        // gives the direction, and the full step is one unit long. Every point takes its grey from
        // half the field strength at p.
        TPreviewLine line;
        endBody = -1;
        TVec2 p = start;
        int32_t column = ColumnOf(p.X), row = RowOf(p.Y);
        // A start on a conductor pixel or a stop pixel gives an empty line, with endBody set when
        // it is a body.
        if (Stops(column, row, endBody)) return line;
        for (int step = 0; step < MaxSteps; ++step) {
            const TVec2 e = PreviewConductorField(s_, p);
            const double m = std::sqrt(Dot(e, e));
            // The field is zero inside a body and stops being finite on a line charge; either one
            // ends the line.
            if (!(m > 0.0) || !std::isfinite(m)) break;
            line.Points.push_back({p.X + 340.0, 340.0 - p.Y, GreyLevel(0.5 * m, grayScale_, background_)});
            const TVec2 middle = p + (0.5 * Step / m) * e;
            const int32_t inside = BodyAt(s_, middle);
            if (inside >= 0) {
                endBody = inside;
                break;
            }
            const TVec2 f = PreviewConductorField(s_, middle);
            const double n = std::sqrt(Dot(f, f));
            if (!(n > 0.0) || !std::isfinite(n)) break;
            const TVec2 next = p + (Step / n) * f;
            const int32_t nextColumn = ColumnOf(next.X), nextRow = RowOf(next.Y);
            // Stops is tested only when the step reaches a new pixel, so the line's current pixel
            // never stops it again.
            if ((nextColumn != column || nextRow != row) && Stops(nextColumn, nextRow, endBody)) break;
            const int32_t into = BodyAt(s_, next);
            if (into >= 0) {
                endBody = into;
                break;
            }
            p = next;
            column = nextColumn;
            row = nextRow;
        }
        return line;
    }

private:
    // Bodies are tested first and in index order, so a pixel in two bodies reports the lower
    // index. Pixels off the 680 x 680 sheet also stop the line.
    bool Stops(int32_t column, int32_t row, int32_t& endBody) const
    {
        for (std::size_t i = 0; i < s_.Problem.Bodies.size(); ++i)
            if (PixelInBody(s_.Problem.Bodies[i], column, row)) {
                endBody = static_cast<int32_t>(i);
                return true;
            }
        return column < 0 || row < 0 || column >= 680 || row >= 680 || stops_.IsStop(column, row);
    }

    const TConductorSolution& s_;
    const TStopMask& stops_;
    bool grayScale_;
    TBackground background_;
};

// The results are appended after any lines already present, so repeated calls build up lines and
// ends together. Index i of starts goes to slot first + i.
void TraceAll(const TConductorLineTracer& tracer, const std::vector<TVec2>& starts, int threads,
              std::vector<TPreviewLine>& lines, std::vector<int32_t>& ends)
{
    const std::size_t first = lines.size();
    lines.resize(first + starts.size());
    ends.resize(first + starts.size(), -1);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each index is handed out once by the atomic counter, so no two threads write the same
        // slot.
        for (std::size_t i = next++; i < starts.size(); i = next++)
            lines[first + i] = tracer.Trace(starts[i], ends[first + i]);
    };
    std::vector<std::thread> pool;
    // The calling thread is one of the workers, so at most 15 extra threads are started.
    for (int i = 1; i < std::clamp(threads, 1, 16); ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

}  // namespace

TVec2 PreviewConductorField(const TConductorSolution& s, TVec2 p)
{
    if (BodyAt(s, p) >= 0) return {};
    TVec2 e;
    for (std::size_t j = 0; j < s.Panels.size(); ++j) {
        const TLinePanel& panel = s.Panels[j];
        const TVec2 d = p - panel.Middle;
        // Panels farther than 6 of their lengths from the point are replaced by two point charges.
        // For a panel of length 2 that means more than 12 units from its middle. Each point charge
        // carries half the panel's charge.
        if (Dot(d, d) > NearReach * NearReach * panel.Length * panel.Length) {
            const TVec2 half = (0.5 * Gauss2 * panel.Length) * panel.Tangent;
            const double q = 0.5 * s.Density[j] * panel.Length;
            e = e + PointField(p, panel.Middle + half, q) + PointField(p, panel.Middle - half, q);
        } else {
            // Passing the same density for both ends makes the panel's charge uniform along it.
            e = e + 2.0 * LinearPanelField(panel, s.Density[j], s.Density[j], p);
        }
    }
    for (const TLineCharge& l : s.Problem.Lines) e = e + PointField(p, l.At, l.Lambda);
    return e;
}

double PreviewConductorPotential(const TConductorSolution& s, TVec2 p)
{
    // A preview solve holds panels only, and the exact potential of a
    // solution of panels only is their log integrals and the line charges',
    // summed in that order: what the preview wants, far or near.
    return ConductorPotential(s, p);
}

// The unknowns are one density per panel followed by one potential per body.
TConductorSolution PreviewConductorSolve(const TConductorProblem& problem)
{
    TConductorSolution s;
    s.Problem = problem;
    s.Panels = CoarseOutlines(problem);
    const Eigen::Index n = static_cast<Eigen::Index>(s.Panels.size());
    const Eigen::Index bodies = static_cast<Eigen::Index>(problem.Bodies.size());
    s.Density.assign(s.Panels.size(), 0.0);
    s.BodyPotential.assign(problem.Bodies.size(), 0.0);
    // With no bodies there are no panels, and every density and body potential stays zero.
    if (n > 0) {
        Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n + bodies, n + bodies);
        Eigen::VectorXd b = Eigen::VectorXd::Zero(n + bodies);
        // Row i sets the potential at panel i's middle, from the panels and the line charges,
        // equal to its body's potential. Here log |d|^2 is 2 ln r, so b(i) is the line charges'
        // potential with its sign turned.
        for (Eigen::Index i = 0; i < n; ++i) {
            const TVec2 at = s.Panels[i].Middle;
            for (Eigen::Index j = 0; j < n; ++j) a(i, j) = -2.0 * PanelLogIntegral(s.Panels[j], at);
            a(i, n + s.Panels[i].Body) = -1.0;
            for (const TLineCharge& l : problem.Lines) {
                const TVec2 d = at - l.At;
                b(i) += l.Lambda * std::log(Dot(d, d));
            }
        }
        // The last rows make each body's density times length add up to that body's given charge.
        for (Eigen::Index j = 0; j < n; ++j) a(n + s.Panels[j].Body, j) = s.Panels[j].Length;
        for (Eigen::Index c = 0; c < bodies; ++c) b(n + c) = problem.Bodies[c].Charge;
        const Eigen::VectorXd x = Eigen::PartialPivLU<Eigen::MatrixXd>(a).solve(b);
        for (Eigen::Index j = 0; j < n; ++j) s.Density[j] = x(j);
        for (Eigen::Index c = 0; c < bodies; ++c) s.BodyPotential[c] = x(n + c);
    }
    // Uniform on each panel: the field a pixel or two outside an outline
    // ripples a little, which a preview may.
    s.StartDensity = s.Density;
    s.EndDensity = s.Density;
    return s;
}

TPreviewPicture TraceConductorPreview(const TScene& scene, int threads)
{
    TPreviewPicture picture;
    const TConductorSolution solution = PreviewConductorSolve(ConductorProblemOf(scene));
    const TStopMask stops(scene);
    const TConductorLineTracer tracer(solution, stops, scene);
    std::vector<TVec2> starts;
    for (const TConductorLineStart& start : ConductorLineStarts(solution, scene.Density)) starts.push_back(start.At);
    std::vector<int32_t> ends;
    TraceAll(tracer, starts, threads, picture.Lines, ends);
    // Each body with zero charge starts lines from itself, passing AddBodyLineStartPoints the
    // number of lines that ended on it. Bodies are handled once in index order, so lines passed on
    // to a body with a lower index that was already handled are not continued again.
    for (int32_t body = 0; body < static_cast<int32_t>(solution.Problem.Bodies.size()); ++body) {
        if (solution.Problem.Bodies[body].Charge != 0.0) continue;
        const int32_t arrived = static_cast<int32_t>(std::count(ends.begin(), ends.end(), body));
        std::vector<TVec2> passedOn;
        AddBodyLineStartPoints(solution, body, arrived, passedOn);
        TraceAll(tracer, passedOn, threads, picture.Lines, ends);
    }
    picture.CornerPixels = 0.0;
    return picture;
}

}  // namespace brovantik
