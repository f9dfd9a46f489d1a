#include "Field.h"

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

// The mixed mode pairs every charge of the plate with the sphere's centre.
void SumPlateWithSphere(TScene& s, bool leftIsPlate)
{
    const TModelPoint probe = s.Probe;
    const long double lq = s.LeftCharge;
    const long double rq = s.RightCharge;
    const long double lx = s.LeftX;
    const long double rx = s.RightX;
    long double fx = 0.0L;
    long double fy = 0.0L;
    if (leftIsPlate) {
        const long double ry = s.RightY;
        for (int32_t i = 1; i <= PlateCharges; ++i) {
            AddContribution(lx, static_cast<long double>(s.LeftY + i - 200), lq, probe, fx, fy);
            AddContribution(rx, ry, rq, probe, fx, fy);
        }
    } else {
        const long double ly = s.LeftY;
        for (int32_t i = 1; i <= PlateCharges; ++i) {
            AddContribution(lx, ly, lq, probe, fx, fy);
            AddContribution(rx, static_cast<long double>(s.RightY + i - 200), rq, probe, fx, fy);
        }
    }
    s.Field.X = fx;
    s.Field.Y = fy;
}

}  // namespace

void SetCharges(TScene& scene, TTraceMode mode)
{
    switch (mode) {
    case tmPlates:
        if (scene.LeftKind == ekPlate)
            scene.LeftCharge = SideCharge(scene.LeftPolarity, scene.LeftUnits);
        if (scene.RightKind == ekPlate)
            scene.RightCharge = SideCharge(scene.RightPolarity, scene.RightUnits);
        break;
    case tmSpheres:
        // The product with 400 is an integer product.
        if (scene.LeftKind == ekSphere)
            scene.LeftCharge = SideCharge(scene.LeftPolarity, 400 * scene.LeftUnits);
        if (scene.RightKind == ekSphere)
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
    case tmPlates: {
        const TModelPoint probe = s.Probe;
        const long double lq = s.LeftCharge;
        const long double rq = s.RightCharge;
        const long double lx = s.LeftX;
        const long double rx = s.RightX;
        long double fx = 0.0L;
        long double fy = 0.0L;
        for (int32_t i = 1; i <= PlateCharges; ++i) {
            AddContribution(lx, static_cast<long double>(s.LeftY + i - 200), lq, probe, fx, fy);
            AddContribution(rx, static_cast<long double>(s.RightY + i - 200), rq, probe, fx, fy);
        }
        s.Field.X = fx;
        s.Field.Y = fy;
        break;
    }
    case tmSpheres: {
        long double fx = 0.0L;
        long double fy = 0.0L;
        AddContribution(s.LeftX, s.LeftY, s.LeftCharge, s.Probe, fx, fy);
        AddContribution(s.RightX, s.RightY, s.RightCharge, s.Probe, fx, fy);
        s.Field.X = fx;
        s.Field.Y = fy;
        break;
    }
    case tmMixed: {
        // The start flags name the arrangement: a left plate starts lines
        // itself or faces a starting right sphere, and the other way round.
        // Without any flag (no run traces then) the kinds decide.
        bool leftIsPlate;
        if (s.StartRightPlate || s.StartLeftSphere)
            leftIsPlate = false;
        else if (s.StartLeftPlate || s.StartRightSphere)
            leftIsPlate = true;
        else
            leftIsPlate = s.LeftKind == ekPlate;
        SumPlateWithSphere(s, leftIsPlate);
        break;
    }
    }
}

}  // namespace brovantik
