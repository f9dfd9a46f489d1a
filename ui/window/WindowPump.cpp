// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPump.h"

#include <algorithm>

#include <QCoreApplication>

#include "PaceClock.h"

namespace brovantik {

namespace {
constexpr auto PumpInterval = std::chrono::milliseconds(1);
constexpr auto RepaintInterval = std::chrono::milliseconds(16);
}  // namespace

TWindowPump::TWindowPump(std::function<void()> showChanges, std::function<bool()> pacer)
    : showChanges_(std::move(showChanges)), pacer_(std::move(pacer)), nextPump_(PaceClock().Now()), nextRepaint_(nextPump_),
      lastPumpEnd_(nextPump_)
{
}

bool TWindowPump::PumpEvents()
{
    // The pacer runs on every step, before the step count is checked, and its result is returned
    // whenever no pump happens.
    const bool paced = pacer_ && pacer_();
    // The clock is read only when the low four bits of the count are zero, which is every 16th
    // step.
    if ((++steps_ & 15u) != 0) return paced;
    const Clock::time_point now = PaceClock().Now();
    if (now < nextPump_) return paced;
    // A due repaint is only checked when a pump is also due.
    if (now >= nextRepaint_) {
        showChanges_();
        ++repaints_;
        nextRepaint_ = now + RepaintInterval;
    }
    longestWait_ = std::max(longestWait_, now - lastPumpEnd_);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ++pumps_;
    lastPumpEnd_ = PaceClock().Now();
    // The next pump is counted from when processEvents returns, so time spent handling events does
    // not shorten the gap.
    nextPump_ = lastPumpEnd_ + PumpInterval;
    return true;
}

}  // namespace brovantik
