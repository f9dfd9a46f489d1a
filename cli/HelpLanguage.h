// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the command-line texts (--help, usage, the renderer's
// messages): German where the locale asks for it, English otherwise, as
// command-line programs do. The window follows the desktop's preferred
// language instead (InterfaceLanguage.h): English for English, German for
// every other.
#pragma once

namespace brovantik {

enum THelpLanguage { hlGerman, hlEnglish };

// From LC_ALL, LC_MESSAGES and LANG, the first one set, as the C library
// chooses the language of its messages.
THelpLanguage HelpLanguageFromEnvironment();

}  // namespace brovantik
