// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tracer.h"

#include <cmath>

#include "ElectrodeKinds.h"
#include "Field.h"
#include "FpuFaults.h"
#include "Geometry.h"
#include "LineStarts.h"
#include "TraceLine.h"

namespace brovantik {

namespace {

template <TTraceMode Mode>
TRunOutcome Trace(TScene& s, ITraceSurface& surface, IEventPump& pump)
{
    TRunOutcome outcome;
    // The groups of lines, in the order they are traced; without any there
    // is nothing to trace from.
    TLineStarts<Mode> starts = SetUpRunAndItsStarts<Mode>(s);
    if (!BeginFirstLine(s, starts, outcome)) return outcome;
    int32_t prevColumn = 0;
    int32_t prevRow = 0;

    for (;;) {
        starts.Place(s);
        if (!starts.CarriesPreviousPixel()) {
            prevColumn = 0;
            prevRow = 0;
        }
        if (!TraceLine<Mode>(s, surface, pump, prevColumn, prevRow, outcome)) return outcome;
        starts.Advance(s);
        if (!starts.Next(s)) break;
    }
    return outcome;
}

}  // namespace

TRunOutcome TracePlates(TScene& scene, ITraceSurface& surface, IEventPump& pump)
{
    return Trace<tmPlates>(scene, surface, pump);
}

TRunOutcome TraceSpheres(TScene& scene, ITraceSurface& surface, IEventPump& pump)
{
    return Trace<tmSpheres>(scene, surface, pump);
}

TRunOutcome TraceMixed(TScene& scene, ITraceSurface& surface, IEventPump& pump)
{
    return Trace<tmMixed>(scene, surface, pump);
}

TTraceMode ModeForKinds(const TScene& scene)
{
    // An absent side takes the other side's kind, so one plate alone runs
    // as two plates and one sphere alone as two spheres; with neither
    // electrode the point charges run as the spheres they are drawn as.
    auto standing = [](TElectrodeKind kind, TElectrodeKind other) {
        return IsPresent(kind) ? kind : IsPresent(other) ? other : ekSphere;
    };
    const TElectrodeKind left = standing(scene.LeftKind, scene.RightKind);
    const TElectrodeKind right = standing(scene.RightKind, scene.LeftKind);
    if (IsPlate(left) && IsPlate(right)) return tmPlates;
    if (IsSphere(left) && IsSphere(right)) return tmSpheres;
    return tmMixed;
}

TRunOutcome TraceMode(TTraceMode mode, TScene& scene, ITraceSurface& surface, IEventPump& pump)
{
    switch (mode) {
    case tmPlates: return TracePlates(scene, surface, pump);
    case tmSpheres: return TraceSpheres(scene, surface, pump);
    case tmMixed: break;
    }
    return TraceMixed(scene, surface, pump);
}

bool IsFault(TRunResult result)
{
    return result == rrInvalidOp || result == rrZeroDivide || result == rrOverflow;
}

}  // namespace brovantik
