#include "OverlayPainter.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

namespace brovantik {

namespace {

QColor ColourOf(TRgb rgb)
{
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

}  // namespace

void PaintEquipotentials(QPainter& painter, const TEquipotentials& lines, TBackground background)
{
    const TOverlayStyle style = OverlayStyleFor(background);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (const int sign : {-1, 0, 1}) {
        QPen pen(ColourOf(ContourColour(style, sign)), style.LineWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        QPainterPath path;
        for (const TContourLine& line : lines.Lines) {
            if (line.Sign != sign || line.Points.size() < 2) continue;
            path.moveTo(line.Points[0].X, line.Points[0].Y);
            for (size_t i = 1; i < line.Points.size(); ++i) path.lineTo(line.Points[i].X, line.Points[i].Y);
        }
        painter.drawPath(path);
    }
    painter.restore();
}

std::array<TSheetPoint, 3> ArrowTriangle(const TArrowHead& arrow, const TOverlayStyle& style)
{
    // The tip lies a little ahead of the path pixel so that the head sits
    // centred on it.
    const double ux = arrow.DirectionX;
    const double uy = arrow.DirectionY;
    const double tipX = arrow.Tip.X + ux * style.ArrowLength / 2.0;
    const double tipY = arrow.Tip.Y + uy * style.ArrowLength / 2.0;
    const double baseX = tipX - ux * style.ArrowLength;
    const double baseY = tipY - uy * style.ArrowLength;
    return {TSheetPoint{tipX, tipY}, TSheetPoint{baseX - uy * style.ArrowHalfWidth, baseY + ux * style.ArrowHalfWidth},
            TSheetPoint{baseX + uy * style.ArrowHalfWidth, baseY - ux * style.ArrowHalfWidth}};
}

void PaintArrows(QPainter& painter, const std::vector<TArrowHead>& arrows, TBackground background)
{
    const TOverlayStyle style = OverlayStyleFor(background);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(ColourOf(style.ArrowOutline), style.ArrowOutlineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(ColourOf(style.ArrowFill));
    for (const TArrowHead& arrow : arrows) {
        const auto corners = ArrowTriangle(arrow, style);
        QPolygonF polygon;
        for (const TSheetPoint& p : corners) polygon << QPointF(p.X, p.Y);
        painter.drawPolygon(polygon);
    }
    painter.restore();
}

}  // namespace brovantik
