// SPDX-License-Identifier: GPL-3.0-or-later
// The interface is German whatever the desktop's language: Qt's own texts
// (shortcut names in menus such as "Strg+S", the print and file dialogs'
// buttons) come from Qt's German translation.
#pragma once

namespace brovantik {

// Call once after the application object exists. Returns false when the
// translation is not installed; Qt's texts then stay English.
bool InstallGermanQtTexts();

}  // namespace brovantik
