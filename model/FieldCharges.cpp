// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldCharges.h"

#include "Field.h"
#include "Tracer.h"

namespace brovantik {

TFieldCharges FieldChargesOf(const TScene& s, TTraceMode mode)
{
    TFieldCharges charges;
    charges.Mode = mode;
    charges.Electrodes = ElectrodePairs(s, mode);
    charges.PointCount = s.PointChargeCount;
    for (int32_t i = 0; i < s.PointChargeCount; ++i) {
        const TPointCharge& c = s.PointCharges[i];
        // Each point charge becomes a csPoint body counted once, weighing the Charge that
        // SetCharges gave it.
        charges.Points[i] = {csPoint, c.X, c.Y, c.Charge, 1};
    }
    return charges;
}

TFieldCharges CurrentFieldCharges(const TScene& scene)
{
    // The work happens on a copy, so the caller's scene keeps its flags and charges.
    TScene copy = scene;
    const TTraceMode mode = ModeForKinds(copy);
    // With every start flag cleared, MixedLeftIsPlate falls back to the kinds.
    copy.StartLeftPlate = copy.StartRightPlate = copy.StartLeftSphere = copy.StartRightSphere = false;
    SetCharges(copy, mode);
    return FieldChargesOf(copy, mode);
}

}  // namespace brovantik
