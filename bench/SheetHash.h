// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's fingerprint (FNV-1a over its pixels), so a benchmark's
// report shows that every way of tracing a scene drew the same sheet.
#pragma once

#include <cstdint>

#include "Sheet.h"

namespace brovantik::bench {

inline uint64_t SheetHash(const TSheet& sheet)
{
    uint64_t h = 1469598103934665603ull;
    const uint32_t* p = sheet.Bits();
    for (int32_t i = 0; i < SheetSize * SheetSize; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace brovantik::bench
