// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview on the screen: an overlay of the sheet view, never part
// of the sheet's raster, so it can neither stop a line nor enter a picture
// that is copied.
#pragma once

#include <QImage>

#include "SheetOverlay.h"

namespace brovantik {

class TPreviewOverlay final : public ISheetOverlay {
public:
    bool Shown() const override { return shown_; }
    void Paint(QPainter& painter) const override;
    bool InPictures() const override { return false; }

    void SetShown(bool shown) { shown_ = shown; }
    void SetImage(QImage image) { image_ = std::move(image); }
    const QImage& Image() const { return image_; }

private:
    bool shown_ = false;
    QImage image_;
};

}  // namespace brovantik
