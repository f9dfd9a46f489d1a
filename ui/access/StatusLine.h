// SPDX-License-Identifier: GPL-3.0-or-later
// The window's status line: one line of words at the bottom of the window,
// in the interface's language, that says what just happened: a picture
// saved and where, a run starting and the lines it drew, why Start is off,
// a typed value that was out of range and what was taken instead. The
// announcer reads each message out, so the focus never moves.
//
// It never covers a control: it stands below the layout at the window's
// bottom edge where the window has room there, else in the free column
// to the right of the layout (as in a window fitted to a wide screen),
// else it is not shown and its messages are only read out. Empty, it is
// hidden, so a window that reported nothing looks as it always has.
#pragma once

#include <QLabel>

#include "StatusReporting.h"

namespace brovantik {

class TMainWindow;
class TAnnouncer;

class TStatusLine final : public QLabel, public IStatusLine {
public:
    TStatusLine(TMainWindow& form, TAnnouncer& announcer);
    void ShowStatus(const TStatusWords& words) override;
    // What it says now; empty when it says nothing.
    QString Message() const { return text(); }

    // The narrowest free column beside the layout it stands in, in window
    // pixels.
    static constexpr int NarrowestColumn = 160;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows words without reading them out (the announcer has spoken them).
    void Say(const TStatusWords& words);
    void StartChecked();
    void Refresh();
    void Place();

    TMainWindow& form_;
    TAnnouncer& announcer_;
    TStatusWords words_;
    // Why Start was off after the last handler; empty while it was on.
    QString reasonSeen_;
    bool showsReason_ = false;
};

}  // namespace brovantik
