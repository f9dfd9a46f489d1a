// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpLanguage.h"

#include <cstdlib>
#include <string_view>

namespace brovantik {

THelpLanguage HelpLanguageFromEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string_view locale(value);
        // "de", "de_DE.UTF-8", "de_AT@euro", …
        const bool german = locale.substr(0, 2) == "de" && (locale.size() == 2 || locale[2] == '_' ||
                                                            locale[2] == '.' || locale[2] == '@');
        return german ? hlGerman : hlEnglish;
    }
    return hlEnglish;
}

}  // namespace brovantik
