// SPDX-License-Identifier: GPL-3.0-or-later
// The intro picture, decoded from the JPEG compiled into the program. A
// picture that cannot be decoded gives a null image: the intro panel then
// shows without it.
#pragma once

#include <QImage>

namespace brovantik {

QImage DecodeIntroImage();
// The same picture at twice the size.
QImage DecodeLargeIntroImage();

}  // namespace brovantik
