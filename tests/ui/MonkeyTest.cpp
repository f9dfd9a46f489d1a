// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded monkey: long random sequences of user actions on the real
// window, also injected from inside running runs, with the window's rules
// checked after every action taken at rest.
//
//   BROVANTIK_MONKEY_SEED=N     another seed (printed by every run), to replay a failure
//   BROVANTIK_MONKEY_ACTIONS=N  actions at rest (default 3000)
//
// A seed replays exactly: the actions draw from one generator, the points
// inside a run where an action is injected from another, and those points
// are counted in steps of the run, never in time, so neither depends on
// how fast the machine is.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "FormFixture.h"
#include "Geometry.h"
#include "PointChargeRoom.h"
#include "SceneControls.h"
#include "SheetView.h"
#include "ScenePictures.h"
#include "SheetImage.h"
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

// The initial plates at density 0,25; moved onto each other during the
// second line, the third line starts exactly on a charge of the right
// plate and the run ends on an invalid operation.
TSceneRecord FaultingScene()
{
    TSceneRecord scene;
    scene.DensityPosition = 1;
    return scene;
}

// What a monkey leans towards. Balanced is the default; the others find
// what it reaches rarely: many actions packed inside runs, or mostly the
// electrodes' own controls (kinds, polarities, charges, drags).
enum class TMonkeyShape { Balanced, InsideRuns, Electrodes };

// Changes the monkey made inside runs, by kind.
struct TInRunChanges {
    int Polarity = 0;
    int Kind = 0;
    int Charge = 0;
};

class Monkey {
public:
    // The injection points get a generator of their own: what the monkey
    // does at rest never shifts where it acts inside a run.
    Monkey(TForm1& form, uint64_t seed, TMonkeyShape shape = TMonkeyShape::Balanced)
        : form_(form), random_(seed), schedule_(seed ^ 0x9E3779B97F4A7C15ull), shape_(shape)
    {
    }

    // One action a user could take now: only what is visible and enabled,
    // and only "Weiter" while the intro panel covers the window.
    void Act()
    {
        if (form_.Panel11->isVisible()) {
            Click(form_.Button9, "Weiter");
            return;
        }
        if (shape_ == TMonkeyShape::Electrodes && Pick(2)) {
            ElectrodeControl();
            return;
        }
        switch (Pick(14)) {
        case 12:
        case 13: PressKey(); break;
        case 0: ClickRadio(); break;
        case 1:
        case 2: MoveSlider(); break;
        case 3: FocusSlider(); break;
        case 4: Pick(2) ? Click(form_.Button7, "0 links") : Click(form_.Button8, "0 rechts"); break;
        case 5: ClickUpDown(); break;
        case 6: Click(form_.Button3, "Abbrechen"); break;
        case 7: Click(form_.Button4, "Löschen"); break;
        case 8: Click(form_.Button5, "Info"); break;
        case 9: Click(form_.Button6, "Clipboard"); break;
        // Point charges in the balanced shape; the other shapes keep the
        // sequences their floors were measured on.
        case 10: shape_ == TMonkeyShape::Balanced ? PointChargeAction() : ClickRadio(); break;
        case 11: DragOnSheet(); break;
        default: ClickRadio(); break;
        }
    }

    // Start, now and then a run of the faulting scene instead. True for
    // the faulting run.
    bool Start()
    {
        faultRun_ = Pick(8) == 0;
        if (faultRun_) {
            ApplyToControls(form_, FaultingScene());
            platesMoved_ = false;
            Note("faulting run");
        }
        injectionsThisRun_ = 0;
        untilInjection_ = NextGap();
        Click(form_.Button1, "Start");
        return faultRun_;
    }

