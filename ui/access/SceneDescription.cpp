// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneDescription.h"

namespace brovantik {

namespace {

QString Electrode(TElectrodeKind kind, TPolarity polarity, int32_t x, int32_t y)
{
    const bool plate = kind == ekPlate;
    QString adjective;
    switch (polarity) {
    case cpPositive: adjective = QStringLiteral("positive"); break;
    case cpNegative: adjective = QStringLiteral("negative"); break;
    case cpNeutral: adjective = QStringLiteral("neutrale"); break;
    }
    return QStringLiteral("%1 %2 bei x = %3, y = %4")
        .arg(adjective, plate ? QStringLiteral("Platte") : QStringLiteral("Kugel"))
        .arg(x)
        .arg(y);
}

}  // namespace

QString SceneDescription(const TScene& s)
{
    return QStringLiteral("Links: %1. Rechts: %2.")
        .arg(Electrode(s.LeftKind, s.LeftPolarity, s.LeftX, s.LeftY),
             Electrode(s.RightKind, s.RightPolarity, s.RightX, s.RightY));
}

}  // namespace brovantik
