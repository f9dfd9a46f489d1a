// SPDX-License-Identifier: GPL-3.0-or-later
// A clock of the test's own for everything that paces by the wall clock,
// installed while it exists. It is a machine of fixed speed: each reading
// moves it on by a tick, sleeping by the time slept, and Advance by what
// the test says. So slow motion, the pump of a run and the rest timer
// decide the same on every machine, however busy.
#pragma once

#include <algorithm>
#include <chrono>

#include "PaceClock.h"
#include "PacedTimer.h"

namespace brovantik {

class TTestClock final : public TPaceClock {
public:
    // A microsecond a reading: the pump of a run handles events every few
    // thousand steps, as on a fast machine. Slow motion wants a faster one,
    // as its pace holds back runs of the tiniest steps too.
    explicit TTestClock(Duration tick = std::chrono::microseconds(1)) : tick_(tick) { InstallPaceClock(this); }
    ~TTestClock() override { InstallPaceClock(nullptr); }
    TTestClock(const TTestClock&) = delete;
    TTestClock& operator=(const TTestClock&) = delete;

    TimePoint Now() override { return now_ += tick_; }
    void SleepFor(Duration duration) override
    {
        now_ += std::max(duration, Duration::zero());
        slept_ += std::max(duration, Duration::zero());
    }
    // Moves time on and fires the timers whose time has come.
    void Advance(Duration duration)
    {
        now_ += duration;
        TPacedTimer::FireDue();
    }
    Duration Slept() const { return slept_; }

private:
    Duration tick_;
    TimePoint now_{};
    Duration slept_{};
};

}  // namespace brovantik
