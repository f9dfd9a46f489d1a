// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's checks of a scene and of its --charge values, each a small
// function of its own, with its message in the renderer's two languages.
#pragma once

#include <optional>
#include <string>

#include "Scene.h"

namespace brovantik {

// "X,Y,UNITS": X and Y within the record's reach, 1 … 100 units, negative
// for a negative charge. Every number is compared before any arithmetic,
// so no value, the smallest int32_t included, slips through.
std::optional<TPointCharge> ParseChargeOption(const std::string& text);
std::string BadChargeMessage(bool german, const std::string& text);
std::string TooManyChargesMessage(bool german);

// What makes the scene unusable for a run, in words, or empty: overlapping
// bodies, or a positive charge whose lines would start on or past the frame.
std::string SceneFault(const TScene& scene, bool german);

// Why nothing emits (the scene has no start option): no positive body, or
// positive charges too small to give a line at this density.
std::string NothingEmitsMessage(const TScene& scene, bool german);

}  // namespace brovantik
