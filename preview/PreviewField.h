// SPDX-License-Identifier: GPL-3.0-or-later
// The field of a scene's point charges, as the preview evaluates it.
//
// A charged plate is a row of 399 charges one unit apart. Near the row (a
// probe within NearPlateDistance of it) the preview adds them up one by
// one. Farther away it takes the row as a uniform line charge of the same
// density from half a unit beyond the end charges: its field has a closed
// form,
//   Ex = q d [u / (d^2 sqrt(d^2 + u^2))],  Ey = q [1 / sqrt(d^2 + u^2)]
// taken between the ends u1, u2 (the distances along the row from the
// probe, d the distance across), and the difference between the row and
// the line charge is the midpoint rule's error, which the Euler-Maclaurin
// formula gives as a series in the derivatives of the integrand at the
// ends: sum = integral - (f'(u2) - f'(u1)) / 24 + 7 (f'''(u2) - f'''(u1)) / 5760
// - ... Two terms leave a relative error below 1e-6 from six units on; the
// rest of the difference, a ripple of the row's period, decays as
// exp(-2 pi d) and is far smaller.
//
// A sphere is one point charge; in the mixed mode it weighs 399 units, as
// the exact tracer adds it once with every plate charge. Neutral electrodes
// carry nothing and are left out.
#pragma once

#include <vector>

#include "ChargeSum.h"
#include "Scene.h"

namespace brovantik {

constexpr double NearPlateDistance = 6.0;

struct TPreviewPlate {
    double X = 0.0;        // the charge column
    double CentreY = 0.0;  // charges from CentreY - 199 to CentreY + 199
    double Charge = 0.0;   // per charge
    TChargeList Charges;   // the 399 charges one by one, for the near field
};

struct TPreviewCharges {
    std::vector<TPreviewPlate> Plates;
    // The spheres' and the point charges' charges, summed one by one.
    TChargeList Points;
};

// The charges of a scene whose charges, positions and start flags are set
// as a run sets them (SetCharges, ReadPositions, ComputeStartFlags).
TPreviewCharges ChargesOfRun(const TScene& run, TTraceMode mode);

struct TFieldValue {
    double X = 0.0;
    double Y = 0.0;
    // False on a charge, or where the sum is not finite.
    bool Valid = false;
};

// The field at the model point (x, y).
TFieldValue PreviewField(const TPreviewCharges& charges, double x, double y);

// A plate row by the closed form alone, at any distance (for tests).
TFieldValue LineChargeField(const TPreviewPlate& plate, double x, double y);

}  // namespace brovantik
