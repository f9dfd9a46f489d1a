// SPDX-License-Identifier: GPL-3.0-or-later
// What a change of the scene is called, and which changes belong together.
// The scene is the record of a saved picture without its views: the views,
// the zoom and the language are how a scene is looked at, not what it is.
#pragma once

#include <functional>

#include <QString>

#include "SceneRecord.h"

namespace brovantik {

enum TStepKey {
    skLeftKind,
    skRightKind,
    skLeftPolarity,
    skRightPolarity,
    skLeftPosition,
    skRightPosition,
    skPositions,
    skLeftUnits,
    skRightUnits,
    skUnits,
    skDensity,
    skGrayScale,
    skBackground,
    skStart,
    skChargeAdded,
    skChargeRemoved,
    skChargeMoved,
    skChargeChanged,
    skAllPositive,
    // The field model, and the cylinders' radii in the conductor model.
    skFieldModel,
    skLeftRadius,
    skRightRadius,
    skRadii,
    // Anything else the record holds.
    skOther,
    // A whole scene set at once: a file, an example, the initial scene.
    skWholeScene,
};

struct TStepKind {
    TStepKey Key = skOther;
    // For "Rückgängig: …" and "Wiederholen: …", in the language of the
    // interface at the time it is asked, so a step taken before a switch
    // of language is named in the new one.
    std::function<QString()> Name;
    // A value moved through a range (a position, a charge): consecutive
    // moves of the same value are one step until something else happens.
    bool Continuous = false;
};

// The record without its views.
TSceneRecord SceneOf(const TSceneRecord& record);

// The change from before to after (which differ), named after what the
// user changed: a kind or polarity before the start it brought along, a
// kind before the position its range clamped.
TStepKind StepBetween(const TSceneRecord& before, const TSceneRecord& after);

}  // namespace brovantik
