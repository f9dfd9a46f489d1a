// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneDescription.h"

namespace brovantik {

namespace {

QString KindName(TElectrodeKind kind)
{
    switch (kind) {
    case ekPlate: return QStringLiteral("Platte");
    case ekSphere: return QStringLiteral("Kugel");
    }
    return {};
}

QString Electrode(TElectrodeKind kind, TPolarity polarity, int32_t x, int32_t y)
{
    QString adjective;
    switch (polarity) {
    case cpPositive: adjective = QStringLiteral("positive"); break;
    case cpNegative: adjective = QStringLiteral("negative"); break;
    case cpNeutral: adjective = QStringLiteral("neutrale"); break;
    }
    return QStringLiteral("%1 %2 bei x = %3, y = %4")
        .arg(adjective, KindName(kind))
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
