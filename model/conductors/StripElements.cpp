// SPDX-License-Identifier: GPL-3.0-or-later
#include "StripElements.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include <Eigen/Dense>

#include "GaussLegendre.h"

namespace brovantik {

namespace {

using TComplex = std::complex<double>;
constexpr int32_t P = ElementOrder;

// The mesh of a strip's side: a corner element of CornerLength at each
// end, then straight elements each as long as their distance from the
// corner (the density's expansion converges well on them) up to
// GradedLength, and equal ones of at most MiddleLength between.
constexpr double CornerLength = 4.5;
constexpr double GradedLength = 72.0;
constexpr double MiddleLength = 90.0;
// An element next to another body or a line charge is no longer than
// this many times its distance from it.
constexpr double ProximityRatio = 1.0;
constexpr double SmallestElement = 1e-3;

// Closer than this many half-lengths an element is integrated exactly;
// beyond, its Gauss points leave less than 4^(-2 ElementOrder) out and the
// upward recurrence of the moments would lose about 2^ElementOrder.
constexpr double NearReach = 2.0;
// A corner element is cut into pieces within CornerReach of its length
// from the corner; a piece's rest towards the corner is summed by Gauss
// points once the point is RestReach of its extent away.
constexpr double CornerReach = 3.0;
constexpr double RestReach = 6.0;
constexpr int32_t MaxPieces = 60;

struct TRule {
    double T[P] = {};
    double W[P] = {};
    // l_k(t) = sum_n C[n][k] t^n.
    double C[P][P] = {};
    double Integral[P] = {};  // int_{-1}^{1} t^n dt
};

TRule MakeRule()
{
    TRule r;
    double points[P], weights[P];
    GaussLegendreDescending(P, points, weights);
    for (int32_t i = 0; i < P; ++i) {
        r.T[P - 1 - i] = points[i];
        r.W[P - 1 - i] = weights[i];
    }
    Eigen::MatrixXd v(P, P);
    for (int32_t k = 0; k < P; ++k)
        for (int32_t n = 0; n < P; ++n) v(k, n) = std::pow(r.T[k], n);
    const Eigen::MatrixXd c = v.fullPivLu().inverse();
    for (int32_t n = 0; n < P; ++n)
        for (int32_t k = 0; k < P; ++k) r.C[n][k] = c(n, k);
    for (int32_t n = 0; n < P; ++n) r.Integral[n] = n % 2 == 0 ? 2.0 / (n + 1) : 0.0;
    return r;
}

const TRule& Rule()
{
    static const TRule rule = MakeRule();
    return rule;
}

double Norm(TVec2 v) { return std::sqrt(Dot(v, v)); }

// ln|d|.
double LogDistance(TVec2 d) { return 0.5 * std::log(Dot(d, d)); }

// int_{-1}^{1} t^n / (z - t) dt for n = 0 .. count - 1.
void CauchyMoments(TComplex z, int32_t count, TComplex* m)
{
    const TRule& rule = Rule();
    m[0] = std::log(z + 1.0) - std::log(z - 1.0);
    for (int32_t n = 0; n + 1 < count; ++n) m[n + 1] = z * m[n] - rule.Integral[n];
}

// int_{-1}^{1} t^n ln|z - t| dt for n = 0 .. P - 1.
void LogMoments(TComplex z, double* m)
{
    TComplex cauchy[P + 1];
    CauchyMoments(z, P + 1, cauchy);
    const TComplex lower = std::log(z + 1.0), upper = std::log(z - 1.0);
    for (int32_t n = 0; n < P; ++n) {
        const double sign = n % 2 == 0 ? -1.0 : 1.0;  // (-1)^(n+1)
        m[n] = ((upper - sign * lower + cauchy[n + 1]) / static_cast<double>(n + 1)).real();
    }
}

// The values of every Lagrange basis polynomial at t.
void Basis(double t, double* l)
{
    const TRule& rule = Rule();
    double power[P];
    power[0] = 1.0;
    for (int32_t n = 1; n < P; ++n) power[n] = power[n - 1] * t;
    for (int32_t k = 0; k < P; ++k) {
        double sum = 0.0;
        for (int32_t n = 0; n < P; ++n) sum += rule.C[n][k] * power[n];
        l[k] = sum;
    }
}

double Polynomial(const double* a, double t)
{
    double sum = 0.0;
    for (int32_t n = P - 1; n >= 0; --n) sum = sum * t + a[n];
    return sum;
}

void Monomials(const double* values, double* a)
{
    const TRule& rule = Rule();
    for (int32_t n = 0; n < P; ++n) {
        double sum = 0.0;
        for (int32_t k = 0; k < P; ++k) sum += rule.C[n][k] * values[k];
        a[n] = sum;
    }
}

// A straight segment from a to b in its own frame.
struct TSegment {
    TVec2 Middle;
    TVec2 Tangent;
    double Half = 0.0;
};

TSegment SegmentOf(TVec2 a, TVec2 b)
{
    TSegment s;
    s.Middle = 0.5 * (a + b);
    const TVec2 d = b - a;
    s.Half = 0.5 * Norm(d);
    s.Tangent = (0.5 / s.Half) * d;
    return s;
}

TSegment SegmentOf(const TStripElement& e) { return {0.5 * (e.A + e.B), e.Tangent, 0.5 * e.Length}; }

TComplex Local(const TSegment& s, TVec2 p)
{
    const TVec2 r = p - s.Middle;
    return {Dot(r, s.Tangent) / s.Half, (s.Tangent.X * r.Y - s.Tangent.Y * r.X) / s.Half};
}

TVec2 SegmentPoint(const TSegment& s, double t) { return s.Middle + (t * s.Half) * s.Tangent; }

// w[j] with int sigma ln|p - y| ds = sum_j w[j] sigma(t_j) for a
// polynomial sigma on the segment.
void SegmentLogWeights(const TSegment& s, TVec2 p, double* w)
{
    const TRule& rule = Rule();
    const TComplex z = Local(s, p);
    if (std::norm(z) >= NearReach * NearReach) {
        for (int32_t j = 0; j < P; ++j) w[j] = s.Half * rule.W[j] * LogDistance(p - SegmentPoint(s, rule.T[j]));
        return;
    }
    double m[P];
    LogMoments(z, m);
    const double logHalf = std::log(s.Half);
    for (int32_t j = 0; j < P; ++j) {
        double sum = 0.0;
        for (int32_t n = 0; n < P; ++n) sum += rule.C[n][j] * m[n];
        w[j] = s.Half * (logHalf * rule.W[j] + sum);
    }
}

// The field and potential of a segment whose density has the values
// sigma at its Gauss points and monomial coefficients a.
TVec2 SegmentField(const TSegment& s, const double* sigma, const double* a, TVec2 p)
{
    const TRule& rule = Rule();
    const TComplex z = Local(s, p);
    if (std::norm(z) >= NearReach * NearReach) {
        TVec2 e;
        for (int32_t j = 0; j < P; ++j) {
            const TVec2 d = p - SegmentPoint(s, rule.T[j]);
            e = e + (2.0 * s.Half * rule.W[j] * sigma[j] / Dot(d, d)) * d;
        }
        return e;
    }
    TComplex m[P];
    CauchyMoments(z, P, m);
    TComplex sum = 0.0;
    for (int32_t n = P - 1; n >= 0; --n) sum += a[n] * m[n];
    // E = 2 e^(i alpha) conj(int sigma dt / (z - t)).
    const TComplex e = 2.0 * TComplex(s.Tangent.X, s.Tangent.Y) * std::conj(sum);
    return {e.real(), e.imag()};
}

double SegmentPotential(const TSegment& s, const double* sigma, const double* a, TVec2 p)
{
    const TRule& rule = Rule();
    const TComplex z = Local(s, p);
    if (std::norm(z) >= NearReach * NearReach) {
        double phi = 0.0;
        for (int32_t j = 0; j < P; ++j)
            phi += -2.0 * s.Half * rule.W[j] * sigma[j] * LogDistance(p - SegmentPoint(s, rule.T[j]));
        return phi;
    }
    double m[P];
    LogMoments(z, m);
    const double logHalf = std::log(s.Half);
    double sum = 0.0;
    for (int32_t n = 0; n < P; ++n) sum += a[n] * (logHalf * rule.Integral[n] + m[n]);
    return -2.0 * s.Half * sum;
}

// Corner elements: r = h s^3, s = (1 + t) / 2.
double CornerRadius(double h, double t)
{
    const double s = 0.5 * (1.0 + t);
    return h * s * s * s;
}
double CornerJacobian(double h, double t)
{
    const double s = 0.5 * (1.0 + t);
    return 1.5 * h * s * s;
}
double CornerParameter(double h, double r) { return 2.0 * std::cbrt(r / h) - 1.0; }

// The pieces of a corner element seen from p: calls piece(a, b) for each
// straight piece [a, b] of distances from the corner, from the far end
// inwards, then rest(tEnd) for the rest [-1, tEnd] in t.
template <class Piece, class Rest>
void CornerPieces(const TStripElement& e, TVec2 p, Piece&& piece, Rest&& rest)
{
    const double h = e.Length;
    const double distance = Norm(p - e.A);
    double outer = h;
    for (int32_t m = 0; m < MaxPieces; ++m) {
        if (distance >= RestReach * outer) break;
        piece(0.5 * outer, outer);
        outer *= 0.5;
    }
    rest(CornerParameter(h, outer));
}

// Gauss points of [-1, tEnd].
void RestRule(double tEnd, double* t, double* w)
{
    const double half = 0.5 * (tEnd + 1.0);
    for (int32_t j = 0; j < P; ++j) {
        t[j] = -1.0 + half * (1.0 + Rule().T[j]);
        w[j] = half * Rule().W[j];
    }
}

}  // namespace

TVec2 ElementPointAt(const TStripElement& e, double t)
{
    if (e.Corner) return e.A + CornerRadius(e.Length, t) * e.Tangent;
    return 0.5 * (e.A + e.B) + (0.5 * t * e.Length) * e.Tangent;
}

double ElementParameterAt(const TStripElement& e, double r)
{
    if (e.Corner) return CornerParameter(e.Length, r);
    return 2.0 * r / e.Length - 1.0;
}

namespace {

TStripElement MakeElement(TVec2 a, TVec2 b, bool corner, int32_t body, bool reversed = false)
{
    TStripElement e;
    e.Corner = corner;
    e.Reversed = reversed;
    e.A = a;
    e.B = b;
    e.Length = Norm(b - a);
    e.Tangent = (1.0 / e.Length) * (b - a);
    e.Body = body;
    for (int32_t k = 0; k < P; ++k) {
        const double t = Rule().T[k];
        e.Point[k] = ElementPointAt(e, t);
        e.Jacobian[k] = corner ? CornerJacobian(e.Length, t) : 0.5 * e.Length;
        e.ChargeWeight[k] = Rule().W[k] * e.Jacobian[k];
    }
    return e;
}

}  // namespace

TStripElement MovedElement(const TStripElement& e, TVec2 by)
{
    return MakeElement(e.A + by, e.B + by, e.Corner, e.Body, e.Reversed);
}

namespace {

double PointSegmentDistance(TVec2 p, TVec2 a, TVec2 b)
{
    const TVec2 d = b - a;
    const double along = std::clamp(Dot(p - a, d) / Dot(d, d), 0.0, 1.0);
    return Norm(p - (a + along * d));
}

double SegmentDistance(TVec2 a, TVec2 b, TVec2 c, TVec2 d)
{
    return std::min({PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d), PointSegmentDistance(c, a, b),
                     PointSegmentDistance(d, a, b)});
}

// The distance of the element from everything outside its own body.
double ForeignDistance(const TConductorProblem& problem, const TStripElement& e)
{
    double nearest = 1e300;
    for (const TLineCharge& l : problem.Lines) nearest = std::min(nearest, PointSegmentDistance(l.At, e.A, e.B));
    for (std::size_t i = 0; i < problem.Bodies.size(); ++i) {
        if (static_cast<int32_t>(i) == e.Body) continue;
        const TConductorBody& b = problem.Bodies[i];
        if (b.Shape == bsCylinder) {
            nearest = std::min(nearest, PointSegmentDistance(b.Centre, e.A, e.B) - b.Radius);
            continue;
        }
        const TVec2 corners[4] = {{b.Left, b.Bottom}, {b.Right, b.Bottom}, {b.Right, b.Top}, {b.Left, b.Top}};
        for (int32_t k = 0; k < 4; ++k)
            nearest = std::min(nearest, SegmentDistance(e.A, e.B, corners[k], corners[(k + 1) % 4]));
    }
    return std::max(nearest, 0.0);
}

// Halves an element: a corner element into a corner element of half its
// length and the straight rest, in outline order.
std::vector<TStripElement> Halved(const TStripElement& e)
{
    const TVec2 middle = 0.5 * (e.A + e.B);
    if (!e.Corner) return {MakeElement(e.A, middle, false, e.Body), MakeElement(middle, e.B, false, e.Body)};
    const TStripElement corner = MakeElement(e.A, middle, true, e.Body, e.Reversed);
    if (e.Reversed) return {MakeElement(e.B, middle, false, e.Body), corner};
    return {corner, MakeElement(middle, e.B, false, e.Body)};
}

void AddSide(std::vector<TStripElement>& out, TVec2 from, TVec2 to, int32_t body)
{
    const double length = Norm(to - from);
    const TVec2 t = (1.0 / length) * (to - from);
    const double half = 0.5 * length;
    std::vector<double> graded{CornerLength};
    while (2.0 * graded.back() <= std::min(GradedLength, half)) graded.push_back(2.0 * graded.back());
    const double g = graded.back();
    auto at = [&](double r) { return from + r * t; };
    out.push_back(MakeElement(from, at(g == half ? half : graded[0]), true, body));
    if (g == half && graded.size() == 1) {
        out.push_back(MakeElement(to, at(half), true, body, true));
        return;
    }
    for (std::size_t i = 0; i + 1 < graded.size(); ++i) out.push_back(MakeElement(at(graded[i]), at(graded[i + 1]), false, body));
    const double middle = length - 2.0 * g;
    const int32_t count = static_cast<int32_t>(std::ceil(middle / MiddleLength - 1e-9));
    for (int32_t i = 0; i < count; ++i)
        out.push_back(MakeElement(at(g + middle * i / count), at(i + 1 == count ? length - g : g + middle * (i + 1) / count),
                                  false, body));
    for (std::size_t i = graded.size() - 1; i > 0; --i)
        out.push_back(MakeElement(at(length - graded[i]), at(length - graded[i - 1]), false, body));
    // The corner at the side's end runs backwards, from its corner.
    out.push_back(MakeElement(to, at(length - graded[0]), true, body, true));
}

}  // namespace

