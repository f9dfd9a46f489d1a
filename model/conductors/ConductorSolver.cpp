// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorSolver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>

#include <Eigen/Dense>

namespace brovantik {

namespace {

TVec2 PointField(TVec2 p, TVec2 q, double charge)
{
    const TVec2 d = p - q;
    return (2.0 * charge / Dot(d, d)) * d;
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

// A cylinder is shown as a regular polygon of at least four panels per
// node and per half pixel of outline, the first panel's middle at its
// lowest point, each panel carrying the charge of its arc.
void AddCylinderPanels(TConductorSolution& s, std::size_t cylinder)
{
    const TCylinderNodes& c = s.Cylinders[cylinder];
    const double wanted = std::max(4.0 * c.Count, 2.0 * std::numbers::pi * c.Radius / 0.5);
    const int32_t n = 8 * static_cast<int32_t>(std::ceil(wanted / 8.0));
    auto angle = [&](int32_t k) { return -std::numbers::pi / 2.0 + std::numbers::pi * (2 * k - 1) / n; };
    auto vertex = [&](int32_t k) { return c.Centre + c.Radius * TVec2{std::cos(angle(k)), std::sin(angle(k))}; };
    TVec2 first = vertex(0), from = first;
    for (int32_t k = 0; k < n; ++k) {
        const TVec2 to = k + 1 == n ? first : vertex(k + 1);
        s.Panels.push_back(MakePanel(from, to, c.Body));
        s.Density.push_back(CylinderArcCharge(c, s.CylinderDensity[cylinder], angle(k), angle(k + 1)) /
                            s.Panels.back().Length);
        from = to;
    }
}

// Fills rows [first, last) of the collocation matrix.
void FillRows(const TConductorSolution& s, const std::vector<TVec2>& at, const std::vector<int32_t>& bodyOf,
              const std::vector<Eigen::Index>& cylinderColumn, const std::vector<std::vector<double>>& self,
              Eigen::Index n, Eigen::Index first, Eigen::Index last, TRowMatrix a)
{
    double w[ElementOrder];
    std::vector<double> wc;
    for (Eigen::Index i = first; i < last; ++i) {
        const TVec2 p = at[i];
        for (std::size_t e = 0; e < s.Elements.size(); ++e) {
            ElementLogWeights(s.Elements[e], p, w);
            for (int32_t k = 0; k < ElementOrder; ++k) a(i, static_cast<Eigen::Index>(e) * ElementOrder + k) = -2.0 * w[k];
        }
        for (std::size_t c = 0; c < s.Cylinders.size(); ++c) {
            const TCylinderNodes& cylinder = s.Cylinders[c];
            const Eigen::Index column = cylinderColumn[c];
            if (i >= column && i < column + cylinder.Count) {
                // Its own node: the circle's weights, turned to it.
                const Eigen::Index node = i - column;
                for (Eigen::Index j = 0; j < cylinder.Count; ++j)
                    a(i, column + j) = -2.0 * self[c][static_cast<std::size_t>((node - j + cylinder.Count) % cylinder.Count)];
                continue;
            }
            wc.resize(cylinder.Count);
            CylinderLogWeights(cylinder, p, wc.data());
            for (Eigen::Index j = 0; j < cylinder.Count; ++j) a(i, column + j) = -2.0 * wc[j];
        }
        a(i, n + bodyOf[i]) = -1.0;
    }
}

// The right-hand side: minus the line charges' potential at every
// collocation point, then each conductor's set charge.
Eigen::VectorXd RightHandSide(const TConductorSolution& s, const std::vector<TVec2>& at)
{
    const Eigen::Index n = static_cast<Eigen::Index>(at.size());
    Eigen::VectorXd b = Eigen::VectorXd::Zero(n + static_cast<Eigen::Index>(s.Problem.Bodies.size()));
    for (Eigen::Index i = 0; i < n; ++i) {
        double outside = 0.0;
        for (const TLineCharge& l : s.Problem.Lines) {
            const TVec2 d = at[i] - l.At;
            outside += -l.Lambda * std::log(Dot(d, d));
        }
        b(i) = -outside;
    }
    for (std::size_t c = 0; c < s.Problem.Bodies.size(); ++c) b(n + static_cast<Eigen::Index>(c)) = s.Problem.Bodies[c].Charge;
    return b;
}

// The matrix depends only on the outlines' elements and nodes, not on the
// line charges nor on the conductors' charges: while a line charge is
// dragged, or a polarity or charge changes, the last factorisation serves
// again. The same matrix gives the same factorisation, so a reused one
// solves to the same bits as a new one.
struct TFactorisation {
    std::vector<double> Key;
    std::vector<double> Storage;
    std::unique_ptr<Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXd>>> Lu;
};

std::vector<double> MatrixKey(const TConductorSolution& s)
{
    std::vector<double> key{static_cast<double>(s.Problem.Bodies.size())};
    for (const TStripElement& e : s.Elements)
        key.insert(key.end(), {e.A.X, e.A.Y, e.B.X, e.B.Y, static_cast<double>(e.Corner),
                               static_cast<double>(e.Reversed), static_cast<double>(e.Body)});
    for (const TCylinderNodes& c : s.Cylinders)
        key.insert(key.end(), {c.Centre.X, c.Centre.Y, c.Radius, static_cast<double>(c.Count), static_cast<double>(c.Body)});
    return key;
}

std::mutex LastFactorisationLock;
std::shared_ptr<const TFactorisation> LastFactorisation;

}  // namespace

TConductorSolution SolveConductors(const TConductorProblem& problem, double fineness)
{
    TConductorSolution s;
    s.Problem = problem;
    s.Elements = StripElements(problem, fineness);
    for (std::size_t i = 0; i < problem.Bodies.size(); ++i)
        if (problem.Bodies[i].Shape == bsCylinder)
            s.Cylinders.push_back(CylinderNodes(problem, static_cast<int32_t>(i), fineness));
    const Eigen::Index strip = static_cast<Eigen::Index>(s.Elements.size()) * ElementOrder;
    std::vector<Eigen::Index> cylinderColumn;
    Eigen::Index n = strip;
    for (const TCylinderNodes& c : s.Cylinders) {
        cylinderColumn.push_back(n);
        n += c.Count;
    }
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
    std::vector<std::vector<double>> self;
    for (const TCylinderNodes& c : s.Cylinders) {
        at.insert(at.end(), c.Points.begin(), c.Points.end());
        bodyOf.insert(bodyOf.end(), c.Points.size(), c.Body);
        self.push_back(CylinderSelfWeights(c));
    }

    const Eigen::VectorXd b = RightHandSide(s, at);
    std::vector<double> key = MatrixKey(s);
    std::shared_ptr<const TFactorisation> factorisation;
    {
        const std::lock_guard<std::mutex> lock(LastFactorisationLock);
        if (LastFactorisation && LastFactorisation->Key == key) factorisation = LastFactorisation;
    }
    s.ReusedFactorisation = factorisation != nullptr;
    if (!factorisation) {
        // Filled row by row and factorised where it stands as its
        // transpose, in column order: no copy of the matrix is made.
        auto made = std::make_shared<TFactorisation>();
        made->Key = std::move(key);
        made->Storage.assign(static_cast<std::size_t>((n + bodies) * (n + bodies)), 0.0);
        TRowMatrix a(made->Storage.data(), n + bodies, n + bodies);
        // Each row is the same whichever thread fills it.
        const Eigen::Index threads = std::clamp<Eigen::Index>(std::thread::hardware_concurrency(), 1, 8);
        std::vector<std::thread> workers;
        for (Eigen::Index t = 1; t < threads; ++t)
            workers.emplace_back(
                [&, t] { FillRows(s, at, bodyOf, cylinderColumn, self, n, n * t / threads, n * (t + 1) / threads, a); });
        FillRows(s, at, bodyOf, cylinderColumn, self, n, 0, n / threads, a);
        for (std::thread& w : workers) w.join();
        for (std::size_t e = 0; e < s.Elements.size(); ++e)
            for (int32_t k = 0; k < ElementOrder; ++k)
                a(n + s.Elements[e].Body, static_cast<Eigen::Index>(e) * ElementOrder + k) = s.Elements[e].ChargeWeight[k];
        for (std::size_t c = 0; c < s.Cylinders.size(); ++c)
            for (Eigen::Index j = 0; j < s.Cylinders[c].Count; ++j)
                a(n + s.Cylinders[c].Body, cylinderColumn[c] + j) = s.Cylinders[c].ChargeWeight;
        Eigen::Map<Eigen::MatrixXd> transposed(made->Storage.data(), n + bodies, n + bodies);
        made->Lu = std::make_unique<Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXd>>>(transposed);
        factorisation = made;
        const std::lock_guard<std::mutex> lock(LastFactorisationLock);
        LastFactorisation = factorisation;
    }
    const Eigen::VectorXd x = factorisation->Lu->transpose().solve(b);
    for (std::size_t e = 0; e < s.Elements.size(); ++e)
        s.ElementDensity.push_back(SolveElement(s.Elements[e], x.data() + e * ElementOrder));
    for (std::size_t c = 0; c < s.Cylinders.size(); ++c)
        s.CylinderDensity.push_back(SolveCylinder(s.Cylinders[c], x.data() + cylinderColumn[c]));
    for (Eigen::Index c = 0; c < bodies; ++c) s.BodyPotential[c] = x(n + c);

    // The shown panels, body after body.
    for (int32_t body = 0; body < bodies; ++body) {
        for (std::size_t e = 0; e < s.Elements.size(); ++e)
            if (s.Elements[e].Body == body) AddDisplayPanels(s, e);
        for (std::size_t c = 0; c < s.Cylinders.size(); ++c)
            if (s.Cylinders[c].Body == body) AddCylinderPanels(s, c);
    }
    InterpolateEnds(s);
    return s;
}

void ForgetConductorFactorisation()
{
    const std::lock_guard<std::mutex> lock(LastFactorisationLock);
    LastFactorisation.reset();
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
    for (std::size_t c = 0; c < s.Cylinders.size(); ++c) e = e + CylinderField(s.Cylinders[c], s.CylinderDensity[c], p);
    for (const TLineCharge& l : s.Problem.Lines) e = e + PointField(p, l.At, l.Lambda);
    return e;
}

double ConductorPotential(const TConductorSolution& s, TVec2 p)
{
    const int32_t body = BodyAt(s, p);
    if (body >= 0) return s.BodyPotential[body];
    double phi = 0.0;
    for (std::size_t j = 0; j < s.Elements.size(); ++j) phi += ElementPotential(s.Elements[j], s.ElementDensity[j], p);
    for (std::size_t c = 0; c < s.Cylinders.size(); ++c) phi += CylinderPotential(s.Cylinders[c], s.CylinderDensity[c], p);
    for (const TLineCharge& l : s.Problem.Lines) {
        const TVec2 d = p - l.At;
        phi += -l.Lambda * std::log(Dot(d, d));
    }
    return phi;
}

}  // namespace brovantik
