// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include "SceneDescription.h"

namespace brovantik {

namespace {

// Returns an empty string for ekNone. Electrode handles ekNone itself before it ever calls this.
QString KindName(TElectrodeKind kind)
{
    switch (kind) {
    case ekPlate: return QCoreApplication::translate("SceneDescription", "Platte");
    case ekSphere: return QCoreApplication::translate("SceneDescription", "Kugel");
    case ekNone: break;
    }
    return {};
}

// Example: ekPlate, cpPositive, x -100, y 0 becomes "positive Platte bei x = -100, y = 0". The
// adjective is declined for a feminine noun, which fits both Platte and Kugel.
QString Electrode(TElectrodeKind kind, TPolarity polarity, int32_t x, int32_t y)
{
    if (kind == ekNone) return QCoreApplication::translate("SceneDescription", "keine Elektrode");
    QString adjective;
    switch (polarity) {
    case cpPositive: adjective = QCoreApplication::translate("SceneDescription", "positive"); break;
    case cpNegative: adjective = QCoreApplication::translate("SceneDescription", "negative"); break;
    case cpNeutral: adjective = QCoreApplication::translate("SceneDescription", "neutrale"); break;
    }
    // The two-argument arg fills %1 and %2 in a single pass, so a percent sign inside the
    // translated words cannot be mistaken for a later placeholder.
    return QCoreApplication::translate("SceneDescription", "%1 %2 bei x = %3, y = %4")
        .arg(adjective, KindName(kind))
        .arg(x)
        .arg(y);
}

}  // namespace

// Both sides are filled into "Links: %1. Rechts: %2." in one pass; a side without an electrode
// reads "keine Elektrode".
QString SceneDescription(const TScene& s)
{
    return QCoreApplication::translate("SceneDescription", "Links: %1. Rechts: %2.")
        .arg(Electrode(s.LeftKind, s.LeftPolarity, s.LeftX, s.LeftY),
             Electrode(s.RightKind, s.RightPolarity, s.RightX, s.RightY));
}

}  // namespace brovantik
