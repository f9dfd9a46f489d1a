// SPDX-License-Identifier: GPL-3.0-or-later
// The paths the tracer actually took, pixel by pixel, for what is drawn
// beside the raster (direction arrows) and for vector pictures.
//
// TRecordingSurface sits between the tracer and the sheet: it passes every
// call on unchanged and notes each painted pixel under the number of the
// line being traced. The tracer itself knows nothing of it, so a recorded
// run paints exactly the pixels an unrecorded one does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Scene.h"
#include "TracerPorts.h"

namespace brovantik {

struct TPathPoint {
    int32_t Column = 0;
    int32_t Row = 0;
    uint32_t Rgb = 0;  // the colour painted there, 0xRRGGBB
};

// One traced line: the pixels it painted, in the order it reached them.
struct TTracedLine {
    int32_t LineIndex = 0;
    std::vector<TPathPoint> Points;
};

struct TTracedPaths {
    std::vector<TTracedLine> Lines;
    void Clear() { Lines.clear(); }
    bool Empty() const { return Lines.empty(); }
};

class TRecordingSurface final : public ITraceSurface {
public:
    // scene tells which line a painted pixel belongs to.
    TRecordingSurface(ITraceSurface& surface, const TScene& scene, TTracedPaths& paths);
    bool IsFreePixel(int32_t column, int32_t row) const override;
    void PaintPixel(int32_t column, int32_t row, uint32_t rgb) override;

private:
    ITraceSurface& surface_;
    const TScene& scene_;
    TTracedPaths& paths_;
    std::size_t firstLineOfRun_;
};

}  // namespace brovantik
