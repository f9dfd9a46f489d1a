// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sheet.h"

#include <algorithm>

#include "PictureGeometry.h"

namespace brovantik {

namespace {

// Every stored pixel carries these alpha bits. Pixel and IsFreePixel strip them so that
// comparisons use plain 0xRRGGBB.
constexpr uint32_t Opaque = 0xFF000000u;
constexpr TPixelRect WholeSheet{0, 0, SheetSize, SheetSize};

bool OnSheet(int32_t column, int32_t row)
{
    return column >= 0 && column < SheetSize && row >= 0 && row < SheetSize;
}

TPictureBox BoxOf(const TShapePicture& s)
{
    return {s.Left, s.Top, s.Width, s.Height};
}

}  // namespace

// Boxes that do not overlap give an inverted rectangle; callers check IsEmpty.
TPixelRect Intersection(const TPixelRect& a, const TPixelRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

TPixelRect Union(const TPixelRect& a, const TPixelRect& b)
{
    // An empty side is skipped, so an empty dirty_ does not stretch the union out to the origin.
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// Pixels start in the window colour and the snapshot in white. The constructor then sets up every
// picture and paints them all once.
TSheet::TSheet()
    : pixels_(SheetSize * SheetSize, Opaque | WindowColour), snapshot_(SheetSize * SheetSize, Opaque | White)
{
    pictures_[FramePicture] = {skRectangle, FrameBox.Left, FrameBox.Top, FrameBox.Width, FrameBox.Height,
                         BackgroundColour(bgLight), FrameColour, true};
    pictures_[LeftPlatePicture] = {skRectangle, 236, 139, 9, 402, PositiveFill, Black, true};
    pictures_[LeftSpherePicture] = {skCircle, 228, 328, 24, 24, PositiveFill, Black, false};
    pictures_[RightPlatePicture] = {skRectangle, 436, 139, 9, 402, NegativeFill, Black, true};
    pictures_[RightSpherePicture] = {skCircle, 428, 328, 25, 25, NegativeFill, Black, false};
    for (int32_t i = 0; i < MaxPointCharges; ++i)
        pictures_[PointChargePicture(i)] = {skCircle, 335, 335, PointChargeSize, PointChargeSize, PositiveFill, Black, false};
    RepaintSheet();
}

bool TSheet::IsFreePixel(int32_t column, int32_t row) const
{
    // A position off the sheet counts as free.
    if (!OnSheet(column, row)) return true;
    return !IsStopColour(pixels_[row * SheetSize + column] & ~Opaque);
}

void TSheet::PaintPixel(int32_t column, int32_t row, TRgb rgb)
{
    if (!OnSheet(column, row)) return;
    // Painted pixels belong to no picture, so any later Redraw over them paints them over.
    pixels_[row * SheetSize + column] = Opaque | rgb;
    MarkDirty({column, row, column + 1, row + 1});
}

TRgb TSheet::Pixel(int32_t column, int32_t row) const
{
    // No bounds check here: the column and row must be on the sheet.
    return pixels_[row * SheetSize + column] & ~Opaque;
}

void TSheet::RepaintSheet()
{
    Redraw(WholeSheet);
}

template <class Change>
void TSheet::ChangePicture(TPicture picture, Change change)
{
    // The old box is redrawn after the change, when the picture no longer lies there. The new box
    // is drawn only if it is visible and not already covered by that redraw: a move redraws two
    // boxes, a recolour in place one.
    TShapePicture& shape = pictures_[picture];
    const bool wasVisible = shape.Visible;
    const TPixelRect before = shape.Box();
    change(shape);
    if (wasVisible) Redraw(before);
    if (shape.Visible && !(wasVisible && shape.Box() == before)) Redraw(shape.Box());
}

void TSheet::MovePicture(TPicture picture, int32_t left, int32_t top)
{
    const TShapePicture& shape = pictures_[picture];
    // Unchanged values return early so that no redraw happens.
    if (shape.Left == left && shape.Top == top) return;
    ChangePicture(picture, [&](TShapePicture& s) {
        s.Left = left;
        s.Top = top;
    });
}

void TSheet::ResizePicture(TPicture picture, int32_t size)
{
    const TShapePicture& shape = pictures_[picture];
    if (shape.Width == size && shape.Height == size) return;
    ChangePicture(picture, [&](TShapePicture& s) { s.Width = s.Height = size; });
}

void TSheet::SetFill(TPicture picture, TRgb fill)
{
    if (pictures_[picture].Fill == fill) return;
    ChangePicture(picture, [&](TShapePicture& s) { s.Fill = fill; });
}

void TSheet::SetOutline(TPicture picture, TRgb outline)
{
    if (pictures_[picture].Outline == outline) return;
    ChangePicture(picture, [&](TShapePicture& s) { s.Outline = outline; });
}

void TSheet::SetVisible(TPicture picture, bool visible)
{
    if (pictures_[picture].Visible == visible) return;
    ChangePicture(picture, [&](TShapePicture& s) { s.Visible = visible; });
}

void TSheet::SaveSnapshot()
{
    // Copies the painted pixels, including anything PaintPixel added, and marks nothing dirty.
    snapshot_ = pixels_;
}

void TSheet::RestoreSnapshot()
{
    pixels_ = snapshot_;
    // The whole sheet is marked dirty because any pixel may differ from the snapshot.
    MarkDirty(WholeSheet);
}

TPixelRect TSheet::TakeDirty()
{
    // Returns everything changed since the last call and starts over with an empty rectangle.
    const TPixelRect dirty = dirty_;
    dirty_ = {};
    return dirty;
}

void TSheet::Redraw(const TPixelRect& box)
{
    const TPixelRect area = Intersection(box, WholeSheet);
    if (area.IsEmpty()) return;
    for (int32_t row = area.Top; row < area.Bottom; ++row)
        std::fill_n(pixels_.begin() + row * SheetSize + area.Left, area.Right - area.Left, Opaque | WindowColour);
    for (const TShapePicture& shape : pictures_)
        if (shape.Visible) DrawPicture(shape, area);
    MarkDirty(area);
    const TPixelRect frame = pictures_[FramePicture].Box();
    // clears_ counts only the redraws that covered the whole frame picture.
    if (Intersection(area, frame) == frame) ++clears_;
}

void TSheet::DrawPicture(const TShapePicture& shape, const TPixelRect& area)
{
    const TPixelRect box = shape.Box();
    const TPixelRect part = Intersection(box, area);
    for (int32_t row = part.Top; row < part.Bottom; ++row) {
        for (int32_t column = part.Left; column < part.Right; ++column) {
            bool outline;
            if (shape.Kind == skRectangle) {
                outline = OnRectangleOutline(BoxOf(shape), column, row);
            } else {
                // Pixels of a circle's box outside the disc are skipped, so what lies beneath
                // shows through. Rectangles cover their whole box.
                if (!InCirclePicture(BoxOf(shape), column, row)) continue;
                outline = OnCircleOutline(BoxOf(shape), column, row);
            }
            pixels_[row * SheetSize + column] = Opaque | (outline ? shape.Outline : shape.Fill);
        }
    }
}

void TSheet::MarkDirty(const TPixelRect& area)
{
    dirty_ = Union(dirty_, area);
}

}  // namespace brovantik
