// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedCell.h"

#include <climits>

#include <QCoreApplication>

namespace brovantik {

std::optional<int> TypedWhole(const QString& text)
{
    QString t = text.trimmed();
    // The typographic minus U+2212, which SignedNumber writes, is read as '-', so a shown value
    // can be typed back.
    t.replace(QChar(0x2212), QLatin1Char('-'));
    if (t.isEmpty()) return std::nullopt;
    const bool negative = t.startsWith(QLatin1Char('-'));
    const QString digits = negative || t.startsWith(QLatin1Char('+')) ? t.mid(1) : t;
    if (digits.isEmpty()) return std::nullopt;
    // Only ASCII digits may follow one optional sign: "+", "1.5" or "1 000" give no number.
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    // Beyond int it is still a number, only one far out: kept at an end.
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    // toLongLong fails past about 19 digits. Both that and anything above INT_MAX clamp by sign:
    // "-99999999999" gives INT_MIN, as does "-2147483648".
    if (!ok || value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

QString SignedNumber(int value)
{
    if (value >= 0) return QString::number(value);
    // Negated as qlonglong, so INT_MIN does not overflow; -40 becomes U+2212 followed by 40.
    return QString(QChar(0x2212)) + QString::number(-static_cast<qlonglong>(value));
}

QString ClampedText(const QString& body, const QString& axis, int typed, int low, int high, int kept)
{
    // Looked up under the dialog's context, where the notes of its cells are translated.
    return QCoreApplication::translate("brovantik::TPointChargeDialog",
                                       "%1: %2 = %3 liegt außerhalb von %4 … %5 und ist auf %6 gesetzt.")
        .arg(body, axis, SignedNumber(typed), SignedNumber(low), SignedNumber(high), SignedNumber(kept));
}

QString NotWholeText(const QString& body, const QString& axis, int low, int high)
{
    return QCoreApplication::translate("brovantik::TPointChargeDialog",
                                       "%1: %2 muss eine ganze Zahl von %3 bis %4 sein.")
        .arg(body, axis, SignedNumber(low), SignedNumber(high));
}

}  // namespace brovantik