std::vector<TStripElement> StripElements(const TConductorProblem& problem, double fineness)
{
    std::vector<TStripElement> all;
    for (std::size_t i = 0; i < problem.Bodies.size(); ++i) {
        const TConductorBody& b = problem.Bodies[i];
        if (b.Shape != bsStrip) continue;
        const int32_t body = static_cast<int32_t>(i);
        std::vector<TStripElement> base;
        const TVec2 bl{b.Left, b.Bottom}, br{b.Right, b.Bottom}, tr{b.Right, b.Top}, tl{b.Left, b.Top};
        AddSide(base, bl, br, body);
        AddSide(base, br, tr, body);
        AddSide(base, tr, tl, body);
        AddSide(base, tl, bl, body);
        std::vector<TStripElement> refined;
        for (const TStripElement& e : base) {
            std::deque<TStripElement> todo{e};
            std::vector<TStripElement> done;
            // Depth first, so the pieces stay in the element's own order.
            while (!todo.empty()) {
                TStripElement next = todo.front();
                todo.pop_front();
                if (next.Length > SmallestElement && next.Length > ProximityRatio * ForeignDistance(problem, next)) {
                    const std::vector<TStripElement> halves = Halved(next);
                    todo.push_front(halves[1]);
                    todo.push_front(halves[0]);
                } else {
                    done.push_back(next);
                }
            }
            refined.insert(refined.end(), done.begin(), done.end());
        }
        for (double f = fineness; f > 1.5; f *= 0.5) {
            std::vector<TStripElement> finer;
            for (const TStripElement& e : refined)
                for (const TStripElement& h : Halved(e)) finer.push_back(h);
            refined.swap(finer);
        }
        all.insert(all.end(), refined.begin(), refined.end());
    }
    return all;
}

