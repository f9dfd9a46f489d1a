// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QTranslator>

namespace brovantik {

QString EnglishTextsPath()
{
    // The English translation is compiled into the resources under this path.
    return QStringLiteral(":/i18n/brovantik_en.qm");
}

bool LoadEnglishTexts(QTranslator& translator)
{
    // load returns false when no resource exists at that path.
    return translator.load(EnglishTextsPath());
}

}  // namespace brovantik
