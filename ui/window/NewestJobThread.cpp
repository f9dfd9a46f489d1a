// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewestJobThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace brovantik {

void LowerThisThreadsPriority(int niceLevel)
{
    // On Linux a thread id names one thread of the process.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), niceLevel);
}

}  // namespace brovantik
