// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorInputKey.h"

namespace brovantik {

void AppendConductorInputs(const TScene& s, TInputKey& key)
{
    if (s.Conductors.Model != fmConductors || key.Count + 3 > MaxInputKeyValues) return;
    // No declared input reads as a negative model number.
    key.Values[key.Count++] = -1.0L - static_cast<int32_t>(s.Conductors.Model);
    key.Values[key.Count++] = s.Conductors.LeftRadius;
    key.Values[key.Count++] = s.Conductors.RightRadius;
}

}  // namespace brovantik