    // Called in every step of a run: counts down to the next injection
    // point and acts there. True when it acted.
    bool Step()
    {
        if (faultRun_) {
            // Nothing else happens in a faulting run: the fault is the point.
            if (platesMoved_ || form_.Scene().LineIndex <= 1) return false;
            platesMoved_ = true;
            Note("plates onto each other");
            form_.ScrollBar2->setValue(0);
            form_.ScrollBar1->setValue(196);
            return true;
        }
        if (injectionsThisRun_ > MaxInjectionsPerRun || --untilInjection_ > 0) return false;
        untilInjection_ = NextGap();
        Note("in run at line " + std::to_string(form_.Scene().LineIndex));
        if (++injectionsThisRun_ > MaxInjectionsPerRun) {
            Click(form_.Button3, "Abbrechen");  // a run ends after a bounded number of them
            return true;
        }
        ++injected_;
        const TScene before = form_.Scene();
        Act();
        const TScene& after = form_.Scene();
        changes_.Polarity += before.LeftPolarity != after.LeftPolarity || before.RightPolarity != after.RightPolarity;
        changes_.Kind += before.LeftKind != after.LeftKind || before.RightKind != after.RightKind;
        changes_.Charge += form_.ScrollBar5->value() != before.Controls.ScrollBar5Position ||
                           form_.ScrollBar6->value() != before.Controls.ScrollBar6Position;
        return true;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    uint64_t Injected() const { return injected_; }
    const TInRunChanges& InRunChanges() const { return changes_; }
    // Everything the monkey did, in order, so two runs of a seed compare.
    const std::vector<std::string>& Log() const { return log_; }

private:
    static constexpr int MaxInjectionsPerRun = 25;

    // Steps to the next injection point: from a few to about 30000, so
    // some runs get a burst of actions within a line and others a few
    // spread over many lines, whatever the trace mode's step length.
    int64_t NextGap()
    {
        const int octave = std::uniform_int_distribution<int>(2, shape_ == TMonkeyShape::InsideRuns ? 9 : 14)(schedule_);
        return std::uniform_int_distribution<int64_t>(1, int64_t{1} << octave)(schedule_);
    }

    void Note(std::string what) { log_.push_back(std::move(what)); }

    void Click(QPushButton* button, const char* name)
    {
        if (!button->isVisibleTo(&form_) || !button->isEnabled()) return;
        Note(std::string("click ") + name);
        button->click();
    }

    void ClickRadio()
    {
        QRadioButton* all[] = {form_.RadioButton1,  form_.RadioButton2,  form_.RadioButton3,  form_.RadioButton4,
                               form_.RadioButton5,  form_.RadioButton6,  form_.RadioButton7,  form_.RadioButton8,
                               form_.RadioButton9,  form_.RadioButton10, form_.RadioButton11, form_.RadioButton12,
                               form_.RadioButton13, form_.RadioButton14, form_.RadioButton15, form_.RadioButton16,
                               form_.RadioButton17, form_.RadioButton18, form_.RadioButton19};
        const int index = Pick(19);
        QRadioButton* b = all[index];
        if (!b->isVisibleTo(&form_)) return;
        Note("radio " + std::to_string(index + 1));
        b->click();
    }

    // A shown slider, and its number.
    std::pair<QScrollBar*, int> AnySlider()
    {
        QScrollBar* all[] = {form_.ScrollBar1, form_.ScrollBar2, form_.ScrollBar3,
                             form_.ScrollBar4, form_.ScrollBar5, form_.ScrollBar6};
        const int index = Pick(6);
        QScrollBar* bar = all[index];
        return {bar->isVisibleTo(&form_) ? bar : nullptr, index + 1};
    }

    void MoveSlider()
    {
        const auto [bar, number] = AnySlider();
        if (!bar) return;
        const int how = Pick(7);
        Note("slider " + std::to_string(number) + " move " + std::to_string(how));
        switch (how) {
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
        Note("slider " + std::to_string(number) + " at " + std::to_string(bar->value()));
    }

    void FocusSlider()
    {
        const auto [bar, number] = AnySlider();
        if (!bar) return;
        const bool byTab = Pick(2);
        Note("focus slider " + std::to_string(number) + (byTab ? " by Tab" : " by mouse"));
        form_.Button6->setFocus(Qt::TabFocusReason);
        bar->setFocus(byTab ? Qt::TabFocusReason : Qt::MouseFocusReason);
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
        Note("key " + QKeySequence(key | modifiers).toString().toStdString() + " at " +
             target->metaObject()->className() + " " + target->accessibleName().toStdString());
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
        Note("drag from " + std::to_string(grip.x()) + "," + std::to_string(grip.y()));
        QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, grip);
        QPoint at = grip;
        for (int i = Pick(5); i > 0; --i) {
            at = Pick(3) ? QPoint(near(at.x()), near(at.y())) : QPoint(anywhere(), anywhere());
            QTest::mouseMove(sheet, at);
        }
        Note("let go at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, at);
    }

    // A point charge added at a random place (often overlapping), dragged,
    // changed in its own menu or removed with Entf.
    void PointChargeAction()
    {
        TPointChargeRoom& room = *RoomsOf(form_).Charges;
        const int count = form_.PointChargeCount();
        // A few charges at most, and one that overlaps goes first: random
        // places often overlap, and a scene that cannot start starts no runs.
        int what = count == 0 ? 0 : Pick(4);
        if (count > 0 && PointChargesOverlap(form_.Scene())) what = 3;
        if (what == 0 && count >= 4) what = 1;
        auto anywhere = [this] { return std::uniform_int_distribution<int>(0, 679)(random_); };
        if (what == 0) {
            const QPoint at(anywhere(), anywhere());
            const bool positive = Pick(2);
            Note("point charge " + std::string(positive ? "+" : "-") + " at " + std::to_string(at.x()) + "," +
                 std::to_string(at.y()));
            room.AddAt(at, positive);
            return;
        }
        const int index = Pick(count);
        const TPointCharge& c = form_.PointCharge(index);
        const QPoint grip(c.X + 340, 340 - c.Y);
        switch (what) {
        case 1: {
            Note("drag point charge " + std::to_string(index));
            QWidget* sheet = form_.PaintBox1;
            QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, grip);
            QPoint at = grip;
            for (int i = 1 + Pick(4); i > 0; --i) {
                at = QPoint(at.x() + std::uniform_int_distribution<int>(-40, 40)(random_),
                            at.y() + std::uniform_int_distribution<int>(-40, 40)(random_));
                QTest::mouseMove(sheet, at);
            }
            QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case 2: {
            const int units = 1 + Pick(100);
            const bool negative = Pick(2);
            Note("point charge " + std::to_string(index) + " " + std::to_string(negative ? -units : units));
            form_.SetPointCharge(index, c.X, c.Y, negative ? cpNegative : cpPositive, units);
            break;
        }
        default:
            Note("Entf on point charge " + std::to_string(index));
            room.Select(index);
            form_.PaintBox1->setFocus();
            QTest::keyClick(&form_, Qt::Key_Delete);
            break;
        }
    }

    // A kind, a polarity, a charge or a drag: what changes the electrodes.
    void ElectrodeControl()
    {
        QRadioButton* radios[] = {form_.RadioButton1,  form_.RadioButton2,  form_.RadioButton3,
                                  form_.RadioButton4,  form_.RadioButton5,  form_.RadioButton6,
                                  form_.RadioButton11, form_.RadioButton12, form_.RadioButton13,
                                  form_.RadioButton14};
        const int what = Pick(4);
        if (what < 2) {
            const int index = Pick(10);
            QRadioButton* b = radios[index];
            if (!b->isVisibleTo(&form_)) return;
            Note("electrode radio " + std::to_string(index));
            b->click();
        } else if (what == 2) {
            QScrollBar* bar = Pick(2) ? form_.ScrollBar5 : form_.ScrollBar6;
            if (!bar->isVisibleTo(&form_)) return;
            bar->setValue(std::uniform_int_distribution<int>(bar->minimum(), bar->maximum())(random_));
            Note("charge at " + std::to_string(bar->value()));
        } else {
            DragOnSheet();
        }
    }

    void ClickUpDown()
    {
        const bool down = Pick(2);
        Note(down ? "density down" : "density up");
        (down ? form_.UpDown1->DownButton() : form_.UpDown1->UpButton())->click();
    }

    TForm1& form_;
    std::mt19937_64 random_;
    std::mt19937_64 schedule_;
    TMonkeyShape shape_;
    TInRunChanges changes_;
    int64_t untilInjection_ = 0;
    int injectionsThisRun_ = 0;
    uint64_t injected_ = 0;
    bool faultRun_ = false;
    bool platesMoved_ = false;
    std::vector<std::string> log_;
};

// The rules that hold whenever no handler is running.
void ExpectRulesHold(const TForm1& form, const std::string& where)
{
    SCOPED_TRACE(where);
    const TScene& s = form.Scene();
    const QWidget* w = &form;
    ASSERT_FALSE(form.Running());

    // Start is enabled exactly when a run may start: nothing overlaps, and
    // a positive electrode (beside point charges: something positive) can emit.
    const bool anyPositive = s.LeftPolarity == cpPositive || s.RightPolarity == cpPositive;
    TScene checked = s;
    CheckGeometry(checked);
    ASSERT_EQ(s.GeometryInvalid, checked.GeometryInvalid);
    ASSERT_EQ(form.Button1->isEnabled(), !s.GeometryInvalid && (OnlyElectrodes(s) ? anyPositive : CanEmit(s)));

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
    const char* const densityTexts[] = {"0,25", "0,5", "1", "2", "3", "4"};
    ASSERT_EQ(form.Edit3->text(), QString::fromLatin1(densityTexts[form.UpDown1->Position() - 1]));

    // The pictures stand where the scene says, in its colours: redrawn, the
    // sheet is exactly a freshly drawn sheet of the scene.
    TSheet fresh;
    DrawScene(s, fresh);
    TSheet redrawn = form.Sheet();
    redrawn.RepaintSheet();
    ASSERT_EQ(std::memcmp(redrawn.Bits(), fresh.Bits(), SheetSize * SheetSize * 4), 0);
}

// What one monkey run did.
struct TMonkeyRun {
    int Runs = 0;
    int FaultRuns = 0;
    uint64_t Injected = 0;
    int FaultBoxes = 0;
    TInRunChanges InRun;
    std::vector<std::string> Log;
};

// actions actions at rest on form, starting a run now and then, the rules
// checked after each; stops at the first broken rule.
TMonkeyRun RunMonkey(TForm1& form, uint64_t seed, uint64_t actions, TMonkeyShape shape = TMonkeyShape::Balanced)
{
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    Monkey monkey(form, seed, shape);
    TMonkeyRun run;

    // A fault ends a run with a message box; the monkey reads and closes it.
    QTimer boxCloser;
    boxCloser.setInterval(5);
    QObject::connect(&boxCloser, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++run.FaultBoxes;
            box->accept();
        }
    });
    boxCloser.start();

