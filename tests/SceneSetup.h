// SPDX-License-Identifier: GPL-3.0-or-later
// What a scene of the tests and the benchmarks names about its electrodes
// and charges, whichever field model it runs in, and how it enters a scene:
// through the controls, as the window sets them.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Scene.h"
#include "SceneBuilder.h"
#include "SliderCoordinates.h"

namespace brovantik::testkit {

// Charges: x, y and units each (negative for a negative charge).
using TChargeSetups = std::vector<std::array<int32_t, 3>>;

// The two electrodes, at their coordinates; the defaults are the initial
// scene's.
struct TElectrodesSetup {
    std::string Name;
    TElectrodeKind Left = ekPlate;
    TElectrodeKind Right = ekPlate;
    TPolarity LeftPolarity = cpPositive;
    TPolarity RightPolarity = cpNegative;
    int32_t LeftX = -100, RightX = 100, LeftY = 0, RightY = 0;
    int32_t LeftUnits = 100, RightUnits = 100;
};

inline std::ostream& operator<<(std::ostream& out, const TElectrodesSetup& setup) { return out << setup.Name; }

// The electrodes as their controls set them: kinds, polarities, the four
// position sliders and the two charge sliders. The geometry is left to the
// caller, who may have more to set first.
inline void SetElectrodeControls(TScene& s, const TElectrodesSetup& e)
{
    s.LeftKind = e.Left;
    s.RightKind = e.Right;
    s.LeftPolarity = e.LeftPolarity;
    s.RightPolarity = e.RightPolarity;
    s.Controls.LeftXSliderPosition = SliderForCoordinate(psLeftX, e.LeftX);
    s.Controls.RightXSliderPosition = SliderForCoordinate(psRightX, e.RightX);
    s.Controls.LeftYSliderPosition = SliderForCoordinate(psLeftY, e.LeftY);
    s.Controls.RightYSliderPosition = SliderForCoordinate(psRightY, e.RightY);
    s.Controls.LeftChargeSliderPosition = e.LeftUnits;
    s.Controls.RightChargeSliderPosition = e.RightUnits;
}

inline void AddCharges(TScene& s, const TChargeSetups& charges)
{
    for (const auto& c : charges) AddCharge(s, c[0], c[1], c[2]);
}

}  // namespace brovantik::testkit
