// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderOverlays.h"

#include <QPainter>

#include "ChargeLabelPainter.h"
#include "ChargeLabelSvg.h"
#include "DirectionArrows.h"
#include "Equipotentials.h"
#include "OverlayPainter.h"
#include "SheetImage.h"

namespace brovantik {

QImage PictureWithOverlays(const TSheet& sheet, const TScene& scene, const TTracedPaths& paths,
                           const TRenderOverlays& overlays)
{
    // With no overlay asked for, the sheet's view is returned as it is and no painter is opened.
    if (!overlays.Any()) return SheetView(sheet);
    QImage picture = SheetImage(sheet);
    QPainter painter(&picture);
    // The overlays are painted in this order, so arrows lie over contour lines and labels over
    // both.
    if (overlays.Equipotentials) PaintEquipotentials(painter, ComputeEquipotentials(scene), scene.Background);
    if (overlays.Arrows) PaintArrows(painter, PlaceArrows(paths, sheet), scene.Background);
    if (overlays.Labels) PaintChargeLabels(painter, ChargeLabelsOf(scene, sheet));
    painter.end();
    return picture;
}

TSvgOverlays SvgOverlaysOf(const TSheet& sheet, const TScene& scene, const TTracedPaths& paths,
                           const TRenderOverlays& overlays)
{
    TSvgOverlays svg;
    // One style, chosen by the scene's background, sets every contour colour, line width and arrow
    // fill below.
    const TOverlayStyle style = OverlayStyleFor(scene.Background);
    if (overlays.Equipotentials) {
        for (const TContourLine& line : ComputeEquipotentials(scene).Lines) {
            TSvgPolyline polyline;
            // Each contour's colour follows the sign of its line.
            polyline.Rgb = ContourColour(style, line.Sign);
            polyline.Width = style.LineWidth;
            for (const TSheetPoint& p : line.Points) polyline.Points.push_back({p.X, p.Y});
            svg.Polylines.push_back(std::move(polyline));
        }
    }
    if (overlays.Arrows) {
        for (const TArrowHead& arrow : PlaceArrows(paths, sheet)) {
            TSvgTriangle triangle;
            triangle.Rgb = style.ArrowFill;
            const auto corners = ArrowTriangle(arrow, style);
            // The three corners that ArrowTriangle gives are copied into the SVG triangle as plain
            // coordinate pairs.
            for (int i = 0; i < 3; ++i) triangle.Corners[i] = {corners[static_cast<size_t>(i)].X, corners[static_cast<size_t>(i)].Y};
            svg.Triangles.push_back(triangle);
        }
    }
    // The labels fill Texts in one assignment; the contours and arrows went into Polylines and
    // Triangles.
    if (overlays.Labels) svg.Texts = SvgTextsOf(ChargeLabelsOf(scene, sheet));
    return svg;
}

}  // namespace brovantik
