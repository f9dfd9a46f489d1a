// SPDX-License-Identifier: GPL-3.0-or-later
// Screen readers: every control that takes input has a German name, no two
// controls of one panel share a name, and the sheet describes the scene.
#include <map>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "Announcer.h"
#include "FormFixture.h"
#include "SheetView.h"
#include "Tracer.h"

namespace brovantik {
namespace {

// Returns the accessible Name that Qt reports for the widget, or an empty string when Qt offers no
// interface for it, so a widget without an interface fails the non-empty check below instead of
// crashing.
QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Same lookup as AccessibleName, but for the Description text, which these tests use to read what
// the sheet and the sliders say about the scene.
QString AccessibleDescription(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// Buttons, sliders and line edits count as taking input, and so does the sheet widget; names need
// only be unique per parent widget, so two panels may each have a control with the same name.
TEST_F(FormTest, EveryInteractiveControlHasAUniqueNameInItsPanel)
{
    QList<QWidget*> interactive;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w) ||
            w == form->SheetWidget)
            interactive.append(w);
    }
    // Guards against a vacuous pass: if the search found few or no controls, the loops below would
    // check nothing.
    ASSERT_GE(interactive.size(), 40);
    std::map<std::pair<QWidget*, QString>, QWidget*> seen;
    for (QWidget* w : interactive) {
        const QString name = AccessibleName(w);
        // An unnamed control cannot be identified by its name, so the message gives its class and
        // position instead.
        EXPECT_FALSE(name.isEmpty()) << w->metaObject()->className() << " " << w->geometry().x() << ","
                                     << w->geometry().y();
        // The key is the pair of parent and name; emplace leaves the first control in place and
        // reports fresh as false for any later control with the same pair.
        const auto [it, fresh] = seen.emplace(std::pair{w->parentWidget(), name}, w);
        EXPECT_TRUE(fresh) << "two controls named " << name.toStdString() << " in one panel";
    }
    EXPECT_EQ(AccessibleName(form->LeftXSlider), QString::fromUtf8("Position links, waagrecht"));
    EXPECT_EQ(AccessibleName(form->LeftInnerRadio), QString::fromUtf8("links innen"));
    EXPECT_EQ(AccessibleName(form->SheetWidget), QString::fromUtf8("Zeichenfläche"));
}

TEST_F(FormTest, DescriptionsFollowTheScene)
{
    PressWeiter();
    // The starting scene: a positive plate on the left at x = -100 and a negative plate on the
    // right at x = 100, both at y = 0.
    EXPECT_EQ(AccessibleDescription(form->SheetWidget),
              QString::fromUtf8("Links: positive Platte bei x = -100, y = 0. Rechts: negative Platte bei x = 100, y = 0."));
    form->RightSphereRadio->click();
    // Setting the bar to -30 makes the description say y = 30, so the spoken y has the opposite
    // sign to the bar position.
    form->RightYSlider->setValue(-30);
    form->LeftNeutralRadio->click();
    EXPECT_EQ(AccessibleDescription(form->SheetWidget),
              QString::fromUtf8("Links: neutrale Platte bei x = -100, y = 0. Rechts: negative Kugel bei x = 100, y = 30."));
    // The slider's own description repeats the scene value, not the raw bar position.
    EXPECT_EQ(AccessibleDescription(form->RightYSlider), QStringLiteral("y = 30"));
    form->LeftChargeSlider->setValue(60);
    EXPECT_EQ(AccessibleDescription(form->LeftChargeSlider), QStringLiteral("60 Ladungseinheiten"));
}

}  // namespace
}  // namespace brovantik

