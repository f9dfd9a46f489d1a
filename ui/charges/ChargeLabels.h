// SPDX-License-Identifier: GPL-3.0-or-later
// "Beschriftung": a + or − in every charged body and its charge units
// beside it. A view over the sheet, never part of its raster; it goes into
// the clipboard, the saved picture and the print while it is shown.
#pragma once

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
};

}  // namespace brovantik
