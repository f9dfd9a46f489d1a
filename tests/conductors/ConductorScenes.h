// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the conductor model for its tests and its benchmark, set up as
// a run fixes them (positions, units, density).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Scene.h"
#include "SceneSetup.h"

namespace brovantik::testkit {

struct TConductorSetup : TElectrodesSetup {
    int32_t LeftRadius = CylinderRadiusMin, RightRadius = CylinderRadiusMin;
    // Line charges.
    TChargeSetups Charges;
};

inline TScene ConductorScene(const TConductorSetup& c)
{
    TScene s;
    s.Conductors.Model = fmConductors;
    s.Conductors.LeftRadius = c.LeftRadius;
    s.Conductors.RightRadius = c.RightRadius;
    SetElectrodeControls(s, c);
    s.LeftX = c.LeftX;
    s.RightX = c.RightX;
    s.LeftY = c.LeftY;
    s.RightY = c.RightY;
    s.LeftUnits = c.LeftUnits;
    s.RightUnits = c.RightUnits;
    AddCharges(s, c.Charges);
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
