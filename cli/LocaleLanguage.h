// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule by which a locale picks the program's language, for the
// window, the renderer and the command lines alike: English for an English
// locale, German for every other and for C and POSIX. Plain C++, so the
// command lines can answer before Qt starts.
#pragma once

#include <string_view>

namespace brovantik {

// Whether a locale's or a language's name is English: "en" alone or with a
// territory, an encoding or a modifier ("en_GB.UTF-8", "en-GB",
// "en_US@euro"), in either case; never "enx", C or POSIX.
bool NamesEnglish(std::string_view name);

}  // namespace brovantik
