// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the conductor model for its tests and its benchmark, set up as
// a run fixes them (positions, units, density).
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "Scene.h"
#include "SliderCoordinates.h"

namespace brovantik::testkit {

struct TConductorSetup {
    std::string Name;
    TElectrodeKind Left = ekPlate;
    TElectrodeKind Right = ekPlate;
    TPolarity LeftPolarity = cpPositive;
    TPolarity RightPolarity = cpNegative;
    int32_t LeftX = -100, RightX = 100, LeftY = 0, RightY = 0;
    int32_t LeftUnits = 100, RightUnits = 100;
    int32_t LeftRadius = CylinderRadiusMin, RightRadius = CylinderRadiusMin;
    // Line charges: x, y and units (negative for a negative charge).
    std::vector<std::array<int32_t, 3>> Charges;
};

inline std::ostream& operator<<(std::ostream& out, const TConductorSetup& setup) { return out << setup.Name; }

inline TScene ConductorScene(const TConductorSetup& c)
{
    TScene s;
    s.Conductors.Model = fmConductors;
    s.Conductors.LeftRadius = c.LeftRadius;
    s.Conductors.RightRadius = c.RightRadius;
    s.LeftKind = c.Left;
    s.RightKind = c.Right;
    s.LeftPolarity = c.LeftPolarity;
    s.RightPolarity = c.RightPolarity;
    s.LeftX = c.LeftX;
    s.RightX = c.RightX;
    s.LeftY = c.LeftY;
    s.RightY = c.RightY;
    s.Controls.LeftXSliderPosition = SliderForCoordinate(psLeftX, c.LeftX);
    s.Controls.RightXSliderPosition = SliderForCoordinate(psRightX, c.RightX);
    s.Controls.LeftYSliderPosition = SliderForCoordinate(psLeftY, c.LeftY);
    s.Controls.RightYSliderPosition = SliderForCoordinate(psRightY, c.RightY);
    s.LeftUnits = c.LeftUnits;
    s.RightUnits = c.RightUnits;
    s.Controls.LeftChargeSliderPosition = c.LeftUnits;
    s.Controls.RightChargeSliderPosition = c.RightUnits;
    for (const auto& q : c.Charges) {
        TPointCharge& p = s.PointCharges[s.PointChargeCount++];
        p.X = q[0];
        p.Y = q[1];
        p.Polarity = q[2] < 0 ? cpNegative : cpPositive;
        p.Units = q[2] < 0 ? -q[2] : q[2];
    }
    return s;
}

// The initial scene's two plates.
inline TConductorSetup Capacitor()
{
    TConductorSetup c;
    c.Name = "capacitor";
    return c;
}

// The scenes every closed-form-free check runs over.
inline std::vector<TConductorSetup> ConductorSceneTable()
{
    using V = std::vector<std::array<int32_t, 3>>;
    return {
        Capacitor(),
        {"neutral_cylinder_beside_plate", ekPlate, ekSphere, cpPositive, cpNeutral, -150, 40, 0, 0, 100, 100, 12,
         60, V{{200, 0, -100}}},
        {"charge_before_plate", ekPlate, ekPlate, cpNeutral, cpNeutral, -100, 200, 0, 0, 100, 100, 12, 12,
         V{{-40, 0, 60}}},
        {"charge_beside_neutral_cylinder", ekSphere, ekPlate, cpNeutral, cpNeutral, -60, 200, 0, 0, 100, 100, 40,
         12, V{{60, 0, 80}}},
        {"two_cylinders", ekSphere, ekSphere, cpPositive, cpNegative, -90, 90, 20, -30, 100, 60, 50, 30, V{}},
        {"plates_and_four_charges", ekPlate, ekPlate, cpPositive, cpNegative, -100, 100, 0, 0, 100, 100, 12, 12,
         V{{0, 150, 40}, {0, -150, -40}, {-40, 60, 25}, {40, -60, -70}}},
    };
}

}  // namespace brovantik::testkit
