// SPDX-License-Identifier: GPL-3.0-or-later
// What a value typed into a charge or density box means: a number within
// the control's range, one beyond it (taken at the nearest end), or no
// value the control can take. Both the decimal comma and the point are
// read, with blanks around the number.
#pragma once

#include <QString>

namespace brovantik {

struct TTypedValue {
    bool Taken = false;  // false: the box shows its value again
    int Position = 0;    // the slider's or up-down's position when taken
    bool Clamped = false;  // beyond the range: taken at its nearest end
};

// Charge units, whole numbers from minimum to maximum.
TTypedValue TypedUnits(const QString& text, int minimum, int maximum);

// A density of the up-down's table (0,25 0,5 1 2 3 4): its position 1 … 6.
// Only the table's values are taken; beyond its ends, the nearest end.
TTypedValue TypedDensity(const QString& text);

}  // namespace brovantik
