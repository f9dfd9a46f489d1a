// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of a saved scene: every choice and position a user can set,
// in the terms of the file and the renderer's options (positions as model
// coordinates, a point charge's units signed by its polarity). The file
// layer (fileformat/SceneRecord.h) gives it its text form; the declaration
// of the inputs (SceneInputs.h) says which field stands for which input.
#pragma once

#include <array>
#include <cstdint>

#include "Scene.h"

namespace brovantik {

// Point charges in a file: centre within ±333 (the disc inside the frame),
// 1 … 100 units, negative for a negative charge.
constexpr int32_t PointChargeReach = 333;
struct TRecordCharge {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t SignedUnits = 50;
    friend bool operator==(const TRecordCharge&, const TRecordCharge&) = default;
};

struct TSceneRecord {
    // The format read; written is at least what the contents need.
    int32_t Version = 1;
    TElectrodeKind LeftKind = ekPlate;
    TElectrodeKind RightKind = ekPlate;
    TPolarity LeftPolarity = cpPositive;
    TPolarity RightPolarity = cpNegative;
    int32_t LeftX = -100;
    int32_t RightX = 100;
    int32_t LeftY = 0;
    int32_t RightY = 0;
    int32_t LeftUnits = 100;   // 25 … 100
    int32_t RightUnits = 100;  // 25 … 100
    TStartOption StartOption = soLeftInner;
    int32_t DensityPosition = 3;  // the density up-down, 1 … 6
    bool GrayScale = true;
    TBackground Background = bgLight;
    // The optional views that were shown with the picture.
    bool Equipotentials = false;
    bool Arrows = false;
    // Point charges (the first PointChargeCount count) and lines from
    // every positive body.
    int32_t PointChargeCount = 0;
    std::array<TRecordCharge, MaxPointCharges> PointCharges{};
    bool AllPositive = false;
    // The conductor model and its cylinders' radii: from format 2 on the
    // keys "model", "radius-left" and "radius-right", an optional group of
    // the declared inputs (SceneInputs.h), written only for the conductor
    // model, so the point-charge model's files stay as they were.
    TConductorInputs Conductors;

    friend bool operator==(const TSceneRecord&, const TSceneRecord&) = default;
};

}  // namespace brovantik
