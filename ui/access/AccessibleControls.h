// What a screen reader sees of the window. Panels are named groupings (a
// plain frame would read as a separate, inactive window, and a screen
// reader drops every focus event inside it); the position sliders are
// sliders whose value is the coordinate the user reads off the scene; the
// density up-down is one control whose value is the density; and while the
// intro panel is up, everything it covers reports that it is not showing.
#pragma once

class QScrollBar;

namespace brovantik {

class TForm1;

// A slider's accessible value: Factor * position + Offset.
struct TSliderScale {
    int Factor = 1;
    int Offset = 0;
};

// The left slider below the sheet stands for x = position - 200, the right
// one for x = position, the sliders at the sides for y = -position (up is
// positive); the charge sliders show their units as they are.
TSliderScale SliderScale(const TForm1& form, const QScrollBar* bar);

// Installs the window's accessible interfaces; needs the QApplication and
// may be called more than once.
void InstallAccessibleControls();

}  // namespace brovantik
