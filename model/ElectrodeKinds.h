// SPDX-License-Identifier: GPL-3.0-or-later
// What each electrode kind is, in one table. The switch names every kind
// and has no default, so a new kind is a warning here (-Wswitch) until its
// row is written; the code that reads a row then follows, and the few
// places that do different work for each kind switch over the kind
// themselves, in the same way.
#pragma once

#include <cstdint>

#include "Scene.h"

namespace brovantik {

struct TKindTraits {
    // A plate is a vertical row of charges; a sphere one charge at its
    // centre. Everything else about a kind follows from which one it is.
    bool Plate;
    bool Sphere;
    // How far up and down the height slider moves the electrode.
    int32_t HeightReach;
    // Lines can also start on its outer side.
    bool OuterStart;
    // There is an electrode: drawn, a stop for lines, a charge in the field.
    bool Present;
};

constexpr TKindTraits KindTraits(TElectrodeKind kind)
{
    switch (kind) {
    case ekPlate: return {true, false, 137, true, true};
    case ekSphere: return {false, true, 300, false, true};
    // The height slider keeps a sphere's reach, so choosing "keine" never
    // clamps a position.
    case ekNone: return {false, false, 300, false, false};
    }
    return {false, false, 0, false, false};
}

constexpr bool IsPlate(TElectrodeKind kind) { return KindTraits(kind).Plate; }
constexpr bool IsSphere(TElectrodeKind kind) { return KindTraits(kind).Sphere; }
constexpr bool IsPresent(TElectrodeKind kind) { return KindTraits(kind).Present; }

// A side that starts lines: an electrode that is there and positive.
inline bool LeftPositive(const TScene& s) { return IsPresent(s.LeftKind) && s.LeftPolarity == cpPositive; }
inline bool RightPositive(const TScene& s) { return IsPresent(s.RightKind) && s.RightPolarity == cpPositive; }

}  // namespace brovantik
