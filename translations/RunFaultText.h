// SPDX-License-Identifier: GPL-3.0-or-later
// The words for a run that ended on a floating-point fault.
#pragma once

#include <QString>

#include "Tracer.h"

class QTranslator;

namespace brovantik {

// In German, or in the language of translator when one is given; empty
// for a run that did not end on a fault.
QString RunFaultText(TRunResult result, const QTranslator* translator);

// A text of the interface through translator, or as written (German)
// without one or when it has no entry.
QString TranslatedText(const QTranslator* translator, const char* context, const char* text);

}  // namespace brovantik
