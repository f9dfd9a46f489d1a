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
        // "en", "en_GB.UTF-8", "en_US@euro", …, but neither "enx" nor C.
        const bool english = locale.substr(0, 2) == "en" && (locale.size() == 2 || locale[2] == '_' ||
                                                             locale[2] == '.' || locale[2] == '@');
        return english ? hlEnglish : hlGerman;
    }
    return hlGerman;
}

}  // namespace brovantik
