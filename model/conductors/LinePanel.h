// SPDX-License-Identifier: GPL-3.0-or-later
// A straight piece of a conductor's outline carrying a uniform line density
// of charge (per unit of outline length, per unit of the body's length).
//
// The field of the long bodies is two-dimensional: a line charge lambda at Q
// has the potential -2 lambda ln|P - Q| and the field 2 lambda (P - Q) /
// |P - Q|^2 (Gaussian units). A panel from A to B of length L, seen from P
// at u along and v across it (u = (P - A).t, v = (P - A).n), has the exact
// integrals
//   int_0^L ln|P - Y(s)| ds = G(u) - G(u - L) + v theta,
//       G(w) = w ln sqrt(w^2 + v^2) - w,
//   int_0^L (P - Y(s)) / |P - Y(s)|^2 ds
//       = 1/2 ln((u^2 + v^2) / ((u - L)^2 + v^2)) t + theta n,
// with theta the angle under which P sees the panel. On the panel itself
// the logarithm is integrable, so the self term L (ln(L/2) - 1) at the
// midpoint needs no special rule.
#pragma once

#include <cstdint>

namespace brovantik {

struct TVec2 {
    double X = 0.0;
    double Y = 0.0;
};

inline TVec2 operator+(TVec2 a, TVec2 b) { return {a.X + b.X, a.Y + b.Y}; }
inline TVec2 operator-(TVec2 a, TVec2 b) { return {a.X - b.X, a.Y - b.Y}; }
inline TVec2 operator*(double k, TVec2 a) { return {k * a.X, k * a.Y}; }
inline double Dot(TVec2 a, TVec2 b) { return a.X * b.X + a.Y * b.Y; }

struct TLinePanel {
    TVec2 A;
    TVec2 B;
    double Length = 0.0;
    TVec2 Tangent;  // from A to B
    TVec2 Normal;   // outward: the outline runs counter-clockwise
    TVec2 Middle;
    int32_t Body = 0;
};

TLinePanel MakePanel(TVec2 a, TVec2 b, int32_t body);

// int over the panel of ln|P - Y| ds.
double PanelLogIntegral(const TLinePanel& panel, TVec2 p);

// The field integral for a density growing linearly from start to end
// along the panel: int (start + (end - start) s / L) (P - Y) / |P - Y|^2 ds. With
// J_t = u E_t - L + v theta and J_n = u theta - v E_t for the integrals of
// s times the two components, this costs no more than the uniform panel.
TVec2 LinearPanelField(const TLinePanel& panel, double start, double end, TVec2 p);

}  // namespace brovantik
