// PaintBox1: shows the sheet's raster. It paints nothing of its own; it only
// copies the raster's dirty part to the screen.
#pragma once

#include <QWidget>

#include "Sheet.h"

namespace brovantik {

class TSheetView final : public QWidget {
public:
    TSheetView(const TSheet& sheet, QWidget* parent);
    // Schedules a repaint of what changed on the sheet since the last call.
    void ShowChanges(TSheet& sheet);
    // Paint events handled so far, for benchmarks.
    uint64_t PaintCount() const { return paints_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TSheet& sheet_;
    uint64_t paints_ = 0;
};

}  // namespace brovantik
