// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorSolver.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <Eigen/Dense>

namespace brovantik {

namespace {

// A panel seen from farther than this many of its lengths is summed by
// Gauss-Legendre points instead of its closed form: four points leave
// about (1/8)^8 of its field out, two points beyond the second reach
// about (1/32)^4.
constexpr double NearReach = 4.0;
constexpr double MiddleReach = 16.0;

constexpr double Gauss2[2] = {-0.5773502691896257645, 0.5773502691896257645};
constexpr double Gauss4Point[4] = {-0.8611363115940525752, -0.3399810435848562648, 0.3399810435848562648,
                                   0.8611363115940525752};
constexpr double Gauss4Weight[4] = {0.3478548451374538574, 0.6521451548625461426, 0.6521451548625461426,
                                    0.3478548451374538574};

TVec2 PointField(TVec2 p, TVec2 q, double charge)
{
    const TVec2 d = p - q;
    return (2.0 * charge / Dot(d, d)) * d;
}

TVec2 PanelField(const TConductorSolution& s, std::size_t j, TVec2 p)
{
    const TLinePanel& panel = s.Panels[j];
    const TVec2 d = p - panel.Middle;
    const double far2 = Dot(d, d) / (panel.Length * panel.Length);
    const TVec2 half = (0.5 * panel.Length) * panel.Tangent;
    // Far from the panel its own uniform density is summed; the linear
    // one matters only where its steps would show.
    const double density = s.Density[j];
    if (far2 > MiddleReach * MiddleReach) {
        const double q = 0.5 * density * panel.Length;
        return PointField(p, panel.Middle + Gauss2[0] * half, q) + PointField(p, panel.Middle + Gauss2[1] * half, q);
    }
    if (far2 > NearReach * NearReach) {
        TVec2 e;
        for (int k = 0; k < 4; ++k)
            e = e + PointField(p, panel.Middle + Gauss4Point[k] * half, 0.5 * Gauss4Weight[k] * density * panel.Length);
        return e;
    }
    return 2.0 * LinearPanelField(panel, s.StartDensity[j], s.EndDensity[j], p);
}

bool Adjoining(const TLinePanel& a, const TLinePanel& b)
{
    // The same body and the same straight side, or neighbours around a
    // cylinder: they share the vertex and turn by less than a right angle.
    return a.Body == b.Body && a.B.X == b.A.X && a.B.Y == b.A.Y && Dot(a.Tangent, b.Tangent) > 0.5;
}

void InterpolateEnds(TConductorSolution& s)
{
    const std::size_t n = s.Panels.size();
    s.StartDensity = s.Density;
    s.EndDensity = s.Density;
    for (std::size_t j = 0; j < n; ++j) {
        // The panel after j on its outline: the next one, or the first of
        // its body when j closes the loop.
        std::size_t k = j + 1;
        if (k == n || s.Panels[k].Body != s.Panels[j].Body) {
            k = j;
            while (k > 0 && s.Panels[k - 1].Body == s.Panels[j].Body) --k;
        }
        const TLinePanel& a = s.Panels[j];
        const TLinePanel& b = s.Panels[k];
        if (k == j || !Adjoining(a, b)) continue;
        const double shared = (s.Density[j] * b.Length + s.Density[k] * a.Length) / (a.Length + b.Length);
        s.EndDensity[j] = shared;
        s.StartDensity[k] = shared;
    }
    // Each panel keeps the charge the solve gave it: its line is shifted
    // to the panel's own mean.
    for (std::size_t j = 0; j < n; ++j) {
        const double shift = s.Density[j] - 0.5 * (s.StartDensity[j] + s.EndDensity[j]);
        s.StartDensity[j] += shift;
        s.EndDensity[j] += shift;
    }
}

// int over the panel of ln|P - Y| ds: in closed form near it, by four
// Gauss-Legendre points beyond MatrixReach of its lengths, where they
// leave about (1/16)^8 of it out.
constexpr double MatrixReach = 8.0;
double PanelLog(const TLinePanel& panel, TVec2 p)
{
    const TVec2 d = p - panel.Middle;
    if (Dot(d, d) < MatrixReach * MatrixReach * panel.Length * panel.Length) return PanelLogIntegral(panel, p);
    const TVec2 half = (0.5 * panel.Length) * panel.Tangent;
    double sum = 0.0;
    for (int k = 0; k < 4; ++k) {
        const TVec2 r = p - (panel.Middle + Gauss4Point[k] * half);
        sum += Gauss4Weight[k] * std::log(Dot(r, r));
    }
    return 0.25 * panel.Length * sum;
}

}  // namespace

namespace {

// The panels a strip element is shown as, in outline order, each at most
// DisplayPanel long and carrying the charge of its part of the element.
constexpr double DisplayPanel = 1.0;

void AddDisplayPanels(TConductorSolution& s, std::size_t element)
{
    const TStripElement& e = s.Elements[element];
    const TSolvedElement& d = s.ElementDensity[element];
    const int32_t n = static_cast<int32_t>(std::ceil(e.Length / DisplayPanel));
    auto point = [&](int32_t i) { return i == 0 ? e.A : i == n ? e.B : e.A + (e.Length * i / n) * e.Tangent; };
    auto parameter = [&](int32_t i) { return i == 0 ? -1.0 : i == n ? 1.0 : ElementParameterAt(e, e.Length * i / n); };
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = e.Reversed ? n - k : k;
        const int32_t j = e.Reversed ? n - k - 1 : k + 1;
        s.Panels.push_back(MakePanel(point(i), point(j), e.Body));
        const double charge = ElementCharge(e, d, parameter(std::min(i, j)), parameter(std::max(i, j)));
        s.Density.push_back(charge / s.Panels.back().Length);
    }
}

using TRowMatrix = Eigen::Map<Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>;

// Fills rows [first, last) of the collocation matrix.
void FillRows(const TConductorSolution& s, const std::vector<TVec2>& at, const std::vector<int32_t>& bodyOf,
              const std::vector<TLinePanel>& cylinder, Eigen::Index first, Eigen::Index last, TRowMatrix a,
              Eigen::VectorXd& b)
{
    const Eigen::Index strip = static_cast<Eigen::Index>(s.Elements.size()) * ElementOrder;
    const Eigen::Index n = strip + static_cast<Eigen::Index>(cylinder.size());
    double w[ElementOrder];
    for (Eigen::Index i = first; i < last; ++i) {
        const TVec2 p = at[i];
        for (std::size_t e = 0; e < s.Elements.size(); ++e) {
            ElementLogWeights(s.Elements[e], p, w);
            for (int32_t k = 0; k < ElementOrder; ++k) a(i, static_cast<Eigen::Index>(e) * ElementOrder + k) = -2.0 * w[k];
        }
        for (std::size_t j = 0; j < cylinder.size(); ++j)
            a(i, strip + static_cast<Eigen::Index>(j)) = -2.0 * PanelLog(cylinder[j], p);
        a(i, n + bodyOf[i]) = -1.0;
        double outside = 0.0;
        for (const TLineCharge& l : s.Problem.Lines) {
            const TVec2 d = p - l.At;
            outside += -l.Lambda * std::log(Dot(d, d));
        }
        b(i) = -outside;
    }
}

}  // namespace

