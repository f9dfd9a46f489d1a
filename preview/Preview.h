// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview: the picture Start would trace now, computed fast enough
// to follow an electrode while it is dragged.
//
// The preview traces the same lines as the exact tracer (model/Tracer.h):
// the same line count and start points, the same grey levels, the same stop
// pixels (a charged electrode's fill and the frame; neutral electrodes and
// earlier lines are crossed) and the same budget. It differs in how a line
// is followed: in double precision, along the field direction with an
// adaptive Runge-Kutta step of up to two pixels instead of the exact
// tracer's fixed 0.08 or 0.00125 pixel Euler steps, with far plates summed
// in closed form, the charge sums vectorised and the lines spread over
// threads. It never enters the sheet's raster and never raises a
// floating-point fault: a line that meets a charge or a vanishing field
// just ends there.
#pragma once

#include <cstdint>
#include <vector>

#include "Scene.h"
#include "TracerPorts.h"

namespace brovantik {

// One point of a preview line, in sheet coordinates (column, row; pixel
// centres at whole numbers) with the grey level the exact tracer would
// paint there.
struct TPreviewPoint {
    double Column = 0.0;
    double Row = 0.0;
    uint8_t Grey = 0;
};

// Consecutive points are at most two pixels apart; a line that ends at a
// stop pixel ends just before it. A line whose start pixel is a stop pixel
// has no points.
struct TPreviewLine {
    std::vector<TPreviewPoint> Points;
};

// One line for every line of the run, in the run's order; none when Start
// would trace nothing (no start electrode).
struct TPreviewPicture {
    std::vector<TPreviewLine> Lines;
    // Half the exact tracer's step: where a line passes this close to a
    // pixel corner, it goes through diagonally (see CellWalk.h).
    double CornerPixels = 0.0;
};

// The picture Start would trace now, for a scene as PrepareRun
// (model/StartRules.h) leaves it; thread-safe, reads only its argument.
// threads > 1 traces lines on that many threads, this one included.
TPreviewPicture TracePreview(const TScene& scene, int threads = 1);

// The pixels each line passes through, in order, painted with its grey (for
// pictures and for the fidelity measure). Later lines paint over earlier
// ones, as in an exact run.
void PaintPreview(const TPreviewPicture& picture, ITraceSurface& surface);

}  // namespace brovantik
