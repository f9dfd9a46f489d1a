// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorLines.h"

#include <algorithm>
#include <cmath>

#include "LineSources.h"
#include "Seeding.h"

namespace brovantik {

namespace {

// The plates' step constant of the point-charge model: 0.5 c^2 = 0.08
// pixels a step.
constexpr double StepConstant = 0.4;

int32_t PixelColumn(double x) { return static_cast<int32_t>(std::lrint(x)) + 340; }
int32_t PixelRow(double y) { return 340 - static_cast<int32_t>(std::lrint(y)); }

int32_t BodyOfPixel(const TConductorSolution& s, int32_t column, int32_t row)
{
    for (std::size_t i = 0; i < s.Problem.Bodies.size(); ++i)
        if (PixelInBody(s.Problem.Bodies[i], column, row)) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

double PositiveCharge(const TConductorSolution& s, int32_t body)
{
    double sum = 0.0;
    for (std::size_t j = 0; j < s.Panels.size(); ++j)
        if (s.Panels[j].Body == body && s.Density[j] > 0.0) sum += PanelCharge(s, j);
    return sum;
}

int32_t LinesForCharge(double charge, double density)
{
    return static_cast<int32_t>(std::lrint(0.4 * density * charge / ChargePerUnit));
}

namespace {

void AddBodyStarts(const TConductorSolution& s, int32_t body, int32_t lines, std::vector<TConductorLineStart>& starts)
{
    const double positive = PositiveCharge(s, body);
    if (lines < 1 || !(positive > 0.0)) return;
    // Line k carries the flux from k to k + 1 of lines equal parts and
    // starts where the middle of its part lies.
    int32_t k = 0;
    double before = 0.0;
    for (std::size_t j = 0; j < s.Panels.size() && k < lines; ++j) {
        const TLinePanel& p = s.Panels[j];
        if (p.Body != body || s.Density[j] <= 0.0) continue;
        const double charge = PanelCharge(s, j);
        for (; k < lines; ++k) {
            const double target = (k + 0.5) * positive / lines;
            if (target > before + charge) break;
            const double along = (target - before) / charge;
            starts.push_back({p.A + along * (p.B - p.A) + LineStartOffset * p.Normal, body, -1});
        }
        before += charge;
    }
}

}  // namespace

std::vector<TConductorLineStart> ConductorLineStarts(const TConductorSolution& s, double density)
{
    std::vector<TConductorLineStart> starts;
    for (int32_t body = 0; body < static_cast<int32_t>(s.Problem.Bodies.size()); ++body)
        if (s.Problem.Bodies[body].Charge != 0.0)
            AddBodyStarts(s, body, LinesForCharge(PositiveCharge(s, body), density), starts);
    for (int32_t i = 0; i < static_cast<int32_t>(s.Problem.Lines.size()); ++i) {
        const TLineCharge& l = s.Problem.Lines[i];
        if (l.Lambda <= 0.0) continue;
        const int32_t lines = LinesForCharge(l.Lambda, density);
        for (int32_t k = 0; k < lines; ++k) {
            const double theta = CircleStartAngle(k, lines);
            starts.push_back({{static_cast<double>(PointChargeStartRadius * std::sin(theta)) + l.At.X,
                               l.At.Y - static_cast<double>(PointChargeStartRadius * std::cos(theta))},
                              -1, i});
        }
    }
    return starts;
}

namespace {

struct TLineTrace {
    const TConductorSolution& Solution;
    TScene& Scene;
    ITraceSurface& Surface;
    IEventPump& Pump;
    TRunOutcome& Outcome;
    std::vector<TConductorLineEnd>* Ends;
    std::vector<int32_t> Arrivals;  // lines ended on each body so far

    // False once the run is to end.
    bool Trace(const std::vector<TConductorLineStart>& starts);
};

bool TLineTrace::Trace(const std::vector<TConductorLineStart>& starts)
{
    TScene& s = Scene;
    for (const TConductorLineStart& start : starts) {
        s.LineIndex = s.LineIndex + 1;
        TVec2 probe = start.At;
        int32_t prevColumn = 0, prevRow = 0;
        TConductorLineEnd end;
        end.Start = start.At;
        end.StartBody = start.Body;
        s.StopLine = false;
        for (uint64_t step = 0; step < MaxStepsPerLine; ++step) {
            // A step that went into a conductor between two pixels of its
            // outline ends the line on it, as its picture would.
            const int32_t inside = BodyAt(Solution, probe);
            if (inside >= 0) {
                end = {start.At, start.Body, inside, PixelColumn(probe.X), PixelRow(probe.Y), true};
                break;
            }
            const TVec2 field = ConductorField(Solution, probe);
            Pump.PumpEvents();
            const double hx = field.X / 2.0, hy = field.Y / 2.0;
            const double m = std::sqrt(hx * hx + hy * hy);
            if (!(m > 0.0) || !std::isfinite(m)) break;
            int64_t gray = 0;
            if (s.GrayScale) gray = std::max<int64_t>(0, std::llrint(255.0 - m * 160.0));
            if (s.Background == bgDark) gray = 255 - gray;
            const double h = StepConstant / std::sqrt(m);
            probe = {((hx * 0.5) * h) * h + probe.X, ((hy * 0.5) * h) * h + probe.Y};
            s.Field = {field.X, field.Y};
            s.HalfField = {hx, hy};
            s.StepParam = h;
            s.Probe = {probe.X, probe.Y};
            ++Outcome.Steps;
            const int32_t column = PixelColumn(probe.X), row = PixelRow(probe.Y);
            if (column != prevColumn || row != prevRow) {
                const int32_t body = BodyOfPixel(Solution, column, row);
                if (body >= 0 || !Surface.IsFreePixel(column, row)) {
                    end = {start.At, start.Body, body, column, row, true};
                    break;
                }
                Surface.PaintPixel(column, row, static_cast<uint32_t>(gray) * 0x010101u);
            }
            prevColumn = column;
            prevRow = row;
            if (s.StopLine || s.AbortRun) break;
        }
        if (end.EndBody >= 0) ++Arrivals[end.EndBody];
        if (Ends) Ends->push_back(end);
        if (s.AbortRun || s.FinishRun) return false;
    }
    return true;
}

}  // namespace

TRunOutcome TraceConductorLines(const TConductorSolution& solution, TScene& s, ITraceSurface& surface,
                                IEventPump& pump, std::vector<TConductorLineEnd>* ends)
{
    TRunOutcome outcome;
    const std::vector<TConductorLineStart> starts = ConductorLineStarts(solution, s.Density);
    const int32_t bodies = static_cast<int32_t>(solution.Problem.Bodies.size());
    bool neutralBody = false;
    for (const TConductorBody& b : solution.Problem.Bodies) neutralBody = neutralBody || b.Charge == 0.0;
    s.LineCount = static_cast<int32_t>(starts.size());
    s.LineIndex = 0;
    if (starts.empty()) {
        outcome.Result = rrRefused;
        return outcome;
    }
    TLineTrace trace{solution, s, surface, pump, outcome, ends, std::vector<int32_t>(bodies, 0)};
    if (!trace.Trace(starts) || !neutralBody) return outcome;
    // A neutral body passes on every line that ended on it: as many leave
    // where its charge is positive, spaced by equal flux.
    for (int32_t body = 0; body < bodies; ++body) {
        if (solution.Problem.Bodies[body].Charge != 0.0) continue;
        std::vector<TConductorLineStart> passedOn;
        AddBodyStarts(solution, body, trace.Arrivals[body], passedOn);
        s.LineCount += static_cast<int32_t>(passedOn.size());
        if (!trace.Trace(passedOn)) return outcome;
    }
    return outcome;
}

TRunOutcome TraceConductors(TScene& scene, ITraceSurface& surface, IEventPump& pump)
{
    const TConductorSolution solution = SolveConductors(ConductorProblemOf(scene));
    return TraceConductorLines(solution, scene, surface, pump);
}

}  // namespace brovantik
