// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels a straight piece of a preview line passes through, in order.
//
// Pixel centres lie at whole sheet coordinates, so a pixel is the square of
// the points that round to it. The walk steps from pixel to pixel where the
// piece crosses a pixel edge (through a corner: diagonally, as the exact
// tracer's short steps do), and calls visit(column, row, t) for every pixel
// entered after the first, with t the fraction of the piece where it enters;
// visit returns false to stop the walk. The tracer and the painter walk the
// same pieces, so they meet the same pixels.
//
// The exact tracer moves in steps of fixed length and passes a corner
// diagonally whenever it crosses both edges within one step, which happens
// with a probability that falls from 1 to 0 as the crossings lie 0 to one
// step apart. Crossings closer than corner pixels (half a step) are taken
// as one diagonal move, so that a line has as many pixels as the exact one.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace brovantik {

inline int32_t PixelOf(double coordinate)
{
    return static_cast<int32_t>(std::nearbyint(coordinate));
}

// Returns false if visit stopped the walk.
template <class Visit>
bool WalkCells(double fromColumn, double fromRow, double toColumn, double toRow, double corner, Visit visit)
{
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    int32_t column = PixelOf(fromColumn);
    int32_t row = PixelOf(fromRow);
    const int32_t lastColumn = PixelOf(toColumn);
    const int32_t lastRow = PixelOf(toRow);
    const double dx = toColumn - fromColumn;
    const double dy = toRow - fromRow;
    // Pieces that hardly move along an axis never cross its edges; this also
    // keeps every division finite.
    const bool movesX = std::abs(dx) > 1e-12;
    const bool movesY = std::abs(dy) > 1e-12;
    const int32_t stepX = dx > 0.0 ? 1 : -1;
    const int32_t stepY = dy > 0.0 ? 1 : -1;
    double nextX = movesX ? ((column + 0.5 * stepX) - fromColumn) / dx : Infinite;
    double nextY = movesY ? ((row + 0.5 * stepY) - fromRow) / dy : Infinite;
    const double deltaX = movesX ? 1.0 / std::abs(dx) : Infinite;
    const double deltaY = movesY ? 1.0 / std::abs(dy) : Infinite;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double cornerT = movesX && movesY ? corner / length : -1.0;
    // A piece crosses at most this many edges; rounding can never make it loop.
    int32_t edges = std::abs(lastColumn - column) + std::abs(lastRow - row) + 2;
    while ((column != lastColumn || row != lastRow) && edges-- > 0) {
        double t;
        if (std::abs(nextX - nextY) <= cornerT && std::max(nextX, nextY) <= 1.0) {
            // Reported at the first edge: a piece cut short before t
            // crosses neither edge.
            t = std::min(nextX, nextY);
            column += stepX;
            row += stepY;
            nextX += deltaX;
            nextY += deltaY;
        } else if (nextX < nextY) {
            t = nextX;
            column += stepX;
            nextX += deltaX;
        } else if (nextY < nextX) {
            t = nextY;
            row += stepY;
            nextY += deltaY;
        } else {
            t = nextX;
            column += stepX;
            row += stepY;
            nextX += deltaX;
            nextY += deltaY;
        }
        if (!(t <= 1.0)) break;
        if (!visit(column, row, t)) return false;
    }
    return true;
}

}  // namespace brovantik
