// SPDX-License-Identifier: GPL-3.0-or-later
// The thin ring around the selected point charge, while the sheet has the
// keyboard focus. Only a sign on the screen: never in the raster, nor in
// any picture made of the sheet.
#pragma once

#include "SheetOverlay.h"

namespace brovantik {

class TMainWindow;

class TSelectionRing final : public ISheetOverlay {
public:
    explicit TSelectionRing(const TMainWindow& form) : form_(form) {}
    bool Shown() const override;
    void Paint(QPainter& painter) const override;
    bool InPictures() const override { return false; }
    // The selected charge's index, or -1.
    void Select(int index) { selected_ = index; }
    int Selected() const { return selected_; }

private:
    const TMainWindow& form_;
    int selected_ = -1;
};

}  // namespace brovantik
