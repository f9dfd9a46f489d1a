// SPDX-License-Identifier: GPL-3.0-or-later
// The process's peak resident memory, for the benchmarks' last line.
#pragma once

#include <sys/resource.h>

inline double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}
