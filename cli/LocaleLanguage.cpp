// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocaleLanguage.h"

namespace brovantik {

bool NamesEnglish(std::string_view name)
{
    if (name.size() < 2 || (name[0] != 'e' && name[0] != 'E') || (name[1] != 'n' && name[1] != 'N')) return false;
    if (name.size() == 2) return true;
    // POSIX writes the territory after '_', BCP 47 (Qt's uiLanguages) after '-'.
    const char next = name[2];
    return next == '_' || next == '-' || next == '.' || next == '@';
}

}  // namespace brovantik
