// SPDX-License-Identifier: GPL-3.0-or-later
// Richtungspfeile: arrowheads along the finished field lines, from plus to
// minus, placed by the overlay library on the paths the tracer actually
// took (TMainWindow::Paths). They are placed again after every run and after
// every handler, so a line that a repaint erased loses its arrows and a
// cleared sheet has none; during a run the line in progress gets its
// arrows once it is finished.
#pragma once

#include <cstddef>
#include <vector>

#include <QRect>

#include "DirectionArrows.h"
#include "SheetOverlay.h"

namespace brovantik {

class TMainWindow;

class TArrowOverlay final : public ISheetOverlay {
public:
    explicit TArrowOverlay(TMainWindow& form);

    void SetShown(bool shown);
    bool Shown() const override { return shown_; }
    void Paint(QPainter& painter) const override;

    // Places the arrows on the paths as they are now.
    void Update();
    const std::vector<TArrowHead>& Heads() const { return heads_; }

private:
    QRect Bounds() const;

    TMainWindow& form_;
    bool shown_ = false;
    std::vector<TArrowHead> heads_;
};

}  // namespace brovantik
