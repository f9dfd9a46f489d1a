// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlNames.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "IntroText.h"
#include "SceneDescription.h"
#include "SheetView.h"
#include "Unit1.h"
#include "UpDown.h"

namespace brovantik {

namespace {

void Name(QWidget* w, const QString& name, const QString& description = QString())
{
    w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
}

}  // namespace

void NameControls(TForm1& form)
{
    Name(&form, QStringLiteral("elektrische Brovantik"));
    Name(form.Control(crSheet), QStringLiteral("Zeichenfläche"));
    Name(form.Control(crLeftHeight), QStringLiteral("Höhe links"));
    Name(form.Control(crRightHeight), QStringLiteral("Höhe rechts"));
    Name(form.Control(crDistance), QStringLiteral("Abstand"));
    Name(form.Control(crLeftX), QStringLiteral("Position links, waagrecht"));
    Name(form.Control(crRightX), QStringLiteral("Position rechts, waagrecht"));
    Name(form.Control(crLeftY), QStringLiteral("Position links, senkrecht"));
    Name(form.Control(crRightY), QStringLiteral("Position rechts, senkrecht"));
    Name(form.Control(crLeftHeightZero), QStringLiteral("Links auf Höhe 0"));
    Name(form.Control(crRightHeightZero), QStringLiteral("Rechts auf Höhe 0"));
    // The caption stays "Clipboard"; the screen reader says it in German.
    Name(form.Control(crClipboard), QStringLiteral("Zwischenablage"), QStringLiteral("Bild in die Zwischenablage kopieren"));

    Name(form.Control(crElectrodes), QStringLiteral("Elektroden"));
    Name(form.Control(crLeftKind), QStringLiteral("Art links"));
    Name(form.Control(crRightKind), QStringLiteral("Art rechts"));
    Name(form.Control(crLeftPolarity), QStringLiteral("Polarität links"));
    Name(form.Control(crRightPolarity), QStringLiteral("Polarität rechts"));
    Name(form.Control(crLeftCharge), QStringLiteral("Ladung links"));
    Name(form.Control(crRightCharge), QStringLiteral("Ladung rechts"));
    for (auto [button, name] : {std::pair{form.Control(crLeftPlate), "Platte"}, {form.Control(crLeftSphere), "Kugel"},
                                {form.Control(crRightPlate), "Platte"}, {form.Control(crRightSphere), "Kugel"},
                                {form.Control(crLeftPositive), "positiv"}, {form.Control(crLeftNegative), "negativ"}, {form.Control(crLeftNeutral), "neutral"},
                                {form.Control(crRightPositive), "positiv"}, {form.Control(crRightNegative), "negativ"}, {form.Control(crRightNeutral), "neutral"}})
        Name(button, QString::fromUtf8(name));
    Name(form.Control(crLeftUnits), QStringLiteral("Ladung links"));
    Name(form.Control(crRightUnits), QStringLiteral("Ladung rechts"));
    Name(form.Control(crLeftUnitsField), QStringLiteral("Ladungseinheiten links"));
    Name(form.Control(crRightUnitsField), QStringLiteral("Ladungseinheiten rechts"));

    Name(form.Control(crRun), QStringLiteral("Ablauf"));
    Name(form.Control(crStartOptions), QStringLiteral("Start der Brovantik"));
    Name(form.Control(crLeftInner), QStringLiteral("links innen"), QStringLiteral("Linien starten innen an der linken Elektrode"));
    Name(form.Control(crLeftOuter), QStringLiteral("links außen"), QStringLiteral("Linien starten außen an der linken Platte"));
    Name(form.Control(crRightInner), QStringLiteral("rechts innen"), QStringLiteral("Linien starten innen an der rechten Elektrode"));
    Name(form.Control(crRightOuter), QStringLiteral("rechts außen"), QStringLiteral("Linien starten außen an der rechten Platte"));
    Name(form.Control(crDisplay), QStringLiteral("Darstellung"));
    Name(form.Control(crDensity), QStringLiteral("Dichte"), QStringLiteral("Liniendichte beim nächsten Start"));
    Name(form.DensityControl()->DownButton(), QStringLiteral("Dichte verringern"));
    Name(form.DensityControl()->UpButton(), QStringLiteral("Dichte erhöhen"));
    Name(form.Control(crDensityField), QStringLiteral("Anzeige der Dichte"));
    Name(form.Control(crGrayScaleOn), QStringLiteral("Graustufen ja"));
    Name(form.Control(crGrayScaleOff), QStringLiteral("Graustufen nein"));
    Name(form.Control(crBackground), QStringLiteral("Hintergrund"));
    Name(form.Control(crBackgroundLight), QStringLiteral("Hintergrund 1"), QStringLiteral("weiß"));
    Name(form.Control(crBackgroundMedium), QStringLiteral("Hintergrund 2"), QStringLiteral("grau"));
    Name(form.Control(crBackgroundDark), QStringLiteral("Hintergrund 3"), QStringLiteral("dunkel"));
    Name(form.Control(crStart), QStringLiteral("Start"), QStringLiteral("Feldlinien zeichnen"));
    Name(form.Control(crAbort), QStringLiteral("Abbrechen"), QStringLiteral("Zeichnen nach der laufenden Linie beenden"));
    Name(form.Control(crClear), QStringLiteral("Löschen"), QStringLiteral("Zeichenfläche leeren"));
    Name(form.Control(crInfo), QStringLiteral("Info"), QStringLiteral("Einführung zeigen"));
    Name(form.Control(crEnd), QStringLiteral("Ende"), QStringLiteral("Programm beenden"));

    Name(form.Control(crIntro), QStringLiteral("Einführung"));
    Name(form.Control(crIntroPicture), QStringLiteral("Einführung"), IntroText());
    // The focus rests on "Weiter" while the intro is up, so a screen reader
    // reads the intro with it.
    Name(form.Control(crIntroClose), QStringLiteral("Weiter"), IntroText() + QStringLiteral(" Weiter schließt die Einführung."));
}

void UpdateAccessibleTexts(TForm1& form)
{
    const TScene& scene = form.Scene();
    form.Control(crSheet)->setAccessibleDescription(SceneDescription(scene));
    form.Control(crLeftX)->setAccessibleDescription(QStringLiteral("x = %1").arg(scene.LeftX));
    form.Control(crRightX)->setAccessibleDescription(QStringLiteral("x = %1").arg(scene.RightX));
    form.Control(crLeftY)->setAccessibleDescription(QStringLiteral("y = %1").arg(scene.LeftY));
    form.Control(crRightY)->setAccessibleDescription(QStringLiteral("y = %1").arg(scene.RightY));
    form.Control(crLeftUnits)->setAccessibleDescription(QStringLiteral("%1 Ladungseinheiten").arg(form.UnitsSlider(sdLeft)->value()));
    form.Control(crRightUnits)->setAccessibleDescription(QStringLiteral("%1 Ladungseinheiten").arg(form.UnitsSlider(sdRight)->value()));
    // While Start is off, a screen reader says why, in its tooltip's words.
    const QString offReason = form.StartOffReason();
    form.Control(crStart)->setAccessibleDescription(offReason.isEmpty() ? QStringLiteral("Feldlinien zeichnen")
                                                                        : offReason);
}

}  // namespace brovantik
