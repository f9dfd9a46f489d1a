// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgOverlays.h"

#include "ArrowOverlay.h"
#include "ChargeLabelPainter.h"
#include "ChargeLabelSvg.h"
#include "EquipotentialOverlay.h"
#include "OverlayPainter.h"
#include "OverlayStyle.h"
#include "PhysicsOverlays.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// Copies X and Y unchanged: sheet and SVG coordinates are the same here.
TSvgPoint SvgPoint(const TSheetPoint& p)
{
    return {p.X, p.Y};
}

}  // namespace

TSvgOverlays SvgOverlaysOf(const TMainWindow& form, const TPhysicsOverlays& physics, bool labels)
{
    TSvgOverlays overlays;
    const TOverlayStyle style = OverlayStyleFor(form.Scene().Background);
    // The field-line width is set only while strong lines are shown. Otherwise it keeps the
    // default of TSvgOverlays.
    if (physics.StrongLinesShown()) overlays.FieldLineWidth = physics.StrongLineWidth();
    if (physics.EquipotentialsShown()) {
        // The lines on the screen, unless the worker is still computing the
        // scene's newest ones: a file gets the lines of its own scene.
        const TEquipotentials& shown = physics.Equipotentials().Lines();
        // The shown lines are used only if they were computed for this very scene. Otherwise they
        // are computed here, synchronously, so a saved file never carries the lines of an earlier
        // scene.
        const bool current = shown.Computed && shown.Key == PotentialKeyOf(form.Scene());
        const TEquipotentials lines = current ? shown : ComputeEquipotentials(form.Scene());
        for (const TContourLine& line : lines.Lines) {
            TSvgPolyline polyline;
            // The colour depends on the line's sign and the background's style, as on the screen.
            polyline.Rgb = ContourColour(style, line.Sign);
            polyline.Width = style.LineWidth;
            polyline.Points.reserve(line.Points.size());
            for (const TSheetPoint& p : line.Points) polyline.Points.push_back(SvgPoint(p));
            overlays.Polylines.push_back(std::move(polyline));
        }
    }
    if (physics.ArrowsShown()) {
        for (const TArrowHead& arrow : physics.Arrows().Heads()) {
            const auto corners = ArrowTriangle(arrow, style);
            TSvgTriangle triangle;
            triangle.Rgb = style.ArrowFill;
            // ArrowTriangle gives the three corners in sheet coordinates, which are copied into
            // the triangle.
            for (int i = 0; i < 3; ++i) triangle.Corners[i] = SvgPoint(corners[static_cast<std::size_t>(i)]);
            overlays.Triangles.push_back(triangle);
        }
    }
    // Labels are added only on request. The texts are placed with the same ChargeLabelsOf the
    // screen uses.
    if (labels) overlays.Texts = SvgTextsOf(ChargeLabelsOf(form.Scene(), form.Sheet()));
    return overlays;
}

}  // namespace brovantik
