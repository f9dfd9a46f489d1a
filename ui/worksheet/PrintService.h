// SPDX-License-Identifier: GPL-3.0-or-later
// What the print service said to the last job sent from this thread.
//
// Qt hands a finished page to CUPS and does not pass on its answer, so a
// queue that refuses the job would otherwise look like a job printed.
#pragma once

#include <QString>

class QPrinter;

namespace brovantik {

// Empty when the job was taken (printed or queued) or did not go to the
// print service (a PDF file); else a German message with the service's
// own reason.
QString PrintServiceRefusal(const QPrinter& printer);

}  // namespace brovantik
