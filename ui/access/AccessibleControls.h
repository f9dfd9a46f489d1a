// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of the window. Panels are named groupings (a
// plain frame would read as a separate, inactive window, and a screen
// reader drops every focus event inside it); the position sliders are
// sliders whose value is the coordinate the user reads off the scene; the
// density up-down is one control whose value is the density; and while the
// intro panel is up, everything it covers reports that it is not showing.
#pragma once

class QScrollBar;

namespace brovantik {

class TMainWindow;

// A slider's accessible value: for the sliders around the sheet the
// coordinate it stands for (up is positive), for the charge sliders the
// units as they are; and the position that shows a given value.
int SliderValue(const TMainWindow& form, const QScrollBar* bar, int position);
int SliderPosition(const TMainWindow& form, const QScrollBar* bar, int value);

// Installs the window's accessible interfaces; needs the QApplication and
// may be called more than once.
void InstallAccessibleControls();

}  // namespace brovantik
