// SPDX-License-Identifier: GPL-3.0-or-later
// What a preview run fixes before its first line, as the exact run does:
// the mode with its step constant and budget, the charges, the start
// points of all lines (from the model's own seeding), shading and
// background.
#pragma once

#include <vector>

#include "Scene.h"

namespace brovantik {

struct TPreviewStart {
    double X = 0.0;  // model coordinates
    double Y = 0.0;
};

struct TPreviewRun {
    TTraceMode Mode = tmPlates;
    // The exact tracer's step constant c and PathSum budget: a step of
    // length 0.5 c^2 adds c / sqrt(|F/2|), so along a path the budget is
    // the integral of 2 / (c sqrt(|F/2|)) ds.
    double StepConstant = 0.0;
    double Budget = 0.0;
    bool GrayScale = true;
    TBackground Background = bgLight;
    // The scene as the run sees it: charges set, positions and start flags read.
    TScene Scene;
    // One per line; empty when Start would trace nothing.
    std::vector<TPreviewStart> Starts;
};

// For a scene as PrepareRun leaves it.
TPreviewRun PreparePreviewRun(const TScene& scene);

// The grey level the exact tracer paints where half the field has the
// strength halfField.
uint8_t GreyLevel(double halfField, bool grayScale, TBackground background);

}  // namespace brovantik
