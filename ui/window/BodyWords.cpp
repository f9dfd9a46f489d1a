// SPDX-License-Identifier: GPL-3.0-or-later
#include "BodyWords.h"

#include <QCoreApplication>
#include <QStringList>

#include "ElectrodeKinds.h"

namespace brovantik {

namespace {

// Looks texts up in the "BodyWords" translation context.
QString Text(const char* source) { return QCoreApplication::translate("BodyWords", source); }

// The electrode as the object of "überlappt": "die linke Platte".
QString ElectrodeObject(bool left, TElectrodeKind kind)
{
    // ekNone gives an empty string, so the sentence would name no electrode.
    switch (kind) {
    case ekPlate:
        return left ? Text(QT_TRANSLATE_NOOP("BodyWords", "die linke Platte"))
                    : Text(QT_TRANSLATE_NOOP("BodyWords", "die rechte Platte"));
    case ekSphere:
        return left ? Text(QT_TRANSLATE_NOOP("BodyWords", "die linke Kugel"))
                    : Text(QT_TRANSLATE_NOOP("BodyWords", "die rechte Kugel"));
    case ekNone: break;
    }
    return {};
}

// The 1-based number people read on the labels and in the table.
QString ChargeNumber(int32_t index) { return QString::number(index + 1); }

}  // namespace

QString OverlapReasons(const TScene& s)
{
    QStringList reasons;
    // This sentence is looked up in the "TMainWindow" context, unlike the others here.
    if (ElectrodesTooClose(s)) reasons << QCoreApplication::translate("TMainWindow", "Die Elektroden überlappen.");
    // One sentence per overlap, in the order PointChargeOverlaps returns them.
    for (const TChargeOverlap& o : PointChargeOverlaps(s)) {
        // Index 1 is read as "2".
        const QString charge = ChargeNumber(o.Charge);
        switch (o.Other.Kind) {
        case bkLeftElectrode:
        case bkRightElectrode: {
            const bool left = o.Other.Kind == bkLeftElectrode;
            // The object's wording follows the kind of that side's electrode.
            reasons << Text(QT_TRANSLATE_NOOP("BodyWords", "Punktladung %1 überlappt %2."))
                           .arg(charge, ElectrodeObject(left, left ? s.LeftKind : s.RightKind));
            break;
        }
        case bkPointCharge:
            reasons << Text(QT_TRANSLATE_NOOP("BodyWords", "Punktladung %1 überlappt Punktladung %2."))
                           .arg(charge, ChargeNumber(o.Other.Index));
            break;
        case bkFrame:
            reasons << Text(QT_TRANSLATE_NOOP("BodyWords", "Punktladung %1 berührt den Rand.")).arg(charge);
            break;
        }
    }
    // Sentences are joined by single spaces; with no overlaps the result is empty.
    return reasons.join(QLatin1Char(' '));
}

QString PlaceOnBody(const TScene& s, const TBodyRef& body)
{
    switch (body.Kind) {
    case bkLeftElectrode:
    case bkRightElectrode: {
        const bool left = body.Kind == bkLeftElectrode;
        // In the conductor model the probe is in the long bodies' cross-section.
        if (s.Conductors.Model == fmConductors) {
            if (IsPlate(left ? s.LeftKind : s.RightKind))
                return left ? Text(QT_TRANSLATE_NOOP("BodyWords", "in der linken Platte"))
                            : Text(QT_TRANSLATE_NOOP("BodyWords", "in der rechten Platte"));
            return left ? Text(QT_TRANSLATE_NOOP("BodyWords", "im linken Zylinder"))
                        : Text(QT_TRANSLATE_NOOP("BodyWords", "im rechten Zylinder"));
        }
        // In the point-charge model a plate is "auf", a sphere "in".
        if (IsPlate(left ? s.LeftKind : s.RightKind))
            return left ? Text(QT_TRANSLATE_NOOP("BodyWords", "auf der linken Platte"))
                        : Text(QT_TRANSLATE_NOOP("BodyWords", "auf der rechten Platte"));
        return left ? Text(QT_TRANSLATE_NOOP("BodyWords", "in der linken Kugel"))
                    : Text(QT_TRANSLATE_NOOP("BodyWords", "in der rechten Kugel"));
    }
    case bkPointCharge:
        return Text(QT_TRANSLATE_NOOP("BodyWords", "in Punktladung %1")).arg(ChargeNumber(body.Index));
    case bkFrame: break;
    }
    // Reached by bkFrame and by any kind the switch does not return for.
    return Text(QT_TRANSLATE_NOOP("BodyWords", "auf dem Rand"));
}

}  // namespace brovantik
