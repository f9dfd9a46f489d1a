// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the command-line texts (--help, usage): German where the
// locale asks for it, English otherwise. The window itself is always German.
#pragma once

namespace brovantik {

enum THelpLanguage { hlGerman, hlEnglish };

// From LC_ALL, LC_MESSAGES and LANG, the first one set, as the C library
// chooses the language of its messages.
THelpLanguage HelpLanguageFromEnvironment();

}  // namespace brovantik