void ElementLogWeights(const TStripElement& e, TVec2 p, double* w)
{
    const TRule& rule = Rule();
    if (!e.Corner) {
        SegmentLogWeights(SegmentOf(e), p, w);
        return;
    }
    if (Norm(p - e.A) >= CornerReach * e.Length) {
        for (int32_t k = 0; k < P; ++k) w[k] = rule.W[k] * e.Jacobian[k] * LogDistance(p - e.Point[k]);
        return;
    }
    std::fill(w, w + P, 0.0);
    const double h = e.Length;
    double l[P];
    CornerPieces(
        e, p,
        [&](double a, double b) {
            const TSegment piece = SegmentOf(e.A + a * e.Tangent, e.A + b * e.Tangent);
            double omega[P];
            SegmentLogWeights(piece, p, omega);
            for (int32_t j = 0; j < P; ++j) {
                const double r = 0.5 * (a + b) + 0.5 * (b - a) * rule.T[j];
                const double t = CornerParameter(h, r);
                Basis(t, l);
                const double scale = omega[j] / CornerJacobian(h, t);
                for (int32_t k = 0; k < P; ++k) w[k] += scale * l[k] * e.Jacobian[k];
            }
        },
        [&](double tEnd) {
            double t[P], weight[P];
            RestRule(tEnd, t, weight);
            for (int32_t j = 0; j < P; ++j) {
                Basis(t[j], l);
                const double scale = weight[j] * LogDistance(p - ElementPointAt(e, t[j]));
                for (int32_t k = 0; k < P; ++k) w[k] += scale * l[k] * e.Jacobian[k];
            }
        });
}

