// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpLanguage.h"

#include <cstdlib>

#include "LocaleLanguage.h"

namespace brovantik {

THelpLanguage HelpLanguageFromEnvironment()
{
    // The first non-empty variable alone decides: LC_ALL=C gives German whatever LANG says, and
    // with none set the answer is German too.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        return NamesEnglish(value) ? hlEnglish : hlGerman;
    }
    return hlGerman;
}

}  // namespace brovantik
