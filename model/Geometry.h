// SPDX-License-Identifier: GPL-3.0-or-later
// Rules that derive scene values from the controls: electrode positions,
// whether the electrodes are too close, and which electrode lines start from.
#pragma once

#include "Scene.h"

namespace brovantik {

// The four positions from their sliders (SliderCoordinates.h).
void ReadPositions(TScene& scene);

// ReadPositions, then GeometryInvalid := the electrodes overlap or touch:
// two plates closer than 10, a plate and a sphere closer than 18 across and
// 215 along the plate, two spheres whose centres are less than 25 apart.
// A point charge makes it invalid too when its disc shares a pixel with an
// electrode's picture (of the electrode's kind) or another charge's disc,
// or reaches the frame or beyond it.
void CheckGeometry(TScene& scene);

// The point-charge part of that rule alone, for the positions as they stand.
bool PointChargesOverlap(const TScene& scene);

// A plate starts lines from its inner or outer face; a sphere only from its
// inner start button, the outer one is never offered for a sphere.
void ComputeStartFlags(TScene& scene);

}  // namespace brovantik