    const std::function<bool()> pacer = form.Hooks.StepPacer;
    form.Hooks.StepPacer = [&monkey, pacer] {
        const bool paced = pacer && pacer();
        return monkey.Step() || paced;
    };

    for (uint64_t i = 0; i < actions; ++i) {
        const std::string where = "action " + std::to_string(i);
        if (!form.Panel11->isVisible() && form.Button1->isEnabled() && monkey.Pick(25) == 0) {
            ++run.Runs;
            const int boxesBefore = run.FaultBoxes;
            if (monkey.Start()) {
                ++run.FaultRuns;
                EXPECT_EQ(form.LastRunResult(), rrInvalidOp) << where << ": the faulting scene traced without a fault";
                EXPECT_EQ(run.FaultBoxes, boxesBefore + 1) << where << ": no message box after the fault";
            }
        } else {
            monkey.Act();
        }
        ExpectRulesHold(form, where);
        if (::testing::Test::HasFailure()) break;
    }
    form.Hooks.StepPacer = pacer;
    run.Injected = monkey.Injected();
    run.InRun = monkey.InRunChanges();
    run.Log = monkey.Log();
    return run;
}

// The seed names the run, on every failure.
std::string SeedTrace(uint64_t seed)
{
    return "replay with BROVANTIK_MONKEY_SEED=" + std::to_string(seed);
}

