// SPDX-License-Identifier: GPL-3.0-or-later
#include "Field.h"

#include <cmath>

#include "ElectrodeKinds.h"

namespace brovantik {

namespace {

Real SideCharge(TPolarity polarity, int32_t units)
{
    switch (polarity) {
    case cpPositive: return static_cast<Real>(units);
    case cpNegative: return static_cast<Real>(-units);
    case cpNeutral: break;
    }
    return 0.0_r;
}

// Adds the contribution of the charge q at (qx, qy) to (fx, fy). The
// vertical square comes first under the root; the cube is (r * r) * r.
inline void AddContribution(Real qx, Real qy, Real q, const TModelPoint& probe,
                            Real& fx, Real& fy)
{
    const Real dy = qy - probe.Y;
    const Real dx = qx - probe.X;
    const Real r = Sqrt(dy * dy + dx * dx);
    const Real r3 = (r * r) * r;
    fx = fx + ((probe.X - qx) * q) / r3;
    fy = fy + ((probe.Y - qy) * q) / r3;
}

// The height of member i of a body: a row's i-th charge, or the point.
template <TChargeShape Shape>
inline Real MemberY(const TFieldBody& body, int32_t i)
{
    if constexpr (Shape == csRow)
        return static_cast<Real>(PlateChargeY(body.Y, i));
    else
        return static_cast<Real>(body.Y);
}

// Field := the sum over the pairs, then over the point charges.
template <TChargeShape LeftShape, TChargeShape RightShape>
void Sum(TScene& s, const TElectrodePairs& p)
{
    const TModelPoint probe = s.Probe;
    const Real lq = p.Left.Weight;
    const Real rq = p.Right.Weight;
    const Real lx = p.Left.X;
    const Real rx = p.Right.X;
    Real fx = 0.0_r;
    Real fy = 0.0_r;
    for (int32_t i = 1; i <= p.Pairs; ++i) {
        if constexpr (LeftShape != csAbsent) AddContribution(lx, MemberY<LeftShape>(p.Left, i), lq, probe, fx, fy);
        if constexpr (RightShape != csAbsent) AddContribution(rx, MemberY<RightShape>(p.Right, i), rq, probe, fx, fy);
    }
    for (int32_t i = 0; i < s.PointChargeCount; ++i) {
        const TPointCharge& c = s.PointCharges[i];
        AddContribution(static_cast<Real>(c.X), static_cast<Real>(c.Y), c.Charge, probe, fx, fy);
    }
    s.Field.X = fx;
    s.Field.Y = fy;
}

}  // namespace

Real PointChargeWeight(TTraceMode mode, TPolarity polarity, int32_t units)
{
    // A sphere's whole charge in the mode, as an integer product.
    return SideCharge(polarity, (mode == tmSpheres ? 400 : PlateCharges) * units);
}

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
    // An absent electrode carries nothing, whatever its polarity says.
    if (!IsPresent(scene.LeftKind)) scene.LeftCharge = 0.0_r;
    if (!IsPresent(scene.RightKind)) scene.RightCharge = 0.0_r;
    for (int32_t i = 0; i < scene.PointChargeCount; ++i) {
        TPointCharge& c = scene.PointCharges[i];
        c.Charge = PointChargeWeight(mode, c.Polarity, c.Units);
    }
}

namespace {

template <TChargeShape LeftShape>
void SumForRight(TScene& s, const TElectrodePairs& p)
{
    switch (p.Right.Shape) {
    case csRow: return Sum<LeftShape, csRow>(s, p);
    case csPoint: return Sum<LeftShape, csPoint>(s, p);
    case csAbsent: return Sum<LeftShape, csAbsent>(s, p);
    }
}

}  // namespace

void EvaluateField(TScene& s, TTraceMode mode)
{
    const TElectrodePairs p = ElectrodePairs(s, mode);
    switch (p.Left.Shape) {
    case csRow: return SumForRight<csRow>(s, p);
    case csPoint: return SumForRight<csPoint>(s, p);
    case csAbsent: return SumForRight<csAbsent>(s, p);
    }
}

}  // namespace brovantik
