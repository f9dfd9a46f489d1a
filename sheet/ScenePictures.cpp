// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenePictures.h"

#include "ElectrodeKinds.h"
#include "Geometry.h"
#include "PictureGeometry.h"
#include "conductors/ConductorBodies.h"

namespace brovantik {

namespace {

// Only Left and Top are used; the picture keeps its size, so the box's right and bottom edges do
// not matter here.
void MoveTo(TSheet& sheet, TPicture picture, const TPixelRect& box)
{
    sheet.MovePicture(picture, box.Left, box.Top);
}

// A cylinder of the conductor model, larger than a sphere, grows about
// the sphere's centre.
void PlaceCylinder(TSheet& sheet, TPicture picture, const TScene& scene, bool left)
{
    // The centre and the radius come from the chosen side. Resizing before moving means each call
    // redraws only what its own change touched, and both skip unchanged values.
    const TDiscBox box = CylinderDiscBox(left ? scene.LeftX : scene.RightX, left ? scene.LeftY : scene.RightY, left,
                                         left ? scene.Conductors.LeftRadius : scene.Conductors.RightRadius);
    sheet.ResizePicture(picture, box.Size);
    sheet.MovePicture(picture, box.Left, box.Top);
}

// Plates are always placed, visible or not. Outside the conductor model the spheres are set back
// to their fixed sizes, since PlaceCylinder may have resized them.
void PlacePictures(const TScene& scene, TSheet& sheet)
{
    MoveTo(sheet, LeftPlatePicture, PlateBox(scene.LeftX, scene.LeftY));
    MoveTo(sheet, RightPlatePicture, PlateBox(scene.RightX, scene.RightY));
    if (scene.Conductors.Model == fmConductors) {
        PlaceCylinder(sheet, LeftSpherePicture, scene, true);
        PlaceCylinder(sheet, RightSpherePicture, scene, false);
        return;
    }
    sheet.ResizePicture(LeftSpherePicture, LeftSphereSize);
    sheet.ResizePicture(RightSpherePicture, RightSphereSize);
    MoveTo(sheet, LeftSpherePicture, SphereBox(scene.LeftX, scene.LeftY, LeftSphereSize));
    MoveTo(sheet, RightSpherePicture, SphereBox(scene.RightX, scene.RightY, RightSphereSize));
}

}  // namespace

namespace {
TPixelRect RectOf(const TPictureBox& box)
{
    // Width and height become exclusive edges: Left 236 and Width 9 give Right 245.
    return {box.Left, box.Top, box.Left + box.Width, box.Top + box.Height};
}
}  // namespace

TPixelRect PlateBox(int32_t x, int32_t y)
{
    return RectOf(PlatePictureBox(x, y));
}

TPixelRect SphereBox(int32_t x, int32_t y, int32_t size)
{
    return RectOf(SpherePictureBox(x, y, size));
}

TPixelRect PointChargeBox(int32_t x, int32_t y)
{
    return RectOf(PointChargePictureBox(x, y));
}

void PlaceElectrodes(TScene& scene, TSheet& sheet)
{
    // CheckGeometry takes the scene mutably and must run before the pictures read its positions.
    CheckGeometry(scene);
    PlacePictures(scene, sheet);
    ShowPointCharges(scene, sheet);
}

void ShowPointCharges(const TScene& scene, TSheet& sheet)
{
    const TRgb outline = ElectrodeOutline(scene.Background);
    // Every slot is visited, so a drop in PointChargeCount from 3 to 1 hides slots 1 and 2.
    for (int32_t i = 0; i < MaxPointCharges; ++i) {
        const TPicture picture = PointChargePicture(i);
        if (i >= scene.PointChargeCount) {
            sheet.SetVisible(picture, false);
            continue;
        }
        const TPointCharge& c = scene.PointCharges[i];
        const TPixelRect box = PointChargeBox(c.X, c.Y);
        sheet.MovePicture(picture, box.Left, box.Top);
        // Anything not negative is drawn red, including a neutral charge.
        sheet.SetFill(picture, c.Polarity == cpNegative ? NegativeFill : PositiveFill);
        sheet.SetOutline(picture, outline);
        sheet.SetVisible(picture, true);
    }
}

void ApplyBackground(const TScene& scene, TSheet& sheet)
{
    sheet.SetFill(FramePicture, BackgroundColour(scene.Background));
    const TRgb outline = ElectrodeOutline(scene.Background);
    for (TPicture electrode : {LeftPlatePicture, RightPlatePicture, LeftSpherePicture, RightSpherePicture})
        sheet.SetOutline(electrode, outline);
    // A charged side's fill does not depend on the background, so only neutral sides are refilled.
    if (scene.LeftPolarity == cpNeutral) ApplyLeftPolarity(scene, sheet);
    if (scene.RightPolarity == cpNeutral) ApplyRightPolarity(scene, sheet);
    ShowPointCharges(scene, sheet);
}

namespace {

// In the conductor model a neutral body is there and bends the field, so
// it is drawn; in the point-charge model it takes the background.
TRgb FillOf(const TScene& scene, TPolarity polarity)
{
    // Outside this case the fill is red, blue or, for a neutral electrode, the background colour.
    if (scene.Conductors.Model == fmConductors && polarity == cpNeutral) return NeutralConductorFill;
    return ElectrodeFill(polarity, scene.Background);
}

}  // namespace

void ApplyLeftPolarity(const TScene& scene, TSheet& sheet)
{
    const TRgb fill = FillOf(scene, scene.LeftPolarity);
    sheet.SetFill(LeftPlatePicture, fill);
    sheet.SetFill(LeftSpherePicture, fill);
}

void ApplyRightPolarity(const TScene& scene, TSheet& sheet)
{
    const TRgb fill = FillOf(scene, scene.RightPolarity);
    sheet.SetFill(RightPlatePicture, fill);
    sheet.SetFill(RightSpherePicture, fill);
}

void DrawScene(const TScene& scene, TSheet& sheet)
{
    PlacePictures(scene, sheet);
    ApplyBackground(scene, sheet);
    // ApplyBackground has already refilled neutral sides; these two calls cover charged sides.
    ApplyLeftPolarity(scene, sheet);
    ApplyRightPolarity(scene, sheet);
    sheet.SetVisible(LeftPlatePicture, IsPlate(scene.LeftKind));
    sheet.SetVisible(LeftSpherePicture, IsSphere(scene.LeftKind));
    sheet.SetVisible(RightPlatePicture, IsPlate(scene.RightKind));
    sheet.SetVisible(RightSpherePicture, IsSphere(scene.RightKind));
    // ShowPointCharges already ran inside ApplyBackground, so this second call changes nothing.
    // RepaintSheet then repaints the whole sheet whatever the single changes redrew.
    ShowPointCharges(scene, sheet);
    sheet.RepaintSheet();
}

}  // namespace brovantik
