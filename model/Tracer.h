// SPDX-License-Identifier: GPL-3.0-or-later
// The field-line tracer.
//
// A run traces LineCount lines one after another. Each line moves a probe
// from its start point in steps along the summed field, from plus towards
// minus. A step evaluates the field F at the probe, lets the user act, and
// moves the probe by ((F/2 * 0.5) * h) * h with h = c / sqrt(|F/2|); since
// |F/2| h^2 = c^2, every step moves exactly 0.5 c^2 units whatever the field
// strength: 0.08 with two plates, 0.00125 with two spheres, 0.125 mixed.
// Every newly reached pixel is painted in the grey level
// round(255 - 160 |F/2|) (clamped at 0, inverted on the dark background),
// unless it shows a stop colour, which ends the line. A line also ends when
// the sum of the h of its steps passes the mode's budget, so lines through
// weak fields end sooner.
//
// The electrode positions, shading and background are read afresh in every
// step, so a slider moved during a run bends the rest of the line; charges,
// line count and start flags are fixed when the run starts.
#pragma once

#include <cstdint>

#include "Scene.h"
#include "TracerPorts.h"

namespace brovantik {

enum TRunResult {
    rrCompleted,    // all lines traced, or ended early by Abort, Clear or Info
    rrRefused,      // no start flag: nothing was traced
    rrInvalidOp,    // invalid floating-point operation
    rrZeroDivide,   // floating-point division by zero
    rrOverflow,     // floating-point overflow
};

struct TRunOutcome {
    TRunResult Result = rrCompleted;
    uint64_t Steps = 0;
};

// Step constant c and PathSum budget of each mode: a step moves the probe
// 0.5 c^2 along the field and adds c / sqrt(m) to PathSum.
struct TModeConstants {
    Real StepConstant;
    Real Budget;
};

constexpr TModeConstants ModeConstants(TTraceMode mode)
{
    switch (mode) {
    case tmPlates: return {0.4_r, 40000.0_r};
    case tmSpheres: return {0.05_r, 260000.0_r};
    case tmMixed: break;
    }
    return {0.5_r, 15000.0_r};
}

TRunOutcome TracePlates(TScene& scene, ITraceSurface& surface, IEventPump& pump);
TRunOutcome TraceSpheres(TScene& scene, ITraceSurface& surface, IEventPump& pump);
TRunOutcome TraceMixed(TScene& scene, ITraceSurface& surface, IEventPump& pump);

// The run operation for the electrode kinds of this moment.
TTraceMode ModeForKinds(const TScene& scene);
TRunOutcome TraceMode(TTraceMode mode, TScene& scene, ITraceSurface& surface, IEventPump& pump);

bool IsFault(TRunResult result);

}  // namespace brovantik
