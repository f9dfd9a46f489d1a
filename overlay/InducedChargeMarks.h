// SPDX-License-Identifier: GPL-3.0-or-later
// Influenz as the textbook draws it: + and − marks along each conductor's
// outline where its surface charge has that sign, closer together where
// the charge is denser.
//
// Walking each outline from its start (a strip's bottom left corner, a
// cylinder's lowest point, counter-clockwise), mark k stands where the
// charge of either sign met so far, sigma's magnitude integrated along the
// outline, reaches (k + 1/2) times the charge of a mark, and takes the sign
// of the charge there. A mark stands for MarkUnits charge units; a body
// whose charge would crowd its marks closer than MinMarkSpacing pixels on
// average gets fewer, each standing for more. The marks stand
// MarkOffset pixels outside the outline on its normal, beside the body.
#pragma once

#include <cstdint>
#include <vector>

#include "Scene.h"
#include "conductors/ConductorSolver.h"

namespace brovantik {

// The marks' own measures; only the header's frame is like the tracer's.
constexpr double MarkUnits = 5.0;
constexpr double MinMarkSpacing = 10.0;
constexpr double MarkOffset = 6.0;

struct TChargeMark {
    TVec2 At;       // the mark's centre, model coordinates
    TVec2 Outline;  // the point of the outline it belongs to
    TPolarity Polarity = cpPositive;
    int32_t Body = 0;
};

// The marks of every conductor, body after body.
std::vector<TChargeMark> InducedChargeMarks(const TConductorSolution& solution);

// How many marks a body carries: round(|charge| / mark's charge), at most
// one per MinMarkSpacing of its outline.
int32_t MarkCount(double absoluteCharge, double outlineLength);

}  // namespace brovantik
