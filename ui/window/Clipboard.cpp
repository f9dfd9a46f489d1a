// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace brovantik {

void PutOnClipboard(const QImage& picture)
{
    // QClipboard::Clipboard picks the main clipboard, not the X11 selection.
    QGuiApplication::clipboard()->setImage(picture, QClipboard::Clipboard);
}

}  // namespace brovantik
