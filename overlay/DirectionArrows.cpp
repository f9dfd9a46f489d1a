#include "DirectionArrows.h"

#include <algorithm>
#include <cmath>

#include "Sheet.h"

namespace brovantik {

namespace {

void PlaceOnLine(const TTracedLine& line, const TStillShown& stillShown, std::vector<TArrowHead>& arrows)
{
    const std::vector<TPathPoint>& points = line.Points;
    const int32_t count = static_cast<int32_t>(points.size());
    double travelled = 0.0;
    double next = ArrowSpacing / 2.0;
    for (int32_t i = 1; i < count; ++i) {
        travelled += std::hypot(points[i].Column - points[i - 1].Column, points[i].Row - points[i - 1].Row);
        if (travelled < next) continue;
        while (next <= travelled) next += ArrowSpacing;
        if (!stillShown(points[i])) continue;
        const TPathPoint& from = points[std::max(0, i - ArrowDirectionReach)];
        const TPathPoint& to = points[std::min(count - 1, i + ArrowDirectionReach)];
        const double dx = to.Column - from.Column;
        const double dy = to.Row - from.Row;
        const double length = std::hypot(dx, dy);
        if (length == 0.0) continue;
        TArrowHead arrow;
        arrow.Tip = {points[i].Column + 0.5, points[i].Row + 0.5};
        arrow.DirectionX = dx / length;
        arrow.DirectionY = dy / length;
        arrow.LineIndex = line.LineIndex;
        arrows.push_back(arrow);
    }
}

}  // namespace

std::vector<TArrowHead> PlaceArrows(const TTracedPaths& paths, const TStillShown& stillShown, bool lastLineInProgress)
{
    std::vector<TArrowHead> arrows;
    size_t lines = paths.Lines.size();
    if (lastLineInProgress && lines > 0) --lines;
    for (size_t i = 0; i < lines; ++i) PlaceOnLine(paths.Lines[i], stillShown, arrows);
    return arrows;
}

std::vector<TArrowHead> PlaceArrows(const TTracedPaths& paths, const TSheet& sheet, bool lastLineInProgress)
{
    const auto shown = [&sheet](const TPathPoint& p) {
        return p.Column >= 0 && p.Column < SheetSize && p.Row >= 0 && p.Row < SheetSize &&
               sheet.Pixel(p.Column, p.Row) == p.Rgb;
    };
    return PlaceArrows(paths, shown, lastLineInProgress);
}

}  // namespace brovantik
