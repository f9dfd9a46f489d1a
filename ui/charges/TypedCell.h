// SPDX-License-Identifier: GPL-3.0-or-later
// A place typed into a cell of the table of charges and electrodes: a
// whole number, with a minus or the typographic minus sign and blanks
// around it. A number beyond what the body can take is kept at the
// nearest end, and the cell and the status say so: the words for that, and
// for a text that is no number, are made here for every row alike.
#pragma once

#include <optional>

#include <QString>

namespace brovantik {

// The whole number typed, or none; very large numbers are kept at the
// ends of int so they clamp like any other beyond the range.
std::optional<int> TypedWhole(const QString& text);

// A number as the table shows it, with the typographic minus sign.
QString SignedNumber(int value);

// "Punktladung 1: x = 500 liegt außerhalb von −330 … 330 und ist auf 330
// gesetzt."
QString ClampedText(const QString& body, const QString& axis, int typed, int low, int high, int kept);
// "Linke Elektrode: x muss eine ganze Zahl von −200 bis 0 sein."
QString NotWholeText(const QString& body, const QString& axis, int low, int high);

}  // namespace brovantik
