/*
 * Keeps the window answering while a long computation calls PumpEvents in its loop: Qt's events
 * are processed at most once per PumpInterval after the previous pump ended, and showChanges runs
 * first whenever RepaintInterval has passed since the last repaint.
 */
#include "WindowPump.h"

#include <algorithm>

#include <QCoreApplication>

namespace brovantik {

namespace {
constexpr auto PumpInterval = std::chrono::milliseconds(1);
constexpr auto RepaintInterval = std::chrono::milliseconds(16);
}  // namespace

TWindowPump::TWindowPump(std::function<void()> showChanges)
    : showChanges_(std::move(showChanges)), nextPump_(Clock::now()), nextRepaint_(nextPump_),
      lastPumpEnd_(nextPump_)
{
}

bool TWindowPump::PumpEvents()
{
    // Only every sixteenth call reads the clock: calls 16, 32 and 48 go on, and the rest return at
    // once.
    if ((++steps_ & 15u) != 0) return false;
    const Clock::time_point now = Clock::now();
    if (now < nextPump_) return false;
    if (now >= nextRepaint_) {
        showChanges_();
        ++repaints_;
        nextRepaint_ = now + RepaintInterval;
    }
    longestWait_ = std::max(longestWait_, now - lastPumpEnd_);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ++pumps_;
    lastPumpEnd_ = Clock::now();
    nextPump_ = lastPumpEnd_ + PumpInterval;
    return true;
}

}  // namespace brovantik
