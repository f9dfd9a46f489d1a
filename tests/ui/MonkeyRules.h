// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the monkey (MonkeyTest.cpp) checks, apart from what it does:
// what holds whenever no handler is running, and the scene a monkey left
// against the same scene built directly.
#pragma once

#include <string>

#include "MainWindow.h"

namespace brovantik {

// Start, the radio buttons, the panels, the sliders, the edit boxes and the
// pictures on the sheet against the scene; asserts, so a broken rule ends
// the monkey's run at the action that broke it.
void ExpectRulesHold(const TMainWindow& form, const std::string& where);

// The window's scene and the picture Start traces against the same scene
// built directly from its record.
void ExpectAsBuiltDirectly(TMainWindow& form);

}  // namespace brovantik
