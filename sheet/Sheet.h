// SPDX-License-Identifier: GPL-3.0-or-later
// The 680 x 680 drawing sheet: the displayed picture and the tracer's
// collision map in one raster of its own.
//
// Layers, bottom to top: the window colour, the frame-and-background
// rectangle FramePicture, the electrode pictures LeftPlatePicture (left plate), LeftSpherePicture (left
// sphere), RightPlatePicture (right plate), RightSpherePicture (right sphere), and the traced
// pixels painted straight over them. Redrawing an area draws the layers
// afresh there, so traced pixels inside it disappear. The raster stays
// readable and paintable while nobody sees it (intro panel up, window
// covered), and a repaint of the screen never loses a traced pixel.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Colours.h"
#include "Scene.h"
#include "TracerPorts.h"

namespace brovantik {

constexpr int32_t SheetSize = 680;

// The raster's own plain records; only their shape is the model's.
// A box of pixels, right and bottom exclusive.
struct TPixelRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int32_t column, int32_t row) const
    {
        return column >= Left && column < Right && row >= Top && row < Bottom;
    }
    friend bool operator==(const TPixelRect&, const TPixelRect&) = default;
};

TPixelRect Intersection(const TPixelRect& a, const TPixelRect& b);
TPixelRect Union(const TPixelRect& a, const TPixelRect& b);

enum TShapeKind { skRectangle, skCircle };

// A rectangle or a circle with a one-pixel outline, placed by its box.
struct TShapePicture {
    TShapeKind Kind = skRectangle;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    TRgb Fill = White;
    TRgb Outline = Black;
    bool Visible = true;
    TPixelRect Box() const { return {Left, Top, Left + Width, Top + Height}; }
};

// The pictures, in the order they are drawn: then the discs of the point
// charges, hidden until the scene has them. Its type is fixed, so that a
// disc's number past the named pictures is a value of it.
enum TPicture : int32_t { FramePicture, LeftPlatePicture, LeftSpherePicture, RightPlatePicture, RightSpherePicture };
constexpr int ElectrodePictureCount = 5;
constexpr int PictureCount = ElectrodePictureCount + MaxPointCharges;

// The disc of the point charge with this index.
constexpr TPicture PointChargePicture(int32_t index)
{
    return static_cast<TPicture>(ElectrodePictureCount + index);
}

class TSheet final : public ITraceSurface {
public:
    // The pictures of the initial scene, drawn.
    TSheet();

    bool IsFreePixel(int32_t column, int32_t row) const override;
    void PaintPixel(int32_t column, int32_t row, TRgb rgb) override;
    TRgb Pixel(int32_t column, int32_t row) const;

    // Redraws every layer over the whole sheet; traced pixels disappear.
    void RepaintSheet();

    // Changing a visible picture redraws its box at the old and the new
    // place; a hidden picture changes without any redraw.
    const TShapePicture& Picture(TPicture picture) const { return pictures_[picture]; }
    void MovePicture(TPicture picture, int32_t left, int32_t top);
    // A square picture's box of a new size (the conductor model's cylinders).
    void ResizePicture(TPicture picture, int32_t size);
    void SetFill(TPicture picture, TRgb fill);
    void SetOutline(TPicture picture, TRgb outline);
    void SetVisible(TPicture picture, bool visible);

    void SaveSnapshot();
    void RestoreSnapshot();

    // Pixels as 0xFFRRGGBB, row by row (the layout of QImage::Format_RGB32).
    const uint32_t* Bits() const { return pixels_.data(); }
    const uint32_t* SnapshotBits() const { return snapshot_.data(); }

    // The area changed since the last call, for a screen that repaints only that.
    TPixelRect TakeDirty();

    // How often the whole frame picture has been redrawn (a repaint of the
    // sheet, a new background): each time every traced pixel is gone.
    uint64_t Clears() const { return clears_; }

private:
    template <class Change>
    void ChangePicture(TPicture picture, Change change);
    void Redraw(const TPixelRect& area);
    void DrawPicture(const TShapePicture& shape, const TPixelRect& area);
    void MarkDirty(const TPixelRect& area);

    std::vector<uint32_t> pixels_;
    std::vector<uint32_t> snapshot_;
    std::array<TShapePicture, PictureCount> pictures_;
    TPixelRect dirty_;
    uint64_t clears_ = 0;
};

}  // namespace brovantik
