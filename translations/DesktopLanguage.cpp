// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopLanguage.h"

#include <QLocale>

#include "LocaleLanguage.h"

namespace brovantik {

// Only the front entry is given to NamesEnglish; any later preferences are ignored. An empty list
// gives German without asking it.
TInterfaceLanguage LanguageOfUiLanguages(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty()) return ilGerman;
    return NamesEnglish(uiLanguages.front().toStdString()) ? ilEnglish : ilGerman;
}

TInterfaceLanguage DesktopLanguage()
{
    return LanguageOfUiLanguages(QLocale::system().uiLanguages());
}

}  // namespace brovantik
