// SPDX-License-Identifier: GPL-3.0-or-later
// Rules that derive scene values from the controls: electrode positions,
// whether the electrodes are too close, and which electrode lines start from.
#pragma once

#include <optional>
#include <vector>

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

// The electrodes' part of it: they overlap or touch each other (never when
// a side has no electrode).
bool ElectrodesTooClose(const TScene& scene);

// Which bodies a point charge's disc shares pixels with, for words that
// name them: each charge in the scene's order, with the left electrode,
// the right electrode, every earlier charge and the frame, in that order.
enum TBodyKind { bkLeftElectrode, bkRightElectrode, bkPointCharge, bkFrame };
struct TBodyRef {
    TBodyKind Kind = bkFrame;
    int32_t Index = 0;  // the point charge's index
};
struct TChargeOverlap {
    int32_t Charge = 0;
    TBodyRef Other;
};
std::vector<TChargeOverlap> PointChargeOverlaps(const TScene& scene);

// The body whose picture covers the sheet pixel, if any: a point charge's
// disc before an electrode (the discs are drawn over them), the frame's
// outline last. An absent electrode covers nothing.
std::optional<TBodyRef> BodyAt(const TScene& scene, int32_t column, int32_t row);

// A plate starts lines from its inner or outer face; a sphere only from its
// inner start button, the outer one is never offered for a sphere.
void ComputeStartFlags(TScene& scene);

}  // namespace brovantik
