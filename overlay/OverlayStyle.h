// SPDX-License-Identifier: GPL-3.0-or-later
// Colours and sizes of the overlays, as plain data: the painter draws with
// them, and a vector picture writer can write the same.
//
// Equipotential lines take an orange hue for positive levels, a teal hue for
// negative ones and violet for the zero line: hues that no grey field line
// has and far from the red and blue electrode fills, in a shade for each
// background that stands out from it. Arrowheads are filled in the darkest
// (on the dark background the lightest) colour with a thin outline of the
// opposite one, so they show on the background and on a line alike.
#pragma once

#include "Colours.h"
#include "Scene.h"

namespace brovantik {

// Colours only, one field each: alike in shape to other plain records.
struct TOverlayStyle {
    TRgb PositiveLine = 0;
    TRgb NegativeLine = 0;
    TRgb ZeroLine = 0;
    double LineWidth = 1.5;     // pixels
    TRgb ArrowFill = 0;
    TRgb ArrowOutline = 0;
    double ArrowOutlineWidth = 1.0;
    double ArrowLength = 9.0;   // from the tip back to the base, pixels
    double ArrowHalfWidth = 4.0; // half the base
};

TOverlayStyle OverlayStyleFor(TBackground background);

// The colour of a contour line by the sign of its level.
TRgb ContourColour(const TOverlayStyle& style, int sign);

}  // namespace brovantik
