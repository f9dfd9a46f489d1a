// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewOverlay.h"

#include <QPainter>

namespace brovantik {

void TPreviewOverlay::Paint(QPainter& painter) const
{
    // Pixel for pixel, as the sheet's own raster is shown.
    if (!image_.isNull()) painter.drawImage(0, 0, image_);
}

}  // namespace brovantik
