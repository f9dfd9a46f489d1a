// SPDX-License-Identifier: GPL-3.0-or-later
// Where an electrode can be taken hold of on the sheet: its picture's box
// and a margin around it, so a finger need not hit a 9-pixel plate exactly.
#pragma once

#include <optional>

#include "FormControls.h"
#include "Scene.h"

namespace brovantik {

// The electrode whose picture lies under the sheet pixel (column, row), or
// within margin pixels of its box. Where both qualify, the box the pixel is
// nearer to wins, and on a tie the one whose centre is nearer.
std::optional<TSide> ElectrodeAt(const TScene& scene, int column, int row, int margin);

// The point charge whose disc lies under the pixel or within margin pixels
// of its box; of several, the one drawn last (the highest index), which
// lies on top. Charges are taken before the electrodes.
std::optional<int> PointChargeAt(const TScene& scene, int column, int row, int margin);

}  // namespace brovantik
