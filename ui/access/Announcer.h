// SPDX-License-Identifier: GPL-3.0-or-later
// Announcements for a screen reader that leave the focus where it is: a run
// starting and ending, a fault, a position, charge or density changed by a
// control that does not have the focus, and the window's notices. The
// announcer is an invisible notification in the window; every announcement
// shows it afresh, and a screen reader speaks its text.
#pragma once

#include <QString>
#include <QWidget>

#include "Announcing.h"
#include "StatusReporting.h"
#include "Tracer.h"

namespace brovantik {

class TMainWindow;
struct TScene;

// The words of a run about to start, and of how it ended, with the
// numbers of that moment; the status line shows what the announcer says.
TStatusWords RunStartWords(const TScene& scene);
TStatusWords RunEndWords(const TScene& scene, TRunResult result);

class TAnnouncer final : public QWidget, public IAnnouncer {
public:
    explicit TAnnouncer(TMainWindow& form);
    void Announce(const QString& text) override;
    // While held, values that change are not announced one by one: an
    // electrode dragged on the sheet is announced once, when let go.
    void HoldFollowUps(bool held) override { held_ = held; }
    bool FollowUpsHeld() const { return held_; }
    QString LastText() const { return text_; }
    // How often something was announced.
    int Count() const { return count_; }

private:
    void RunStarting();
    void RunEnded(TRunResult result);
    void Follow(QWidget* control, const QString& value);

    TMainWindow& form_;
    QString text_;
    int count_ = 0;
    bool held_ = false;
};

}  // namespace brovantik
