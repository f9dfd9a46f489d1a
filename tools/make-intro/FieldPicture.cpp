// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldPicture.h"

#include <algorithm>

#include "Colours.h"
#include "Geometry.h"
#include "ScenePictures.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "Tracer.h"

namespace brovantik {

namespace {

// Starts from PlateBox, so plates keep it, spheres switch to SphereBox with the given size and
// ekNone gets an empty rectangle; the pixel box becomes a QRectF of width Right − Left and height
// Bottom − Top.
TElectrodeMark Mark(TElectrodeKind kind, TPolarity polarity, int32_t x, int32_t y, int32_t sphereSize)
{
    TPixelRect box = PlateBox(x, y);
    switch (kind) {
    case ekPlate: break;
    case ekSphere: box = SphereBox(x, y, sphereSize); break;
    case ekNone: box = {}; break;  // nothing to mark
    }
    return {kind, polarity, QRectF(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top)};
}

}  // namespace

TScene DipoleScene()
{
    TScene scene;
    scene.LeftKind = ekSphere;
    scene.RightKind = ekSphere;
    scene.LeftPolarity = cpPositive;
    scene.RightPolarity = cpNegative;
    scene.Controls.LeftXSliderPosition = 100;  // left sphere at X = -100
    scene.Controls.RightXSliderPosition = 100;  // right sphere at X = 100
    scene.StartOption = soLeftInner;
    return scene;
}

// The steps must run in this order: CheckGeometry sets GeometryInvalid, then the scene is drawn
// onto a new sheet, prepared and traced with a TNoEvents object. The scene is a copy, so none of
// this changes the caller's. On invalid geometry the picture is left as it was; after a fault it
// is still filled, but the result is false.
bool TraceScenePicture(TScene scene, TFieldPicture& picture)
{
    // The positions come from the slider inputs; the pictures must stand
    // where the tracer will look for them.
    CheckGeometry(scene);
    if (scene.GeometryInvalid) return false;
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    TNoEvents none;
    const TRunOutcome outcome = TraceMode(ModeForKinds(scene), scene, sheet, none);
    picture.Sheet = SheetImage(sheet);
    // Electrodes always holds two marks, left first, with size arguments 24 and 25; a side of kind
    // ekNone gets an empty box.
    picture.Electrodes = {Mark(scene.LeftKind, scene.LeftPolarity, scene.LeftX, scene.LeftY, 24),
                          Mark(scene.RightKind, scene.RightPolarity, scene.RightX, scene.RightY, 25)};
    return !IsFault(outcome.Result);
}

QImage FieldInk(const TFieldPicture& picture, QColor lineColour)
{
    // Converted to RGB32 so that every scanline can be read as 32-bit QRgb values.
    const QImage source = picture.Sheet.convertToFormat(QImage::Format_RGB32);
    QImage ink(source.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    const TRgb background = BackgroundColour(bgLight);
    // Tests the pixel's centre against each mark grown by half a pixel on every side, so edge
    // pixels that the outline only partly covers still count as electrode. A sphere is tested as
    // the circle inscribed in its grown box.
    auto onElectrode = [&](int x, int y) {
        const QPointF centre(x + 0.5, y + 0.5);
        for (const TElectrodeMark& mark : picture.Electrodes) {
            const QRectF box = mark.Box.adjusted(-0.5, -0.5, 0.5, 0.5);
            switch (mark.Kind) {
            case ekPlate:
                if (box.contains(centre)) return true;
                break;
            case ekSphere: {
                const QPointF d = centre - box.center();
                const double r = box.width() / 2;
                if (d.x() * d.x() + d.y() * d.y() <= r * r) return true;
                break;
            }
            case ekNone: break;
            }
        }
        return false;
    };
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const TRgb rgb = in[x] & 0xFFFFFF;
            // Alpha is masked off before comparing with the background, stop and window colours;
            // every skipped pixel stays transparent.
            if (rgb == background || IsStopColour(rgb) || rgb == WindowColour || onElectrode(x, y)) continue;
            // Grey levels run from 255 (weak field) down to 0 (strong field).
            const double strength = std::clamp((255 - qGray(in[x])) / 160.0, 0.0, 1.0);
            QColor c = lineColour;
            // Coverage runs from 0.35 to 1 of lineColour's own alpha: grey 175 gives (255 − 175) /
            // 160 = 0.5 and so 0.35 + 0.325 = 0.675, grey 95 or darker saturates at 1, and pure
            // white keeps the 0.35 floor.
            c.setAlphaF(static_cast<float>((0.35 + 0.65 * strength) * lineColour.alphaF()));
            out[x] = c.rgba();
        }
    }
    return ink;
}

}  // namespace brovantik
