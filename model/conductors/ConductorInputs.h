// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of the second field model, "Leiter im Querschnitt": which
// model a scene uses and the drawn radius of each side's cylinder.
//
// In that model every body is long and perpendicular to the sheet, and the
// sheet shows its cross-section: a plate is a conducting strip, a sphere a
// conducting cylinder, a point charge a line charge. Today's point-charge
// model stays the default; with it these inputs are never read.
#pragma once

#include <cstdint>

namespace brovantik {

enum TFieldModel { fmCharges, fmConductors };

// A cylinder's radius in pixels. Its smallest value draws the sphere's
// disc as the point-charge model draws it (24 pixels across on the left,
// 25 on the right, so the right disc is half a pixel wider).
constexpr int32_t CylinderRadiusMin = 12;
constexpr int32_t CylinderRadiusMax = 80;

struct TConductorInputs {
    TFieldModel Model = fmCharges;
    int32_t LeftRadius = CylinderRadiusMin;
    int32_t RightRadius = CylinderRadiusMin;
    friend bool operator==(const TConductorInputs&, const TConductorInputs&) = default;
};

// The size of a side's disc picture for a radius: 2 r on the left,
// 2 r + 1 on the right, as the two sphere pictures have always differed.
constexpr int32_t CylinderPictureSize(bool left, int32_t radius)
{
    return left ? 2 * radius : 2 * radius + 1;
}

}  // namespace brovantik
