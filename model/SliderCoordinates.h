// SPDX-License-Identifier: GPL-3.0-or-later
// The four sliders around the sheet and the coordinates they stand for.
//
// The left slider below the sheet runs 0 ... 200 for x = -200 ... 0, the
// right one 0 ... 200 for x = 0 ... 200. A vertical slider grows downwards
// while y grows upwards, so the sliders at the sides stand for y = -position.
// Every place that turns a slider into a coordinate or back goes through
// this one pair: the scene, the saved record, the renderer, the window.
#pragma once

#include <cstdint>

namespace brovantik {

// LeftXSlider ... RightYSlider, in that order.
enum TPositionSlider { psLeftX, psRightX, psLeftY, psRightY };

constexpr int32_t LeftXSliderOffset = 200;

constexpr int32_t CoordinateOfSlider(TPositionSlider slider, int32_t position)
{
    switch (slider) {
    case psLeftX: return position - LeftXSliderOffset;
    case psRightX: return position;
    case psLeftY:
    case psRightY: return -position;
    }
    return position;
}

constexpr int32_t SliderForCoordinate(TPositionSlider slider, int32_t coordinate)
{
    switch (slider) {
    case psLeftX: return coordinate + LeftXSliderOffset;
    case psRightX: return coordinate;
    case psLeftY:
    case psRightY: return -coordinate;
    }
    return coordinate;
}

}  // namespace brovantik
