// SPDX-License-Identifier: GPL-3.0-or-later
// What a room may ask of the window's status line (ui/access/StatusLine.h),
// which the program hands to the rooms that report: a message shown at the
// bottom of the window and spoken by the screen reader, the focus staying
// where it is. The message is given as its words, not as a text, so that it
// is put into words again when the interface's language changes.
#pragma once

#include <functional>

#include <QString>

namespace brovantik {

// A message in the interface's language, asked for each time it is shown.
using TStatusWords = std::function<QString()>;

class IStatusLine {
public:
    // Replaces what the status line says, and has it read out.
    virtual void ShowStatus(const TStatusWords& words) = 0;

protected:
    ~IStatusLine() = default;
};

}  // namespace brovantik
