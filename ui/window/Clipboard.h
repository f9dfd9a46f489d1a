// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a picture on the system clipboard, replacing what was there; on X11
// it is offered as image/png and image/bmp, among others, so desktop
// programs can paste it.
#pragma once

#include <QImage>

namespace brovantik {

void PutOnClipboard(const QImage& picture);

}  // namespace brovantik
