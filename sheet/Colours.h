// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's colours as 0xRRGGBB.
#pragma once

#include <cstdint>

#include "Scene.h"

namespace brovantik {

using TRgb = uint32_t;

constexpr TRgb RgbOf(uint8_t red, uint8_t green, uint8_t blue)
{
    return (TRgb{red} << 16) | (TRgb{green} << 8) | TRgb{blue};
}

constexpr TRgb WindowColour = RgbOf(75, 75, 75);
constexpr TRgb FrameColour = RgbOf(225, 226, 254);
constexpr TRgb PositiveFill = RgbOf(255, 0, 0);
constexpr TRgb NegativeFill = RgbOf(0, 0, 255);
constexpr TRgb Black = RgbOf(0, 0, 0);
constexpr TRgb White = RgbOf(255, 255, 255);

// A line stops only on these: the fill of a charged electrode and the frame.
constexpr bool IsStopColour(TRgb rgb)
{
    return rgb == PositiveFill || rgb == NegativeFill || rgb == FrameColour;
}

constexpr TRgb BackgroundColour(TBackground background)
{
    switch (background) {
    case bgLight: return RgbOf(255, 255, 255);
    case bgMedium: return RgbOf(182, 180, 180);
    case bgDark: return RgbOf(73, 75, 75);
    }
    return RgbOf(255, 255, 255);
}

// Electrode outlines are black, and white on the dark background.
constexpr TRgb ElectrodeOutline(TBackground background)
{
    return background == bgDark ? White : Black;
}

// A neutral conductor of the conductor model: a metal grey that is no
// line's grey level (its channels differ), so it reads as a body on
// every background.
constexpr TRgb NeutralConductorFill = RgbOf(140, 146, 156);

// A neutral electrode takes the background colour, so lines pass through it.
constexpr TRgb ElectrodeFill(TPolarity polarity, TBackground background)
{
    switch (polarity) {
    case cpPositive: return PositiveFill;
    case cpNegative: return NegativeFill;
    case cpNeutral: break;
    }
    return BackgroundColour(background);
}

}  // namespace brovantik
