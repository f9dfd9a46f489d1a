// SPDX-License-Identifier: GPL-3.0-or-later
// Live-Feldlinien switched on in a test's window, and the window left at
// rest with the exact picture, before the test makes its change.
#pragma once

#include <QTest>

#include "LiveFieldLines.h"
#include "MainWindow.h"
#include "Rooms.h"

namespace brovantik {

// Live rests 20 ms after a change; runs counts every run that ends from
// here on. False if the exact run Live starts at once did not end.
[[nodiscard]] inline bool LiveOnAtRest(TMainWindow& form, int& runs)
{
    TLiveFieldLines& live = *RoomsOf(form).Live;
    live.SetRestMilliseconds(20);
    form.Hooks.RunEnded.push_back([&runs](TRunResult) { ++runs; });
    live.SetOn(true);
    return QTest::qWaitFor([&] { return runs > 0 && !form.Running(); }, 120000);
}

}  // namespace brovantik
