// SPDX-License-Identifier: GPL-3.0-or-later
// SheetWidget: shows the sheet's raster, and over it the overlays that are
// shown. It copies only the raster's dirty part to the screen.
//
// At a zoom the view is larger than the sheet and every sheet pixel covers
// zoom x zoom view pixels. Where that is a whole number of device pixels
// (the zoom times the screen's own scale), each sheet pixel is a block of
// whole device pixels; elsewhere the picture is scaled smoothly, so that no
// row or column looks thicker than its neighbours. Overlays always paint in
// sheet pixels and are drawn at the screen's density.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include "Sheet.h"
#include "SheetOverlay.h"

namespace brovantik {

class TSheetView final : public QWidget {
public:
    TSheetView(const TSheet& sheet, QWidget* parent);
    // Schedules a repaint of what changed on the sheet since the last call.
    void ShowChanges(TSheet& sheet);
    // Paint events handled so far, for benchmarks.
    uint64_t PaintCount() const { return paints_; }

    // Overlays are painted in the order they were added; the view does not
    // own them. Call OverlaysChanged when one changes or is shown or hidden.
    void AddOverlay(const ISheetOverlay* overlay);
    void OverlaysChanged() { update(); }
    bool AnyOverlayShown() const;
    // picture with the shown overlays that belong in pictures painted over
    // it; unchanged when none is shown.
    QImage WithOverlays(QImage picture) const;

    // The view's size; the sheet fills it, width() / 680 view pixels per
    // sheet pixel across and height() / 680 down.
    void SetViewSize(QSize size);
    // View pixels per sheet pixel, across and down (1 without a zoom).
    double ScaleX() const { return width() / double(SheetSize); }
    double ScaleY() const { return height() / double(SheetSize); }
    // Device pixels per sheet pixel, across; the density overlays draw at.
    double DevicePixelsPerSheetPixel() const { return ScaleX() * devicePixelRatioF(); }

    // The sheet pixel (column, row) under a point of the view, given in the
    // view's own coordinates as mouse, touch and menu events give it.
    QPoint SheetPixelAt(QPointF position) const;
    // The view point at the centre of a sheet pixel (for menus, tooltips).
    QPoint ViewPointOf(QPoint sheetPixel) const;
    // Schedules a repaint of a rectangle given in sheet pixels.
    void UpdateSheetArea(const QRect& sheetArea);
    // How many sheet pixels around the raster's changes an overlay redraws
    // (one that draws over the traced lines themselves).
    void SetChangeMargin(int sheetPixels) { changeMargin_ = sheetPixels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintOverlays(QPainter& painter, bool picturesOnly) const;
    void PaintZoomed(QPainter& painter, const QRect& area) const;
    QRect ViewAreaOf(const QRect& sheetArea) const;

    const TSheet& sheet_;
    QList<const ISheetOverlay*> overlays_;
    uint64_t paints_ = 0;
    int changeMargin_ = 0;
};

}  // namespace brovantik
