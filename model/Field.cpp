// SPDX-License-Identifier: GPL-3.0-or-later
#include "Field.h"
#include "ElectrodeKinds.h"


#include <cmath>

namespace brovantik {

namespace {

long double SideCharge(TPolarity polarity, int32_t units)
{
    switch (polarity) {
    case cpPositive: return static_cast<long double>(units);
    case cpNegative: return static_cast<long double>(-units);
    case cpNeutral: break;
    }
    return 0.0L;
}

// Adds the contribution of the charge q at (qx, qy) to (fx, fy). The
// vertical square comes first under the root; the cube is (r * r) * r.
inline void AddContribution(long double qx, long double qy, long double q, const TModelPoint& probe,
                            long double& fx, long double& fy)
{
    const long double dy = qy - probe.Y;
    const long double dx = qx - probe.X;
    const long double r = sqrtl(dy * dy + dx * dx);
    const long double r3 = (r * r) * r;
    fx = fx + ((probe.X - qx) * q) / r3;
    fy = fy + ((probe.Y - qy) * q) / r3;
}

// Field := the sum over pairs i = 1 … pairs of the left member at
// (lx, leftY(i)) and the right member at (rx, rightY(i)).
template <class LeftY, class RightY>
void SumPairs(TScene& s, int32_t pairs, LeftY leftY, RightY rightY)
{
    const TModelPoint probe = s.Probe;
    const long double lq = s.LeftCharge;
    const long double rq = s.RightCharge;
    const long double lx = s.LeftX;
    const long double rx = s.RightX;
    long double fx = 0.0L;
    long double fy = 0.0L;
    for (int32_t i = 1; i <= pairs; ++i) {
        AddContribution(lx, leftY(i), lq, probe, fx, fy);
        AddContribution(rx, rightY(i), rq, probe, fx, fy);
    }
    s.Field.X = fx;
    s.Field.Y = fy;
}

// The i-th charge of a plate centred at height y, and a sphere's centre.
auto PlateCharge(int32_t y)
{
    return [y](int32_t i) { return static_cast<long double>(y + i - 200); };
}
auto Centre(int32_t y)
{
    return [y](int32_t) { return static_cast<long double>(y); };
}

}  // namespace

void SetCharges(TScene& scene, TTraceMode mode)
{
    switch (mode) {
    case tmPlates:
        if (IsPlate(scene.LeftKind))
            scene.LeftCharge = SideCharge(scene.LeftPolarity, scene.LeftUnits);
        if (IsPlate(scene.RightKind))
            scene.RightCharge = SideCharge(scene.RightPolarity, scene.RightUnits);
        break;
    case tmSpheres:
        // The product with 400 is an integer product.
        if (IsSphere(scene.LeftKind))
            scene.LeftCharge = SideCharge(scene.LeftPolarity, 400 * scene.LeftUnits);
        if (IsSphere(scene.RightKind))
            scene.RightCharge = SideCharge(scene.RightPolarity, 400 * scene.RightUnits);
        break;
    case tmMixed:
        scene.LeftCharge = SideCharge(scene.LeftPolarity, scene.LeftUnits);
        scene.RightCharge = SideCharge(scene.RightPolarity, scene.RightUnits);
        break;
    }
}

void EvaluateField(TScene& s, TTraceMode mode)
{
    switch (mode) {
    case tmPlates:
        SumPairs(s, PlateCharges, PlateCharge(s.LeftY), PlateCharge(s.RightY));
        break;
    case tmSpheres:
        SumPairs(s, 1, Centre(s.LeftY), Centre(s.RightY));
        break;
    case tmMixed:
        // The start flags name the arrangement: a left plate starts lines
        // itself or faces a starting right sphere, and the other way round.
        // Without any flag (no run traces then) the kinds decide.
        bool leftIsPlate;
        if (s.StartRightPlate || s.StartLeftSphere)
            leftIsPlate = false;
        else if (s.StartLeftPlate || s.StartRightSphere)
            leftIsPlate = true;
        else
            leftIsPlate = IsPlate(s.LeftKind);
        if (leftIsPlate)
            SumPairs(s, PlateCharges, PlateCharge(s.LeftY), Centre(s.RightY));
        else
            SumPairs(s, PlateCharges, Centre(s.LeftY), PlateCharge(s.RightY));
        break;
    }
}

}  // namespace brovantik
