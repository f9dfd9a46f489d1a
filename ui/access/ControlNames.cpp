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
    Name(form.PaintBox1, QStringLiteral("Zeichenfläche"));
    Name(form.Panel10, QStringLiteral("Höhe links"));
    Name(form.Panel13, QStringLiteral("Höhe rechts"));
    Name(form.Panel7, QStringLiteral("Abstand"));
    Name(form.ScrollBar1, QStringLiteral("Position links, waagrecht"));
    Name(form.ScrollBar2, QStringLiteral("Position rechts, waagrecht"));
    Name(form.ScrollBar3, QStringLiteral("Position links, senkrecht"));
    Name(form.ScrollBar4, QStringLiteral("Position rechts, senkrecht"));
    Name(form.Button8, QStringLiteral("Links auf Höhe 0"));
    Name(form.Button7, QStringLiteral("Rechts auf Höhe 0"));
    // The caption stays "Clipboard"; the screen reader says it in German.
    Name(form.Button6, QStringLiteral("Zwischenablage"), QStringLiteral("Bild in die Zwischenablage kopieren"));

    Name(form.Panel8, QStringLiteral("Elektroden"));
    Name(form.Panel5, QStringLiteral("Art links"));
    Name(form.Panel6, QStringLiteral("Art rechts"));
    Name(form.Panel1, QStringLiteral("Polarität links"));
    Name(form.Panel2, QStringLiteral("Polarität rechts"));
    Name(form.Panel12, QStringLiteral("Ladung links"));
    Name(form.Panel14, QStringLiteral("Ladung rechts"));
    for (auto [button, name] : {std::pair{form.RadioButton11, "Platte"}, {form.RadioButton12, "Kugel"},
                                {form.RadioButton13, "Platte"}, {form.RadioButton14, "Kugel"},
                                {form.RadioButton1, "positiv"}, {form.RadioButton2, "negativ"}, {form.RadioButton3, "neutral"},
                                {form.RadioButton4, "positiv"}, {form.RadioButton5, "negativ"}, {form.RadioButton6, "neutral"}})
        Name(button, QString::fromUtf8(name));
    Name(form.ScrollBar5, QStringLiteral("Ladung links"));
    Name(form.ScrollBar6, QStringLiteral("Ladung rechts"));
    Name(form.Edit1, QStringLiteral("Ladungseinheiten links"));
    Name(form.Edit2, QStringLiteral("Ladungseinheiten rechts"));

    Name(form.Panel4, QStringLiteral("Ablauf"));
    Name(form.Panel3, QStringLiteral("Start der Brovantik"));
    Name(form.RadioButton7, QStringLiteral("links innen"), QStringLiteral("Linien starten innen an der linken Elektrode"));
    Name(form.RadioButton8, QStringLiteral("links außen"), QStringLiteral("Linien starten außen an der linken Platte"));
    Name(form.RadioButton9, QStringLiteral("rechts innen"), QStringLiteral("Linien starten innen an der rechten Elektrode"));
    Name(form.RadioButton10, QStringLiteral("rechts außen"), QStringLiteral("Linien starten außen an der rechten Platte"));
    Name(form.Panel9, QStringLiteral("Darstellung"));
    Name(form.UpDown1, QStringLiteral("Dichte"), QStringLiteral("Liniendichte beim nächsten Start"));
    Name(form.UpDown1->DownButton(), QStringLiteral("Dichte verringern"));
    Name(form.UpDown1->UpButton(), QStringLiteral("Dichte erhöhen"));
    Name(form.Edit3, QStringLiteral("Anzeige der Dichte"));
    Name(form.RadioButton15, QStringLiteral("Graustufen ja"));
    Name(form.RadioButton16, QStringLiteral("Graustufen nein"));
    Name(form.Panel15, QStringLiteral("Hintergrund"));
    Name(form.RadioButton17, QStringLiteral("Hintergrund 1"), QStringLiteral("weiß"));
    Name(form.RadioButton18, QStringLiteral("Hintergrund 2"), QStringLiteral("grau"));
    Name(form.RadioButton19, QStringLiteral("Hintergrund 3"), QStringLiteral("dunkel"));
    Name(form.Button1, QStringLiteral("Start"), QStringLiteral("Feldlinien zeichnen"));
    Name(form.Button3, QStringLiteral("Abbrechen"), QStringLiteral("Zeichnen nach der laufenden Linie beenden"));
    Name(form.Button4, QStringLiteral("Löschen"), QStringLiteral("Zeichenfläche leeren"));
    Name(form.Button5, QStringLiteral("Info"), QStringLiteral("Einführung zeigen"));
    Name(form.Button2, QStringLiteral("Ende"), QStringLiteral("Programm beenden"));

    Name(form.Panel11, QStringLiteral("Einführung"));
    Name(form.Image2, QStringLiteral("Einführung"), IntroText());
    // The focus rests on "Weiter" while the intro is up, so a screen reader
    // reads the intro with it.
    Name(form.Button9, QStringLiteral("Weiter"), IntroText() + QStringLiteral(" Weiter schließt die Einführung."));
}

void UpdateAccessibleTexts(TForm1& form)
{
    const TScene& scene = form.Scene();
    form.PaintBox1->setAccessibleDescription(SceneDescription(scene));
    form.ScrollBar1->setAccessibleDescription(QStringLiteral("x = %1").arg(scene.LeftX));
    form.ScrollBar2->setAccessibleDescription(QStringLiteral("x = %1").arg(scene.RightX));
    form.ScrollBar3->setAccessibleDescription(QStringLiteral("y = %1").arg(scene.LeftY));
    form.ScrollBar4->setAccessibleDescription(QStringLiteral("y = %1").arg(scene.RightY));
    form.ScrollBar5->setAccessibleDescription(QStringLiteral("%1 Ladungseinheiten").arg(form.ScrollBar5->value()));
    form.ScrollBar6->setAccessibleDescription(QStringLiteral("%1 Ladungseinheiten").arg(form.ScrollBar6->value()));
    // While Start is off, a screen reader says why, in its tooltip's words.
    const QString offReason = form.StartOffReason();
    form.StartButton()->setAccessibleDescription(offReason.isEmpty() ? QStringLiteral("Feldlinien zeichnen")
                                                                     : offReason);
}

}  // namespace brovantik
