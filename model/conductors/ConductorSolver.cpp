// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorSolver.h"

#include <cmath>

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

TConductorSolution SolveConductors(const TConductorProblem& problem, double fineness)
{
    TConductorSolution s;
    s.Problem = problem;
    s.Panels = OutlinePanels(problem, fineness);
    const Eigen::Index n = static_cast<Eigen::Index>(s.Panels.size());
    const Eigen::Index bodies = static_cast<Eigen::Index>(problem.Bodies.size());
    s.Density.assign(s.Panels.size(), 0.0);
    s.BodyPotential.assign(problem.Bodies.size(), 0.0);
    if (n == 0) return s;

    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n + bodies, n + bodies);
    Eigen::VectorXd b = Eigen::VectorXd::Zero(n + bodies);
    for (Eigen::Index i = 0; i < n; ++i) {
        const TLinePanel& at = s.Panels[i];
        for (Eigen::Index j = 0; j < n; ++j) a(i, j) = -2.0 * PanelLog(s.Panels[j], at.Middle);
        a(i, n + at.Body) = -1.0;
        double outside = 0.0;
        for (const TLineCharge& l : problem.Lines) {
            const TVec2 d = at.Middle - l.At;
            outside += -l.Lambda * std::log(Dot(d, d));
        }
        b(i) = -outside;
    }
    for (Eigen::Index j = 0; j < n; ++j) a(n + s.Panels[j].Body, j) = s.Panels[j].Length;
    for (Eigen::Index c = 0; c < bodies; ++c) b(n + c) = problem.Bodies[c].Charge;

    const Eigen::VectorXd x = Eigen::PartialPivLU<Eigen::MatrixXd>(a).solve(b);
    for (Eigen::Index j = 0; j < n; ++j) s.Density[j] = x(j);
    for (Eigen::Index c = 0; c < bodies; ++c) s.BodyPotential[c] = x(n + c);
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
    for (std::size_t j = 0; j < s.Panels.size(); ++j) e = e + PanelField(s, j, p);
    for (const TLineCharge& l : s.Problem.Lines) e = e + PointField(p, l.At, l.Lambda);
    return e;
}

double ConductorPotential(const TConductorSolution& s, TVec2 p)
{
    const int32_t body = BodyAt(s, p);
    if (body >= 0) return s.BodyPotential[body];
    double phi = 0.0;
    for (std::size_t j = 0; j < s.Panels.size(); ++j) phi += -2.0 * s.Density[j] * PanelLogIntegral(s.Panels[j], p);
    for (const TLineCharge& l : s.Problem.Lines) {
        const TVec2 d = p - l.At;
        phi += -l.Lambda * std::log(Dot(d, d));
    }
    return phi;
}

}  // namespace brovantik
