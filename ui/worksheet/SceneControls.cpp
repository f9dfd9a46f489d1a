// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneControls.h"

#include <string>

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "PhysicsOverlays.h"
#include "SliderCoordinates.h"
#include "StartRules.h"
#include "Unit1.h"
#include "UpDown.h"

namespace brovantik {

namespace {

QRadioButton* StartButton(TForm1& form, TStartOption option)
{
    switch (option) {
    case soLeftInner: return form.RadioButton7;
    case soLeftOuter: return form.RadioButton8;
    case soRightInner: return form.RadioButton9;
    case soRightOuter: return form.RadioButton10;
    }
    return form.RadioButton7;
}

QRadioButton* PolarityButton(QRadioButton* positive, QRadioButton* negative, QRadioButton* neutral,
                             TPolarity polarity)
{
    switch (polarity) {
    case cpPositive: return positive;
    case cpNegative: return negative;
    case cpNeutral: return neutral;
    }
    return positive;
}

QRadioButton* BackgroundButton(TForm1& form, TBackground background)
{
    switch (background) {
    case bgLight: return form.RadioButton17;
    case bgMedium: return form.RadioButton18;
    case bgDark: return form.RadioButton19;
    }
    return form.RadioButton17;
}

}  // namespace

TSceneRecord CurrentRecord(const TForm1& form)
{
    TSceneRecord record = RecordOfScene(form.Scene());
    if (form.Physics) {
        record.Equipotentials = form.Physics->EquipotentialsShown();
        record.Arrows = form.Physics->ArrowsShown();
    }
    return record;
}

QString ControlsRefuse(const TSceneRecord& record)
{
    std::string error;
    if (!CheckSceneRecord(record, error)) return QString::fromStdString(error);
    TScene scene;
    ApplyRecordToScene(record, scene);
    // Without a positive electrode no start is offered, and none is used.
    if (DefaultStartOption(scene) && !StartOptionOffered(scene, record.StartOption))
        return QStringLiteral("Die Szene in der Datei ist ungültig: Linien starten nur an einer positiven "
                              "Elektrode, außen nur an einer Platte.");
    return {};
}

void ApplyToControls(TForm1& form, const TSceneRecord& r)
{
    // Kinds first: they set the height sliders' ranges. Then the polarities,
    // whose handlers choose a default start; the positions, which the ranges
    // now admit; the stored start over the default; the rest in any order.
    (r.LeftKind == ekPlate ? form.RadioButton11 : form.RadioButton12)->setChecked(true);
    (r.RightKind == ekPlate ? form.RadioButton13 : form.RadioButton14)->setChecked(true);
    PolarityButton(form.RadioButton1, form.RadioButton2, form.RadioButton3, r.LeftPolarity)->setChecked(true);
    PolarityButton(form.RadioButton4, form.RadioButton5, form.RadioButton6, r.RightPolarity)->setChecked(true);
    form.ScrollBar1->setValue(SliderForCoordinate(psLeftX, r.LeftX));
    form.ScrollBar2->setValue(SliderForCoordinate(psRightX, r.RightX));
    form.ScrollBar3->setValue(SliderForCoordinate(psLeftY, r.LeftY));
    form.ScrollBar4->setValue(SliderForCoordinate(psRightY, r.RightY));
    form.ScrollBar5->setValue(r.LeftUnits);
    form.ScrollBar6->setValue(r.RightUnits);
    StartButton(form, r.StartOption)->setChecked(true);
    form.UpDown1->SetPosition(r.DensityPosition);
    if (form.UpDown1->OnClick) form.UpDown1->OnClick();
    (r.GrayScale ? form.RadioButton15 : form.RadioButton16)->setChecked(true);
    BackgroundButton(form, r.Background)->setChecked(true);
    if (form.Physics) {
        form.Physics->SetEquipotentialsShown(r.Equipotentials);
        form.Physics->SetArrowsShown(r.Arrows);
    }
    // No line of the former scene stays on the sheet.
    form.Button4->click();
}

}  // namespace brovantik
