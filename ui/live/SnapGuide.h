// SPDX-License-Identifier: GPL-3.0-or-later
// The thin guide lines of a straight drag: the height the dragged body
// snapped to, across the sheet, and the two mirrored columns. A view over
// the sheet, never in its raster and never in a picture.
#pragma once

#include <optional>
#include <utility>

#include "SheetOverlay.h"

namespace brovantik {

class TSnapGuide final : public ISheetOverlay {
public:
    struct TLines {
        std::optional<int> Row;                      // sheet row of the snapped height
        std::optional<std::pair<int, int>> Columns;  // sheet columns of the body and its mirror
        bool operator==(const TLines&) const = default;
    };

    bool Shown() const override { return lines_.Row.has_value() || lines_.Columns.has_value(); }
    void Paint(QPainter& painter) const override;
    bool InPictures() const override { return false; }

    // Returns true if the lines changed.
    bool SetLines(const TLines& lines);
    const TLines& Lines() const { return lines_; }

private:
    TLines lines_;
};

}  // namespace brovantik
