// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewRun.h"

#include <cmath>

#include "Field.h"
#include "Geometry.h"
#include "LineSources.h"
#include "LineStarts.h"
#include "Seeding.h"
#include "Tracer.h"

namespace brovantik {

namespace {
void AddStartOptionLines(TScene& s, TPreviewRun& run);
}  // namespace

TPreviewRun PreparePreviewRun(const TScene& scene)
{
    TPreviewRun run;
    run.Mode = ModeForKinds(scene);
    const TModeConstants k = ModeConstants(run.Mode);
    run.StepConstant = static_cast<double>(k.StepConstant);
    run.Budget = static_cast<double>(k.Budget);
    run.GrayScale = scene.GrayScale;
    run.Background = scene.Background;
    TScene& s = run.Scene;
    s = scene;
    SetUpRun(s, run.Mode);
    const TLineSources sources = PlanLineSources(s);
    if (sources.Count > 0 && sources.Items[0].Kind == lsStartOption) AddStartOptionLines(s, run);
    // The groups after it, through the same start rule the exact run uses.
    for (int32_t i = 0; i < sources.Count; ++i) {
        if (sources.Items[i].Kind == lsStartOption) continue;
        for (int32_t k = 0; k < sources.Items[i].Lines; ++k) {
            PlaceSourceStart(s, sources.Items[i], k);
            run.Starts.push_back({static_cast<double>(s.Probe.X), static_cast<double>(s.Probe.Y)});
        }
    }
    s.LineIndex = 0;
    return run;
}

namespace {

void AddStartOptionLines(TScene& s, TPreviewRun& run)
{
    // The start points of the exact run's lines, through the same seeding
    // calls in the same order; the one after the last line is not needed.
    const bool plateStart = s.StartLeftPlate || s.StartRightPlate;
    const bool sphereStart = s.StartLeftSphere || s.StartRightSphere;
    const int32_t lines = s.LineCount > 1 ? s.LineCount : 1;
    double theta = 0.0;
    FixPlateTop(s, run.Mode, plateStart);
    for (int32_t line = 1; line <= lines; ++line) {
        s.LineIndex = line;
        PlaceStartOptionLine(s, run.Mode, plateStart, theta);
        run.Starts.push_back({static_cast<double>(s.Probe.X), static_cast<double>(s.Probe.Y)});
        if (line == lines) break;
        AdvanceStartOptionLine(s, run.Mode, plateStart, sphereStart, theta);
    }
}

}  // namespace

uint8_t GreyLevel(double halfField, bool grayScale, TBackground background)
{
    int grey = 0;
    if (grayScale) {
        // round(255 - 160 m), ties to even, and nothing below 0.
        const double level = 255.0 - halfField * 160.0;
        if (level > 0.5) grey = static_cast<int>(std::nearbyint(level));
    }
    if (background == bgDark) grey = 255 - grey;
    return static_cast<uint8_t>(grey);
}

}  // namespace brovantik
