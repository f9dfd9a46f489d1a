// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChargeLabels.h"

#include <QFont>
#include <QPainter>

#include "ElectrodeKinds.h"
#include "MainWindow.h"
#include "SheetCoordinates.h"

namespace brovantik {

namespace {

// One body: its sign centred on its pixel, its units to its right, past
// its picture's half width.
void Label(QPainter& painter, int x, int y, TPolarity polarity, int units, int halfWidth, const QColor& text)
{
    if (polarity == cpNeutral) return;
    const QPointF centre(SheetXOfModel(x), SheetYOfModel(y));
    const QString sign = polarity == cpPositive ? QStringLiteral("+") : QString(QChar(0x2212));
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), Qt::AlignCenter, sign);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(QRectF(centre.x() + halfWidth + 2, centre.y() - 8, 40, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(units));
}

}  // namespace

void TChargeLabels::Paint(QPainter& painter) const
{
    const TScene& s = form_.Scene();
    const QColor text = s.Background == bgDark ? QColor(Qt::white) : QColor(Qt::black);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    auto halfWidth = [](TElectrodeKind kind) { return IsPlate(kind) ? 5 : 13; };
    // An absent electrode ("keine") has no label.
    if (IsPresent(s.LeftKind))
        Label(painter, s.LeftX, s.LeftY, s.LeftPolarity, LeftUnitsChosen(s), halfWidth(s.LeftKind), text);
    if (IsPresent(s.RightKind))
        Label(painter, s.RightX, s.RightY, s.RightPolarity, RightUnitsChosen(s), halfWidth(s.RightKind), text);
    for (int i = 0; i < s.PointChargeCount; ++i) {
        const TPointCharge& c = s.PointCharges[i];
        Label(painter, c.X, c.Y, c.Polarity, c.Units, 6, text);
    }
    painter.restore();
}

}  // namespace brovantik
