// SPDX-License-Identifier: GPL-3.0-or-later
#include "VersionText.h"

#include "Version.h"

namespace brovantik {

std::string VersionText(const std::string& program, THelpLanguage language)
{
    // BROVANTIK_VERSION is joined to the adjacent string literals at compile time, so the program
    // name, a space and the release open the text; both languages share this first part and differ
    // only in the licence lines that follow.
    const std::string first = program + " " BROVANTIK_VERSION "\nCopyright (C) 2026 brovantik-Team\n";
    if (language == hlGerman)
        return first +
               "Lizenz GPLv3+: GNU GPL Version 3 oder später\n"
               "<https://gnu.org/licenses/gpl.html>.\n"
               "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
               "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n";
    return first +
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace brovantik
