// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include "SceneControls.h"

#include "FileMessageText.h"
#include "InterfaceLanguage.h"

#include <string>
#include <vector>


#include "PhysicsOverlays.h"
#include "SliderCoordinates.h"
#include "StartRules.h"
#include "MainWindow.h"

namespace brovantik {

TSceneRecord CurrentRecord(const TMainWindow& form, const TPhysicsOverlays& physics)
{
    TSceneRecord record = RecordOfScene(form.Scene());
    record.Equipotentials = physics.EquipotentialsShown();
    record.Arrows = physics.ArrowsShown();
    return record;
}

QString ControlsRefuse(const TSceneRecord& record)
{
    TFileMessage error;
    if (!CheckSceneRecord(record, error)) return FileMessageText(error, InterfaceTranslator());
    TScene scene;
    ApplyRecordToScene(record, scene);
    // Without a positive electrode no start is offered, and none is used.
    if (DefaultStartOption(scene) && !StartOptionOffered(scene, record.StartOption))
        return QCoreApplication::translate("SceneControls", "Die Szene in der Datei ist ungültig: Linien starten nur an einer positiven "
                              "Elektrode, außen nur an einer Platte.");
    return {};
}

void ApplyToControls(TMainWindow& form, TPhysicsOverlays& physics, const TSceneRecord& r)
{
    // The model first: it sizes the cylinders the geometry check sees.
    form.SetFieldModel(r.Conductors.Model);
    form.SetCylinderRadius(sdLeft, r.Conductors.LeftRadius);
    form.SetCylinderRadius(sdRight, r.Conductors.RightRadius);
    // Kinds next: they set the height sliders' ranges. Then the polarities,
    // whose handlers choose a default start; the positions, which the ranges
    // now admit; the stored start over the default; the rest in any order.
    form.SetKind(sdLeft, r.LeftKind);
    form.SetKind(sdRight, r.RightKind);
    form.SetPolarity(sdLeft, r.LeftPolarity);
    form.SetPolarity(sdRight, r.RightPolarity);
    form.SetPosition(psLeftX, SliderForCoordinate(psLeftX, r.LeftX));
    form.SetPosition(psRightX, SliderForCoordinate(psRightX, r.RightX));
    form.SetPosition(psLeftY, SliderForCoordinate(psLeftY, r.LeftY));
    form.SetPosition(psRightY, SliderForCoordinate(psRightY, r.RightY));
    form.SetUnits(sdLeft, r.LeftUnits);
    form.SetUnits(sdRight, r.RightUnits);
    // The point charges before the start: a start that only a charge makes
    // possible is kept then.
    std::vector<TPointCharge> charges;
    for (int32_t i = 0; i < r.PointChargeCount; ++i) {
        TPointCharge c;
        c.X = r.PointCharges[i].X;
        c.Y = r.PointCharges[i].Y;
        c.Polarity = r.PointCharges[i].SignedUnits < 0 ? cpNegative : cpPositive;
        c.Units = r.PointCharges[i].SignedUnits < 0 ? -r.PointCharges[i].SignedUnits : r.PointCharges[i].SignedUnits;
        charges.push_back(c);
    }
    form.SetPointCharges(charges);
    form.SetLinesFromEveryPositive(r.AllPositive);
    form.SetStartOption(r.StartOption);
    form.SetDensityPosition(r.DensityPosition);
    form.SetGrayScale(r.GrayScale);
    form.SetBackground(r.Background);
    physics.SetEquipotentialsShown(r.Equipotentials);
    physics.SetArrowsShown(r.Arrows);
    // No line of the former scene stays on the sheet.
    form.ClearSheet();
}

}  // namespace brovantik
