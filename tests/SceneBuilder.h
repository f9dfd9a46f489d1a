// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes for tests, built as the window builds them: electrodes placed
// through their sliders, point charges added to the scene's list.
#pragma once

#include <cstdint>

#include "Geometry.h"
#include "Scene.h"
#include "SliderCoordinates.h"

namespace brovantik::testkit {

// The electrodes at (leftX, leftY) and (rightX, rightY), through the four
// sliders, and the geometry checked as a slider's handler does.
inline void Place(TScene& s, int32_t leftX, int32_t leftY, int32_t rightX, int32_t rightY)
{
    s.Controls.LeftXSliderPosition = SliderForCoordinate(psLeftX, leftX);
    s.Controls.RightXSliderPosition = SliderForCoordinate(psRightX, rightX);
    s.Controls.LeftYSliderPosition = SliderForCoordinate(psLeftY, leftY);
    s.Controls.RightYSliderPosition = SliderForCoordinate(psRightY, rightY);
    CheckGeometry(s);
}

// A point charge at (x, y) with signedUnits units, negative below 0.
inline void AddCharge(TScene& s, int32_t x, int32_t y, int32_t signedUnits)
{
    TPointCharge& c = s.PointCharges[s.PointChargeCount++];
    c.X = x;
    c.Y = y;
    c.Polarity = signedUnits < 0 ? cpNegative : cpPositive;
    c.Units = signedUnits < 0 ? -signedUnits : signedUnits;
}

}  // namespace brovantik::testkit
