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
    case soLeftInner: return s.LeftPolarity == cpPositive;
    case soLeftOuter: return s.LeftPolarity == cpPositive && KindTraits(s.LeftKind).OuterStart;
    case soRightInner: return s.RightPolarity == cpPositive;
    case soRightOuter: return s.RightPolarity == cpPositive && KindTraits(s.RightKind).OuterStart;
    }
    return false;
}

std::optional<TStartOption> DefaultStartOption(const TScene& s)
{
    std::optional<TStartOption> option;
    if (s.LeftPolarity == cpPositive) option = soLeftInner;
    if (s.RightPolarity == cpPositive) option = soRightInner;
    return option;
}

bool CanEmit(const TScene& s)
{
    TScene prepared = s;
    PrepareRun(prepared);
    return PlanLineSources(prepared).Count > 0;
}

bool StartAllowed(const TScene& s)
{
    if (s.GeometryInvalid) return false;
    if (OnlyElectrodes(s)) return s.LeftPolarity == cpPositive || s.RightPolarity == cpPositive;
    return CanEmit(s);
}

void PrepareRun(TScene& s)
{
    UpdateDensity(s);
    s.StopLine = false;
    s.AbortRun = false;
    s.FinishRun = false;
    ComputeStartFlags(s);
    s.LeftUnits = s.Controls.LeftChargeSliderPosition;
    s.RightUnits = s.Controls.RightChargeSliderPosition;
    ComputeLineCount(s);
}

}  // namespace brovantik