TConductorSolution SolveConductors(const TConductorProblem& problem, double fineness)
{
    TConductorSolution s;
    s.Problem = problem;
    s.Elements = StripElements(problem, fineness);
    std::vector<TLinePanel> cylinder;
    for (const TLinePanel& p : OutlinePanels(problem, fineness))
        if (problem.Bodies[p.Body].Shape == bsCylinder) cylinder.push_back(p);
    const Eigen::Index strip = static_cast<Eigen::Index>(s.Elements.size()) * ElementOrder;
    const Eigen::Index n = strip + static_cast<Eigen::Index>(cylinder.size());
    const Eigen::Index bodies = static_cast<Eigen::Index>(problem.Bodies.size());
    s.BodyPotential.assign(problem.Bodies.size(), 0.0);
    if (n == 0) return s;

    std::vector<TVec2> at;
    std::vector<int32_t> bodyOf;
    for (const TStripElement& e : s.Elements)
        for (int32_t k = 0; k < ElementOrder; ++k) {
            at.push_back(e.Point[k]);
            bodyOf.push_back(e.Body);
        }
    for (const TLinePanel& p : cylinder) {
        at.push_back(p.Middle);
        bodyOf.push_back(p.Body);
    }

    // Filled row by row and factorised where it stands as its transpose,
    // in column order: no copy of the matrix is made.
    std::vector<double> storage(static_cast<std::size_t>((n + bodies) * (n + bodies)), 0.0);
    TRowMatrix a(storage.data(), n + bodies, n + bodies);
    Eigen::VectorXd b = Eigen::VectorXd::Zero(n + bodies);
    // Each row is the same whichever thread fills it.
    const Eigen::Index threads = std::clamp<Eigen::Index>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::thread> workers;
    for (Eigen::Index t = 1; t < threads; ++t)
        workers.emplace_back([&, t] { FillRows(s, at, bodyOf, cylinder, n * t / threads, n * (t + 1) / threads, a, b); });
    FillRows(s, at, bodyOf, cylinder, 0, n / threads, a, b);
    for (std::thread& w : workers) w.join();
    for (std::size_t e = 0; e < s.Elements.size(); ++e)
        for (int32_t k = 0; k < ElementOrder; ++k)
            a(n + s.Elements[e].Body, static_cast<Eigen::Index>(e) * ElementOrder + k) = s.Elements[e].ChargeWeight[k];
    for (std::size_t j = 0; j < cylinder.size(); ++j) a(n + cylinder[j].Body, strip + static_cast<Eigen::Index>(j)) = cylinder[j].Length;
    for (Eigen::Index c = 0; c < bodies; ++c) b(n + c) = problem.Bodies[c].Charge;

    Eigen::Map<Eigen::MatrixXd> transposed(storage.data(), n + bodies, n + bodies);
    const Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXd>> lu(transposed);
    const Eigen::VectorXd x = lu.transpose().solve(b);
    for (std::size_t e = 0; e < s.Elements.size(); ++e)
        s.ElementDensity.push_back(SolveElement(s.Elements[e], x.data() + e * ElementOrder));
    for (Eigen::Index c = 0; c < bodies; ++c) s.BodyPotential[c] = x(n + c);

    // The shown panels, body after body.
    for (int32_t body = 0; body < bodies; ++body) {
        if (problem.Bodies[body].Shape == bsStrip) {
            for (std::size_t e = 0; e < s.Elements.size(); ++e)
                if (s.Elements[e].Body == body) AddDisplayPanels(s, e);
            continue;
        }
        for (std::size_t j = 0; j < cylinder.size(); ++j) {
            if (cylinder[j].Body != body) continue;
            s.CylinderPanels.push_back(s.Panels.size());
            s.Panels.push_back(cylinder[j]);
            s.Density.push_back(x(strip + static_cast<Eigen::Index>(j)));
        }
    }
    InterpolateEnds(s);
    return s;
}

