// SPDX-License-Identifier: GPL-3.0-or-later
// The German message for a run that ended on a floating-point fault.
#pragma once

#include "Tracer.h"

namespace brovantik {

inline const char* FaultMessage(TRunResult result)
{
    switch (result) {
    case rrZeroDivide: return "Gleitkommadivision durch Null";
    case rrInvalidOp: return "Ungültige Gleitkommaoperation";
    case rrOverflow: return "Gleitkommaüberlauf";
    case rrCompleted:
    case rrRefused: break;
    }
    return "";
}

}  // namespace brovantik
