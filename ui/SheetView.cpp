/*
 * Shows the sheet at its fixed size, repainting only what changed. ShowChanges takes the sheet's
 * dirty rectangle and schedules an update of just that area, and paintEvent copies that area from
 * the image SheetView builds for the sheet.
 */
#include "SheetView.h"

#include <QPainter>
#include <QPaintEvent>

#include "SheetImage.h"

namespace brovantik {

TSheetView::TSheetView(const TSheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet)
{
    // Each repaint covers its whole area with the sheet image, so Qt is told not to erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(SheetSize, SheetSize);
}

void TSheetView::ShowChanges(TSheet& sheet)
{
    const TPixelRect dirty = sheet.TakeDirty();
    if (!dirty.IsEmpty())
        update(QRect(dirty.Left, dirty.Top, dirty.Right - dirty.Left, dirty.Bottom - dirty.Top));
}

void TSheetView::paintEvent(QPaintEvent* event)
{
    // paints_ counts the paint events, including partial ones.
    ++paints_;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), SheetView(sheet_), area);
}

}  // namespace brovantik
