// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaceClock.h"

#include <thread>

namespace brovantik {

namespace {

// The clock the program keeps: real steady time, and a real sleep of the calling thread.
class TSteadyClock final : public TPaceClock {
public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
    void SleepFor(Duration duration) override { std::this_thread::sleep_for(duration); }
};

TSteadyClock steady;
// Starts on the steady clock, so PaceClock answers before anything is installed; an installed
// clock is held only by pointer, so it must outlive its installation.
TPaceClock* installed = &steady;

}  // namespace

TPaceClock& PaceClock() { return *installed; }

void InstallPaceClock(TPaceClock* clock) { installed = clock ? clock : &steady; }

}  // namespace brovantik
