// SPDX-License-Identifier: GPL-3.0-or-later
// What a room may ask of the screen reader's announcer (ui/access/
// Announcer.h), which the program hands to the rooms that speak: a text
// spoken without moving the focus, and the follow-ups of changing values
// held while a hand moves them, so only where it let go is spoken.
#pragma once

#include <QString>

namespace brovantik {

class IAnnouncer {
public:
    virtual void Announce(const QString& text) = 0;
    virtual void HoldFollowUps(bool held) = 0;

protected:
    ~IAnnouncer() = default;
};

}  // namespace brovantik
