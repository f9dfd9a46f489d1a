// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's walk: a number of actions at rest on a window, a run
// started now and then, the rules checked after each action, and at the
// end the scene compared with the same scene built directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MainWindow.h"
#include "MonkeyActions.h"

namespace brovantik {

// What one monkey run did.
struct TMonkeyRun {
    int Runs = 0;
    int FaultRuns = 0;
    uint64_t Injected = 0;
    int FaultBoxes = 0;
    TInRunChanges InRun;
    TUndoUse Undo;
    TRequestUse Requests;
    int LiveRuns = 0;
    std::vector<std::string> Log;
};

// actions actions at rest on form, starting a run now and then, the rules
// checked after each; stops at the first broken rule. At the end the scene
// is compared with the same scene built directly.
TMonkeyRun RunMonkey(TMainWindow& form, uint64_t seed, uint64_t actions, TMonkeyShape shape = TMonkeyShape::Balanced);

// The seed names the run, on every failure.
std::string SeedTrace(uint64_t seed);

}  // namespace brovantik
