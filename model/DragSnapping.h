// SPDX-License-Identifier: GPL-3.0-or-later
// Straight drags: a body dragged on the sheet settles on the heights and
// places that make a picture symmetric, once it comes close to them. Any
// dragged body uses it (an electrode, a point charge): it sees only where
// the other bodies stand.
#pragma once

#include <optional>
#include <vector>

namespace brovantik {

// A body's place in whole model coordinates (x to the right, y upwards).
struct TBodyPlace {
    int X = 0;
    int Y = 0;
    bool operator==(const TBodyPlace&) const = default;
};

// How far, in sheet pixels, a dragged body is drawn to a snapping place.
inline constexpr int SnapReach = 3;

struct TSnappedPlace {
    TBodyPlace Place;
    // The height it snapped to (0 or another body's height), if any.
    std::optional<int> SnappedY;
    // The x it snapped to (the mirror of another body's x), if any, and
    // the x of that other body.
    std::optional<int> SnappedX;
    std::optional<int> MirroredX;
};

// wanted is where the pointer would put the body. Its height snaps to 0
// and to every other body's height, its x to the mirror image (−x) of every
// other body's x, each when it lies within SnapReach; the nearest place
// wins, and 0 wins a tie of heights, the earlier body any other tie.
TSnappedPlace SnapDraggedBody(TBodyPlace wanted, const std::vector<TBodyPlace>& others);

}  // namespace brovantik
