// A seeded monkey: long random sequences of user actions on the real
// window, also injected from inside running runs, with the window's rules
// checked after every action taken at rest.
//
//   BROVANTIK_MONKEY_SEED=N     another seed (printed by every run), to replay a failure
//   BROVANTIK_MONKEY_ACTIONS=N  actions at rest (default 3000)
#include <cstdio>
#include <random>
#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "FormFixture.h"
#include "SheetView.h"
#include "ScenePictures.h"
#include "Seeding.h"
#include "StartRules.h"

namespace brovantik {
namespace {

uint64_t EnvNumber(const char* name, uint64_t fallback)
{
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const uint64_t value = text.toULongLong(&ok);
    return ok ? value : fallback;
}

class Monkey {
public:
    Monkey(TForm1& form, uint64_t seed) : form_(form), random_(seed) {}

    // One action a user could take now: only what is visible and enabled,
    // and only "Weiter" while the intro panel covers the window.
    void Act()
    {
        if (form_.Panel11->isVisible()) {
            Click(form_.Button9);
            return;
        }
        switch (Pick(14)) {
        case 12:
        case 13: PressKey(); break;
        case 0: ClickRadio(); break;
        case 1:
        case 2: MoveSlider(); break;
        case 3: FocusSlider(); break;
        case 4: Click(Pick(2) ? form_.Button7 : form_.Button8); break;
        case 5: ClickUpDown(); break;
        case 6: Click(form_.Button3); break;   // Abbrechen
        case 7: Click(form_.Button4); break;   // Löschen
        case 8: Click(form_.Button5); break;   // Info
        case 9: Click(form_.Button6); break;   // Clipboard
        case 11: DragOnSheet(); break;
        default: ClickRadio(); break;
        }
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    void Click(QPushButton* button)
    {
        if (button->isVisibleTo(&form_) && button->isEnabled()) button->click();
    }

    void ClickRadio()
    {
        QRadioButton* all[] = {form_.RadioButton1,  form_.RadioButton2,  form_.RadioButton3,  form_.RadioButton4,
                               form_.RadioButton5,  form_.RadioButton6,  form_.RadioButton7,  form_.RadioButton8,
                               form_.RadioButton9,  form_.RadioButton10, form_.RadioButton11, form_.RadioButton12,
                               form_.RadioButton13, form_.RadioButton14, form_.RadioButton15, form_.RadioButton16,
                               form_.RadioButton17, form_.RadioButton18, form_.RadioButton19};
        QRadioButton* b = all[Pick(19)];
        if (b->isVisibleTo(&form_)) b->click();
    }

    QScrollBar* AnySlider()
    {
        QScrollBar* all[] = {form_.ScrollBar1, form_.ScrollBar2, form_.ScrollBar3,
                             form_.ScrollBar4, form_.ScrollBar5, form_.ScrollBar6};
        QScrollBar* bar = all[Pick(6)];
        return bar->isVisibleTo(&form_) ? bar : nullptr;
    }

    void MoveSlider()
    {
        QScrollBar* bar = AnySlider();
        if (!bar) return;
        switch (Pick(7)) {
        case 0: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case 1: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case 2: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        case 3: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case 4: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
        case 5: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
        default:
            bar->setValue(std::uniform_int_distribution<int>(bar->minimum(), bar->maximum())(random_));
            break;
        }
    }

    void FocusSlider()
    {
        if (QScrollBar* bar = AnySlider()) {
            form_.Button6->setFocus(Qt::TabFocusReason);
            bar->setFocus(Pick(2) ? Qt::TabFocusReason : Qt::MouseFocusReason);
        }
    }

    // Keys at the focused control: moving the focus, the arrows, and the
    // shortcuts, except those that end the program.
    void PressKey()
    {
        static const std::pair<int, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_F5, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_F1, Qt::NoModifier}, {Qt::Key_C, Qt::ControlModifier}};
        const auto [key, modifiers] = keys[Pick(std::size(keys))];
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form_;
        if (key == Qt::Key_Space && target == form_.Button2) return;
        // Typing into the edit boxes is allowed and means nothing to the
        // program, but it would change what the rules below compare.
        if (qobject_cast<QLineEdit*>(target) && key != Qt::Key_Tab && key != Qt::Key_Backtab) return;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // A drag on the sheet, from near an electrode (often on it) in a few
    // jumps, sometimes let go far outside the sheet.
    void DragOnSheet()
    {
        const TScene& s = form_.Scene();
        const bool left = Pick(2);
        auto near = [this](int from) { return from + std::uniform_int_distribution<int>(-15, 15)(random_); };
        auto anywhere = [this] { return std::uniform_int_distribution<int>(-300, 980)(random_); };
        QWidget* sheet = form_.PaintBox1;
        const QPoint grip(near((left ? s.LeftX : s.RightX) + 340), near(340 - (left ? s.LeftY : s.RightY)));
        QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, grip);
        QPoint at = grip;
        for (int i = Pick(5); i > 0; --i) {
            at = Pick(3) ? QPoint(near(at.x()), near(at.y())) : QPoint(anywhere(), anywhere());
            QTest::mouseMove(sheet, at);
        }
        QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, at);
    }

    void ClickUpDown()
    {
        QToolButton* button = Pick(2) ? form_.UpDown1->DownButton() : form_.UpDown1->UpButton();
        button->click();
    }

