// SPDX-License-Identifier: GPL-3.0-or-later
// Which start options the window offers, and the steps of the Start button
// that come before the run itself.
#pragma once

#include <optional>

#include "Scene.h"

namespace brovantik {

// Lines start only from a positive electrode: its inner side always, its
// outer side only for a plate.
bool StartOptionOffered(const TScene& scene, TStartOption option);

// The inner side of a positive electrode, the right one if both are.
std::optional<TStartOption> DefaultStartOption(const TScene& scene);

// Something positive can emit lines in a run started now: the electrode the
// start option names, a positive point charge with at least one line, or,
// with lines from every positive body, any positive electrode.
bool CanEmit(const TScene& scene);

// A run may start when nothing overlaps and something can emit (for two
// electrodes alone: when some electrode is positive).
bool StartAllowed(const TScene& scene);

// Density from the up-down, both stop flags cleared, start flags, units from
// the charge sliders, line count: everything the Start button does before it
// calls the run operation.
void PrepareRun(TScene& scene);

}  // namespace brovantik
