// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels that stop a line, derived from the scene alone, exactly as the
// sheet paints them: the frame's outline, then the visible electrode
// pictures in the sheet's order (left plate, left sphere, right plate,
// right sphere) and then the point charges' discs, each one's outline free
// and its fill a stop when the body is charged (a neutral fill shows the
// background). Traced lines
// never stop a line, so the mask does not change during a run.
#pragma once

#include <cstdint>
#include <vector>

#include "Scene.h"

namespace brovantik {

class TStopMask {
public:
    explicit TStopMask(const TScene& scene);

    // Pixels off the sheet are free, as on the sheet.
    bool IsStop(int32_t column, int32_t row) const
    {
        if (column < 0 || column >= Size || row < 0 || row >= Size) return false;
        return stops_[row * Size + column] != 0;
    }

    // The distance in pixels from (column, row) (fractions allowed) to the
    // nearest stop pixel's box, not less than 0: a bound from below, cheap
    // enough for every step.
    double NearestStopDistance(double column, double row) const;

private:
    static constexpr int32_t Size = 680;
    struct TBox {
        double Left, Top, Right, Bottom;  // pixel centres, inclusive
    };
    std::vector<uint8_t> stops_;
    std::vector<TBox> stopBoxes_;
};

}  // namespace brovantik
