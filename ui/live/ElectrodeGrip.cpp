// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElectrodeGrip.h"

#include <algorithm>
#include <cstdint>

#include "PictureGeometry.h"

namespace brovantik {

namespace {

// Picks the side's kind and position; a plate uses the plate box and a sphere the size for its own
// side. ekNone, and any other value, falls back to the plate box, and ElectrodeAt then discards an
// absent electrode by its kind.
TPictureBox BoxOf(const TScene& scene, TSide side)
{
    const bool left = side == sdLeft;
    const TElectrodeKind kind = left ? scene.LeftKind : scene.RightKind;
    const int32_t x = left ? scene.LeftX : scene.RightX;
    const int32_t y = left ? scene.LeftY : scene.RightY;
    switch (kind) {
    case ekPlate: return PlatePictureBox(x, y);
    case ekSphere: return SpherePictureBox(x, y, left ? LeftSphereSize : RightSphereSize);
    case ekNone: break;
    }
    return PlatePictureBox(x, y);
}

// How far outside the box the pixel lies, in whole pixels along the
// farther axis; 0 inside.
int DistanceOutside(const TPictureBox& box, int column, int row)
{
    // The distance is taken on each axis and the larger one kept, so the margin forms a square
    // ring around the box. For example, with Left 10 and Width 9 the box covers columns 10 to 18:
    // column 5 gives 5, column 20 gives 2 and column 12 gives 0.
    const int dx = std::max({box.Left - column, 0, column - (box.Left + box.Width - 1)});
    const int dy = std::max({box.Top - row, 0, row - (box.Top + box.Height - 1)});
    return std::max(dx, dy);
}

// Twice the squared distance to the box's centre, in doubled coordinates.
int64_t CentreDistance(const TPictureBox& box, int column, int row)
{
    // Doubling puts the pixel's centre at 2·column+1 and the box's centre at 2·Left+Width, so even
    // widths stay whole numbers. With Left 10 and Width 9 the centre is 29, and column 12 gives
    // 25−29 = −4. The 64-bit type keeps the squares from overflowing.
    const int64_t dx = 2 * int64_t{column} + 1 - (2 * int64_t{box.Left} + box.Width);
    const int64_t dy = 2 * int64_t{row} + 1 - (2 * int64_t{box.Top} + box.Height);
    return dx * dx + dy * dy;
}

}  // namespace

std::optional<TSide> ElectrodeAt(const TScene& scene, int column, int row, int margin)
{
    const TPictureBox left = BoxOf(scene, sdLeft);
    const TPictureBox right = BoxOf(scene, sdRight);
    const int toLeft = DistanceOutside(left, column, row);
    const int toRight = DistanceOutside(right, column, row);
    // An absent electrode is nothing to take hold of.
    const bool nearLeft = toLeft <= margin && scene.LeftKind != ekNone;
    const bool nearRight = toRight <= margin && scene.RightKind != ekNone;
    if (nearLeft && nearRight) {
        if (toLeft != toRight) return toLeft < toRight ? sdLeft : sdRight;
        // On equal centre distances `<=` chooses the left electrode.
        return CentreDistance(left, column, row) <= CentreDistance(right, column, row) ? sdLeft : sdRight;
    }
    if (nearLeft) return sdLeft;
    if (nearRight) return sdRight;
    return std::nullopt;
}

std::optional<int> PointChargeAt(const TScene& scene, int column, int row, int margin)
{
    // Runs from the highest index down and returns the first disc within the margin, so the
    // topmost one wins even when a lower one is nearer.
    for (int i = scene.PointChargeCount - 1; i >= 0; --i) {
        const TPointCharge& c = scene.PointCharges[i];
        if (DistanceOutside(PointChargePictureBox(c.X, c.Y), column, row) <= margin) return i;
    }
    return std::nullopt;
}

}  // namespace brovantik
