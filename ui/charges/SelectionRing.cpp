// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectionRing.h"

#include <QPainter>

#include "SheetCoordinates.h"
#include "SheetView.h"
#include "MainWindow.h"

namespace brovantik {

bool TSelectionRing::Shown() const
{
    // The ring needs a selection still in range plus the sheet's focus; Paint relies on this check
    // having passed.
    return selected_ >= 0 && selected_ < form_.PointChargeCount() && form_.SheetWidget->hasFocus();
}

void TSelectionRing::Paint(QPainter& painter) const
{
    const TPointCharge& c = form_.PointCharge(selected_);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Dark and light together, so the ring shows on every background.
    const QPointF centre(SheetXOfModel(c.X), SheetYOfModel(c.Y));
    painter.setBrush(Qt::NoBrush);
    // A white pen 2 px wide, then a black pen 1 px wide at the same radius, leaves a black line
    // with white edges.
    painter.setPen(QPen(QColor(255, 255, 255), 2.0));
    painter.drawEllipse(centre, 9.0, 9.0);
    painter.setPen(QPen(QColor(0, 0, 0), 1.0));
    painter.drawEllipse(centre, 9.0, 9.0);
    painter.restore();
}

}  // namespace brovantik
