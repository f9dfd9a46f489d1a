// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinePanel.h"

#include <cmath>

namespace brovantik {

namespace {

// w ln sqrt(w^2 + v^2) - w, which tends to 0 with w.
double LogAntiderivative(double w, double v)
{
    const double r2 = w * w + v * v;
    // Returning 0 at w = 0 gives the limit of w ln r, and avoids log(0) when p lies at the panel's
    // end.
    if (w == 0.0) return 0.0;
    return 0.5 * w * std::log(r2) - w;
}

// The signed angle under which p sees the panel (0 on its line outside it).
double SubtendedAngle(double u, double v, double length)
{
    // The numerator is the cross product, and the denominator the dot product, of the vectors from
    // p to A and to B.
    return std::atan2(length * v, v * v + u * (u - length));
}

}  // namespace

TLinePanel MakePanel(TVec2 a, TVec2 b, int32_t body)
{
    TLinePanel p;
    p.A = a;
    p.B = b;
    const TVec2 d = b - a;
    p.Length = std::hypot(d.X, d.Y);
    p.Tangent = (1.0 / p.Length) * d;
    // The tangent turned clockwise, so it points outward on a counter-clockwise outline.
    p.Normal = {p.Tangent.Y, -p.Tangent.X};
    p.Middle = 0.5 * (a + b);
    p.Body = body;
    return p;
}

double PanelLogIntegral(const TLinePanel& panel, TVec2 p)
{
    const TVec2 r = p - panel.A;
    const double u = Dot(r, panel.Tangent);
    const double v = Dot(r, panel.Normal);
    const double L = panel.Length;
    // On the panel's line v is 0, so only the G terms remain.
    return LogAntiderivative(u, v) - LogAntiderivative(u - L, v) + v * SubtendedAngle(u, v, L);
}

TVec2 LinearPanelField(const TLinePanel& panel, double start, double end, TVec2 p)
{
    const TVec2 r = p - panel.A;
    const double u = Dot(r, panel.Tangent);
    const double v = Dot(r, panel.Normal);
    const double L = panel.Length;
    const double w = u - L;
    const double along = 0.5 * std::log((u * u + v * v) / (w * w + v * v));
    const double across = SubtendedAngle(u, v, L);
    // The linear part costs only the extra s-moments. With start equal to end, slope is 0 and t
    // and n reduce to start times the uniform panel's field.
    const double slope = (end - start) / L;
    const double t = start * along + slope * (u * along - L + v * across);
    const double n = start * across + slope * (u * across - v * along);
    return t * panel.Tangent + n * panel.Normal;
}

}  // namespace brovantik
