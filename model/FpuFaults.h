// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point faults of a trace step, read from the x87 status word.
//
// The tracer's arithmetic is all x87 extended precision, so its faults show
// in the x87 exception flags: invalid operation (0/0, a probe on a point
// charge, a grey level too large to round), division by zero (a zero field)
// and overflow. Reading the status word costs a few cycles, far less than
// trapping SIGFPE, and leaves the run in control of how it ends.
#pragma once

#include <cstdint>

namespace brovantik {

enum TFpuFault : uint16_t {
    ffInvalid = 0x01,
    ffZeroDivide = 0x04,
    ffOverflow = 0x08,
};
constexpr uint16_t FaultMask = ffInvalid | ffZeroDivide | ffOverflow;

// The "memory" clobber makes every value stored before the call count.
inline uint16_t PendingFaults()
{
    uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status) : : "memory");
    return status & FaultMask;
}

inline void ClearFaults()
{
    asm volatile("fnclex" : : : "memory");
}

}  // namespace brovantik
