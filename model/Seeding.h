// SPDX-License-Identifier: GPL-3.0-or-later
// Where and how many field lines a run starts.
//
// The line count is proportional to the start electrode's charge units:
// LineCount = round(0.4 * Density * units), ties to even, so 100 units at
// density 1 give 40 lines. Plate lines start evenly spaced from one unit
// above the top charge to one unit below the bottom charge, 4 units in front
// of the plate's centre line on its inner face and 5 behind it on its outer
// face. Sphere lines start evenly spaced in angle on a circle of radius 13
// around the centre, the first straight below it, going on counter-clockwise
// as seen on the sheet.
#pragma once

#include "Scene.h"

namespace brovantik {

// Density factor for each position of the density up-down (1 … 6).
constexpr double DensityTable[6] = {0.25, 0.5, 1.0, 2.0, 3.0, 4.0};

// Density := the table entry of DensityUpDown's position; any other position
// leaves it unchanged.
void UpdateDensity(TScene& scene);

// LineCount from the start electrode's units; unchanged without a start flag.
void ComputeLineCount(TScene& scene);

// round((0.4 * Density) * units): the lines of a body of these units.
int32_t LinesForUnits(const TScene& scene, int32_t units);

// Probe.X := the plate start column of the StartOption and electrode
// position of this moment; Probe.Y stays where AdvancePlateStart left it.
void PlacePlateStart(TScene& scene);

// Probe := (13 sin theta + xc, yc - 13 cos theta).
void PlaceSphereStart(TScene& scene, double theta, int32_t xc, int32_t yc);

// After line LineIndex: Probe.Y := PlateTopY - round(LineIndex * 400 / (LineCount - 1)).
void AdvancePlateStart(TScene& scene);

// After line LineIndex: the angle of the next sphere start, 2 pi LineIndex / LineCount.
double NextSphereAngle(const TScene& scene);

// The angle of line k (from 0) of count lines around a body: 2 pi k / count.
double CircleStartAngle(int32_t k, int32_t count);

// Probe := (radius sin theta + xc, yc - radius cos theta).
void PlaceCircleStart(TScene& scene, double theta, int32_t xc, int32_t yc, Real radius);

}  // namespace brovantik
