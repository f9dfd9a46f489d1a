// SPDX-License-Identifier: GPL-3.0-or-later
#include "StopMask.h"

#include <algorithm>
#include <cmath>

#include "ElectrodeKinds.h"
#include "PictureGeometry.h"

namespace brovantik {

namespace {

// A body's picture box, whether it is drawn as a circle, and whether its fill stops lines.
struct TElectrodePicture {
    TPictureBox Box;
    bool Circle;
    bool Charged;
};

}  // namespace

// stops_ starts all zero (free). Pictures are painted in order, and each one overwrites the pixels
// it covers, so a later neutral fill can free pixels that an earlier charged body had made stops.
TStopMask::TStopMask(const TScene& s) : stops_(Size * Size, 0)
{
    // The box is clipped to the sheet. stopAt returns -1 to leave a pixel as it is, or 0 or 1 to
    // overwrite it.
    auto paint = [&](const TPictureBox& box, auto stopAt) {
        const int32_t left = std::max(box.Left, 0);
        const int32_t top = std::max(box.Top, 0);
        const int32_t right = std::min(box.Left + box.Width, Size);
        const int32_t bottom = std::min(box.Top + box.Height, Size);
        for (int32_t row = top; row < bottom; ++row)
            for (int32_t column = left; column < right; ++column) {
                const int stop = stopAt(column, row);
                if (stop >= 0) stops_[row * Size + column] = static_cast<uint8_t>(stop);
            }
    };
    // The frame picture: its outline stops, its inside is background.
    const int32_t frameRight = FrameBox.Left + FrameBox.Width - 1;
    const int32_t frameBottom = FrameBox.Top + FrameBox.Height - 1;
    for (int32_t i = FrameBox.Left; i <= frameRight; ++i) {
        stops_[FrameBox.Top * Size + i] = stops_[frameBottom * Size + i] = 1;
    }
    for (int32_t i = FrameBox.Top; i <= frameBottom; ++i) {
        stops_[i * Size + FrameBox.Left] = stops_[i * Size + frameRight] = 1;
    }
    // The frame must stay the first entry, because NearestStopDistance measures it from the inside
    // and every other box from the outside.
    stopBoxes_.push_back({1.0, 1.0, 678.0, 678.0});

    const bool leftPlate = IsPlate(s.LeftKind);
    const bool rightPlate = IsPlate(s.RightKind);
    std::vector<TElectrodePicture> all;
    // An absent electrode ("keine") has no picture to stop a line.
    if (IsPresent(s.LeftKind))
        all.push_back({leftPlate ? PlatePictureBox(s.LeftX, s.LeftY) : SpherePictureBox(s.LeftX, s.LeftY, LeftSphereSize),
                       !leftPlate, s.LeftPolarity != cpNeutral});
    if (IsPresent(s.RightKind))
        all.push_back({rightPlate ? PlatePictureBox(s.RightX, s.RightY)
                                  : SpherePictureBox(s.RightX, s.RightY, RightSphereSize),
                       !rightPlate, s.RightPolarity != cpNeutral});
    // The point charges' discs come last, over the electrodes, and always stop.
    for (int32_t i = 0; i < s.PointChargeCount; ++i)
        all.push_back({PointChargePictureBox(s.PointCharges[i].X, s.PointCharges[i].Y), true, true});
    for (const TElectrodePicture& p : all) {
        // -1: outside the circle, the layers below show.
        paint(p.Box, [&](int32_t column, int32_t row) {
            if (p.Circle) {
                if (!InCirclePicture(p.Box, column, row)) return -1;
                // Outline pixels are always free; the inside is a stop only for a charged body.
                return !OnCircleOutline(p.Box, column, row) && p.Charged ? 1 : 0;
            }
            return !OnRectangleOutline(p.Box, column, row) && p.Charged ? 1 : 0;
        });
        // Only charged bodies add a box. A neutral picture only clears pixels, so leaving its box
        // out keeps the distance a lower bound.
        if (p.Charged)
            stopBoxes_.push_back({double(p.Box.Left), double(p.Box.Top), double(p.Box.Left + p.Box.Width - 1),
                                  double(p.Box.Top + p.Box.Height - 1)});
    }
}

double TStopMask::NearestStopDistance(double column, double row) const
{
    // Inside the frame, its outline is the nearest part of its box.
    const TBox& frame = stopBoxes_.front();
    // For example, column 10 with the frame's left edge at 1 gives 9, unless another edge is
    // nearer.
    double nearest = std::min(std::min(column - frame.Left, frame.Right - column),
                              std::min(row - frame.Top, frame.Bottom - row));
    for (std::size_t i = 1; i < stopBoxes_.size(); ++i) {
        const TBox& b = stopBoxes_[i];
        const double dx = std::max({b.Left - column, 0.0, column - b.Right});
        const double dy = std::max({b.Top - row, 0.0, row - b.Bottom});
        // The larger of dx and dy is never more than the true distance, so the result is a bound
        // from below. A point inside a box gets 0.
        nearest = std::min(nearest, std::max(dx, dy));
    }
    // A point outside the frame gives a negative frame distance, which is clamped to 0.
    return std::max(nearest, 0.0);
}

}  // namespace brovantik
