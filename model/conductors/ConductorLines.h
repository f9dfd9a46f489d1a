// SPDX-License-Identifier: GPL-3.0-or-later
// Field lines in the conductor model.
//
// Lines are spaced by equal flux. A charged conductor's lines start where its
// surface charge is positive, at equal steps of that positive charge
// integrated along its outline (counter-clockwise, a strip from its bottom
// left corner, a cylinder from its lowest point), each 0.75 pixels outside
// the outline on its normal; a positive line charge's lines start evenly in
// angle around its disc, as a point charge's do. Every line carries the
// same flux, ChargePerUnit / (0.4 density) (a body of 100 units at
// density 1 sends 40 lines), so because the field is two-dimensional the
// density of lines on the sheet is the field strength. A neutral conductor
// passes every line on: once the charged bodies' and the line charges'
// lines are traced, it sends as many as ended on it, spaced by equal steps
// of its own positive charge, so a line that ends on its near face goes on
// from its far face.
//
// A line steps as the point-charge model's plate lines do, 0.08 pixels a
// step along the field, and paints every newly reached pixel in the grey
// level round(255 - 160 |E/2|). It ends on the first pixel that is a stop
// pixel of the sheet (the frame, a line charge's disc, a charged
// electrode's picture) or belongs to a conductor's picture, or where a step
// took it into a conductor: a line reaches a conductor only where its
// surface charge is negative, so it ends there, and it never enters one.
//
// Its path is bounded: every step moves it 0.08 pixels, so a line ends
// after MaxStepsPerLine steps, 32 000 pixels of path, wherever it is; and
// a line that has not left its pixel for MaxStepsInOnePixel steps (80
// pixels of path, where a line that goes anywhere crosses a pixel in at
// most 18) swings about a point where the field vanishes and ends there.
#pragma once

#include <cstdint>
#include <vector>

#include "ConductorSolver.h"
#include "ParallelRun.h"
#include "Scene.h"
#include "Tracer.h"
#include "TracerPorts.h"

namespace brovantik {

constexpr double LineStartOffset = 0.75;
constexpr uint64_t MaxStepsPerLine = 400000;
constexpr uint64_t MaxStepsInOnePixel = 1000;

struct TConductorLineStart {
    TVec2 At;
    int32_t Body = -1;        // the conductor it starts from, or -1
    int32_t LineCharge = -1;  // the line charge it starts from, or -1
};

// Where the lines of the charged conductors (left before right) and then
// of the positive line charges in the scene's order start.
std::vector<TConductorLineStart> ConductorLineStarts(const TConductorSolution& solution, double density);

// The positive charge on a conductor's outline, and the lines it sends.
double PositiveCharge(const TConductorSolution& solution, int32_t body);
int32_t LinesForCharge(double charge, double density);

// Where a conductor's lines start, appended to points: line k of lines
// carries the flux from k to k + 1 of lines equal parts of its positive
// charge and starts where the middle of its part lies, LineStartOffset
// outside the outline. The exact run and the Live preview space alike.
void AddBodyLineStartPoints(const TConductorSolution& solution, int32_t body, int32_t lines,
                            std::vector<TVec2>& points);

struct TConductorLineEnd {
    TVec2 Start;
    int32_t StartBody = -1;
    int32_t EndBody = -1;  // the conductor whose picture stopped it, or -1
    int32_t EndColumn = 0, EndRow = 0;
    bool Stopped = false;  // by a stop pixel (else by its step limit)
    uint64_t Steps = 0;
};

// Solves the scene and traces every line of it. The lines are traced ahead
// on threads (all cores by default) from a copy of the sheet's stop pixels
// taken at the start, and drawn on the calling thread in their order,
// which pumps events once a step as a one-thread run does. A pixel the
// sheet reads otherwise than the copy did ends the line there, or it goes
// on from there on the calling thread: the picture is the same, byte for
// byte, with any number of threads.
TRunOutcome TraceConductors(TScene& scene, ITraceSurface& surface, IEventPump& pump, int threads = AllCores());

// Traces the lines of a solved problem; ends, when given, receives how
// each line ended.
TRunOutcome TraceConductorLines(const TConductorSolution& solution, TScene& scene, ITraceSurface& surface,
                                IEventPump& pump, std::vector<TConductorLineEnd>* ends = nullptr,
                                int threads = AllCores());

}  // namespace brovantik