TSolvedElement SolveElement(const TStripElement& e, const double* density)
{
    TSolvedElement s;
    double values[P];
    for (int32_t k = 0; k < P; ++k) {
        s.Density[k] = density[k];
        values[k] = e.Corner ? density[k] * e.Jacobian[k] : density[k];
    }
    Monomials(values, s.Coefficient);
    return s;
}

namespace {

// The density at the Gauss points of the piece [a, b] of a corner element,
// and its monomial coefficients.
void PieceDensity(const TStripElement& e, const TSolvedElement& s, double a, double b, double* sigma, double* coeff)
{
    for (int32_t j = 0; j < P; ++j) {
        const double r = 0.5 * (a + b) + 0.5 * (b - a) * Rule().T[j];
        const double t = CornerParameter(e.Length, r);
        sigma[j] = Polynomial(s.Coefficient, t) / CornerJacobian(e.Length, t);
    }
    Monomials(sigma, coeff);
}

// What a solved corner element adds at p when p is near its corner: each
// straight piece in closed form, pieceTerm(segment, sigma, coeff), with the
// density the piece carries; the rest by its Gauss rule, restTerm(t, w),
// with the point's parameter and weight. Summed term by term in that order.
template <class TValue, class PieceTerm, class RestTerm>
TValue NearCornerSum(const TStripElement& e, const TSolvedElement& s, TVec2 p, PieceTerm&& pieceTerm,
                     RestTerm&& restTerm)
{
    TValue sum{};
    CornerPieces(
        e, p,
        [&](double a, double b) {
            double sigma[P], coeff[P];
            PieceDensity(e, s, a, b, sigma, coeff);
            sum = sum + pieceTerm(SegmentOf(e.A + a * e.Tangent, e.A + b * e.Tangent), sigma, coeff);
        },
        [&](double tEnd) {
            double t[P], w[P];
            RestRule(tEnd, t, w);
            for (int32_t j = 0; j < P; ++j) sum = sum + restTerm(t[j], w[j]);
        });
    return sum;
}

}  // namespace

