// SPDX-License-Identifier: GPL-3.0-or-later
// German names and descriptions of the window's controls for screen
// readers; the descriptions of the sheet and the position and charge
// sliders follow the scene.
#pragma once

namespace brovantik {

class TMainWindow;

void NameControls(TMainWindow& form);
void UpdateAccessibleTexts(TMainWindow& form);

}  // namespace brovantik
