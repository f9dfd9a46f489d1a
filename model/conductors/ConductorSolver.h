// SPDX-License-Identifier: GPL-3.0-or-later
// The charge on the conductors of a scene, by boundary elements, and the
// field and potential it makes together with the line charges.
//
// A strip's outline is cut into high-order elements (StripElements.h), a
// cylinder's density is a trigonometric polynomial (CylinderExpansion.h),
// both given by unknown values at their points. Each conductor has an
// unknown potential. The equations: at every collocation point (an
// element's Gauss points, a cylinder's equally spaced points) the potential of all outlines and line charges is its
// conductor's, and each conductor carries its set charge (a neutral one
// carries 0). The system is solved densely by LU with partial pivoting;
// its rows are filled on a few threads, each row by the same arithmetic
// whatever the count, so the result is the same every time.
//
// Inside a conductor the field is 0 and the potential its conductor's.
#pragma once

#include <cstdint>
#include <vector>

#include "ConductorBodies.h"
#include "CylinderExpansion.h"
#include "LinePanel.h"
#include "StripElements.h"

namespace brovantik {

struct TConductorSolution {
    TConductorProblem Problem;
    // Every outline cut into short straight panels, counter-clockwise, body
    // after body: a cylinder's are its polygon's, a strip's are at most a
    // pixel long, each carrying the charge of its part of the solved density.
    std::vector<TLinePanel> Panels;
    std::vector<double> Density;        // per panel, charge per pixel of outline
    std::vector<double> BodyPotential;  // per body
    // The density at each panel's start and end, interpolated linearly
    // between neighbouring midpoints along a side or around a cylinder (a
    // strip's corner keeps its panel's own value), then shifted so that
    // the panel's charge stays the solved one: a smooth picture of the
    // density for drawing. The field is summed from the elements and
    // expansions below, never from the shown panels.
    std::vector<double> StartDensity, EndDensity;
    // What the field is summed from: the strips' elements and the
    // cylinders' expansions.
    std::vector<TStripElement> Elements;
    std::vector<TSolvedElement> ElementDensity;
    std::vector<TCylinderNodes> Cylinders;
    std::vector<TSolvedCylinder> CylinderDensity;
    // The factorisation of the last solve served again: the outlines were
    // the same, only line charges or charges had changed.
    bool ReusedFactorisation = false;
};

TConductorSolution SolveConductors(const TConductorProblem& problem, double fineness = 1.0);

// Drops the factorisation kept for the next solve, so that it starts anew
// (for measuring the whole solve).
void ForgetConductorFactorisation();

// The body whose outline holds p, or -1.
int32_t BodyAt(const TConductorSolution& solution, TVec2 p);

// E at p: sum of 2 sigma int (P - Y) / |P - Y|^2 ds and 2 lambda (P - Q) / |P - Q|^2.
TVec2 ConductorField(const TConductorSolution& solution, TVec2 p);

// phi at p: -2 sigma int ln|P - Y| ds - 2 lambda ln|P - Q| summed.
double ConductorPotential(const TConductorSolution& solution, TVec2 p);

// The charge a panel carries (density times length).
inline double PanelCharge(const TConductorSolution& s, std::size_t i) { return s.Density[i] * s.Panels[i].Length; }

}  // namespace brovantik
