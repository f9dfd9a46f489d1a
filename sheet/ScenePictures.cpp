// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenePictures.h"

#include "ElectrodeKinds.h"
#include "Geometry.h"
#include "PictureGeometry.h"

namespace brovantik {

namespace {

void MoveTo(TSheet& sheet, TPicture picture, const TPixelRect& box)
{
    sheet.MovePicture(picture, box.Left, box.Top);
}

void PlacePictures(const TScene& scene, TSheet& sheet)
{
    MoveTo(sheet, Shape1, PlateBox(scene.LeftX, scene.LeftY));
    MoveTo(sheet, Shape4, SphereBox(scene.LeftX, scene.LeftY, LeftSphereSize));
    MoveTo(sheet, Shape2, PlateBox(scene.RightX, scene.RightY));
    MoveTo(sheet, Shape5, SphereBox(scene.RightX, scene.RightY, RightSphereSize));
}

}  // namespace

namespace {
TPixelRect RectOf(const TPictureBox& box)
{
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
    CheckGeometry(scene);
    PlacePictures(scene, sheet);
    ShowPointCharges(scene, sheet);
}

void ShowPointCharges(const TScene& scene, TSheet& sheet)
{
    const TRgb outline = ElectrodeOutline(scene.Background);
    for (int32_t i = 0; i < MaxPointCharges; ++i) {
        const TPicture picture = PointChargePicture(i);
        if (i >= scene.PointChargeCount) {
            sheet.SetVisible(picture, false);
            continue;
        }
        const TPointCharge& c = scene.PointCharges[i];
        const TPixelRect box = PointChargeBox(c.X, c.Y);
        sheet.MovePicture(picture, box.Left, box.Top);
        sheet.SetFill(picture, c.Polarity == cpNegative ? NegativeFill : PositiveFill);
        sheet.SetOutline(picture, outline);
        sheet.SetVisible(picture, true);
    }
}

void ApplyBackground(const TScene& scene, TSheet& sheet)
{
    sheet.SetFill(Shape3, BackgroundColour(scene.Background));
    const TRgb outline = ElectrodeOutline(scene.Background);
    for (TPicture electrode : {Shape1, Shape2, Shape4, Shape5})
        sheet.SetOutline(electrode, outline);
    if (scene.LeftPolarity == cpNeutral) ApplyLeftPolarity(scene, sheet);
    if (scene.RightPolarity == cpNeutral) ApplyRightPolarity(scene, sheet);
    ShowPointCharges(scene, sheet);
}

void ApplyLeftPolarity(const TScene& scene, TSheet& sheet)
{
    const TRgb fill = ElectrodeFill(scene.LeftPolarity, scene.Background);
    sheet.SetFill(Shape1, fill);
    sheet.SetFill(Shape4, fill);
}

void ApplyRightPolarity(const TScene& scene, TSheet& sheet)
{
    const TRgb fill = ElectrodeFill(scene.RightPolarity, scene.Background);
    sheet.SetFill(Shape2, fill);
    sheet.SetFill(Shape5, fill);
}

void DrawScene(const TScene& scene, TSheet& sheet)
{
    PlacePictures(scene, sheet);
    ApplyBackground(scene, sheet);
    ApplyLeftPolarity(scene, sheet);
    ApplyRightPolarity(scene, sheet);
    sheet.SetVisible(Shape1, IsPlate(scene.LeftKind));
    sheet.SetVisible(Shape4, IsSphere(scene.LeftKind));
    sheet.SetVisible(Shape2, IsPlate(scene.RightKind));
    sheet.SetVisible(Shape5, IsSphere(scene.RightKind));
    ShowPointCharges(scene, sheet);
    sheet.RepaintSheet();
}

}  // namespace brovantik
