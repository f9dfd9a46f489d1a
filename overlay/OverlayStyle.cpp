// SPDX-License-Identifier: GPL-3.0-or-later
#include "OverlayStyle.h"

namespace brovantik {

// Only the colours vary by background; widths and arrow sizes keep TOverlayStyle's defaults. A
// value outside these three cases leaves every colour at 0.
TOverlayStyle OverlayStyleFor(TBackground background)
{
    TOverlayStyle style;
    switch (background) {
    // Dark arrows with a white outline show on a light sheet and on a coloured line alike.
    case bgLight:
        style.PositiveLine = RgbOf(210, 120, 0);
        style.NegativeLine = RgbOf(0, 150, 120);
        style.ZeroLine = RgbOf(150, 50, 190);
        style.ArrowFill = RgbOf(20, 20, 20);
        style.ArrowOutline = RgbOf(255, 255, 255);
        break;
    // One palette per background, chosen by eye for each: a table of values.
    case bgMedium:
        style.PositiveLine = RgbOf(150, 60, 0);
        style.NegativeLine = RgbOf(0, 110, 90);
        style.ZeroLine = RgbOf(100, 20, 140);
        style.ArrowFill = RgbOf(20, 20, 20);
        style.ArrowOutline = RgbOf(255, 255, 255);
        break;
    // Fill and outline swap here so that the arrow stays light on the dark background.
    case bgDark:
        style.PositiveLine = RgbOf(255, 170, 60);
        style.NegativeLine = RgbOf(70, 220, 190);
        style.ZeroLine = RgbOf(215, 150, 255);
        style.ArrowFill = RgbOf(250, 250, 250);
        style.ArrowOutline = RgbOf(20, 20, 20);
        break;
    }
    return style;
}

TRgb ContourColour(const TOverlayStyle& style, int sign)
{
    // Any positive sign, not only +1, takes the positive colour; exactly zero takes the zero
    // line's colour.
    return sign > 0 ? style.PositiveLine : sign < 0 ? style.NegativeLine : style.ZeroLine;
}

}  // namespace brovantik
