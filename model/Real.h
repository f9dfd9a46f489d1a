// SPDX-License-Identifier: GPL-3.0-or-later
// The model's arithmetic type and how a step's floating-point faults are
// found: the one place that knows which of the two arithmetics is built.
//
// The desktop computes in x87 extended precision (long double, 64-bit
// significand), rounds with llrintl and reads its faults from the x87 status
// word right after a step's own arithmetic. Reading the status word costs a
// few cycles, far less than trapping SIGFPE, and leaves the run in control
// of how it ends.
//
// The portable arithmetic (BROVANTIK_REAL_DOUBLE, for processors without an
// x87 unit and for WebAssembly) is the same code in IEEE double. It has no
// status word to read, so it finds the same faults by value: a field that is
// not finite, a move from a zero or infinite field, a grey level out of the
// range of a 64-bit integer.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <cfenv>

namespace brovantik {

enum TFpuFault : uint16_t {
    ffInvalid = 0x01,
    ffZeroDivide = 0x04,
    ffOverflow = 0x08,
};
constexpr uint16_t FaultMask = ffInvalid | ffZeroDivide | ffOverflow;

#if defined(BROVANTIK_REAL_DOUBLE)

using Real = double;
constexpr bool RealIsX87 = false;
// The bytes of a Real that carry its value.
constexpr std::size_t RealValueBytes = 8;

inline Real Sqrt(Real v) { return std::sqrt(v); }
inline Real Sin(Real v) { return std::sin(v); }
inline Real Cos(Real v) { return std::cos(v); }
inline int64_t RoundToInt64(Real v) { return std::llrint(v); }

// Nothing is pending: every check below looks at values, so what other
// code raised never counts.
inline uint16_t PendingFaults() { return 0; }
inline void ClearFaults() {}

// A field that is not finite: 0/0 on a charge leaves a NaN, a sum too large
// an infinity.
inline uint16_t FaultsOfField(Real fx, Real fy)
{
    return (std::isnan(fx) || std::isnan(fy)) ? ffInvalid : ffOverflow;
}

// The move h = c / sqrt(m): a zero field divides by zero, an |F/2| too
// large to square overflows, and what remains not finite is invalid.
inline uint16_t FaultsOfMove(Real m, Real x, Real y)
{
    if (m == 0.0) return ffZeroDivide | ffInvalid;
    if (!std::isfinite(m)) return ffOverflow;
    if (!std::isfinite(x) || !std::isfinite(y)) return ffInvalid;
    return 0;
}

// A value rounded to a 64-bit integer: out of its range it is invalid.
inline uint16_t FaultsOfRounding(Real value, int64_t)
{
    if (!std::isfinite(value)) return ffOverflow | ffInvalid;
    if (!(value >= -0x1p63 && value < 0x1p63)) return ffInvalid;
    return 0;
}

// The move and the grey level of one step together.
inline uint16_t FaultsOfStep(Real m, Real x, Real y, Real shade, int64_t gray)
{
    return FaultsOfMove(m, x, y) | FaultsOfRounding(shade, gray);
}

// Nothing to keep: no check reads a status.
class TFaultStatusKeeper {
public:
    TFaultStatusKeeper() = default;
    TFaultStatusKeeper(const TFaultStatusKeeper&) = delete;
    TFaultStatusKeeper& operator=(const TFaultStatusKeeper&) = delete;
};

// The rounding mode of the run's thread, for the workers.
struct TFpuModes {
    int Rounding = FE_TONEAREST;
    static TFpuModes OfThisThread() { return {std::fegetround()}; }
    void SetOnThisThread() const { std::fesetround(Rounding); }
};

#else

using Real = long double;
constexpr bool RealIsX87 = true;
constexpr std::size_t RealValueBytes = 10;

inline Real Sqrt(Real v) { return sqrtl(v); }
inline Real Sin(Real v) { return sinl(v); }
inline Real Cos(Real v) { return cosl(v); }
inline int64_t RoundToInt64(Real v) { return llrintl(v); }

// The "memory" clobber makes every value stored before the call count.
inline uint16_t PendingFaults()
{
    uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status) : : "memory");
    return status & FaultMask;
}

inline void ClearFaults() { asm volatile("fnclex" : : : "memory"); }

// From a finite probe every fault of the sum leaves a NaN or an infinity,
// so the status word is read only once the field is not finite.
inline uint16_t FaultsOfField(Real, Real) { return PendingFaults(); }

// The status word, read once the operands exist: they make the check wait
// for the arithmetic that made them. The result keeps all status bits.
inline uint16_t FaultsOfMove(Real, Real x, Real y)
{
    uint16_t flags;
    asm volatile("fnstsw %0" : "=a"(flags) : "f"(x), "f"(y) : "memory");
    return flags;
}

inline uint16_t FaultsOfRounding(Real, int64_t rounded)
{
    uint16_t flags;
    asm volatile("fnstsw %0" : "=a"(flags) : "r"(rounded) : "memory");
    return flags;
}

inline uint16_t FaultsOfStep(Real, Real x, Real y, Real, int64_t gray)
{
    uint16_t flags;
    asm volatile("fnstsw %0" : "=a"(flags) : "f"(x), "f"(y), "r"(gray) : "memory");
    return flags;
}

// Saves the x87 environment (flags included) and puts it back: what a sum
// outside the run raises must not be seen by a run in progress.
class TFaultStatusKeeper {
public:
    TFaultStatusKeeper() { asm volatile("fnstenv %0" : "=m"(env_) : : "memory"); }
    ~TFaultStatusKeeper() { asm volatile("fldenv %0" : : "m"(env_) : "memory"); }
    TFaultStatusKeeper(const TFaultStatusKeeper&) = delete;
    TFaultStatusKeeper& operator=(const TFaultStatusKeeper&) = delete;

private:
    struct {
        uint8_t Bytes[28];
    } env_;
};

// The processor's floating-point modes of the run's thread, for the workers.
struct TFpuModes {
    uint16_t X87Control = 0;
    uint32_t Mxcsr = 0;
    static TFpuModes OfThisThread()
    {
        TFpuModes m;
        asm volatile("fnstcw %0" : "=m"(m.X87Control));
        asm volatile("stmxcsr %0" : "=m"(m.Mxcsr));
        return m;
    }
    void SetOnThisThread() const
    {
        asm volatile("fldcw %0" : : "m"(X87Control));
        asm volatile("ldmxcsr %0" : : "m"(Mxcsr));
    }
};

#endif

// A literal in the model's arithmetic: 0.4_r is 0.4L on the desktop and
// the double nearest 0.4 in the portable build.
constexpr Real operator""_r(long double v) { return static_cast<Real>(v); }

}  // namespace brovantik
