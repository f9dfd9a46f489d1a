// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomSteps.h"

#include <algorithm>

namespace brovantik {

namespace {
// Zooms this close to a step count as the step.
constexpr double Tolerance = 1e-6;
}  // namespace

double NextZoomStep(double zoom)
{
    // The tolerance keeps a zoom such as 1.2500001 from counting as below 1.25; 1.3 gives 1.5, and
    // 3.0 or more gives 3.0.
    for (double step : ZoomSteps)
        if (step > zoom + Tolerance) return step;
    return ZoomSteps.back();
}

double PreviousZoomStep(double zoom)
{
    // Searches from the top: 1.3 gives 1.25, and 1.0 or less gives 1.0.
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < zoom - Tolerance) return *step;
    return ZoomSteps.front();
}

double FitZoom(QSize layout, QSize area)
{
    // An empty layout or area gives zoom 1 instead of a division by zero or a negative zoom.
    if (layout.isEmpty() || area.isEmpty()) return 1.0;
    const double across = double(area.width()) / layout.width();
    const double down = double(area.height()) / layout.height();
    return std::min(across, down);
}

bool StepFits(double step, QSize (*layoutAt)(double), QSize area)
{
    // The smallest step always fits, so LargestStepThatFits never goes below it.
    if (step <= ZoomSteps.front() + Tolerance) return true;
    const QSize layout = layoutAt(step);
    return layout.width() <= area.width() && layout.height() <= area.height();
}

double LargestStepThatFits(QSize (*layoutAt)(double), QSize area)
{
    double largest = ZoomSteps.front();
    for (double step : ZoomSteps)
        if (StepFits(step, layoutAt, area)) largest = step;
    return largest;
}

}  // namespace brovantik
