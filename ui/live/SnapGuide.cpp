// SPDX-License-Identifier: GPL-3.0-or-later
#include "SnapGuide.h"

#include <QPainter>
#include <QPen>

#include "Sheet.h"

namespace brovantik {

bool TSnapGuide::SetLines(const TLines& lines)
{
    if (lines == lines_) return false;
    lines_ = lines;
    return true;
}

void TSnapGuide::Paint(QPainter& painter) const
{
    // Dashed cyan shows on every background and on the electrodes' red and
    // blue; cosmetic, so it stays thin at every zoom.
    QPen pen(QColor(0, 170, 200), 0, Qt::DashLine);
    pen.setCosmetic(true);
    painter.save();
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (lines_.Row) painter.drawLine(QPointF(1, *lines_.Row + 0.5), QPointF(SheetSize - 1, *lines_.Row + 0.5));
    if (lines_.Columns)
        for (int column : {lines_.Columns->first, lines_.Columns->second})
            painter.drawLine(QPointF(column + 0.5, 1), QPointF(column + 0.5, SheetSize - 1));
    painter.restore();
}

}  // namespace brovantik
