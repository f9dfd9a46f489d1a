// SPDX-License-Identifier: GPL-3.0-or-later
#include "OverlayPainter.h"

#include <cmath>
#include <utility>

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

namespace brovantik {

namespace {

QColor ColourOf(TRgb rgb)
{
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

// Marching squares gives a point on every cell edge, thousands per sheet,
// and a wide anti-aliased pen costs per segment. Points that lie within a
// sixth of a pixel of the chord between the kept ones add nothing visible
// (Douglas-Peucker), and dropping them makes drawing about fifteen times
// faster.
QPolygonF Simplified(const std::vector<TSheetPoint>& points)
{
    constexpr double Tolerance = 1.0 / 6.0;
    std::vector<char> keep(points.size(), 0);
    keep.front() = keep.back() = 1;
    std::vector<std::pair<size_t, size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        const double dx = points[b].X - points[a].X;
        const double dy = points[b].Y - points[a].Y;
        const double length = std::hypot(dx, dy);
        double farthest = Tolerance;
        size_t at = a;
        for (size_t i = a + 1; i < b; ++i) {
            const double ex = points[i].X - points[a].X;
            const double ey = points[i].Y - points[a].Y;
            // A closed line's chord has no length: the distance to its end.
            const double d = length > 0.0 ? std::fabs(dy * ex - dx * ey) / length : std::hypot(ex, ey);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        if (at == a) continue;
        keep[at] = 1;
        spans.push_back({a, at});
        spans.push_back({at, b});
    }
    QPolygonF polygon;
    for (size_t i = 0; i < points.size(); ++i)
        if (keep[i]) polygon << QPointF(points[i].X, points[i].Y);
    return polygon;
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
        // One polyline at a time: stroking all of them as one path is
        // slower still.
        for (const TContourLine& line : lines.Lines)
            if (line.Sign == sign && line.Points.size() >= 2) painter.drawPolyline(Simplified(line.Points));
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
