// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom steps of the window, as browsers and office programs offer
// them, and the zoom at which the whole layout fits a window.
#pragma once

#include <array>

#include <QSize>

namespace brovantik {

inline constexpr std::array<double, 7> ZoomSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The next step above zoom (the largest step at the top), and below (the
// smallest at the bottom). A zoom between steps goes to the neighbouring one.
double NextZoomStep(double zoom);
double PreviousZoomStep(double zoom);

// The largest zoom at which layout (at zoom 1) fits into area whole, not
// bound to the steps.
double FitZoom(QSize layout, QSize area);

// The largest step whose layout (layoutAt gives its size at a zoom) fits
// into area; the smallest step when none does, since nothing can be
// smaller than the layout itself.
double LargestStepThatFits(QSize (*layoutAt)(double), QSize area);
bool StepFits(double step, QSize (*layoutAt)(double), QSize area);

}  // namespace brovantik
