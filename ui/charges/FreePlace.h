// SPDX-License-Identifier: GPL-3.0-or-later
// Where "Punktladung hinzufügen" puts a new charge: the free place nearest
// the sheet's middle, so the geometry stays valid where it can.
#pragma once

#include <QPoint>

#include "Scene.h"

namespace brovantik {

// The model point nearest (0, 0), on a grid of 10, where a charge's disc
// overlaps neither an electrode nor another charge and lies inside the
// frame; (0, 0) when there is none.
QPoint FreePlaceNearMiddle(const TScene& scene);

}  // namespace brovantik
