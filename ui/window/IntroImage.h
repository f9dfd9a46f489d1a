// SPDX-License-Identifier: GPL-3.0-or-later
// The intro picture, decoded from the JPEG compiled into the program, with
// the words of the interface's language. A picture that cannot be decoded
// gives a null image: the intro panel then shows without it.
#pragma once

#include <QImage>

#include "InterfaceLanguage.h"

namespace brovantik {

QImage DecodeIntroImage(TInterfaceLanguage language = ilGerman);
// The same picture at twice the size.
QImage DecodeLargeIntroImage(TInterfaceLanguage language = ilGerman);

}  // namespace brovantik
