// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometry.h"

#include <cmath>
#include <cstdlib>

#include "ElectrodeKinds.h"
#include "conductors/ConductorBodies.h"
#include "PictureGeometry.h"
#include "SliderCoordinates.h"
namespace brovantik {

namespace {

// Whether the picture of the box (a circle or a rectangle) covers the pixel.
bool Covers(const TPictureBox& box, bool circle, int32_t column, int32_t row)
{
    if (column < box.Left || column >= box.Left + box.Width || row < box.Top || row >= box.Top + box.Height)
        return false;
    return !circle || InCirclePicture(box, column, row);
}

struct TBodyPicture {
    TPictureBox Box;
    bool Circle;
};

TBodyPicture ElectrodePicture(TElectrodeKind kind, int32_t x, int32_t y, int32_t sphereSize)
{
    if (IsPlate(kind)) return {PlatePictureBox(x, y), false};
    return {SpherePictureBox(x, y, sphereSize), true};
}

}  // namespace

bool PointChargesOverlap(const TScene& s)
{
    const TBodyPicture left = ElectrodePicture(s.LeftKind, s.LeftX, s.LeftY, LeftSphereSize);
    const TBodyPicture right = ElectrodePicture(s.RightKind, s.RightX, s.RightY, RightSphereSize);
    // The inside of the frame, where a disc must lie whole.
    const int32_t first = FrameBox.Left + 1;
    const int32_t last = FrameBox.Left + FrameBox.Width - 2;
    for (int32_t i = 0; i < s.PointChargeCount; ++i) {
        // Far off the sheet (and clear of any overflow in the boxes below).
        if (s.PointCharges[i].X < -340 || s.PointCharges[i].X > 340 || s.PointCharges[i].Y < -340 ||
            s.PointCharges[i].Y > 340)
            return true;
        const TPictureBox disc = PointChargePictureBox(s.PointCharges[i].X, s.PointCharges[i].Y);
        for (int32_t row = disc.Top; row < disc.Top + disc.Height; ++row) {
            for (int32_t column = disc.Left; column < disc.Left + disc.Width; ++column) {
                if (!InCirclePicture(disc, column, row)) continue;
                if (column < first || column > last || row < first || row > last) return true;
                if (Covers(left.Box, left.Circle, column, row) || Covers(right.Box, right.Circle, column, row))
                    return true;
                for (int32_t j = 0; j < i; ++j) {
                    const TPictureBox other = PointChargePictureBox(s.PointCharges[j].X, s.PointCharges[j].Y);
                    if (Covers(other, true, column, row)) return true;
                }
            }
        }
    }
    return false;
}

void ReadPositions(TScene& scene)
{
    const TControlInputs& c = scene.Controls;
    scene.LeftX = CoordinateOfSlider(psLeftX, c.LeftXSliderPosition);
    scene.RightX = CoordinateOfSlider(psRightX, c.RightXSliderPosition);
    scene.LeftY = CoordinateOfSlider(psLeftY, c.LeftYSliderPosition);
    scene.RightY = CoordinateOfSlider(psRightY, c.RightYSliderPosition);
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
    scene.GeometryInvalid = invalid || PointChargesOverlap(scene);
    // Cylinders may be drawn larger than spheres in the conductor model.
    if (scene.Conductors.Model == fmConductors && ConductorBodiesOverlap(scene)) scene.GeometryInvalid = true;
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
