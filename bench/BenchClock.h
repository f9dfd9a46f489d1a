// SPDX-License-Identifier: GPL-3.0-or-later
// Wall-clock timing and the build type for the benchmarks' reports.
#pragma once

#include <chrono>

#ifndef BENCH_BUILD_TYPE
#define BENCH_BUILD_TYPE "unknown"
#endif

namespace brovantik::bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace brovantik::bench
