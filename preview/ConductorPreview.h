// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview in the conductor model: a solve of its own at every
// position of a drag, and the lines of that solve.
//
// The exact solve takes a tenth of a second and more, too long for a
// picture a thirtieth of a second after the pointer moved. So the preview
// solves the same equations (the potential of every panel at every panel's
// midpoint is its conductor's, each conductor carries its set charge) on
// coarser outlines: a strip's sides graded from a quarter pixel at its
// corners by a factor of 2 up to 16 pixels, a cylinder a regular polygon of
// PreviewCylinderPanels sides on its circle, about 200 panels for two
// plates instead of 700. Each conductor then carries exactly its charge and
// the preview's lines start as the exact run's do (ConductorLines.h), at
// equal steps of the positive charge, with a neutral body passing on as
// many as ended on it. A line follows the field's direction by midpoint
// steps of half a pixel, in double, and ends before the first pixel that
// stops the exact run's line: the frame, a line charge's disc, a
// conductor's picture. The exact run is not touched by any of this.
#pragma once

#include "Preview.h"
#include "Scene.h"
#include "conductors/ConductorSolver.h"

namespace brovantik {

constexpr int PreviewCylinderPanels = 64;

// The preview's solve of a scene's bodies: panels of uniform density and
// the conductors' potentials, on the coarser outlines. Only Problem,
// Panels, Density (and StartDensity, EndDensity, equal to it) and
// BodyPotential are filled: its field and potential are the panels', by
// the two functions below, not ConductorField's, which sums the exact
// solve's elements and expansions.
TConductorSolution PreviewConductorSolve(const TConductorProblem& problem);

// E and phi of a preview solve at p: its panels' closed forms near them,
// two Gauss points farther than six lengths, and the line charges; inside
// a conductor 0 and its potential.
TVec2 PreviewConductorField(const TConductorSolution& solution, TVec2 p);
double PreviewConductorPotential(const TConductorSolution& solution, TVec2 p);

// The preview picture of a conductor scene (positions, units and density
// as a run fixes them). threads > 1 traces lines on that many threads.
TPreviewPicture TraceConductorPreview(const TScene& scene, int threads = 1);

}  // namespace brovantik