TVec2 ElementField(const TStripElement& e, const TSolvedElement& s, TVec2 p)
{
    if (!e.Corner) return SegmentField(SegmentOf(e), s.Density, s.Coefficient, p);
    TVec2 field;
    if (Norm(p - e.A) >= CornerReach * e.Length) {
        for (int32_t k = 0; k < P; ++k) {
            const TVec2 d = p - e.Point[k];
            field = field + (2.0 * e.ChargeWeight[k] * s.Density[k] / Dot(d, d)) * d;
        }
        return field;
    }
    return NearCornerSum<TVec2>(
        e, s, p,
        [&](const TSegment& piece, const double* sigma, const double* coeff) {
            return SegmentField(piece, sigma, coeff, p);
        },
        [&](double t, double w) {
            const TVec2 d = p - ElementPointAt(e, t);
            return (2.0 * w * Polynomial(s.Coefficient, t) / Dot(d, d)) * d;
        });
}

double ElementPotential(const TStripElement& e, const TSolvedElement& s, TVec2 p)
{
    if (!e.Corner) return SegmentPotential(SegmentOf(e), s.Density, s.Coefficient, p);
    double phi = 0.0;
    if (Norm(p - e.A) >= CornerReach * e.Length) {
        for (int32_t k = 0; k < P; ++k) phi += -2.0 * e.ChargeWeight[k] * s.Density[k] * LogDistance(p - e.Point[k]);
        return phi;
    }
    return NearCornerSum<double>(
        e, s, p,
        [&](const TSegment& piece, const double* sigma, const double* coeff) {
            return SegmentPotential(piece, sigma, coeff, p);
        },
        [&](double t, double w) { return -2.0 * w * Polynomial(s.Coefficient, t) * LogDistance(p - ElementPointAt(e, t)); });
}

double ElementCharge(const TStripElement& e, const TSolvedElement& s, double t0, double t1)
{
    double sum = 0.0;
    double p0 = t0, p1 = t1;
    for (int32_t n = 0; n < P; ++n) {
        sum += s.Coefficient[n] * (p1 - p0) / (n + 1);
        p0 *= t0;
        p1 *= t1;
    }
    return e.Corner ? sum : 0.5 * e.Length * sum;
}

}  // namespace brovantik
