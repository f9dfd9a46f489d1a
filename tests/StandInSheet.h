// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing sheet without the sheet library: the one-pixel frame, the
// fills of the charged electrodes at the scene's kinds, polarities and
// positions of this moment and a disc round every point charge are its
// stop pixels, and painted pixels land in
// a raster of their own, so that two runs' pictures can be compared.
#pragma once

#include <cstdint>
#include <vector>

#include "Scene.h"
#include "TracerPorts.h"

namespace brovantik::testkit {

class TStandInSheet final : public ITraceSurface {
public:
    static constexpr int32_t Size = 680;
    explicit TStandInSheet(const TScene& scene) : s_(scene), raster_(Size * Size, 0xFFFFFFu) {}

    bool IsFreePixel(int32_t column, int32_t row) const override
    {
        if (column < 0 || column >= Size || row < 0 || row >= Size) return true;
        const bool insideFrame = column >= 1 && column <= 678 && row >= 1 && row <= 678;
        if (insideFrame && (column == 1 || column == 678 || row == 1 || row == 678)) return false;
        if (InFill(s_.LeftKind, s_.LeftPolarity, s_.LeftX, s_.LeftY, column, row) ||
            InFill(s_.RightKind, s_.RightPolarity, s_.RightX, s_.RightY, column, row))
            return false;
        // Inside the lines' start circle round a charge (7 pixels), so a
        // line ends on a charge rather than circling it for ever.
        for (int32_t i = 0; i < s_.PointChargeCount; ++i) {
            const int32_t dx = column - (s_.PointCharges[i].X + 340);
            const int32_t dy = row - (340 - s_.PointCharges[i].Y);
            if (dx * dx + dy * dy <= 25) return false;
        }
        return true;
    }
    void PaintPixel(int32_t column, int32_t row, uint32_t rgb) override
    {
        if (column < 0 || column >= Size || row < 0 || row >= Size) return;
        raster_[static_cast<std::size_t>(row * Size + column)] = rgb;
    }
    // Löschen: the traced picture goes.
    void Clear() { raster_.assign(raster_.size(), 0xFFFFFFu); }
    const std::vector<uint32_t>& Raster() const { return raster_; }

    static bool InFill(TElectrodeKind kind, TPolarity polarity, int32_t x, int32_t y, int32_t column, int32_t row)
    {
        if (polarity == cpNeutral) return false;
        if (kind == ekPlate) return column >= x + 337 && column <= x + 343 && row >= 140 - y && row <= 539 - y;
        const int32_t dx = column - (x + 340);
        const int32_t dy = row - (340 - y);
        return dx * dx + dy * dy <= 100;
    }

private:
    const TScene& s_;
    std::vector<uint32_t> raster_;
};

}  // namespace brovantik::testkit
