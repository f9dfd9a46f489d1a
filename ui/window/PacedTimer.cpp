// SPDX-License-Identifier: GPL-3.0-or-later
#include "PacedTimer.h"

#include <algorithm>
#include <vector>

namespace brovantik {

namespace {

// Every timer that exists, for FireDue; all live on the window's thread.
std::vector<TPacedTimer*>& Timers()
{
    static std::vector<TPacedTimer*> timers;
    return timers;
}

}  // namespace

TPacedTimer::TPacedTimer(std::function<void()> timeout, QObject* parent)
    : QObject(parent), timeout_(std::move(timeout))
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, [this] { Check(); });
    Timers().push_back(this);
}

TPacedTimer::~TPacedTimer()
{
    auto& timers = Timers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void TPacedTimer::Start()
{
    active_ = true;
    due_ = PaceClock().Now() + interval_;
    Wake();
}

void TPacedTimer::Stop()
{
    active_ = false;
    wake_.stop();
}

// Wakes when the steady clock would reach the due time; on another clock
// it looks again then.
void TPacedTimer::Wake()
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due_ - PaceClock().Now());
    wake_.start(std::max(left, std::chrono::milliseconds(0)));
}

void TPacedTimer::Check()
{
    if (!active_) return;
    if (PaceClock().Now() < due_) {
        Wake();
        return;
    }
    Stop();
    timeout_();
}

void TPacedTimer::FireDue()
{
    // A timeout may start, stop or delete timers.
    const std::vector<TPacedTimer*> timers = Timers();
    for (TPacedTimer* timer : timers)
        if (std::find(Timers().begin(), Timers().end(), timer) != Timers().end()) timer->Check();
}

}  // namespace brovantik
