// SPDX-License-Identifier: GPL-3.0-or-later
#include "DragSnapping.h"

#include <cstdlib>

namespace brovantik {

namespace {

// The candidate nearest to value within reach; the first of equals.
std::optional<int> Nearest(int value, const std::vector<int>& candidates, int* which = nullptr)
{
    // bestDistance starts one past SnapReach, so only candidates at most SnapReach away can win,
    // and the strict < keeps the earliest of equal distances. With SnapReach 3, value 10 and
    // candidates {7, 13}, both are 3 away and 7 is returned.
    std::optional<int> best;
    int bestDistance = SnapReach + 1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const int distance = std::abs(value - candidates[i]);
        if (distance < bestDistance) {
            best = candidates[i];
            bestDistance = distance;
            if (which) *which = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

TSnappedPlace SnapDraggedBody(TBodyPlace wanted, const std::vector<TBodyPlace>& others)
{
    TSnappedPlace result;
    result.Place = wanted;

    // 0 goes first, at index 0, so it wins a tie against any body's height.
    std::vector<int> heights{0};
    std::vector<int> mirrors;
    for (const TBodyPlace& other : others) {
        heights.push_back(other.Y);
        mirrors.push_back(-other.X);
    }
    if (const std::optional<int> y = Nearest(wanted.Y, heights)) {
        result.Place.Y = *y;
        result.SnappedY = *y;
    }
    int which = 0;
    if (const std::optional<int> x = Nearest(wanted.X, mirrors, &which)) {
        result.Place.X = *x;
        result.SnappedX = *x;
        // which indexes mirrors, which runs parallel to others. So others[which] is the body whose
        // x was mirrored: a wanted X of −48 beside a body at 50 snaps to −50, and MirroredX
        // becomes 50.
        result.MirroredX = others[static_cast<std::size_t>(which)].X;
    }
    return result;
}

}  // namespace brovantik
