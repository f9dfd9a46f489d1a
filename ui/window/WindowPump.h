// SPDX-License-Identifier: GPL-3.0-or-later
// The event pump of a run in the window.
//
// A run calls PumpEvents once per step, up to ten million times a run, and
// handling events costs far more than a two-sphere step. So the pump looks
// at the pace clock only every 16 steps, handles pending events once a
// millisecond has passed, and shows what the run painted about 60 times a
// second. Input thus waits at most a millisecond or so, and the run goes
// almost as fast as without a window.
#pragma once

#include <chrono>
#include <functional>

#include "TracerPorts.h"

namespace brovantik {

class TWindowPump final : public IEventPump {
public:
    using Clock = std::chrono::steady_clock;
    // showChanges schedules the repaint of the sheet's dirty area. pacer,
    // when set, runs first in every step and returns true if it handled
    // events (slow motion).
    explicit TWindowPump(std::function<void()> showChanges, std::function<bool()> pacer = {});
    bool PumpEvents() override;

    uint64_t Pumps() const { return pumps_; }
    uint64_t Repaints() const { return repaints_; }
    // The longest time the window's events had to wait for the next pump.
    Clock::duration LongestWait() const { return longestWait_; }

private:
    std::function<void()> showChanges_;
    std::function<bool()> pacer_;
    uint32_t steps_ = 0;
    Clock::time_point nextPump_;
    Clock::time_point nextRepaint_;
    uint64_t pumps_ = 0;
    uint64_t repaints_ = 0;
    Clock::time_point lastPumpEnd_;
    Clock::duration longestWait_{};
};

// What the pump saw of one run, for benchmarks.
struct TPumpStats {
    double Seconds = 0.0;
    uint64_t Pumps = 0;
    uint64_t Repaints = 0;
    double LongestWaitMs = 0.0;
};

}  // namespace brovantik
