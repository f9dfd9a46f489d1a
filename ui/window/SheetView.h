// SPDX-License-Identifier: GPL-3.0-or-later
// PaintBox1: shows the sheet's raster, and over it the overlays that are
// shown. It copies only the raster's dirty part to the screen.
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

    // The sheet pixel (column, row) under a point of the view, given in the
    // view's own coordinates as mouse, touch and menu events give it.
    QPoint SheetPixelAt(QPointF position) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintOverlays(QPainter& painter, bool picturesOnly) const;

    const TSheet& sheet_;
    QList<const ISheetOverlay*> overlays_;
    uint64_t paints_ = 0;
};

}  // namespace brovantik
