// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --version of both programs: name, release, copyright, licence.
#pragma once

#include <string>

#include "HelpLanguage.h"

namespace brovantik {

// For program ("brovantik", "brovantik-render").
std::string VersionText(const std::string& program, THelpLanguage language);

}  // namespace brovantik
