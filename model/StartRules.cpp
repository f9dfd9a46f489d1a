// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartRules.h"

#include "ElectrodeKinds.h"
#include "Geometry.h"
#include "LineSources.h"
#include "Seeding.h"

namespace brovantik {

bool StartOptionOffered(const TScene& s, TStartOption option)
{
    switch (option) {
    case soLeftInner: return LeftPositive(s);
    case soLeftOuter: return LeftPositive(s) && KindTraits(s.LeftKind).OuterStart;
    case soRightInner: return RightPositive(s);
    case soRightOuter: return RightPositive(s) && KindTraits(s.RightKind).OuterStart;
    }
    return false;
}

std::optional<TStartOption> DefaultStartOption(const TScene& s)
{
    // Stays empty when neither electrode is positive; when both are, the right one overwrites the
    // left.
    std::optional<TStartOption> option;
    if (LeftPositive(s)) option = soLeftInner;
    if (RightPositive(s)) option = soRightInner;
    return option;
}

bool CanEmit(const TScene& s)
{
    // A copy is prepared so the caller's scene keeps its stop flags, units and line count, while
    // the plan sees the values a Start would fix.
    TScene prepared = s;
    PrepareRun(prepared);
    return PlanLineSources(prepared).Count > 0;
}

bool StartAllowed(const TScene& s)
{
    if (s.GeometryInvalid) return false;
    // With electrodes alone, positivity decides without planning any line sources.
    if (OnlyElectrodes(s)) return LeftPositive(s) || RightPositive(s);
    return CanEmit(s);
}

void PrepareRun(TScene& s)
{
    UpdateDensity(s);
    s.StopLine = false;
    s.AbortRun = false;
    s.FinishRun = false;
    // Start flags and units are set before ComputeLineCount, which reads them together with the
    // Density that UpdateDensity set first.
    ComputeStartFlags(s);
    s.LeftUnits = s.Controls.LeftChargeSliderPosition;
    s.RightUnits = s.Controls.RightChargeSliderPosition;
    ComputeLineCount(s);
}

}  // namespace brovantik
