// German names and descriptions of the controls for screen readers.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "Announcer.h"
#include "IntroText.h"
#include "SceneDescription.h"
#include "SheetView.h"
#include "Unit1.h"
#include "UpDown.h"

namespace brovantik {

namespace {

// Sets the accessible name every time, but the description only when one is given, so a call
// without one leaves any description already on the widget untouched.
void Name(QWidget* w, const QString& name, const QString& description = QString())
{
    w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
}

}  // namespace

// Names are set panel by panel. The descriptions that change with the scene come last, from
// UpdateAccessibleTexts, and only after every control has a name is the announcer created.
void TForm1::NameControls()
{
    Name(this, QStringLiteral("elektrische Brovantik"));
    Name(PaintBox1, QStringLiteral("Zeichenfläche"));
    Name(Panel10, QStringLiteral("Höhe links"));
    Name(Panel13, QStringLiteral("Höhe rechts"));
    Name(Panel7, QStringLiteral("Abstand"));
    // These names stay fixed; each bar's current position goes into its description in
    // UpdateAccessibleTexts.
    Name(ScrollBar1, QStringLiteral("Position links, waagrecht"));
    Name(ScrollBar2, QStringLiteral("Position rechts, waagrecht"));
    Name(ScrollBar3, QStringLiteral("Position links, senkrecht"));
    Name(ScrollBar4, QStringLiteral("Position rechts, senkrecht"));
    Name(Button8, QStringLiteral("Links auf Höhe 0"));
    Name(Button7, QStringLiteral("Rechts auf Höhe 0"));
    // The caption stays "Clipboard"; the screen reader says it in German.
    Name(Button6, QStringLiteral("Zwischenablage"), QStringLiteral("Bild in die Zwischenablage kopieren"));

    Name(Panel8, QStringLiteral("Elektroden"));
    Name(Panel5, QStringLiteral("Art links"));
    Name(Panel6, QStringLiteral("Art rechts"));
    Name(Panel1, QStringLiteral("Polarität links"));
    Name(Panel2, QStringLiteral("Polarität rechts"));
    Name(Panel12, QStringLiteral("Ladung links"));
    Name(Panel14, QStringLiteral("Ladung rechts"));
    // The literals deduce to const char*, so each is turned into a QString with fromUtf8. The left
    // and right buttons get identical names ("Platte", "positiv" and so on), so the name alone
    // does not tell which side a button belongs to.
    for (auto [button, name] : {std::pair{RadioButton11, "Platte"}, {RadioButton12, "Kugel"},
                                {RadioButton13, "Platte"}, {RadioButton14, "Kugel"},
                                {RadioButton1, "positiv"}, {RadioButton2, "negativ"}, {RadioButton3, "neutral"},
                                {RadioButton4, "positiv"}, {RadioButton5, "negativ"}, {RadioButton6, "neutral"}})
        Name(button, QString::fromUtf8(name));
    // These bars share their names with Panel12 and Panel14. The number of charge units they hold
    // is spoken through the description set in UpdateAccessibleTexts.
    Name(ScrollBar5, QStringLiteral("Ladung links"));
    Name(ScrollBar6, QStringLiteral("Ladung rechts"));
    Name(Edit1, QStringLiteral("Ladungseinheiten links"));
    Name(Edit2, QStringLiteral("Ladungseinheiten rechts"));

    Name(Panel4, QStringLiteral("Ablauf"));
    Name(Panel3, QStringLiteral("Start der Brovantik"));
    Name(RadioButton7, QStringLiteral("links innen"), QStringLiteral("Linien starten innen an der linken Elektrode"));
    Name(RadioButton8, QStringLiteral("links außen"), QStringLiteral("Linien starten außen an der linken Platte"));
    Name(RadioButton9, QStringLiteral("rechts innen"), QStringLiteral("Linien starten innen an der rechten Elektrode"));
    Name(RadioButton10, QStringLiteral("rechts außen"), QStringLiteral("Linien starten außen an der rechten Platte"));
    Name(Panel9, QStringLiteral("Darstellung"));
    Name(UpDown1, QStringLiteral("Dichte"), QStringLiteral("Liniendichte beim nächsten Start"));
    // UpDown1 hands out its two arrow buttons as separate widgets, so each gets its own name
    // beside the one for the whole spinner.
    Name(UpDown1->DownButton(), QStringLiteral("Dichte verringern"));
    Name(UpDown1->UpButton(), QStringLiteral("Dichte erhöhen"));
    Name(Edit3, QStringLiteral("Anzeige der Dichte"));
    Name(RadioButton15, QStringLiteral("Graustufen ja"));
    Name(RadioButton16, QStringLiteral("Graustufen nein"));
    Name(Panel15, QStringLiteral("Hintergrund"));
    // These buttons are named by number, and the colour each one stands for goes into the
    // description.
    Name(RadioButton17, QStringLiteral("Hintergrund 1"), QStringLiteral("weiß"));
    Name(RadioButton18, QStringLiteral("Hintergrund 2"), QStringLiteral("grau"));
    Name(RadioButton19, QStringLiteral("Hintergrund 3"), QStringLiteral("dunkel"));
    Name(Button1, QStringLiteral("Start"), QStringLiteral("Feldlinien zeichnen"));
    Name(Button3, QStringLiteral("Abbrechen"), QStringLiteral("Zeichnen nach der laufenden Linie beenden"));
    Name(Button4, QStringLiteral("Löschen"), QStringLiteral("Zeichenfläche leeren"));
    Name(Button5, QStringLiteral("Info"), QStringLiteral("Einführung zeigen"));
    Name(Button2, QStringLiteral("Ende"), QStringLiteral("Programm beenden"));

    Name(Panel11, QStringLiteral("Einführung"));
    // The picture gets the whole intro as its description, because a screen reader cannot read
    // text that is drawn into an image.
    Name(Image2, QStringLiteral("Einführung"), IntroText());
    // The focus rests on "Weiter" while the intro is up, so a screen reader
    // reads the intro with it.
    Name(Button9, QStringLiteral("Weiter"), IntroText() + QStringLiteral(" Weiter schließt die Einführung."));
    // The texts are filled in here so they exist from the very first moment. They reflect scene_
    // and the charge bars only as of the latest call.
    UpdateAccessibleTexts();
    new TAnnouncer(*this);
}

// Positions are read from scene_, but charges are read from the bars' own values. For example,
// scene_.LeftX = -100 gives ScrollBar1 the description "x = -100", and ScrollBar5 at 7 gives "7
// Ladungseinheiten".
void TForm1::UpdateAccessibleTexts()
{
    // SceneDescription sums up both electrodes: their kind, polarity and position.
    PaintBox1->setAccessibleDescription(SceneDescription(scene_));
    ScrollBar1->setAccessibleDescription(QStringLiteral("x = %1").arg(scene_.LeftX));
    ScrollBar2->setAccessibleDescription(QStringLiteral("x = %1").arg(scene_.RightX));
    ScrollBar3->setAccessibleDescription(QStringLiteral("y = %1").arg(scene_.LeftY));
    ScrollBar4->setAccessibleDescription(QStringLiteral("y = %1").arg(scene_.RightY));
    ScrollBar5->setAccessibleDescription(QStringLiteral("%1 Ladungseinheiten").arg(ScrollBar5->value()));
    ScrollBar6->setAccessibleDescription(QStringLiteral("%1 Ladungseinheiten").arg(ScrollBar6->value()));
}

}  // namespace brovantik
