// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopLanguage.h"

#include <QLocale>

namespace brovantik {

TInterfaceLanguage LanguageOfUiLanguages(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty()) return ilGerman;
    const QString first = uiLanguages.front();
    // "en", "en-GB", "en_US", but neither "enx" nor C.
    const bool english = first.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
                         first.startsWith(QLatin1String("en-"), Qt::CaseInsensitive) ||
                         first.startsWith(QLatin1String("en_"), Qt::CaseInsensitive);
    return english ? ilEnglish : ilGerman;
}

TInterfaceLanguage DesktopLanguage()
{
    return LanguageOfUiLanguages(QLocale::system().uiLanguages());
}

}  // namespace brovantik
