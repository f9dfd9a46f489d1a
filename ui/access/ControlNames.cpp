// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlNames.h"

#include <QCoreApplication>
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
#include "MainWindow.h"
#include "UpDown.h"

namespace brovantik {

namespace {

// An empty description leaves the existing one untouched, so naming again on a language change
// does not wipe descriptions set by UpdateAccessibleTexts.
void Name(QWidget* w, const QString& name, const QString& description = QString())
{
    w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
}

}  // namespace

// Every string is translated at call time, so calling again after a language change renames each
// control in the new language.
void NameControls(TMainWindow& form)
{
    // One call per control, in the order of the layout: the lines are alike,
    // but each holds its own control and its own words.
    Name(&form, QCoreApplication::translate("ControlNames", "elektrische Brovantik"));
    // Named only here; its description, the scene's, comes from UpdateAccessibleTexts.
    Name(form.Control(crSheet), QCoreApplication::translate("ControlNames", "Zeichenfläche"));
    Name(form.Control(crLeftHeight), QCoreApplication::translate("ControlNames", "Höhe links"));
    Name(form.Control(crRightHeight), QCoreApplication::translate("ControlNames", "Höhe rechts"));
    Name(form.Control(crDistance), QCoreApplication::translate("ControlNames", "Abstand"));
    // The four position controls get their "x = " and "y = " descriptions from
    // UpdateAccessibleTexts.
    Name(form.Control(crLeftX), QCoreApplication::translate("ControlNames", "Position links, waagrecht"));
    Name(form.Control(crRightX), QCoreApplication::translate("ControlNames", "Position rechts, waagrecht"));
    Name(form.Control(crLeftY), QCoreApplication::translate("ControlNames", "Position links, senkrecht"));
    Name(form.Control(crRightY), QCoreApplication::translate("ControlNames", "Position rechts, senkrecht"));
    Name(form.Control(crLeftHeightZero), QCoreApplication::translate("ControlNames", "Links auf Höhe 0"));
    Name(form.Control(crRightHeightZero), QCoreApplication::translate("ControlNames", "Rechts auf Höhe 0"));
    // The caption stays "Clipboard"; the screen reader says it in German.
    Name(form.Control(crClipboard), QCoreApplication::translate("ControlNames", "Zwischenablage"), QCoreApplication::translate("ControlNames", "Bild in die Zwischenablage kopieren"));

    // Group controls come first in each panel, then the controls inside them.
    Name(form.Control(crElectrodes), QCoreApplication::translate("ControlNames", "Elektroden"));
    Name(form.Control(crLeftKind), QCoreApplication::translate("ControlNames", "Art links"));
    Name(form.Control(crRightKind), QCoreApplication::translate("ControlNames", "Art rechts"));
    Name(form.Control(crLeftPolarity), QCoreApplication::translate("ControlNames", "Polarität links"));
    Name(form.Control(crRightPolarity), QCoreApplication::translate("ControlNames", "Polarität rechts"));
    // crLeftCharge shares the name "Ladung links" with crLeftUnits below; only crLeftUnits gets
    // the count of units as its description.
    Name(form.Control(crLeftCharge), QCoreApplication::translate("ControlNames", "Ladung links"));
    Name(form.Control(crRightCharge), QCoreApplication::translate("ControlNames", "Ladung rechts"));
    // QT_TRANSLATE_NOOP only marks the words for the translation tools; translate in the loop body
    // does the lookup. Left and right share the same words, so one translation serves both.
    for (auto [button, name] : {std::pair{form.Control(crLeftPlate), QT_TRANSLATE_NOOP("ControlNames", "Platte")}, {form.Control(crLeftSphere), QT_TRANSLATE_NOOP("ControlNames", "Kugel")},
                                {form.Control(crRightPlate), QT_TRANSLATE_NOOP("ControlNames", "Platte")}, {form.Control(crRightSphere), QT_TRANSLATE_NOOP("ControlNames", "Kugel")},
                                {form.Control(crLeftNone), QT_TRANSLATE_NOOP("ControlNames", "keine Elektrode")}, {form.Control(crRightNone), QT_TRANSLATE_NOOP("ControlNames", "keine Elektrode")},
                                {form.Control(crLeftPositive), QT_TRANSLATE_NOOP("ControlNames", "positiv")}, {form.Control(crLeftNegative), QT_TRANSLATE_NOOP("ControlNames", "negativ")}, {form.Control(crLeftNeutral), QT_TRANSLATE_NOOP("ControlNames", "neutral")},
                                {form.Control(crRightPositive), QT_TRANSLATE_NOOP("ControlNames", "positiv")}, {form.Control(crRightNegative), QT_TRANSLATE_NOOP("ControlNames", "negativ")}, {form.Control(crRightNeutral), QT_TRANSLATE_NOOP("ControlNames", "neutral")}})
        Name(button, QCoreApplication::translate("ControlNames", name));
    Name(form.Control(crLeftUnits), QCoreApplication::translate("ControlNames", "Ladung links"));
    Name(form.Control(crRightUnits), QCoreApplication::translate("ControlNames", "Ladung rechts"));
    // The entry fields get names apart from the sliders, so a screen reader can tell the two
    // apart.
    Name(form.Control(crLeftUnitsField), QCoreApplication::translate("ControlNames", "Ladungseinheiten links"));
    Name(form.Control(crRightUnitsField), QCoreApplication::translate("ControlNames", "Ladungseinheiten rechts"));

    Name(form.Control(crRun), QCoreApplication::translate("ControlNames", "Ablauf"));
    Name(form.Control(crStartOptions), QCoreApplication::translate("ControlNames", "Start der Brovantik"));
    // The descriptions tell where lines start, which the short names alone do not.
    Name(form.Control(crLeftInner), QCoreApplication::translate("ControlNames", "links innen"), QCoreApplication::translate("ControlNames", "Linien starten innen an der linken Elektrode"));
    Name(form.Control(crLeftOuter), QCoreApplication::translate("ControlNames", "links außen"), QCoreApplication::translate("ControlNames", "Linien starten außen an der linken Platte"));
    Name(form.Control(crRightInner), QCoreApplication::translate("ControlNames", "rechts innen"), QCoreApplication::translate("ControlNames", "Linien starten innen an der rechten Elektrode"));
    Name(form.Control(crRightOuter), QCoreApplication::translate("ControlNames", "rechts außen"), QCoreApplication::translate("ControlNames", "Linien starten außen an der rechten Platte"));
    Name(form.Control(crDisplay), QCoreApplication::translate("ControlNames", "Darstellung"));
    // The description tells that the density applies only to the next start, not to the lines
    // already drawn.
    Name(form.Control(crDensity), QCoreApplication::translate("ControlNames", "Dichte"), QCoreApplication::translate("ControlNames", "Liniendichte beim nächsten Start"));
    // The arrows get names of their own, although the accessible density control reports no
    // children.
    Name(form.DensityControl()->DownButton(), QCoreApplication::translate("ControlNames", "Dichte verringern"));
    Name(form.DensityControl()->UpButton(), QCoreApplication::translate("ControlNames", "Dichte erhöhen"));
    Name(form.Control(crDensityField), QCoreApplication::translate("ControlNames", "Anzeige der Dichte"));
    // Each choice names the setting and its answer, so a radio button read alone is still clear.
    Name(form.Control(crGrayScaleOn), QCoreApplication::translate("ControlNames", "Graustufen ja"));
    Name(form.Control(crGrayScaleOff), QCoreApplication::translate("ControlNames", "Graustufen nein"));
    Name(form.Control(crBackground), QCoreApplication::translate("ControlNames", "Hintergrund"));
    // Backgrounds are named by number, with the colour given as the description.
    Name(form.Control(crBackgroundLight), QCoreApplication::translate("ControlNames", "Hintergrund 1"), QCoreApplication::translate("ControlNames", "weiß"));
    Name(form.Control(crBackgroundMedium), QCoreApplication::translate("ControlNames", "Hintergrund 2"), QCoreApplication::translate("ControlNames", "grau"));
    Name(form.Control(crBackgroundDark), QCoreApplication::translate("ControlNames", "Hintergrund 3"), QCoreApplication::translate("ControlNames", "dunkel"));
    // The description set here is replaced by UpdateAccessibleTexts while Start is off.
    Name(form.Control(crStart), QCoreApplication::translate("ControlNames", "Start"), QCoreApplication::translate("ControlNames", "Feldlinien zeichnen"));
    Name(form.Control(crAbort), QCoreApplication::translate("ControlNames", "Abbrechen"), QCoreApplication::translate("ControlNames", "Zeichnen nach der laufenden Linie beenden"));
    Name(form.Control(crClear), QCoreApplication::translate("ControlNames", "Löschen"), QCoreApplication::translate("ControlNames", "Zeichenfläche leeren"));
    Name(form.Control(crInfo), QCoreApplication::translate("ControlNames", "Info"), QCoreApplication::translate("ControlNames", "Einführung zeigen"));
    Name(form.Control(crEnd), QCoreApplication::translate("ControlNames", "Ende"), QCoreApplication::translate("ControlNames", "Programm beenden"));

    // The panel and its picture share one name; the picture carries the full intro text as its
    // description.
    Name(form.Control(crIntro), QCoreApplication::translate("ControlNames", "Einführung"));
    Name(form.Control(crIntroPicture), QCoreApplication::translate("ControlNames", "Einführung"), IntroText());
    // The focus rests on "Weiter" while the intro is up, so a screen reader
    // reads the intro with it.
    Name(form.Control(crIntroClose), QCoreApplication::translate("ControlNames", "Weiter"), IntroText() + QCoreApplication::translate("ControlNames", " Weiter schließt die Einführung."));
}

// Called after NameControls and again on every scene change and language change.
void UpdateAccessibleTexts(TMainWindow& form)
{
    const TScene& scene = form.Scene();
    // The sheet's description is the whole scene in words, so it changes with each scene change.
    form.Control(crSheet)->setAccessibleDescription(SceneDescription(scene));
    // Not translated: "x = 3" reads alike in every language.
    form.Control(crLeftX)->setAccessibleDescription(QStringLiteral("x = %1").arg(scene.LeftX));
    form.Control(crRightX)->setAccessibleDescription(QStringLiteral("x = %1").arg(scene.RightX));
    form.Control(crLeftY)->setAccessibleDescription(QStringLiteral("y = %1").arg(scene.LeftY));
    form.Control(crRightY)->setAccessibleDescription(QStringLiteral("y = %1").arg(scene.RightY));
    // Read from the slider's position, not from the scene: a value of 5 gives "5
    // Ladungseinheiten".
    form.Control(crLeftUnits)->setAccessibleDescription(QCoreApplication::translate("ControlNames", "%1 Ladungseinheiten").arg(form.UnitsSlider(sdLeft)->value()));
    form.Control(crRightUnits)->setAccessibleDescription(QCoreApplication::translate("ControlNames", "%1 Ladungseinheiten").arg(form.UnitsSlider(sdRight)->value()));
    // While Start is off, a screen reader says why, in its tooltip's words.
    const QString offReason = form.StartOffReason();
    // An empty reason puts the default words back, because Name only replaces a description and
    // never clears one.
    form.Control(crStart)->setAccessibleDescription(
        offReason.isEmpty() ? QCoreApplication::translate("ControlNames", "Feldlinien zeichnen") : offReason);
}

}  // namespace brovantik
