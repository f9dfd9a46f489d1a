// SPDX-License-Identifier: GPL-3.0-or-later
// Kräftige Linien: the traced lines drawn again from the path record
// (TMainWindow::Paths) as smooth strokes 1, 2 or 3 sheet pixels wide, each run
// in the grey it was painted in, at the screen's density, over the raster:
// a picture that can be seen from the back of a classroom and printed on
// a worksheet. Like every view it never touches the raster, so lines still
// stop and collide exactly as without it; a stroke is drawn only where the
// sheet still shows the pixels of its line.
#pragma once

#include <QRect>

#include "SheetOverlay.h"

namespace brovantik {

class TMainWindow;
struct TTracedPaths;
class TSheet;

enum TStrongLineWidth { lwFine = 1, lwMedium = 2, lwBold = 3 };

class TStrongLines final : public ISheetOverlay {
public:
    explicit TStrongLines(TMainWindow& form);

    void SetShown(bool shown);
    bool Shown() const override { return shown_; }
    void SetWidth(TStrongLineWidth width);
    TStrongLineWidth Width() const { return width_; }
    void Paint(QPainter& painter) const override;

private:
    void Changed();

    TMainWindow& form_;
    bool shown_ = false;
    TStrongLineWidth width_ = lwMedium;
};

// Paints the strokes of paths, where sheet still shows them, width sheet
// pixels wide; only the runs that reach into clip (sheet pixels) when it is
// not empty.
void PaintStrongLines(QPainter& painter, const TTracedPaths& paths, const TSheet& sheet, double width,
                      const QRectF& clip = {});

}  // namespace brovantik
