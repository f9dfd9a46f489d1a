// SPDX-License-Identifier: GPL-3.0-or-later
// Arrowheads along the field lines the tracer actually took.
//
// Every recorded line (TTracedPaths, the pixels it painted in order) gets
// arrowheads at evenly spaced arc lengths along it, ArrowSpacing apart and
// the first half a spacing from its start, each pointing the way the line
// was traced: from plus to minus. The direction is taken from the path
// itself, from the pixel ArrowDirectionReach steps behind to the one as far
// ahead. An arrow is left out where the sheet no longer shows the colour
// recorded for its pixel (a repaint has erased that part of the line), where
// it would come closer than ArrowMinGap to an arrow placed before it (round
// a sphere, where the lines start close together), and a line shorter than
// ArrowSpacing / 2 gets none.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "SheetCoordinates.h"
#include "TracedPaths.h"

namespace brovantik {

class TSheet;

constexpr double ArrowSpacing = 60.0;
constexpr int32_t ArrowDirectionReach = 4;
constexpr double ArrowMinGap = 12.0;

struct TArrowHead {
    TSheetPoint Tip;          // the centre of the path's pixel there, sheet coordinates
    double DirectionX = 0.0;  // unit vector, sheet axes (y down), along the line
    double DirectionY = 0.0;
    int32_t LineIndex = 0;    // of the run's line it belongs to
};

// Whether the pixel of a recorded path point still shows its line.
using TStillShown = std::function<bool(const TPathPoint&)>;

// lastLineInProgress: the newest recorded line is still being traced; its
// arrows are left out until it is finished.
std::vector<TArrowHead> PlaceArrows(const TTracedPaths& paths, const TStillShown& stillShown,
                                    bool lastLineInProgress = false);
// The sheet's pixel equal to the recorded colour counts as shown.
std::vector<TArrowHead> PlaceArrows(const TTracedPaths& paths, const TSheet& sheet, bool lastLineInProgress = false);

}  // namespace brovantik
