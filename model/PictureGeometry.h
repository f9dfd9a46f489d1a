// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sheet draws the frame and the electrode pictures, as pure
// geometry: the sheet paints them, the live preview derives its stop pixels
// from them, and both must agree pixel for pixel.
//
// Sheet coordinates: column from the left, row from the top; a model point
// (X, Y) lies on column round(X) + 340, row 340 - round(Y).
#pragma once

#include <cstdint>

namespace brovantik {

// The sheet's middle pixel: the column and the row of the model's origin.
constexpr int32_t SheetMiddle = 340;
constexpr int32_t ColumnOfModelX(int32_t x) { return x + SheetMiddle; }
constexpr int32_t RowOfModelY(int32_t y) { return SheetMiddle - y; }

// A picture's box: left column, top row, width and height in pixels.
struct TPictureBox {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// Background and frame: a one-pixel outline at columns and rows 1 and 678.
constexpr TPictureBox FrameBox{1, 1, 678, 678};

constexpr int32_t LeftSphereSize = 24;
constexpr int32_t RightSphereSize = 25;

// A plate's box is 9 x 402, centred on its charge column X + 340, from two
// rows above its top charge to one below its bottom charge.
constexpr TPictureBox PlatePictureBox(int32_t x, int32_t y)
{
    return {x + 336, 139 - y, 9, 402};
}

// A sphere's box (24 on the left, 25 on the right) starts at column X + 328,
// row 328 - Y, so the right sphere's centre lies half a pixel off its charge.
constexpr TPictureBox SpherePictureBox(int32_t x, int32_t y, int32_t size)
{
    return {x + 328, 328 - y, size, size};
}

// A point charge's disc, 11 pixels across, centred on its pixel.
constexpr int32_t PointChargeSize = 11;
constexpr TPictureBox PointChargePictureBox(int32_t x, int32_t y)
{
    return {ColumnOfModelX(x) - PointChargeSize / 2, RowOfModelY(y) - PointChargeSize / 2, PointChargeSize,
            PointChargeSize};
}

// A circle of the box's smaller side, centred in the box; a pixel belongs to
// it when its centre lies inside. Doubled coordinates keep this exact.
constexpr bool InCirclePicture(const TPictureBox& box, int32_t column, int32_t row)
{
    const int64_t diameter = box.Width < box.Height ? box.Width : box.Height;
    const int64_t dx = 2 * int64_t{column} + 1 - (2 * int64_t{box.Left} + box.Width);
    const int64_t dy = 2 * int64_t{row} + 1 - (2 * int64_t{box.Top} + box.Height);
    return dx * dx + dy * dy <= diameter * diameter;
}

// A pixel of a circle picture is outline when one of its four neighbours
// lies outside the circle.
constexpr bool OnCircleOutline(const TPictureBox& box, int32_t column, int32_t row)
{
    return !InCirclePicture(box, column - 1, row) || !InCirclePicture(box, column + 1, row) ||
           !InCirclePicture(box, column, row - 1) || !InCirclePicture(box, column, row + 1);
}

// The one-pixel outline of a rectangle picture.
constexpr bool OnRectangleOutline(const TPictureBox& box, int32_t column, int32_t row)
{
    return column == box.Left || column == box.Left + box.Width - 1 || row == box.Top ||
           row == box.Top + box.Height - 1;
}

}  // namespace brovantik
