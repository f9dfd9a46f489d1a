// SPDX-License-Identifier: GPL-3.0-or-later
#include "DirectionArrows.h"

#include <algorithm>
#include <cmath>

#include "Sheet.h"

namespace brovantik {

namespace {

// The arrows placed so far, by squares of ArrowMinGap, to find near ones.
class TArrowSpacing {
public:
    // Cells of side ArrowMinGap cover the sheet, with one extra so the last partial cell exists.
    TArrowSpacing() : cells_(static_cast<size_t>(Cells * Cells)) {}

    bool Free(const TSheetPoint& p) const
    {
        const int32_t cx = CellOf(p.X);
        const int32_t cy = CellOf(p.Y);
        // Because a cell is ArrowMinGap wide, any arrow closer than ArrowMinGap lies in the 3 x 3
        // cells around p; the loops are clipped at the sheet's edges.
        for (int32_t y = std::max(0, cy - 1); y <= std::min(Cells - 1, cy + 1); ++y)
            for (int32_t x = std::max(0, cx - 1); x <= std::min(Cells - 1, cx + 1); ++x)
                for (const TSheetPoint& q : cells_[static_cast<size_t>(y * Cells + x)])
                    if (std::hypot(p.X - q.X, p.Y - q.Y) < ArrowMinGap) return false;
        return true;
    }
    void Add(const TSheetPoint& p) { cells_[static_cast<size_t>(CellOf(p.Y) * Cells + CellOf(p.X))].push_back(p); }

private:
    static constexpr int32_t Cells = static_cast<int32_t>(SheetSize / ArrowMinGap) + 1;
    // Points off the sheet are clamped into the edge cells, so they are still found.
    static int32_t CellOf(double v) { return std::clamp(static_cast<int32_t>(v / ArrowMinGap), 0, Cells - 1); }
    std::vector<std::vector<TSheetPoint>> cells_;
};

void PlaceOnLine(const TTracedLine& line, const TStillShown& stillShown, TArrowSpacing& spacing,
                 std::vector<TArrowHead>& arrows)
{
    const std::vector<TPathPoint>& points = line.Points;
    const int32_t count = static_cast<int32_t>(points.size());
    double travelled = 0.0;
    // Marks fall at 30, 90, 150, ... along the line, ArrowSpacing 60 apart from half a spacing.
    double next = ArrowSpacing / 2.0;
    for (int32_t i = 1; i < count; ++i) {
        travelled += std::hypot(points[i].Column - points[i - 1].Column, points[i].Row - points[i - 1].Row);
        if (travelled < next) continue;
        while (next <= travelled) next += ArrowSpacing;
        if (!stillShown(points[i])) continue;
        // Near either end the indices are clamped, so the direction is taken over a shorter
        // stretch.
        const TPathPoint& from = points[std::max(0, i - ArrowDirectionReach)];
        const TPathPoint& to = points[std::min(count - 1, i + ArrowDirectionReach)];
        const double dx = to.Column - from.Column;
        const double dy = to.Row - from.Row;
        const double length = std::hypot(dx, dy);
        // The stretch starts and ends on the same pixel, so no direction exists.
        if (length == 0.0) continue;
        TArrowHead arrow;
        arrow.Tip = {points[i].Column + 0.5, points[i].Row + 0.5};
        if (!spacing.Free(arrow.Tip)) continue;
        arrow.DirectionX = dx / length;
        arrow.DirectionY = dy / length;
        arrow.LineIndex = line.LineIndex;
        spacing.Add(arrow.Tip);
        arrows.push_back(arrow);
    }
}

}  // namespace

std::vector<TArrowHead> PlaceArrows(const TTracedPaths& paths, const TStillShown& stillShown, bool lastLineInProgress)
{
    std::vector<TArrowHead> arrows;
    TArrowSpacing spacing;
    size_t lines = paths.Lines.size();
    // The newest line is skipped while it is still being traced.
    if (lastLineInProgress && lines > 0) --lines;
    for (size_t i = 0; i < lines; ++i) PlaceOnLine(paths.Lines[i], stillShown, spacing, arrows);
    return arrows;
}

std::vector<TArrowHead> PlaceArrows(const TTracedPaths& paths, const TSheet& sheet, bool lastLineInProgress)
{
    // Points off the sheet never count as shown.
    const auto shown = [&sheet](const TPathPoint& p) {
        return p.Column >= 0 && p.Column < SheetSize && p.Row >= 0 && p.Row < SheetSize &&
               sheet.Pixel(p.Column, p.Row) == p.Rgb;
    };
    return PlaceArrows(paths, shown, lastLineInProgress);
}

}  // namespace brovantik
