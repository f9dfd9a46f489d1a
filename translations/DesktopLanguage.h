// SPDX-License-Identifier: GPL-3.0-or-later
// The languages of the interface and the rule by which the desktop picks
// one (cli/LocaleLanguage.h, shared with the command lines): English for an English desktop, German for every other, for C and
// POSIX and for none. The window starts in it (InterfaceLanguage.h), and
// the texts a picture file holds for people follow it, from the window and
// from the renderer alike.
#pragma once

#include <QStringList>

namespace brovantik {

enum TInterfaceLanguage { ilGerman, ilEnglish };

// The desktop's preferred languages (QLocale::uiLanguages()) as the rule
// reads them: only the first one counts.
TInterfaceLanguage LanguageOfUiLanguages(const QStringList& uiLanguages);

// The language of this desktop (QLocale::system()).
TInterfaceLanguage DesktopLanguage();

}  // namespace brovantik
