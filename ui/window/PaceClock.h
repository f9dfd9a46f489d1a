// SPDX-License-Identifier: GPL-3.0-or-later
// The one clock that everything pacing by the wall clock reads: slow
// motion, the event pump of a run and the live preview's rest. The program
// keeps the steady clock. A test installs a clock of its own, so what a
// pacer decides is the same on a fast machine and on a busy one.
#pragma once

#include <chrono>

namespace brovantik {

class TPaceClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    virtual ~TPaceClock() = default;
    virtual TimePoint Now() = 0;
    // Holds the calling thread up for about duration.
    virtual void SleepFor(Duration duration) = 0;
};

// The installed clock: the steady clock unless a test installed its own.
// Read from the window's thread only.
TPaceClock& PaceClock();
// nullptr brings the steady clock back.
void InstallPaceClock(TPaceClock* clock);

}  // namespace brovantik
