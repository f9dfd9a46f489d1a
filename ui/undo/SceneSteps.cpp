// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneSteps.h"

#include <QCoreApplication>

#include "SceneInputs.h"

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

// One switch per type, every value named, so -Wswitch finds a new one.
QString PolarityText(TPolarity polarity)
{
    switch (polarity) {
    case cpPositive: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "positiv"));
    case cpNegative: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "negativ"));
    case cpNeutral: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "neutral"));
    }
    return {};
}

QString ModelText(TFieldModel model)
{
    switch (model) {
    case fmCharges: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Punktladungen"));
    case fmConductors: return Text(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Leiter im Querschnitt"));
    }
    return {};
}

const TSceneInput& Input(const char* key) { return *SceneInputWithKey(key); }

bool Differs(const char* key, const TSceneRecord& a, const TSceneRecord& b)
{
    return Input(key).FromRecord(a) != Input(key).FromRecord(b);
}

// The step's name as the declaration gives it, with what became of the
// input where the name has a place for it.
QString InputStepName(const char* key, const QString& what = {})
{
    const QString name = QCoreApplication::translate(UndoContext, Input(key).UndoName);
    return what.isEmpty() ? name : name.arg(what);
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

// A step named as the declaration names its input's.
std::function<QString()> NamedAs(const char* key)
{
    return [key] { return InputStepName(key); };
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
    // What the user changed comes before what the rules changed with it.
    // The model first: switching it brings the cylinders' radii into the
    // record or takes them out.
    if (Differs("model", a, b))
        return {skFieldModel, [model = a.Conductors.Model] { return InputStepName("model", ModelText(model)); }};
    if (Differs("left", a, b)) return {skLeftKind, [kind = a.LeftKind] { return InputStepName("left", KindText(kind)); }};
    if (Differs("right", a, b)) return {skRightKind, [kind = a.RightKind] { return InputStepName("right", KindText(kind)); }};
    if (Differs("lpol", a, b)) return {skLeftPolarity, [p = a.LeftPolarity] { return InputStepName("lpol", PolarityText(p)); }};
    if (Differs("rpol", a, b))
        return {skRightPolarity, [p = a.RightPolarity] { return InputStepName("rpol", PolarityText(p)); }};
    const bool left = Differs("lx", a, b) || Differs("ly", a, b);
    const bool right = Differs("rx", a, b) || Differs("ry", a, b);
    if (left && right) return {skPositions, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Elektroden verschoben")), true};
    if (left) return {skLeftPosition, NamedAs("lx"), true};
    if (right) return {skRightPosition, NamedAs("rx"), true};
    const bool leftUnits = Differs("lunits", a, b);
    const bool rightUnits = Differs("runits", a, b);
    if (leftUnits && rightUnits) return {skUnits, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Ladungen")), true};
    if (leftUnits) return {skLeftUnits, NamedAs("lunits"), true};
    if (rightUnits) return {skRightUnits, NamedAs("runits"), true};
    if (Differs("updown", a, b)) return {skDensity, NamedAs("updown")};
    if (Differs("gray", a, b)) return {skGrayScale, NamedAs("gray")};
    if (Differs("bg", a, b)) return {skBackground, NamedAs("bg")};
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
    if (Differs("all-positive", a, b)) return {skAllPositive, NamedAs("all-positive")};
    // A radius moves through its range as a position does.
    const bool leftRadius = Differs("radius-left", a, b);
    const bool rightRadius = Differs("radius-right", a, b);
    if (leftRadius && rightRadius) return {skRadii, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Radien")), true};
    if (leftRadius) return {skLeftRadius, NamedAs("radius-left"), true};
    if (rightRadius) return {skRightRadius, NamedAs("radius-right"), true};
    return {skOther, Named(QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Szene geändert"))};
}

}  // namespace brovantik
