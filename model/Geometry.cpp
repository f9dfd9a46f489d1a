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
    // The box test is half-open: a box with Left 10 and Width 5 covers columns 10 to 14. Only
    // circles add the finer test.
    if (column < box.Left || column >= box.Left + box.Width || row < box.Top || row >= box.Top + box.Height)
        return false;
    return !circle || InCirclePicture(box, column, row);
}

struct TBodyPicture {
    TPictureBox Box;
    bool Circle;
};

// An absent electrode's picture covers nothing.
TBodyPicture ElectrodePicture(TElectrodeKind kind, int32_t x, int32_t y, int32_t sphereSize)
{
    switch (kind) {
    case ekPlate: return {PlatePictureBox(x, y), false};
    case ekSphere: return {SpherePictureBox(x, y, sphereSize), true};
    case ekNone: break;
    }
    return {TPictureBox{}, false};
}

}  // namespace

std::vector<TChargeOverlap> PointChargeOverlaps(const TScene& s)
{
    // Both electrode pictures are taken once here, not once per charge or pixel.
    const TBodyPicture left = ElectrodePicture(s.LeftKind, s.LeftX, s.LeftY, LeftSphereSize);
    const TBodyPicture right = ElectrodePicture(s.RightKind, s.RightX, s.RightY, RightSphereSize);
    // The inside of the frame, where a disc must lie whole.
    const int32_t first = FrameBox.Left + 1;
    // first and last bound the pixels strictly inside the frame's outline. With Left 0 and Width
    // 10 they are 1 and 8, so a disc pixel in column 0 or 9 counts as touching the frame.
    const int32_t last = FrameBox.Left + FrameBox.Width - 2;
    std::vector<TChargeOverlap> found;
    for (int32_t i = 0; i < s.PointChargeCount; ++i) {
        const TPointCharge& c = s.PointCharges[i];
        // Far off the sheet (and clear of any overflow in the boxes below).
        if (c.X < -340 || c.X > 340 || c.Y < -340 || c.Y > 340) {
            // A charge this far off is reported against the frame alone, and its pixels are not
            // scanned.
            found.push_back({i, {bkFrame, 0}});
            continue;
        }
        bool onLeft = false, onRight = false, onFrame = false;
        // There is one flag per earlier charge, so each pair is reported once, from the later
        // charge, in index order whatever order the pixels are scanned in.
        std::vector<bool> onCharge(static_cast<std::size_t>(i), false);
        const TPictureBox disc = PointChargePictureBox(c.X, c.Y);
        for (int32_t row = disc.Top; row < disc.Top + disc.Height; ++row) {
            for (int32_t column = disc.Left; column < disc.Left + disc.Width; ++column) {
                if (!InCirclePicture(disc, column, row)) continue;
                onFrame = onFrame || column < first || column > last || row < first || row > last;
                onLeft = onLeft || Covers(left.Box, left.Circle, column, row);
                onRight = onRight || Covers(right.Box, right.Circle, column, row);
                for (int32_t j = 0; j < i; ++j) {
                    // The other disc's box is rebuilt for every pixel, so the work grows with the
                    // disc's area times i.
                    const TPictureBox other = PointChargePictureBox(s.PointCharges[j].X, s.PointCharges[j].Y);
                    if (Covers(other, true, column, row)) onCharge[static_cast<std::size_t>(j)] = true;
                }
            }
        }
        // The pushes follow the order that callers read: left electrode, right electrode, earlier
        // charges, frame.
        if (onLeft) found.push_back({i, {bkLeftElectrode, 0}});
        if (onRight) found.push_back({i, {bkRightElectrode, 0}});
        for (int32_t j = 0; j < i; ++j)
            if (onCharge[static_cast<std::size_t>(j)]) found.push_back({i, {bkPointCharge, j}});
        if (onFrame) found.push_back({i, {bkFrame, 0}});
    }
    return found;
}

