// SPDX-License-Identifier: GPL-3.0-or-later
// Where model points lie in the coordinates every overlay is drawn in.
//
// Overlays are drawn in sheet pixel coordinates: the coordinates of a
// QPainter that shows the 680 x 680 sheet picture at (0, 0) unscaled, so
// pixel (column, row) covers [column, column + 1) x [row, row + 1) and its
// centre is (column + 0.5, row + 0.5). The model point (X, Y) lies on
// column round(X) + 340 and row 340 - round(Y), so it is drawn at
// (X + 340.5, 340.5 - Y): the centre of a pixel is a whole model point.
// Sheet y grows downwards, model Y upwards.
#pragma once

#include <cstdint>

#include "PictureGeometry.h"

namespace brovantik {

constexpr double SheetCentre = 340.5;

constexpr double SheetXOfModel(double x) { return x + SheetCentre; }
constexpr double SheetYOfModel(double y) { return SheetCentre - y; }
constexpr double ModelXOfSheet(double sheetX) { return sheetX - SheetCentre; }
constexpr double ModelYOfSheet(double sheetY) { return SheetCentre - sheetY; }

// The whole model point at the centre of a pixel.
constexpr int32_t ModelXOfColumn(int32_t column) { return column - SheetMiddle; }
constexpr int32_t ModelYOfRow(int32_t row) { return SheetMiddle - row; }

// A point in sheet pixel coordinates.
struct TSheetPoint {
    double X = 0.0;
    double Y = 0.0;
    friend bool operator==(const TSheetPoint&, const TSheetPoint&) = default;
};

}  // namespace brovantik
