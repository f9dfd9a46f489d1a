// SPDX-License-Identifier: GPL-3.0-or-later
// "Beschriftung": every charged body's charge, "+50" or "−50", beside it
// where it covers nothing (overlay/ChargeLabelPlaces.h). A view over the
// sheet, never part of its raster; while it is shown it goes into the
// clipboard, the saved PNG (at its magnification), the SVG (as text) and
// the print.
#pragma once

#include <vector>

#include "ChargeLabelPlaces.h"
#include "SheetOverlay.h"

namespace brovantik {

class TMainWindow;

class TChargeLabels final : public ISheetOverlay {
public:
    explicit TChargeLabels(const TMainWindow& form) : form_(form) {}
    bool Shown() const override { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }
    void Paint(QPainter& painter) const override;

private:
    const TMainWindow& form_;
    bool shown_ = false;
    // Where the last paint put them.
    mutable std::vector<TChargeLabel> shownLabels_;
};

}  // namespace brovantik
