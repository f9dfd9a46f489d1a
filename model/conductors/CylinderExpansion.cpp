// SPDX-License-Identifier: GPL-3.0-or-later
#include "CylinderExpansion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brovantik {

namespace {

using TComplex = std::complex<double>;

// The modes kept are those a source at the nearest distance still excites
// above this fraction.
constexpr double ModeFloor = 1e-15;
constexpr int32_t FewestNodes = 32;
constexpr int32_t MostNodes = 4096;
// Terms of a series smaller than this fraction of its first are left out.
constexpr double SeriesFloor = 1e-17;

double Distance(TVec2 a, TVec2 b) { return std::sqrt(Dot(a - b, a - b)); }

// The distance of the nearest source outside the cylinder from its centre.
double NearestSource(const TConductorProblem& problem, int32_t body, TVec2 centre)
{
    double nearest = 1e300;
    for (const TLineCharge& l : problem.Lines) nearest = std::min(nearest, Distance(l.At, centre));
    for (std::size_t i = 0; i < problem.Bodies.size(); ++i) {
        if (static_cast<int32_t>(i) == body) continue;
        const TConductorBody& b = problem.Bodies[i];
        if (b.Shape == bsCylinder) {
            nearest = std::min(nearest, Distance(b.Centre, centre) - b.Radius);
            continue;
        }
        const double dx = std::max({b.Left - centre.X, 0.0, centre.X - b.Right});
        const double dy = std::max({b.Bottom - centre.Y, 0.0, centre.Y - b.Top});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return nearest;
}

// How many terms of a series in powers of q are needed, at most limit.
int32_t TermsFor(double q, int32_t limit)
{
    if (!(q > 0.0)) return 0;
    if (q >= 1.0) return limit;
    return std::min<int32_t>(limit, static_cast<int32_t>(std::ceil(std::log(SeriesFloor) / std::log(q))));
}

}  // namespace

TCylinderNodes CylinderNodes(const TConductorProblem& problem, int32_t body, double fineness)
{
    const TConductorBody& b = problem.Bodies[body];
    TCylinderNodes c;
    c.Body = body;
    c.Centre = b.Centre;
    c.Radius = b.Radius;
    const double ratio = b.Radius / NearestSource(problem, body, b.Centre);
    int32_t modes = ratio < 1.0 ? static_cast<int32_t>(std::ceil(std::log(ModeFloor) / std::log(ratio))) : MostNodes;
    int32_t n = FewestNodes;
    while (n < 2 * modes && n < MostNodes) n *= 2;
    for (double f = fineness; f > 1.5; f *= 0.5) n *= 2;
    c.Count = n;
    for (int32_t j = 0; j < n; ++j) {
        const double theta = -std::numbers::pi / 2.0 + 2.0 * std::numbers::pi * j / n;
        c.Angles.push_back(theta);
        c.Points.push_back(c.Centre + c.Radius * TVec2{std::cos(theta), std::sin(theta)});
    }
    c.ChargeWeight = 2.0 * std::numbers::pi * c.Radius / n;
    return c;
}

std::vector<double> CylinderSelfWeights(const TCylinderNodes& c)
{
    const int32_t n = c.Count;
    std::vector<double> w(n);
    const double logRadius = std::log(c.Radius);
    for (int32_t m = 0; m < n; ++m) {
        const double angle = 2.0 * std::numbers::pi * m / n;
        double sum = 0.0;
        for (int32_t k = 1; k <= n / 2; ++k) sum += (k == n / 2 ? 0.5 : 1.0) * std::cos(k * angle) / k;
        w[m] = c.ChargeWeight * (logRadius - sum);
    }
    return w;
}

void CylinderLogWeights(const TCylinderNodes& c, TVec2 p, double* w)
{
    const int32_t n = c.Count;
    const TComplex z(p.X - c.Centre.X, p.Y - c.Centre.Y);
    const double r = std::abs(z);
    // u = a e^(i phi) / r: ln|p - y(theta)| = ln r - Re sum_k (u e^(-i theta))^k / k.
    const TComplex u = c.Radius / std::conj(z);
    const int32_t terms = TermsFor(c.Radius / r, n / 2);
    const double logR = std::log(r);
    for (int32_t j = 0; j < n; ++j) {
        const TComplex v = u * TComplex(std::cos(c.Angles[j]), -std::sin(c.Angles[j]));
        TComplex power = 1.0;
        double sum = 0.0;
        for (int32_t k = 1; k <= terms; ++k) {
            power *= v;
            sum += (k == n / 2 ? 0.5 : 1.0) * power.real() / k;
        }
        w[j] = c.ChargeWeight * (logR - sum);
    }
}

TSolvedCylinder SolveCylinder(const TCylinderNodes& c, const double* density)
{
    TSolvedCylinder s;
    const int32_t n = c.Count;
    s.Density.assign(density, density + n);
    s.Laurent.assign(n / 2 + 1, 0.0);
    for (int32_t k = 0; k <= n / 2; ++k) {
        TComplex sum = 0.0;
        for (int32_t j = 0; j < n; ++j) sum += density[j] * std::polar(1.0, k * c.Angles[j]);
        // c_(-k) = sum / N; the Nyquist mode is shared with c_(N/2).
        s.Laurent[k] = (k == n / 2 ? 0.5 : 1.0) * 4.0 * std::numbers::pi * c.Radius * sum / static_cast<double>(n);
    }
    return s;
}

TVec2 CylinderField(const TCylinderNodes& c, const TSolvedCylinder& s, TVec2 p)
{
    const TComplex z(p.X - c.Centre.X, p.Y - c.Centre.Y);
    const TComplex u = c.Radius / z;
    const int32_t terms = TermsFor(std::abs(u), c.Count / 2);
    TComplex sum = 0.0;
    for (int32_t k = terms; k >= 0; --k) sum = sum * u + s.Laurent[k];
    const TComplex e = std::conj(sum / z);
    return {e.real(), e.imag()};
}

double CylinderPotential(const TCylinderNodes& c, const TSolvedCylinder& s, TVec2 p)
{
    const TComplex z(p.X - c.Centre.X, p.Y - c.Centre.Y);
    const TComplex u = c.Radius / z;
    const int32_t terms = TermsFor(std::abs(u), c.Count / 2);
    TComplex sum = 0.0;
    for (int32_t k = terms; k >= 1; --k) sum = sum * u + s.Laurent[k] / static_cast<double>(k);
    sum *= u;
    return -(s.Laurent[0].real() * std::log(std::abs(z)) - sum.real());
}

double CylinderArcCharge(const TCylinderNodes& c, const TSolvedCylinder& s, double theta0, double theta1)
{
    // sigma = sum_k c_k e^(ik theta) with c_(-k) = Laurent[k] / (4 pi a) and
    // c_k its conjugate; the Nyquist mode is halved in Laurent already.
    const double scale = 1.0 / (4.0 * std::numbers::pi * c.Radius);
    double integral = (s.Laurent[0].real() * scale) * (theta1 - theta0);
    for (int32_t k = 1; k <= c.Count / 2; ++k) {
        const TComplex ck = std::conj(s.Laurent[k]) * scale;
        const TComplex rise = (std::polar(1.0, k * theta1) - std::polar(1.0, k * theta0)) / TComplex(0.0, k);
        integral += 2.0 * (ck * rise).real();
    }
    return c.Radius * integral;
}

}  // namespace brovantik
