// SPDX-License-Identifier: GPL-3.0-or-later
// A single-shot timer measured on the pace clock. On the steady clock it
// wakes exactly as a QTimer would. A clock that a test moves on by hand
// calls FireDue, so the timer fires when the test's time reaches it, not
// when the machine gets round to it.
#pragma once

#include <chrono>
#include <functional>

#include <QObject>
#include <QTimer>

#include "PaceClock.h"

namespace brovantik {

class TPacedTimer final : public QObject {
public:
    explicit TPacedTimer(std::function<void()> timeout, QObject* parent = nullptr);
    ~TPacedTimer() override;

    void SetInterval(std::chrono::milliseconds interval) { interval_ = interval; }
    std::chrono::milliseconds Interval() const { return interval_; }
    // Starts afresh, also when already running.
    void Start();
    void Stop();
    bool Active() const { return active_; }

    // Fires every running timer whose time has come on the pace clock.
    static void FireDue();

private:
    void Check();
    void Wake();

    std::function<void()> timeout_;
    std::chrono::milliseconds interval_{0};
    TPaceClock::TimePoint due_;
    bool active_ = false;
    QTimer wake_;
};

}  // namespace brovantik
