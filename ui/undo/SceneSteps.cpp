// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneSteps.h"

#include <QCoreApplication>

namespace brovantik {

namespace {

// Each text marked where it stands, so the translation tools find it.
QString Text(const char* text) { return QCoreApplication::translate("brovantik::SceneSteps", text); }

QString KindText(TElectrodeKind kind)
{
    switch (kind) {
    case ekPlate: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Platte"));
    case ekSphere: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Kugel"));
    case ekNone: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "keine"));
    }
    return {};
}

QString PolarityText(TPolarity polarity)
{
    switch (polarity) {
    case cpPositive: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "positiv"));
    case cpNegative: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "negativ"));
    case cpNeutral: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "neutral"));
    }
    return {};
}

QString Electrode(bool left, const QString& what)
{
    return (left ? Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Linke Elektrode: %1")) : Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Rechte Elektrode: %1"))).arg(what);
}

QString StartText(const TSceneRecord& r)
{
    switch (r.StartOption) {
    case soLeftInner: return r.LeftKind == ekPlate ? Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Start links innen")) : Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Start links"));
    case soLeftOuter: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Start links außen"));
    case soRightInner: return r.RightKind == ekPlate ? Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Start rechts innen")) : Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Start rechts"));
    case soRightOuter: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Start rechts außen"));
    }
    return {};
}

// A step named by one fixed text.
std::function<QString()> Named(const char* text)
{
    return [text] { return Text(text); };
}

}  // namespace

TSceneRecord SceneOf(const TSceneRecord& record)
{
    TSceneRecord scene = record;
    scene.Equipotentials = false;
    scene.Arrows = false;
    return scene;
}

TStepKind StepBetween(const TSceneRecord& b, const TSceneRecord& a)
{
    if (a.LeftKind != b.LeftKind) return {skLeftKind, [kind = a.LeftKind] { return Electrode(true, KindText(kind)); }};
    if (a.RightKind != b.RightKind) return {skRightKind, [kind = a.RightKind] { return Electrode(false, KindText(kind)); }};
    if (a.LeftPolarity != b.LeftPolarity) return {skLeftPolarity, [p = a.LeftPolarity] { return Electrode(true, PolarityText(p)); }};
    if (a.RightPolarity != b.RightPolarity)
        return {skRightPolarity, [p = a.RightPolarity] { return Electrode(false, PolarityText(p)); }};
    const bool left = a.LeftX != b.LeftX || a.LeftY != b.LeftY;
    const bool right = a.RightX != b.RightX || a.RightY != b.RightY;
    if (left && right) return {skPositions, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Elektroden verschoben")), true};
    if (left) return {skLeftPosition, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Linke Elektrode verschoben")), true};
    if (right) return {skRightPosition, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Rechte Elektrode verschoben")), true};
    const bool leftUnits = a.LeftUnits != b.LeftUnits;
    const bool rightUnits = a.RightUnits != b.RightUnits;
    if (leftUnits && rightUnits) return {skUnits, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Ladungen")), true};
    if (leftUnits) return {skLeftUnits, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Ladung links")), true};
    if (rightUnits) return {skRightUnits, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Ladung rechts")), true};
    if (a.DensityPosition != b.DensityPosition) return {skDensity, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Dichte"))};
    if (a.GrayScale != b.GrayScale) return {skGrayScale, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Graustufen"))};
    if (a.Background != b.Background) return {skBackground, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Hintergrund"))};
    if (a.StartOption != b.StartOption) return {skStart, [a] { return StartText(a); }};
    if (a.PointChargeCount > b.PointChargeCount)
        return {skChargeAdded, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Punktladung hinzugefügt"))};
    if (a.PointChargeCount < b.PointChargeCount)
        return {skChargeRemoved, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Punktladung entfernt"))};
    bool moved = false;
    bool changed = false;
    for (int32_t i = 0; i < a.PointChargeCount; ++i) {
        const TRecordCharge& was = b.PointCharges[i];
        const TRecordCharge& now = a.PointCharges[i];
        moved = moved || now.X != was.X || now.Y != was.Y;
        changed = changed || now.SignedUnits != was.SignedUnits;
    }
    if (changed) return {skChargeChanged, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Punktladung geändert"))};
    // A drag of a charge, like one of an electrode, is one step.
    if (moved) return {skChargeMoved, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Punktladung verschoben")), true};
    if (a.AllPositive != b.AllPositive)
        return {skAllPositive, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Linien aus jeder positiven Ladung"))};
    return {skOther, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Szene geändert"))};
}

}  // namespace brovantik
