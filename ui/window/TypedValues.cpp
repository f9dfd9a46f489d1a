// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedValues.h"

#include <cmath>
#include <iterator>
#include <optional>

#include <QLocale>

#include "Seeding.h"

namespace brovantik {

namespace {

std::optional<double> TypedNumber(const QString& text)
{
    QString t = text.trimmed();
    // Comma becomes dot, so "2,5" and "2.5" both parse under the C locale.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    // NaN is refused: every comparison with it is false, so it would slip past each bound below.
    if (!ok || std::isnan(value)) return std::nullopt;
    return value;
}

}  // namespace

TTypedValue TypedUnits(const QString& text, int minimum, int maximum)
{
    const std::optional<double> value = TypedNumber(text);
    if (!value) return {};
    // At or beyond a bound, the bound is taken and the third field says whether the typed value
    // lay outside: with a minimum of 0, "-3" gives {true, 0, true} and "0" gives {true, 0, false}.
    if (*value <= minimum) return {true, minimum, *value < minimum};
    if (*value >= maximum) return {true, maximum, *value > maximum};
    // Charge units are whole: 50,5 is no value the slider has.
    if (*value != std::floor(*value)) return {};
    return {true, static_cast<int>(*value)};
}

TTypedValue TypedDensity(const QString& text)
{
    const std::optional<double> value = TypedNumber(text);
    if (!value) return {};
    // The answer is the step's number, 1 to steps, not the table's value.
    constexpr int steps = static_cast<int>(std::size(DensityTable));
    if (*value <= DensityTable[0]) return {true, 1, *value < DensityTable[0]};
    if (*value >= DensityTable[steps - 1]) return {true, steps, *value > DensityTable[steps - 1]};
    // Between the ends only an exact table value is taken; a value between two entries gives
    // nothing.
    for (int i = 0; i < steps; ++i)
        if (*value == DensityTable[i]) return {true, i + 1};
    return {};
}

}  // namespace brovantik
