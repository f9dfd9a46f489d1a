// SPDX-License-Identifier: GPL-3.0-or-later
// The text of brovantik-render --help: every option with its range and its
// default, which is the window's initial scene.
#pragma once

#include <string>

#include "HelpLanguage.h"

namespace brovantik {

std::string RenderHelp(THelpLanguage language);

}  // namespace brovantik
