// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the overlays onto a QPainter in sheet pixel coordinates
// (SheetCoordinates.h), anti-aliased, in the colours of OverlayStyle.h.
// The painter's state is restored afterwards.
#pragma once

#include <array>
#include <vector>

#include "DirectionArrows.h"
#include "Equipotentials.h"
#include "OverlayStyle.h"

class QPainter;

namespace brovantik {

void PaintEquipotentials(QPainter& painter, const TEquipotentials& lines, TBackground background);
void PaintArrows(QPainter& painter, const std::vector<TArrowHead>& arrows, TBackground background);

// The corners of an arrowhead: tip, then the two corners of its base.
std::array<TSheetPoint, 3> ArrowTriangle(const TArrowHead& arrow, const TOverlayStyle& style);

}  // namespace brovantik
