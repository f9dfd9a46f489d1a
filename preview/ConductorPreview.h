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

// The preview's solve of a scene's bodies: panels, densities and the
// conductors' potentials as SolveConductors gives them, on the coarser
// outlines.
TConductorSolution PreviewConductorSolve(const TConductorProblem& problem);

// The preview picture of a conductor scene (positions, units and density
// as a run fixes them). threads > 1 traces lines on that many threads.
TPreviewPicture TraceConductorPreview(const TScene& scene, int threads = 1);

}  // namespace brovantik