std::optional<TBodyRef> BodyAt(const TScene& s, int32_t column, int32_t row)
{
    // Charges are searched from the highest index down, so where discs overlap the last one in the
    // scene's order is returned.
    for (int32_t i = s.PointChargeCount - 1; i >= 0; --i)
        if (Covers(PointChargePictureBox(s.PointCharges[i].X, s.PointCharges[i].Y), true, column, row))
            return TBodyRef{bkPointCharge, i};
    const TBodyPicture left = ElectrodePicture(s.LeftKind, s.LeftX, s.LeftY, LeftSphereSize);
    const TBodyPicture right = ElectrodePicture(s.RightKind, s.RightX, s.RightY, RightSphereSize);
    if (Covers(right.Box, right.Circle, column, row)) return TBodyRef{bkRightElectrode, 0};
    if (Covers(left.Box, left.Circle, column, row)) return TBodyRef{bkLeftElectrode, 0};
    if (OnRectangleOutline(FrameBox, column, row)) return TBodyRef{bkFrame, 0};
    return std::nullopt;
}

bool PointChargesOverlap(const TScene& s)
{
    // The whole list is built only to test whether it is empty.
    return !PointChargeOverlaps(s).empty();
}

void ReadPositions(TScene& scene)
{
    const TControlInputs& c = scene.Controls;
    // CheckGeometry calls this first, so every later test uses the positions the sliders give now.
    scene.LeftX = CoordinateOfSlider(psLeftX, c.LeftXSliderPosition);
    scene.RightX = CoordinateOfSlider(psRightX, c.RightXSliderPosition);
    scene.LeftY = CoordinateOfSlider(psLeftY, c.LeftYSliderPosition);
    scene.RightY = CoordinateOfSlider(psRightY, c.RightYSliderPosition);
}

bool ElectrodesTooClose(const TScene& scene)
{
    // Nothing for an electrode to overlap when a side has none.
    if (!IsPresent(scene.LeftKind) || !IsPresent(scene.RightKind)) return false;
    const int32_t dX = scene.RightX - scene.LeftX;
    // Only |dY| or dY² is used, so which side is subtracted does not matter.
    const int32_t dY = scene.LeftY - scene.RightY;
    const bool leftPlate = IsPlate(scene.LeftKind);
    const bool rightPlate = IsPlate(scene.RightKind);
    // Two plates clash on the horizontal gap alone: dX 9 is too close, 10 is not.
    if (leftPlate && rightPlate) return std::abs(dX) < 10;
    // A plate and a sphere clash only when both the vertical and the horizontal distance fall
    // inside the box.
    if (leftPlate != rightPlate) return std::abs(dY) < 215 && std::abs(dX) < 18;
    const int32_t squares = dX * dX + dY * dY;
    // Two spheres with dX 15 and dY 20 have 625 under the root, giving 25. That is not below 25,
    // so centres exactly 25 apart pass.
    return Sqrt(static_cast<Real>(squares)) < 25.0_r;
}

void CheckGeometry(TScene& scene)
{
    ReadPositions(scene);
    // Because || stops early, the point-charge scan is skipped once the electrodes already clash.
    scene.GeometryInvalid = ElectrodesTooClose(scene) || PointChargesOverlap(scene);
    // Cylinders may be drawn larger than spheres in the conductor model.
    if (scene.Conductors.Model == fmConductors && ConductorBodiesOverlap(scene)) scene.GeometryInvalid = true;
}

void ComputeStartFlags(TScene& scene)
{
    const bool leftOption = scene.StartOption == soLeftInner || scene.StartOption == soLeftOuter;
    const bool rightOption = scene.StartOption == soRightInner || scene.StartOption == soRightOuter;
    // A plate starts from either face of its own side. A side with no electrode gets no flag.
    scene.StartLeftPlate = IsPlate(scene.LeftKind) && leftOption;
    scene.StartRightPlate = IsPlate(scene.RightKind) && rightOption;
    // A sphere starts only from the inner option, so an outer option on a sphere's side sets no
    // flag.
    scene.StartLeftSphere = IsSphere(scene.LeftKind) && scene.StartOption == soLeftInner;
    scene.StartRightSphere = IsSphere(scene.RightKind) && scene.StartOption == soRightInner;
}

}  // namespace brovantik
