// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls by what they are for. Code outside the window
// names a control by its role; which widget plays the role is written in
// one table inside the window.
#pragma once

#include <array>
#include <cstdint>

#include "Scene.h"
#include "SliderCoordinates.h"

namespace brovantik {

enum TSide { sdLeft, sdRight };

enum TControlRole {
    // The sheet and the position strip around it.
    crSheet,
    crLeftHeight,
    crRightHeight,
    crDistance,
    crLeftX,
    crRightX,
    crLeftY,
    crRightY,
    crLeftHeightZero,
    crRightHeightZero,
    crClipboard,
    // The electrodes.
    crElectrodes,
    crLeftKind,
    crRightKind,
    crLeftPlate,
    crLeftSphere,
    crRightPlate,
    crRightSphere,
    crLeftNone,
    crRightNone,
    crLeftPolarity,
    crRightPolarity,
    crLeftPositive,
    crLeftNegative,
    crLeftNeutral,
    crRightPositive,
    crRightNegative,
    crRightNeutral,
    crLeftCharge,
    crRightCharge,
    crLeftUnits,
    crRightUnits,
    crLeftUnitsField,
    crRightUnitsField,
    // The run and the display.
    crRun,
    crStartOptions,
    crLeftInner,
    crLeftOuter,
    crRightInner,
    crRightOuter,
    crDisplay,
    crDensity,
    crDensityField,
    crGrayScaleOn,
    crGrayScaleOff,
    crBackground,
    crBackgroundLight,
    crBackgroundMedium,
    crBackgroundDark,
    crStart,
    crAbort,
    crClear,
    crInfo,
    crEnd,
    // The intro over the whole window.
    crIntro,
    crIntroPicture,
    crIntroClose,
};

// The roles of the controls that choose a value of the scene.
TControlRole KindRole(TSide side, TElectrodeKind kind);
TControlRole PolarityRole(TSide side, TPolarity polarity);
TControlRole PositionRole(TPositionSlider slider);
TControlRole UnitsRole(TSide side);
TControlRole StartOptionRole(TStartOption option);
TControlRole BackgroundRole(TBackground background);
TControlRole GrayScaleRole(bool grayScale);
// The sliders that move an electrode across and up and down.
TPositionSlider HorizontalSlider(TSide side);
TPositionSlider VerticalSlider(TSide side);

// The positions of every slider and of the density control, in one array
// that compares as a whole.
std::array<int32_t, 7> ControlPositions(const TControlInputs& inputs);

}  // namespace brovantik