int32_t BodyAt(const TConductorSolution& s, TVec2 p)
{
    for (std::size_t i = 0; i < s.Problem.Bodies.size(); ++i)
        if (InsideBody(s.Problem.Bodies[i], p)) return static_cast<int32_t>(i);
    return -1;
}

TVec2 ConductorField(const TConductorSolution& s, TVec2 p)
{
    if (BodyAt(s, p) >= 0) return {};
    TVec2 e;
    for (std::size_t j = 0; j < s.Elements.size(); ++j) e = e + ElementField(s.Elements[j], s.ElementDensity[j], p);
    for (std::size_t j : s.CylinderPanels) e = e + PanelField(s, j, p);
    for (const TLineCharge& l : s.Problem.Lines) e = e + PointField(p, l.At, l.Lambda);
    return e;
}

double ConductorPotential(const TConductorSolution& s, TVec2 p)
{
    const int32_t body = BodyAt(s, p);
    if (body >= 0) return s.BodyPotential[body];
    double phi = 0.0;
    for (std::size_t j = 0; j < s.Elements.size(); ++j) phi += ElementPotential(s.Elements[j], s.ElementDensity[j], p);
    for (std::size_t j : s.CylinderPanels) phi += -2.0 * s.Density[j] * PanelLogIntegral(s.Panels[j], p);
    for (const TLineCharge& l : s.Problem.Lines) {
        const TVec2 d = p - l.At;
        phi += -l.Lambda * std::log(Dot(d, d));
    }
    return phi;
}

}  // namespace brovantik