    TForm1& form_;
    std::mt19937_64 random_;
};

// The rules that hold whenever no handler is running.
void ExpectRulesHold(const TForm1& form, const std::string& where)
{
    SCOPED_TRACE(where);
    const TScene& s = form.Scene();
    const QWidget* w = &form;
    ASSERT_FALSE(form.Running());

    // Start is enabled exactly when a run may start.
    const bool anyPositive = s.LeftPolarity == cpPositive || s.RightPolarity == cpPositive;
    ASSERT_EQ(form.Button1->isEnabled(), anyPositive && !s.GeometryInvalid);

    // The choices are the checked buttons.
    ASSERT_EQ(form.RadioButton11->isChecked(), s.LeftKind == ekPlate);
    ASSERT_EQ(form.RadioButton13->isChecked(), s.RightKind == ekPlate);
    QRadioButton* starts[] = {form.RadioButton7, form.RadioButton8, form.RadioButton9, form.RadioButton10};
    ASSERT_TRUE(starts[s.StartOption]->isChecked());

    // The start buttons and charge panels follow the table of kinds and polarities.
    for (TStartOption o : {soLeftInner, soLeftOuter, soRightInner, soRightOuter})
        ASSERT_EQ(starts[o]->isVisibleTo(w), StartOptionOffered(s, o)) << "start button " << o;
    ASSERT_EQ(form.RadioButton7->text(), s.LeftKind == ekPlate ? QStringLiteral("innen") : QString());
    ASSERT_EQ(form.RadioButton9->text(), s.RightKind == ekPlate ? QStringLiteral("innen") : QString());
    ASSERT_EQ(form.Panel12->isVisibleTo(w), s.LeftPolarity != cpNeutral);
    ASSERT_EQ(form.Panel14->isVisibleTo(w), s.RightPolarity != cpNeutral);
    // Lines start from a positive electrode whenever there is one.
    if (anyPositive) {
        ASSERT_TRUE(StartOptionOffered(s, s.StartOption));
    }

    // Positions, units and density follow their controls.
    ASSERT_EQ(s.LeftX, form.ScrollBar1->value() - 200);
    ASSERT_EQ(s.RightX, form.ScrollBar2->value());
    ASSERT_EQ(s.LeftY, -form.ScrollBar3->value());
    ASSERT_EQ(s.RightY, -form.ScrollBar4->value());
    ASSERT_EQ(form.ScrollBar3->maximum(), s.LeftKind == ekPlate ? 137 : 300);
    ASSERT_EQ(form.ScrollBar4->maximum(), s.RightKind == ekPlate ? 137 : 300);
    ASSERT_EQ(form.Edit1->text(), QString::number(form.ScrollBar5->value()));
    ASSERT_EQ(form.Edit2->text(), QString::number(form.ScrollBar6->value()));
    ASSERT_EQ(s.Density, DensityTable[form.UpDown1->Position() - 1]);
    ASSERT_EQ(form.Edit3->text(), QLocale::system().toString(s.Density, 'g', QLocale::FloatingPointShortest));

    // The pictures stand where the scene says, in its colours: redrawn, the
    // sheet is exactly a freshly drawn sheet of the scene.
    TSheet fresh;
    DrawScene(s, fresh);
    TSheet redrawn = form.Sheet();
    redrawn.RepaintSheet();
    ASSERT_EQ(std::memcmp(redrawn.Bits(), fresh.Bits(), SheetSize * SheetSize * 4), 0);
}

TEST_F(FormTest, MonkeyKeepsTheRules)
{
    const uint64_t seed = EnvNumber("BROVANTIK_MONKEY_SEED", 20261215);
    const uint64_t actions = EnvNumber("BROVANTIK_MONKEY_ACTIONS", 3000);
    std::printf("monkey seed %llu, %llu actions at rest\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(actions));
    RecordProperty("seed", std::to_string(seed));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Monkey monkey(*form, seed);

    // A fault ends a run with a message box; the monkey reads and closes it.
    int faultBoxes = 0;
    QTimer boxCloser;
    boxCloser.setInterval(5);
    QObject::connect(&boxCloser, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++faultBoxes;
            box->accept();
        }
    });
    boxCloser.start();

    // Actions injected from the event handling of a run, at random moments;
    // the run is aborted after a bounded number of them.
    int inRun = 0;
    uint64_t injected = 0;
    QTimer injector;
    injector.setInterval(1);
    QObject::connect(&injector, &QTimer::timeout, [&] {
        if (!form->Running()) return;
        if (monkey.Pick(3) != 0) return;
        if (++inRun > 25) {
            form->Button3->click();
            return;
        }
        ++injected;
        monkey.Act();
    });
    injector.start();

    int runs = 0;
    for (uint64_t i = 0; i < actions; ++i) {
        if (!form->Panel11->isVisible() && form->Button1->isEnabled() && monkey.Pick(25) == 0) {
            inRun = 0;
            ++runs;
            form->Button1->click();
        } else {
            monkey.Act();
        }
        ExpectRulesHold(*form, "seed " + std::to_string(seed) + ", action " + std::to_string(i));
        if (HasFatalFailure()) return;
    }
    std::printf("monkey: %d runs, %llu actions inside runs, %d fault boxes\n", runs,
                static_cast<unsigned long long>(injected), faultBoxes);
}

}  // namespace
}  // namespace brovantik
