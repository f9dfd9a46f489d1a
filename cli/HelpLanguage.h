// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the command-line texts (--help, usage, the renderer's
// messages), by the window's rule (LocaleLanguage.h): English for an English locale, German
// for every other and for C/POSIX, so a script, a manual page and the
// window a teacher sees speak one language.
#pragma once

namespace brovantik {

enum THelpLanguage { hlGerman, hlEnglish };

// From LC_ALL, LC_MESSAGES and LANG, the first one set, as the C library
// chooses the locale of its messages.
THelpLanguage HelpLanguageFromEnvironment();

}  // namespace brovantik