namespace brovantik {
namespace {

// Shorthand for the Qt lookup; the tests below call through the result directly.
QAccessibleInterface* Accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// Each slider reads as a slider whose value is what the scene holds for it:
// the coordinates as the user sees them (up is positive) and the units.
TEST_F(FormTest, SlidersReadTheValuesOfTheScene)
{
    PressWeiter();
    // Each case sets a bar to a raw position, then reads the expected value from the scene field
    // that the member pointer selects; minimum and maximum are the limits the accessible value
    // must report.
    struct Case {
        QScrollBar* bar;
        int position;
        int32_t TScene::*value;
        double minimum, maximum;
    };
    // The LeftXSlider cases at positions 0, 100 and 200 still expect the limits -200 and 0, so the
    // accessible range is given in scene units, not bar units.
    const Case cases[] = {{form->LeftXSlider, 100, &TScene::LeftX, -200, 0},
                          {form->LeftXSlider, 0, &TScene::LeftX, -200, 0},
                          {form->LeftXSlider, 200, &TScene::LeftX, -200, 0},
                          {form->RightXSlider, 100, &TScene::RightX, 0, 200},
                          {form->RightXSlider, 37, &TScene::RightX, 0, 200},
                          {form->LeftYSlider, -137, &TScene::LeftY, -137, 137},
                          {form->LeftYSlider, 20, &TScene::LeftY, -137, 137},
                          {form->RightYSlider, 137, &TScene::RightY, -137, 137},
                          {form->LeftChargeSlider, 60, &TScene::LeftUnits, 25, 100},
                          {form->RightChargeSlider, 25, &TScene::RightUnits, 25, 100}};
    for (const Case& c : cases) {
        // Several cases share a bar, so each failure is labelled with the slider's name and the
        // position that was set.
        SCOPED_TRACE(c.bar->accessibleName().toStdString() + " at " + std::to_string(c.position));
        c.bar->setValue(c.position);
        QAccessibleInterface* iface = Accessible(c.bar);
        ASSERT_TRUE(iface && iface->valueInterface());
        EXPECT_EQ(iface->role(), QAccessible::Slider);
        // The number and the Value text are both compared with the scene field, so whatever
        // mapping the slider uses, screen readers hear the same value the scene holds.
        EXPECT_EQ(iface->valueInterface()->currentValue().toDouble(), form->Scene().*c.value);
        EXPECT_EQ(iface->text(QAccessible::Value), QString::number(form->Scene().*c.value));
        EXPECT_EQ(iface->valueInterface()->minimumValue().toDouble(), c.minimum);
        EXPECT_EQ(iface->valueInterface()->maximumValue().toDouble(), c.maximum);
    }
    // A sphere reaches further up and down.
    form->RightSphereRadio->click();
    // With a plate the limit was 137; a sphere raises it to 300.
    EXPECT_EQ(Accessible(form->RightYSlider)->valueInterface()->maximumValue().toDouble(), 300);
    // Setting the value through the screen reader moves the electrode there.
    Accessible(form->LeftXSlider)->valueInterface()->setCurrentValue(-150);
    EXPECT_EQ(form->Scene().LeftX, -150);
    Accessible(form->RightYSlider)->valueInterface()->setCurrentValue(42);
    EXPECT_EQ(form->Scene().RightY, 42);
}

TEST_F(FormTest, PanelsAreNamedGroupingsAndTheDensityIsOneControl)
{
    PressWeiter();
    int panels = 0;
    for (QFrame* frame : form->findChildren<QFrame*>()) {
        // Only widgets whose class is exactly QFrame count as panels, so QFrame subclasses such as
        // QLabel are skipped.
        if (QLatin1String(frame->metaObject()->className()) != QLatin1String("QFrame")) continue;
        ++panels;
        EXPECT_EQ(Accessible(frame)->role(), QAccessible::Grouping);
        EXPECT_FALSE(Accessible(frame)->text(QAccessible::Name).isEmpty()) << frame->geometry().x();
    }
    EXPECT_EQ(panels, 15);

    QAccessibleInterface* density = Accessible(form->DensityUpDown);
    EXPECT_EQ(density->role(), QAccessible::SpinBox);
    // With no children, the spin box is announced as a single control rather than as separate
    // arrow buttons.
    EXPECT_EQ(density->childCount(), 0);
    EXPECT_TRUE(density->state().focusable);
    EXPECT_EQ(density->valueInterface()->currentValue().toDouble(), 1.0);
    form->DensityUpDown->DownButton()->click();
    form->DensityUpDown->DownButton()->click();
    // Each down click halves the density: 1 becomes 0.5, and then 0.25.
    EXPECT_EQ(density->valueInterface()->currentValue().toDouble(), 0.25);
    // The text uses a decimal comma, as the German interface does.
    EXPECT_EQ(density->text(QAccessible::Value), QStringLiteral("0,25"));
    EXPECT_EQ(density->textInterface()->text(0, -1), QStringLiteral("0,25"));

    // The caption stays, the name is German.
    EXPECT_EQ(form->ClipboardButton->text(), QStringLiteral("Clipboard"));
    // The visible caption stays English while the name read aloud is German.
    EXPECT_EQ(AccessibleName(form->ClipboardButton), QStringLiteral("Zwischenablage"));
}

// While the intro is up, every control under it reports that it is not
// showing; the intro's own controls do, and its text is all there.
TEST_F(FormTest, IntroCoversTheWindowAndSaysWhatItsPictureSays)
{
    const QList<QWidget*> covered{form->StartButton, form->LeftXSlider, form->ElectrodePanel, form->LeftPlateRadio,
                                  form->DensityUpDown, form->DensityEdit, form->ClipboardButton, form->SheetWidget};
    const QList<QWidget*> intro{form->IntroPanel, form->IntroPicture, form->ContinueButton};
    // While the intro is up, every control it covers must report offscreen, including the sheet.
    for (QWidget* w : covered) EXPECT_TRUE(Accessible(w)->state().offscreen) << AccessibleName(w).toStdString();
    for (QWidget* w : intro) EXPECT_FALSE(Accessible(w)->state().offscreen) << AccessibleName(w).toStdString();
    PressWeiter();
    for (QWidget* w : covered) EXPECT_FALSE(Accessible(w)->state().offscreen) << AccessibleName(w).toStdString();
    form->InfoButton->click();
    // The info button brings the covering intro back, so the start button is hidden from screen
    // readers again.
    EXPECT_TRUE(Accessible(form->StartButton)->state().offscreen);

    // Because the Continue button's description begins with the picture's description, a reader
    // who lands on the button first still hears what the picture shows.
    EXPECT_TRUE(AccessibleDescription(form->ContinueButton).startsWith(AccessibleDescription(form->IntroPicture)));
    const QString text = AccessibleDescription(form->IntroPicture);
    // These are fragments of the spoken description; the force formula is written out in words so
    // that it can be read aloud.
    for (const char* said :
         {"Feldlinienbilder elektrostatischer Felder", "geladenen Platte, einer geladenen Kugel",
          "zweidimensionaler Querschnitt", "400 Punktladungen", "Summe aller Coulombkräfte",
          "Der Kraftvektor F ist gleich 1 durch 4 Pi Epsilon null mal der Summe für i gleich 1 bis n",
          "q i mal q p, geteilt durch den Betrag von r p minus r i hoch 3", "Rand des Zeichenblatts",
          "Schiebereglern", "nur am positiv geladenen Körper", "von Plus nach Minus", "Graustufen",
          "Influenz", "in vorgegebenen Grenzen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
}

// Run start and end, a fault, and a value changed from elsewhere are
// announced; the focus stays where it was.
TEST_F(FormTest, RunsFaultsAndDistantChangesAreAnnounced)
{
    auto* announcer = RoomsOf(*form).Announcer;
    ASSERT_TRUE(announcer);
    EXPECT_EQ(Accessible(announcer)->role(), QAccessible::Notification);
    // The announcer must not report offscreen, or screen readers would skip its notifications.
    EXPECT_FALSE(Accessible(announcer)->state().offscreen);
    PressWeiter();
    form->DensityUpDown->DownButton()->click();
    EXPECT_EQ(Accessible(announcer)->text(QAccessible::Name), QString::fromUtf8("Dichte: 0,5"));
    form->DensityUpDown->DownButton()->click();

    QString atStart;
    // Captures the announcement at the moment the run starts, before the end-of-run message
    // replaces it.
    form->Hooks.RunStarting.push_back([&] { atStart = announcer->LastText(); });
    form->StartButton->setFocus(Qt::TabFocusReason);
    form->StartButton->click();
    EXPECT_EQ(atStart, QStringLiteral("Start: 10 Linien werden gezeichnet"));
    EXPECT_EQ(Accessible(announcer)->text(QAccessible::Name), QStringLiteral("10 Linien gezeichnet"));
    // Announcing must not take the focus away from the button the user pressed.
    EXPECT_EQ(QApplication::focusWidget(), form->StartButton);

    // Calls the end hooks directly with a division fault, so the fault message is checked without
    // causing a real fault.
    for (const auto& ended : form->Hooks.RunEnded) ended(rrZeroDivide);
    EXPECT_EQ(announcer->LastText(), QString::fromUtf8("Rechenfehler: Gleitkommadivision durch Null"));

    form->LeftYSlider->setValue(-40);
    form->LeftZeroButton->setFocus(Qt::TabFocusReason);
    const int before = announcer->Count();
    // A click on the zero button changes the vertical slider from elsewhere; this adds exactly one
    // announcement, which uses the slider's name.
    form->LeftZeroButton->click();
    EXPECT_EQ(announcer->LastText(), QString::fromUtf8("Position links, senkrecht: 0"));
    EXPECT_EQ(announcer->Count(), before + 1);
    // A slider with the focus speaks for itself.
    form->LeftChargeSlider->setFocus(Qt::TabFocusReason);
    form->LeftChargeSlider->setValue(70);
    // The count is unchanged: the focused slider is already read out by the screen reader, so the
    // announcer stays silent.
    EXPECT_EQ(announcer->Count(), before + 1);
}

}  // namespace
}  // namespace brovantik
