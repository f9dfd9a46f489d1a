// SPDX-License-Identifier: GPL-3.0-or-later
// The electrode pictures follow the scene: their boxes the positions, their
// fills the polarities, the outlines and FramePicture's fill the background, and
// of each side only the picture of its kind is visible.
#pragma once

#include "Scene.h"
#include "Sheet.h"

namespace brovantik {

// A plate's box is 9 x 402, centred on its charge column X + 340, from two
// rows above its top charge to one below its bottom charge; a sphere's box
// (24 on the left, 25 on the right) starts at column X + 328, row 328 - Y.
TPixelRect PlateBox(int32_t x, int32_t y);
TPixelRect SphereBox(int32_t x, int32_t y, int32_t size);

// CheckGeometry (which refreshes the positions from the sliders), then moves
// all four electrode pictures, visible or not, to the scene's positions,
// and shows the point charges as they stand (ShowPointCharges).
void PlaceElectrodes(TScene& scene, TSheet& sheet);

// The discs of the scene's point charges: placed, filled red or blue by
// polarity, outlined as the electrodes, and the unused ones hidden. Only
// what changed is redrawn, as for any picture.
void ShowPointCharges(const TScene& scene, TSheet& sheet);

// A point charge's disc: 11 pixels, centred on the charge's pixel.
TPixelRect PointChargeBox(int32_t x, int32_t y);

// FramePicture's fill, every outline, and the fills of neutral electrodes follow
// the background. Changing it redraws the whole frame picture.
void ApplyBackground(const TScene& scene, TSheet& sheet);

// Fill of one side's two pictures from its polarity.
void ApplyLeftPolarity(const TScene& scene, TSheet& sheet);
void ApplyRightPolarity(const TScene& scene, TSheet& sheet);

// Every picture as the scene says, then the whole sheet redrawn: the sheet
// a freshly opened window would show for this scene.
void DrawScene(const TScene& scene, TSheet& sheet);

}  // namespace brovantik
