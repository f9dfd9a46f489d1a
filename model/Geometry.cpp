// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometry.h"

#include <cmath>
#include <cstdlib>

#include "ElectrodeKinds.h"
#include "SliderCoordinates.h"
namespace brovantik {

void ReadPositions(TScene& scene)
{
    const TControlInputs& c = scene.Controls;
    scene.LeftX = CoordinateOfSlider(psLeftX, c.ScrollBar1Position);
    scene.RightX = CoordinateOfSlider(psRightX, c.ScrollBar2Position);
    scene.LeftY = CoordinateOfSlider(psLeftY, c.ScrollBar3Position);
    scene.RightY = CoordinateOfSlider(psRightY, c.ScrollBar4Position);
}

void CheckGeometry(TScene& scene)
{
    ReadPositions(scene);
    const int32_t dX = scene.RightX - scene.LeftX;
    const int32_t dY = scene.LeftY - scene.RightY;
    const bool leftPlate = IsPlate(scene.LeftKind);
    const bool rightPlate = IsPlate(scene.RightKind);

    bool invalid = false;
    if (leftPlate && rightPlate)
        invalid = std::abs(dX) < 10;
    else if (leftPlate != rightPlate)
        invalid = std::abs(dY) < 215 && std::abs(dX) < 18;
    else {
        const int32_t squares = dX * dX + dY * dY;
        invalid = sqrtl(static_cast<long double>(squares)) < 25.0L;
    }
    scene.GeometryInvalid = invalid;
}

void ComputeStartFlags(TScene& scene)
{
    const bool leftOption = scene.StartOption == soLeftInner || scene.StartOption == soLeftOuter;
    const bool rightOption = scene.StartOption == soRightInner || scene.StartOption == soRightOuter;
    scene.StartLeftPlate = IsPlate(scene.LeftKind) && leftOption;
    scene.StartRightPlate = IsPlate(scene.RightKind) && rightOption;
    scene.StartLeftSphere = IsSphere(scene.LeftKind) && scene.StartOption == soLeftInner;
    scene.StartRightSphere = IsSphere(scene.RightKind) && scene.StartOption == soRightInner;
}

}  // namespace brovantik
