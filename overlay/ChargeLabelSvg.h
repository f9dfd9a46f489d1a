// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of "Beschriftung" as the SVG's text: the same letters, size,
// colours and halo as the painter draws, at the same place.
#pragma once

#include <vector>

#include "ChargeLabelPlaces.h"
#include "SvgScene.h"

namespace brovantik {

std::vector<TSvgText> SvgTextsOf(const std::vector<TChargeLabel>& labels);

}  // namespace brovantik
