// SPDX-License-Identifier: GPL-3.0-or-later
// The potential of a solved conductor scene at every pixel centre of the
// sheet, for its equipotential lines.
//
// Summed panel by panel, a sheet would cost a few hundred closed-form
// integrals at each of its 462 400 pixels, seconds of work. So the panels
// of each outline are grouped into a binary tree of runs along it, each run
// with the multipole expansion of its logarithmic potential about its
// centre (a line charge is a run of one term), and the sheet is cut into
// tiles of 8 x 8 pixels. A run whose circle, widened by the tile's, is
// within ConductorGridSeparation of the distance between their centres is
// turned into a local expansion about the tile's centre; the runs nearer a
// tile are summed panel by panel in closed form, as ConductorPotential
// does. Both expansions are cut after ConductorGridOrder terms, which
// leaves less than 1e-9 of the largest potential difference of the
// scenes the tests measure. Inside a conductor the value is its
// potential.
#pragma once

#include "conductors/ConductorSolver.h"

namespace brovantik {

constexpr int ConductorGridOrder = 24;
constexpr double ConductorGridSeparation = 0.5;

// phi at the centre of every pixel, row by row from the top, into values
// (680 * 680 of them). A line charge's own pixel gets a finite value (as
// if half a pixel away). threads share the rows of tiles; every pixel's
// value is the same for any thread count.
void ConductorPotentialValues(const TConductorSolution& solution, double* values, int threads = 2);

}  // namespace brovantik
