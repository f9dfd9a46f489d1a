// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer's messages in words.
#pragma once

#include <QString>

#include "FileMessage.h"

class QTranslator;

namespace brovantik {

// In German, or in the language of translator when one is given; every
// argument put into words the same way.
QString FileMessageText(const TFileMessage& message, const QTranslator* translator);

// The words for the texts a file holds for people, in the language of
// translator (German without one). The translator must outlive them.
TFileWords FileWords(const QTranslator* translator);

}  // namespace brovantik