TEST_F(FormTest, MonkeyKeepsTheRules)
{
    const uint64_t seed = EnvNumber("BROVANTIK_MONKEY_SEED", 20261215);
    const uint64_t actions = EnvNumber("BROVANTIK_MONKEY_ACTIONS", 3000);
    std::printf("monkey seed %llu, %llu actions at rest\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(actions));
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE(SeedTrace(seed));

    const TMonkeyRun run = RunMonkey(*form, seed, actions);
    std::printf("monkey: %d runs (%d faulting), %llu actions inside runs, %d fault boxes\n", run.Runs,
                run.FaultRuns, static_cast<unsigned long long>(run.Injected), run.FaultBoxes);
    if (HasFailure()) return;
    // A monkey that never got into a run tested nothing of what matters.
    EXPECT_GT(run.Runs, actions / 100);
    EXPECT_GT(run.Injected, actions / 20) << "too few actions inside runs";
    EXPECT_GT(run.FaultRuns, 0);
    EXPECT_GE(run.FaultBoxes, run.FaultRuns);
}

// Three seeds of three shapes. A seed replays exactly, so each has floors
// of its own, set a little under what it was measured to do: a change that
// keeps the monkey from what it used to reach (runs, actions inside them,
// a fault, polarities, kinds and charges changed during a run) fails here
// instead of passing with nothing tested.
struct TMonkeySeed {
    const char* Name;
    uint64_t Seed;
    TMonkeyShape Shape;
    uint64_t Actions;
    int Runs;
    uint64_t Injected;
    int FaultRuns;
    TInRunChanges InRun;
};

const TMonkeySeed MonkeySeeds[] = {
    // measured: 5 runs (1 faulting), 41 actions inside runs; 1 polarity, 0 kinds, 3 charges changed in runs
    {"balanced", 31, TMonkeyShape::Balanced, 1000, 4, 33, 1, {1, 0, 2}},
    // measured: 16 runs (3 faulting), 97 actions inside runs; 3 polarities, 2 kinds, 3 charges
    {"inside_runs", 4242, TMonkeyShape::InsideRuns, 800, 13, 78, 2, {2, 1, 2}},
    // measured: 19 runs (4 faulting), 131 actions inside runs; 13 polarities, 5 kinds, 11 charges
    {"electrodes", 90210, TMonkeyShape::Electrodes, 1000, 15, 105, 3, {10, 4, 9}},
};

class MonkeySeedTest : public FormTest, public ::testing::WithParamInterface<TMonkeySeed> {};

TEST_P(MonkeySeedTest, KeepsTheRulesAndReachesWhatItReached)
{
    const TMonkeySeed& c = GetParam();
    SCOPED_TRACE(SeedTrace(c.Seed));
    const TMonkeyRun run = RunMonkey(*form, c.Seed, c.Actions, c.Shape);
    std::printf("monkey %s: %d runs (%d faulting), %llu actions inside runs, in runs %d polarities, %d kinds, "
                "%d charges changed\n",
                c.Name, run.Runs, run.FaultRuns, static_cast<unsigned long long>(run.Injected), run.InRun.Polarity,
                run.InRun.Kind, run.InRun.Charge);
    if (HasFailure()) return;
    EXPECT_GE(run.Runs, c.Runs);
    EXPECT_GE(run.Injected, c.Injected);
    EXPECT_GE(run.FaultRuns, c.FaultRuns);
    EXPECT_GE(run.FaultBoxes, run.FaultRuns);
    EXPECT_GE(run.InRun.Polarity, c.InRun.Polarity);
    EXPECT_GE(run.InRun.Kind, c.InRun.Kind);
    EXPECT_GE(run.InRun.Charge, c.InRun.Charge);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeedTest, ::testing::ValuesIn(MonkeySeeds),
                         [](const ::testing::TestParamInfo<TMonkeySeed>& info) { return std::string(info.param.Name); });

// The same seed, the same actions: a failure the monkey finds can be
// replayed. Short, but with runs, actions inside them and a fault. The runs
// trace ahead on worker threads; a third replay on the window's thread
// alone must leave the same picture.
TEST_F(FormTest, MonkeyReplaysItsSeed)
{
    const uint64_t seed = 7;
    SCOPED_TRACE(SeedTrace(seed));
    form->SetTraceThreads(4);
    const TMonkeyRun first = RunMonkey(*form, seed, 300);
    const TSceneRecord firstScene = CurrentRecord(*form);
    const QImage firstPicture = SheetImage(form->Sheet());
    ASSERT_FALSE(HasFailure());
    // A replay without actions inside runs or without a fault would prove
    // little; another seed if a change of the actions leaves none.
    ASSERT_GT(first.Injected, 0u);
    ASSERT_GT(first.FaultRuns, 0);

    for (const int threads : {4, 1}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        form = std::make_unique<TForm1>();
        form->SetTraceThreads(threads);
        form->show();
        QCoreApplication::processEvents();
        const TMonkeyRun second = RunMonkey(*form, seed, 300);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(second.Runs, first.Runs);
        EXPECT_EQ(second.Injected, first.Injected);
        EXPECT_EQ(second.FaultBoxes, first.FaultBoxes);
        const auto [differs, _] =
            std::mismatch(first.Log.begin(), first.Log.end(), second.Log.begin(), second.Log.end());
        EXPECT_EQ(first.Log.size(), second.Log.size());
        if (differs != first.Log.end())
            ADD_FAILURE() << "action " << (differs - first.Log.begin()) << " of the log differs: " << *differs;
        EXPECT_EQ(CurrentRecord(*form), firstScene);
        EXPECT_TRUE(SheetImage(form->Sheet()) == firstPicture) << "the same actions left another picture";
    }
}

}  // namespace
}  // namespace brovantik
