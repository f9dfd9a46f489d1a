// SPDX-License-Identifier: GPL-3.0-or-later
// The translations compiled into the programs.
#pragma once

#include <QString>

class QTranslator;

namespace brovantik {

// Loads the English of the interface's texts into translator; false if the
// program was built without it.
bool LoadEnglishTexts(QTranslator& translator);

// The resource path of the compiled English, for tests.
QString EnglishTextsPath();

}  // namespace brovantik
