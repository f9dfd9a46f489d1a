// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetView.h"

#include <cmath>

#include <QPainter>
#include <QPaintEvent>

#include "SheetImage.h"

namespace brovantik {

TSheetView::TSheetView(const TSheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(SheetSize, SheetSize);
}

void TSheetView::ShowChanges(TSheet& sheet)
{
    const TPixelRect dirty = sheet.TakeDirty();
    if (!dirty.IsEmpty())
        update(QRect(dirty.Left, dirty.Top, dirty.Right - dirty.Left, dirty.Bottom - dirty.Top));
}

void TSheetView::AddOverlay(const ISheetOverlay* overlay)
{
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
        if (!overlay->Shown() || (picturesOnly && !overlay->InPictures())) continue;
        painter.save();
        overlay->Paint(painter);
        painter.restore();
    }
}

QImage TSheetView::WithOverlays(QImage picture) const
{
    if (!AnyOverlayShown()) return picture;
    QPainter painter(&picture);
    PaintOverlays(painter, true);
    return picture;
}

QPoint TSheetView::SheetPixelAt(QPointF position) const
{
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

void TSheetView::paintEvent(QPaintEvent* event)
{
    ++paints_;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), SheetView(sheet_), area);
    if (AnyOverlayShown()) {
        painter.setClipRect(area);
        PaintOverlays(painter, false);
    }
}

}  // namespace brovantik
