// SPDX-License-Identifier: GPL-3.0-or-later
// The conductor model's solve, shared by everything that shows a scene
// beside its traced lines: the equipotential lines, the field probe and the
// induced-charge marks of "Beschriftung".
//
// A solve takes a tenth of a second or more, and the views ask for the
// same scene again and again (every move of the probe, every repaint of the
// labels), so the last few solutions are kept. The views run on more than
// one thread (the equipotential lines on their own); a solution is never
// changed once made, so it is handed out as a shared constant.
#pragma once

#include <memory>

#include "conductors/ConductorSolver.h"

namespace brovantik {

// Equal problems have equal solutions: the same bodies, charges and line
// charges, bit for bit.
bool SameConductorProblem(const TConductorProblem& a, const TConductorProblem& b);

// The solution of problem, solved now or kept from an earlier call;
// thread-safe.
std::shared_ptr<const TConductorSolution> SolvedConductors(const TConductorProblem& problem);

}  // namespace brovantik
