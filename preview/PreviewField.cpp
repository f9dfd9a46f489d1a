// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewField.h"

#include <algorithm>
#include <cmath>

#include "ElectrodeKinds.h"
#include "Field.h"
#include "FieldCharges.h"

namespace brovantik {

namespace {

constexpr double HalfRow = 199.5;  // from the centre to half a unit beyond the end charge

TPreviewPlate PlateOf(int32_t x, int32_t y, Real charge)
{
    TPreviewPlate plate;
    plate.X = x;
    plate.CentreY = y;
    plate.Charge = static_cast<double>(charge);
    for (int32_t i = 1; i <= PlateCharges; ++i) plate.Charges.Add(x, PlateChargeY(y, i), plate.Charge);
    plate.Charges.Pad();
    return plate;
}

// First and third derivative along the row of the unit charge's field
// (d, -u) / (d^2 + u^2)^(3/2), at the distance u along it.
struct TEndTerms {
    double X1, Y1, X3, Y3;
};

TEndTerms EndTerms(double d, double u)
{
    const double s = d * d + u * u;
    const double r = std::sqrt(s);
    const double inv5 = 1.0 / (s * s * r);
    const double inv9 = inv5 / (s * s);
    return {-3.0 * d * u * inv5, (2.0 * u * u - d * d) * inv5, d * u * (45.0 * d * d - 60.0 * u * u) * inv9,
            (24.0 * u * u * u * u - 72.0 * d * d * u * u + 9.0 * d * d * d * d) * inv9};
}

}  // namespace

TPreviewCharges ChargesOfRun(const TScene& s, TTraceMode mode)
{
    TPreviewCharges charges;
    const TFieldCharges list = FieldChargesOf(s, mode);
    // Neutral bodies carry nothing and are left out; a point weighs as much
    // as the exact sum adds of it.
    auto add = [&](const TFieldBody& body) {
        const Real q = body.Total();
        if (q == 0.0_r) return;
        if (body.Shape == csRow)
            charges.Plates.push_back(PlateOf(body.X, body.Y, q));
        else
            charges.Points.Add(body.X, body.Y, static_cast<double>(q));
    };
    add(list.Electrodes.Left);
    add(list.Electrodes.Right);
    for (int32_t i = 0; i < list.PointCount; ++i) add(list.Points[i]);
    return charges;
}

TFieldValue LineChargeField(const TPreviewPlate& plate, double x, double y)
{
    const double d = x - plate.X;
    const double u1 = plate.CentreY - HalfRow - y;
    const double u2 = plate.CentreY + HalfRow - y;
    const double r1 = std::sqrt(d * d + u1 * u1);
    const double r2 = std::sqrt(d * d + u2 * u2);
    // On an end of the line charge the field has no value.
    if (!(r1 > 1e-3) || !(r2 > 1e-3)) return {};
    double ex;
    if (u1 < 0.0 && u2 > 0.0) {
        // Beside the row: d is not small there, or the probe is in the plate.
        if (d == 0.0) return {};
        ex = (u2 / r2 - u1 / r1) / d;
    } else {
        // Beyond an end, in a form that does not cancel on the row's axis.
        ex = d * (u2 * u2 - u1 * u1) / (r1 * r2 * (u2 * r1 + u1 * r2));
    }
    double ey = 1.0 / r2 - 1.0 / r1;
    const TEndTerms a = EndTerms(d, u1);
    const TEndTerms b = EndTerms(d, u2);
    ex += -(b.X1 - a.X1) / 24.0 + 7.0 * (b.X3 - a.X3) / 5760.0;
    ey += -(b.Y1 - a.Y1) / 24.0 + 7.0 * (b.Y3 - a.Y3) / 5760.0;
    const TFieldValue f{plate.Charge * ex, plate.Charge * ey, true};
    if (!std::isfinite(f.X) || !std::isfinite(f.Y)) return {};
    return f;
}

TFieldValue PreviewField(const TPreviewCharges& charges, double x, double y)
{
    double fx = 0.0;
    double fy = 0.0;
    for (const TPreviewPlate& plate : charges.Plates) {
        const double across = x - plate.X;
        const double along = std::max(0.0, std::abs(y - plate.CentreY) - (HalfRow - 0.5));
        if (across * across + along * along < NearPlateDistance * NearPlateDistance) {
            const TChargeSum sum = SumCharges(plate.Charges, x, y);
            if (sum.Hit) return {};
            fx += sum.X;
            fy += sum.Y;
        } else {
            const TFieldValue f = LineChargeField(plate, x, y);
            if (!f.Valid) return {};
            fx += f.X;
            fy += f.Y;
        }
    }
    const TChargeList& points = charges.Points;
    for (std::size_t i = 0; i < points.Size(); ++i) {
        const double dx = x - points.X[i];
        const double dy = y - points.Y[i];
        const double r2 = dx * dx + dy * dy;
        if (!(r2 > 1e-12)) return {};
        const double w = points.Q[i] / (r2 * std::sqrt(r2));
        fx += dx * w;
        fy += dy * w;
    }
    if (!std::isfinite(fx) || !std::isfinite(fy)) return {};
    return {fx, fy, true};
}

}  // namespace brovantik
