// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetView.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPaintEvent>

#include "SheetImage.h"

namespace brovantik {

namespace {

bool IsWhole(double value)
{
    // Within 1e-9 of an integer counts as whole, so a product such as 1.5 × 2 that picks up a
    // rounding error still counts as 3.
    return std::abs(value - std::round(value)) < 1e-9;
}

}  // namespace

TSheetView::TSheetView(const TSheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet)
{
    // The raster covers the whole widget, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Starts unzoomed: 680 × 680, one view pixel per sheet pixel.
    setFixedSize(SheetSize, SheetSize);
}

void TSheetView::SetViewSize(QSize size)
{
    // The same size again changes nothing; a new size changes every pixel's scale, so the whole
    // view is repainted.
    if (size == this->size()) return;
    setFixedSize(size);
    update();
}

void TSheetView::ShowChanges(TSheet& sheet)
{
    // Taking the dirty rectangle also resets it, so each change is scheduled once.
    const TPixelRect dirty = sheet.TakeDirty();
    if (dirty.IsEmpty()) return;
    // Right and Bottom are treated as exclusive: the width is Right − Left.
    const QRect changed(dirty.Left, dirty.Top, dirty.Right - dirty.Left, dirty.Bottom - dirty.Top);
    UpdateSheetArea(changed.adjusted(-changeMargin_, -changeMargin_, changeMargin_, changeMargin_));
}

QRect TSheetView::ViewAreaOf(const QRect& sheetArea) const
{
    if (size() == QSize(SheetSize, SheetSize)) return sheetArea;
    // One view pixel more on every side: smooth scaling reaches into the
    // neighbours of the sheet pixels that changed.
    const int left = static_cast<int>(std::floor(sheetArea.left() * ScaleX())) - 1;
    const int top = static_cast<int>(std::floor(sheetArea.top() * ScaleY())) - 1;
    // At a scale of 1.5, a sheet area from x = 10 and 4 wide gives floor(15) − 1 = 14 and ceil(21)
    // + 1 = 22, so view pixels 14 to 21 are repainted.
    const int right = static_cast<int>(std::ceil((sheetArea.left() + sheetArea.width()) * ScaleX())) + 1;
    const int bottom = static_cast<int>(std::ceil((sheetArea.top() + sheetArea.height()) * ScaleY())) + 1;
    return QRect(left, top, right - left, bottom - top);
}

void TSheetView::UpdateSheetArea(const QRect& sheetArea)
{
    // An empty area schedules no update at all.
    if (!sheetArea.isEmpty()) update(ViewAreaOf(sheetArea));
}

void TSheetView::AddOverlay(const ISheetOverlay* overlay)
{
    // Only the pointer is kept, so the overlay must stay alive as long as the view.
    overlays_.append(overlay);
    update();
}

bool TSheetView::AnyOverlayShown() const
{
    for (const ISheetOverlay* overlay : overlays_)
        if (overlay->Shown()) return true;
    return false;
}

void TSheetView::PaintOverlays(QPainter& painter, bool picturesOnly) const
{
    for (const ISheetOverlay* overlay : overlays_) {
        // On the screen every shown overlay is painted; for pictures, those whose InPictures is
        // false are skipped.
        if (!overlay->Shown() || (picturesOnly && !overlay->InPictures())) continue;
        // save and restore keep one overlay's pen, brush, clip and transform from reaching the
        // next.
        painter.save();
        overlay->Paint(painter);
        painter.restore();
    }
}

QImage TSheetView::WithOverlays(QImage picture) const
{
    // With nothing shown no painter is opened, and the picture comes back as it was.
    if (!AnyOverlayShown()) return picture;
    QPainter painter(&picture);
    PaintOverlays(painter, true);
    return picture;
}

QPoint TSheetView::SheetPixelAt(QPointF position) const
{
    // floor rather than truncation: x = 2.9 at a scale of 1.5 gives 1.93 and column 1, and a point
    // left of the view gives a negative column, not column 0.
    return QPoint(static_cast<int>(std::floor(position.x() / ScaleX())),
                  static_cast<int>(std::floor(position.y() / ScaleY())));
}

QPoint TSheetView::ViewPointOf(QPoint sheetPixel) const
{
    // The view pixel at the centre, or the first one inside the sheet
    // pixel where the centre's falls short of it.
    auto inside = [](int pixel, double scale) {
        // At a scale of 2, pixel 3 gives max(6, 7) = 7, its centre; at 0.5 it gives max(ceil 1.5,
        // floor 1.75) = 2, since view pixel 1 lies in sheet pixel 2.
        return static_cast<int>(std::max(std::ceil(pixel * scale), std::floor((pixel + 0.5) * scale)));
    };
    return QPoint(inside(sheetPixel.x(), ScaleX()), inside(sheetPixel.y(), ScaleY()));
}

void TSheetView::PaintZoomed(QPainter& painter, const QRect& area) const
{
    // The sheet pixels under the area, and one more around them for the
    // smooth scaling to blend with.
    const QRect sheetArea =
        QRect(QPoint(static_cast<int>(std::floor(area.left() / ScaleX())) - 1,
                     static_cast<int>(std::floor(area.top() / ScaleY())) - 1),
              QPoint(static_cast<int>(std::floor(area.right() / ScaleX())) + 1,
                     static_cast<int>(std::floor(area.bottom() / ScaleY())) + 1)) &
        QRect(0, 0, SheetSize, SheetSize);
    const double ratio = devicePixelRatioF();
    // A zoom of 1.5 on a screen with a ratio of 2 makes 3 device pixels per sheet pixel, drawn as
    // sharp blocks; the same zoom at a ratio of 1 is scaled smoothly.
    const bool wholeBlocks = IsWhole(ScaleX() * ratio) && IsWhole(ScaleY() * ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !wholeBlocks);
    // The sheet area is drawn onto the matching view rectangle, its sheet coordinates times the
    // scale.
    painter.drawImage(QRectF(sheetArea.left() * ScaleX(), sheetArea.top() * ScaleY(),
                             sheetArea.width() * ScaleX(), sheetArea.height() * ScaleY()),
                      SheetView(sheet_), sheetArea);
}

void TSheetView::paintEvent(QPaintEvent* event)
{
    ++paints_;
    QPainter painter(this);
    const QRect area = event->rect();
    // Unzoomed, the updated area is copied pixel for pixel.
    if (size() == QSize(SheetSize, SheetSize)) {
        painter.drawImage(area.topLeft(), SheetView(sheet_), area);
    } else {
        // The clip keeps the margin drawn by PaintZoomed from spilling past the area being
        // updated.
        painter.setClipRect(area);
        PaintZoomed(painter, area);
    }
    if (AnyOverlayShown()) {
        // Set again because the unzoomed branch sets no clip; overlays are cut to the updated area
        // either way.
        painter.setClipRect(area);
        if (size() != QSize(SheetSize, SheetSize)) {
            // Scaling the painter lets overlays paint in sheet coordinates at any zoom; drawn
            // through the scale, they come out at the screen's density.
            painter.scale(ScaleX(), ScaleY());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        PaintOverlays(painter, false);
    }
}

}  // namespace brovantik
