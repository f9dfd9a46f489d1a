// SPDX-License-Identifier: GPL-3.0-or-later
// The point charges whose field a scene sums, and their weights, listed in
// one place for everyone who needs them: the exact field sum, the preview,
// the potential and the field probe.
//
// A plate, seen in cross-section, is a row of 399 point charges one unit
// apart, at (X0, Y0 + i - 200) for i = 1 … 399; a sphere is a single point
// charge at its centre. The electrodes are summed in left/right pairs, the
// left member of pair i first; in the mixed mode the sphere's single charge
// is a member of every one of the plate's 399 pairs. The point charges come
// after all pairs, in the scene's order.
//
// Weights are those SetCharges gives a run: +-units per plate charge,
// +-400 units for a sphere beside a sphere, +-units added 399 times for a
// sphere beside a plate. A point charge weighs what a sphere of its units
// weighs in total in the run's mode: 400 units beside spheres, 399 beside a
// plate, so equal units always mean equal charge.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "ElectrodeKinds.h"
#include "Scene.h"

namespace brovantik {

constexpr int32_t PlateCharges = 399;

// The height of the i-th charge (i = 1 … PlateCharges) of a plate centred
// at height y.
constexpr int32_t PlateChargeY(int32_t y, int32_t i)
{
    return y + i - 200;
}

enum TChargeShape {
    csRow,    // a plate: PlateCharges charges at (X, PlateChargeY(Y, i))
    csPoint,  // one charge at (X, Y)
    csAbsent, // no electrode ("keine"): nothing is summed, its weight is 0
};

struct TFieldBody {
    TChargeShape Shape = csPoint;
    int32_t X = 0;
    int32_t Y = 0;
    Real Weight = 0.0_r;  // of each charge, as the exact sum adds it
    int32_t Repeats = 1;        // how often the exact sum adds a point's charge
    // The charge of one row member, or of the point counted once.
    Real Total() const { return Shape == csRow ? Weight : Weight * static_cast<Real>(Repeats); }
};

// The electrodes' pairs: for i = 1 … Pairs, Left's i-th member, then Right's.
struct TElectrodePairs {
    TFieldBody Left;
    TFieldBody Right;
    int32_t Pairs = 1;
};

// In the mixed mode the start flags name the plate's side: a left plate
// starts lines itself or faces a starting right sphere, and the other way
// round. Without any flag the kinds decide.
inline bool MixedLeftIsPlate(const TScene& s)
{
    if (s.StartRightPlate || s.StartLeftSphere) return false;
    if (s.StartLeftPlate || s.StartRightSphere) return true;
    return IsPlate(s.LeftKind);
}

// Of a scene whose LeftCharge and RightCharge are set for the mode.
inline TElectrodePairs ElectrodePairs(const TScene& s, TTraceMode mode)
{
    TElectrodePairs p;
    p.Left = {csPoint, s.LeftX, s.LeftY, s.LeftCharge, 1};
    p.Right = {csPoint, s.RightX, s.RightY, s.RightCharge, 1};
    switch (mode) {
    case tmPlates:
        p.Left.Shape = p.Right.Shape = csRow;
        p.Pairs = PlateCharges;
        break;
    case tmSpheres: break;
    case tmMixed: {
        TFieldBody& plate = MixedLeftIsPlate(s) ? p.Left : p.Right;
        TFieldBody& sphere = MixedLeftIsPlate(s) ? p.Right : p.Left;
        plate.Shape = csRow;
        sphere.Repeats = PlateCharges;
        p.Pairs = PlateCharges;
        break;
    }
    }
    // Left out of the sum, not summed with weight 0: a line may pass
    // where the charges of an absent electrode would lie.
    for (auto [body, kind] : {std::pair{&p.Left, s.LeftKind}, std::pair{&p.Right, s.RightKind}}) {
        if (IsPresent(kind)) continue;
        body->Shape = csAbsent;
        body->Weight = 0.0_r;
    }
    return p;
}

// The weight of a point charge in a run of the mode (an integer product).
Real PointChargeWeight(TTraceMode mode, TPolarity polarity, int32_t units);

struct TFieldCharges {
    TTraceMode Mode = tmPlates;
    TElectrodePairs Electrodes;
    int32_t PointCount = 0;
    std::array<TFieldBody, MaxPointCharges> Points{};  // summed after the pairs, in this order
};

// Of a scene whose charges are set as a run of the mode sets them
// (SetCharges), with its positions and start flags as they stand.
TFieldCharges FieldChargesOf(const TScene& scene, TTraceMode mode);

// The charges a run started now would sum, for the electrode kinds,
// polarities, units and positions as they stand; in the mixed mode the
// kinds decide which side is the plate.
TFieldCharges CurrentFieldCharges(const TScene& scene);

}  // namespace brovantik
