// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded monkey: long random sequences of user actions on the real
// window, also injected from inside running runs, with the window's rules
// checked after every action taken at rest.
//
//   BROVANTIK_MONKEY_SEED=N     another seed (printed by every run), to replay a failure
//   BROVANTIK_MONKEY_ACTIONS=N  actions at rest (default 3000)
//   BROVANTIK_MONKEY_LOG=FILE   appends every action of every seed to FILE,
//                               so two builds' walks can be compared
//
// A seed replays exactly: the actions draw from one generator, the points
// inside a run where an action is injected from another, and those points
// are counted in steps of the run, never in time, so neither depends on
// how fast the machine is. Everything that paces by the clock (slow motion,
// the pump of a run, the live mode's rest) reads a clock of the monkey's
// own, and the live mode comes to rest only when the monkey says so.
//
// Undo, redo and Anfangsszene are among the actions, by key and by menu,
// at rest, inside runs, in slow motion, with Live on and under the intro.
// What they bring back is checked against what the window went through:
// an undo or redo shows a scene the window showed before, a redo right
// after an undo brings back exactly the scene that undo left and the other
// way round, and Anfangsszene is the initial scene. At the end the scene
// and its traced picture are those of the same scene built directly.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include "FormFixture.h"
#include "Geometry.h"
#include "LiveFieldLines.h"
#include "MonkeyRules.h"
#include "PhysicsOverlays.h"
#include "PointChargeRoom.h"
#include "SceneControls.h"
#include "SceneUndo.h"
#include "TestClock.h"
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

// Undo, redo and Anfangsszene as the monkey used them: taken at rest (the
// entry enabled), asked for inside a run, inside a run in slow motion, with
// Live on, and pressed with the intro up.
struct TUndoUse {
    int Undos = 0;
    int Redos = 0;
    int Initial = 0;
    int InRun = 0;
    int InSlowMotion = 0;
    int WithLive = 0;
    int UnderIntro = 0;
};

// The scene the window shows, without its views: what undo brings back.
TSceneRecord SceneNow(const TMainWindow& form) { return SceneOf(CurrentRecord(form)); }

// A scene in words, for a failure.
std::string Words(const TSceneRecord& scene) { return DescribeScene(scene); }

void ExpectSameScene(const TSceneRecord& got, const TSceneRecord& wanted, const std::string& what)
{
    if (got != wanted) ADD_FAILURE() << what << "\n  is:        " << Words(got) << "\n  should be: " << Words(wanted);
}

// The live mode's rest: far beyond any run, so the exact run starts when
// the monkey pauses ("rest") or lets go of a drag, never by the clock.
constexpr std::chrono::milliseconds LiveRest = std::chrono::hours(1);

enum TUndoRequest { Back, Forth, Initial };

class Monkey {
public:
    // The injection points get a generator of their own: what the monkey
    // does at rest never shifts where it acts inside a run.
    Monkey(TMainWindow& form, TTestClock& clock, uint64_t seed, TMonkeyShape shape = TMonkeyShape::Balanced)
        : form_(form), clock_(clock), random_(seed), schedule_(seed ^ 0x9E3779B97F4A7C15ull), shape_(shape)
    {
        seen_.insert(SceneText(SceneNow(form_)));
    }

    // One action a user could take now: only what is visible and enabled,
    // and while the intro panel covers the window "Weiter", or the keys
    // of undo, redo and Anfangsszene, which must do nothing there.
    void Act()
    {
        if (form_.IntroPanel->isVisible()) {
            Pick(3) ? Click(form_.ContinueButton, "Weiter") : UndoKeyUnderIntro();
            return;
        }
        if (shape_ == TMonkeyShape::Electrodes && Pick(2)) {
            ElectrodeControl();
            return;
        }
        (this->*Draw(MonkeyActions).Do)();
    }

    // One action of a table, drawn by weight: a draw of Pick(total weight)
    // falls on the entries in their order, so the order is part of every
    // seed's replay.
    struct TAction {
        int Weight;
        void (Monkey::*Do)();
    };
    const TAction& Draw(const std::vector<TAction>& table)
    {
        int total = 0;
        for (const TAction& a : table) total += a.Weight;
        int drawn = Pick(total);
        for (const TAction& a : table) {
            if (drawn < a.Weight) return a;
            drawn -= a.Weight;
        }
        return table.back();
    }
    static const std::vector<TAction> MonkeyActions;

    // Start, now and then a run of the faulting scene instead. True for
    // the faulting run.
    bool Start()
    {
        // With Live on, the plates moved during the run would end it as
        // any change does, before the fault: Live goes off first.
        const bool fault = Pick(8) == 0;
        if (fault) {
            if (Live().On()) ClickMenuEntry(false, Live().Action());
            ApplyToControls(form_, FaultingScene());
            Note("faulting run");
        }
        faultNext_ = fault;
        starting_ = true;
        Click(form_.StartButton, "Start");
        starting_ = false;
        faultNext_ = false;
        return fault;
    }

    // Every run, also one the live mode or a key started, begins its count
    // to the first injection afresh.
    void RunStarting()
    {
        if (!starting_ && Live().On()) ++liveRuns_;
        faultRun_ = faultNext_;
        platesMoved_ = false;
        injectionsThisRun_ = 0;
        untilInjection_ = NextGap();
    }

    // After every handler: the scene is one the window went through, which
    // an undo may bring back, unless an undo, a redo or Anfangsszene of
    // the monkey's own set it.
    void SceneChanged()
    {
        if (!recording_) return;
        const TSceneRecord now = SceneNow(form_);
        if (now == lastSeen_) return;
        lastSeen_ = now;
        seen_.insert(SceneText(now));
        lastUndo_.reset();
        changedSinceRequest_ = true;
    }

    // Until the queued work of the window is done, as between two actions
    // of a user: a step asked for during a run, the live mode's exact run.
    // What the window does there on its own is not recorded as seen.
    void Settle()
    {
        const TSceneRecord before = SceneNow(form_);
        const bool recording = recording_;
        recording_ = requestsInRun_ == 0;
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        recording_ = recording;
        if (requestsInRun_ == 0 || form_.Running()) return;
        ExpectSeen("the step asked for during a run");
        // One request and nothing changed after it: it was taken once the
        // run had ended.
        if (requestsInRun_ == 1 && !changedSinceRequest_) {
            if (requestInRun_ == Initial) {
                ExpectSameScene(SceneNow(form_), TSceneRecord{}, "Anfangsszene asked for during a run");
            } else if (SceneNow(form_) == before) {
                ADD_FAILURE() << (requestInRun_ == Back ? "an undo" : "a redo")
                              << " asked for during a run was not taken after it";
            }
        }
        requestsInRun_ = 0;
        lastSeen_ = SceneNow(form_);
        lastUndo_.reset();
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
            form_.RightXSlider->setValue(0);
            form_.LeftXSlider->setValue(196);
            return true;
        }
        if (injectionsThisRun_ > MaxInjectionsPerRun || --untilInjection_ > 0) return false;
        untilInjection_ = NextGap();
        Note("in run at line " + std::to_string(form_.Scene().LineIndex));
        if (++injectionsThisRun_ > MaxInjectionsPerRun) {
            Click(form_.AbortButton, "Abbrechen");  // a run ends after a bounded number of them
            return true;
        }
        ++injected_;
        const TScene before = form_.Scene();
        // What the monkey does inside a run is its own doing, also while
        // the window settles after a step asked for in an earlier run.
        const bool recording = recording_;
        recording_ = true;
        Act();
        recording_ = recording;
        const TScene& after = form_.Scene();
        changes_.Polarity += before.LeftPolarity != after.LeftPolarity || before.RightPolarity != after.RightPolarity;
        changes_.Kind += before.LeftKind != after.LeftKind || before.RightKind != after.RightKind;
        changes_.Charge += form_.LeftChargeSlider->value() != before.Controls.LeftChargeSliderPosition ||
                           form_.RightChargeSlider->value() != before.Controls.RightChargeSliderPosition;
        return true;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    uint64_t Injected() const { return injected_; }
    const TInRunChanges& InRunChanges() const { return changes_; }
    const TUndoUse& UndoUse() const { return undoUse_; }
    int LiveRuns() const { return liveRuns_; }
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
        QRadioButton* all[] = {form_.LeftPositiveRadio,  form_.LeftNegativeRadio,  form_.LeftNeutralRadio,  form_.RightPositiveRadio,
                               form_.RightNegativeRadio,  form_.RightNeutralRadio,  form_.LeftInnerRadio,  form_.LeftOuterRadio,
                               form_.RightInnerRadio,  form_.RightOuterRadio, form_.LeftPlateRadio, form_.LeftSphereRadio,
                               form_.RightPlateRadio, form_.RightSphereRadio, form_.GrayScaleOnRadio, form_.GrayScaleOffRadio,
                               form_.LightBackgroundRadio, form_.MediumBackgroundRadio, form_.DarkBackgroundRadio};
        const int index = Pick(19);
        QRadioButton* b = all[index];
        if (!b->isVisibleTo(&form_)) return;
        Note("radio " + std::to_string(index + 1));
        b->click();
    }

    // A shown slider, and its number.
    std::pair<QScrollBar*, int> AnySlider()
    {
        QScrollBar* all[] = {form_.LeftXSlider, form_.RightXSlider, form_.LeftYSlider,
                             form_.RightYSlider, form_.LeftChargeSlider, form_.RightChargeSlider};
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
        form_.ClipboardButton->setFocus(Qt::TabFocusReason);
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
        EnsureActive();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form_;
        if (key == Qt::Key_Space && target == form_.EndButton) return;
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
        QWidget* sheet = form_.SheetWidget;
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
            QWidget* sheet = form_.SheetWidget;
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
            form_.SheetWidget->setFocus();
            QTest::keyClick(&form_, Qt::Key_Delete);
            break;
        }
    }

    // A kind, a polarity, a charge or a drag: what changes the electrodes.
    void ElectrodeControl()
    {
        QRadioButton* radios[] = {form_.LeftPositiveRadio,  form_.LeftNegativeRadio,  form_.LeftNeutralRadio,
                                  form_.RightPositiveRadio,  form_.RightNegativeRadio,  form_.RightNeutralRadio,
                                  form_.LeftPlateRadio, form_.LeftSphereRadio, form_.RightPlateRadio,
                                  form_.RightSphereRadio};
        const int what = Pick(4);
        if (what < 2) {
            const int index = Pick(10);
            QRadioButton* b = radios[index];
            if (!b->isVisibleTo(&form_)) return;
            Note("electrode radio " + std::to_string(index));
            b->click();
        } else if (what == 2) {
            QScrollBar* bar = Pick(2) ? form_.LeftChargeSlider : form_.RightChargeSlider;
            if (!bar->isVisibleTo(&form_)) return;
            bar->setValue(std::uniform_int_distribution<int>(bar->minimum(), bar->maximum())(random_));
            Note("charge at " + std::to_string(bar->value()));
        } else {
            DragOnSheet();
        }
    }

    void ClickZeroButton() { Pick(2) ? Click(form_.RightZeroButton, "0 links") : Click(form_.LeftZeroButton, "0 rechts"); }
    void ClickAbort() { Click(form_.AbortButton, "Abbrechen"); }
    void ClickClear() { Click(form_.ClearButton, "Löschen"); }
    void ClickInfo() { Click(form_.InfoButton, "Info"); }
    void ClickClipboard() { Click(form_.ClipboardButton, "Clipboard"); }
    // Point charges in the balanced shape; the other shapes stay with the
    // electrodes and the controls.
    void PointChargeOrRadio() { shape_ == TMonkeyShape::Balanced ? PointChargeAction() : ClickRadio(); }

    void ClickUpDown()
    {
        const bool down = Pick(2);
        Note(down ? "density down" : "density up");
        (down ? form_.DensityUpDown->DownButton() : form_.DensityUpDown->UpButton())->click();
    }

    TLiveFieldLines& Live() const { return *RoomsOf(form_).Live; }
    TPhysicsOverlays& Physics() const { return *RoomsOf(form_).Physics; }
    TSceneUndo& Undo() const { return *RoomsOf(form_).Undo; }

    // A key at the focused control, or at the window when none has focus.
    void KeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        EnsureActive();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form_;
        Note("key " + QKeySequence(key | modifiers).toString().toStdString() + " at " +
             target->metaObject()->className() + " " + target->accessibleName().toStdString());
        QTest::keyClick(target, key, modifiers);
    }

    // Opens the Optionen menu (or the sheet's menu at a random place) and
    // clicks entry in it, as a hand would; whatever else opened is closed.
    void ClickMenuEntry(bool sheetMenu, QAction* entry)
    {
        QMenu* menu = sheetMenu ? Physics().SheetMenu() : form_.OptionsMenu;
        if (sheetMenu) {
            const QPoint at(std::uniform_int_distribution<int>(0, 679)(random_),
                            std::uniform_int_distribution<int>(0, 679)(random_));
            Note("sheet menu at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            const QPoint view = form_.SheetWidget->ViewPointOf(at);
            QContextMenuEvent event(QContextMenuEvent::Mouse, view, form_.SheetWidget->mapToGlobal(view));
            QApplication::sendEvent(form_.SheetWidget, &event);
        } else if (form_.OptionsButton->isVisibleTo(&form_) && form_.OptionsButton->isEnabled()) {
            Note("click Optionen");
            form_.OptionsButton->click();
        }
        if (menu->isVisible()) {
            Note("menu entry " + entry->text().toStdString());
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        }
        // A disabled entry leaves the menu open; over a point charge the
        // charge's own menu opened instead.
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        EnsureActive();
    }

    // The window is active again once its menu or message box has closed,
    // as on a desktop, where the keys go. The platform hands a menu that
    // opened the activation late, so that goes first.
    void EnsureActive()
    {
        auto active = [this] {
            return QApplication::activeWindow() == &form_ && QGuiApplication::focusWindow() == form_.windowHandle();
        };
        if (active()) return;
        QCoreApplication::processEvents();
        if (active()) return;
        form_.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor(active)) << "the window did not become active again";
    }

    // Undo, redo or Anfangsszene, by key or from a menu, at rest or inside
    // a run. At rest, what it brought back is checked at once; inside a run
    // the scene stays until the run has ended.
    void UndoRedo()
    {
        TUndoRequest what = Back;
        switch (Pick(6)) {
        case 0:
        case 1:
        case 2: what = Back; break;
        case 3:
        case 4: what = Forth; break;
        default: what = Initial; break;
        }
        QAction* entry =
            what == Back ? Undo().UndoAction() : what == Forth ? Undo().RedoAction() : Undo().InitialSceneAction();
        const bool enabled = entry->isEnabled();
        const bool running = form_.Running();
        const TSceneRecord before = SceneNow(form_);
        const int how = Pick(3);
        const bool recording = recording_;
        recording_ = false;
        if (how == 0) {
            switch (what) {
            case Back: KeyAtFocus(Qt::Key_Z, Qt::ControlModifier); break;
            case Forth:
                Pick(2) ? KeyAtFocus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)
                        : KeyAtFocus(Qt::Key_Y, Qt::ControlModifier);
                break;
            case Initial: KeyAtFocus(Qt::Key_N, Qt::ControlModifier); break;
            }
        } else {
            // Anfangsszene is in the Optionen menu only.
            ClickMenuEntry(how == 2 && what != Initial, entry);
        }
        recording_ = recording;
        if (!enabled) {
            ExpectSameScene(SceneNow(form_), before, "a disabled entry changed the scene");
            return;
        }
        if (Live().On()) ++undoUse_.WithLive;
        if (running) {
            ++undoUse_.InRun;
            if (Physics().SlowMotionOn()) ++undoUse_.InSlowMotion;
            ExpectSameScene(SceneNow(form_), before, "the controls moved during a run");
            EXPECT_TRUE(form_.Scene().AbortRun) << "the run goes on after an undo was asked for";
            ++requestsInRun_;
            requestInRun_ = what;
            changedSinceRequest_ = false;
            return;
        }
        const TSceneRecord after = SceneNow(form_);
        if (what == Initial) {
            ++undoUse_.Initial;
            ExpectSameScene(after, TSceneRecord{}, "Anfangsszene is not the initial scene");
            if (after != before) lastUndo_.reset();
        } else {
            ++(what == Back ? undoUse_.Undos : undoUse_.Redos);
            EXPECT_NE(after, before) << (what == Back ? "an undo" : "a redo") << " changed nothing: " << Words(after);
            ExpectSeen(what == Back ? "an undo" : "a redo");
            if (lastUndo_ && lastUndo_->Back != (what == Back)) {
                ExpectSameScene(after, lastUndo_->Before,
                                std::string(what == Back ? "an undo right after a redo" : "a redo right after an undo") +
                                    " did not bring back the scene before it");
            }
            lastUndo_ = TLastUndo{what == Back, before};
        }
        lastSeen_ = after;
    }

    // Under the intro only "Weiter" can be reached: the keys do nothing.
    void UndoKeyUnderIntro()
    {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_Y, Qt::ControlModifier},
            {Qt::Key_N, Qt::ControlModifier}};
        const auto [key, modifiers] = keys[Pick(std::size(keys))];
        const TSceneRecord before = SceneNow(form_);
        KeyAtFocus(key, modifiers);
        ++undoUse_.UnderIntro;
        ExpectSameScene(SceneNow(form_), before, "a key of undo changed the scene under the intro");
        EXPECT_TRUE(form_.IntroPanel->isVisible()) << "a key of undo closed the intro";
    }

    // Live-Feldlinien and Zeitlupe switched, by key or menu; or a pause
    // long enough for the live mode's change to come to rest.
    void SwitchView()
    {
        switch (Pick(4)) {
        case 0:
            Pick(2) ? KeyAtFocus(Qt::Key_I, Qt::ControlModifier) : ClickMenuEntry(Pick(2), Live().Action());
            break;
        case 1: ClickMenuEntry(Pick(2), Physics().SlowMotionAction()); break;
        default:
            Note("rest");
            clock_.Advance(LiveRest + std::chrono::milliseconds(1));
            break;
        }
    }

    void ExpectSeen(const char* what)
    {
        const TSceneRecord now = SceneNow(form_);
        if (!seen_.count(SceneText(now)))
            ADD_FAILURE() << what << " shows a scene the window never showed: " << DescribeScene(now);
    }

    struct TLastUndo {
        bool Back;
        TSceneRecord Before;
    };

    TMainWindow& form_;
    TTestClock& clock_;
    std::mt19937_64 random_;
    std::mt19937_64 schedule_;
    TMonkeyShape shape_;
    TInRunChanges changes_;
    int64_t untilInjection_ = 0;
    int injectionsThisRun_ = 0;
    uint64_t injected_ = 0;
    bool faultNext_ = false;
    bool starting_ = false;
    bool faultRun_ = false;
    bool platesMoved_ = false;
    std::vector<std::string> log_;
    // Every scene the window went through, as scene texts.
    std::unordered_set<std::string> seen_;
    TSceneRecord lastSeen_;
    bool recording_ = true;
    // The last undo or redo at rest, while nothing else changed since.
    std::optional<TLastUndo> lastUndo_;
    // Undo, redo or Anfangsszene asked for during the run that just ended,
    // the last of them, and whether the scene changed since.
    int requestsInRun_ = 0;
    TUndoRequest requestInRun_ = Back;
    bool changedSinceRequest_ = false;
    TUndoUse undoUse_;
    int liveRuns_ = 0;
};

// What the monkey does at rest and inside runs, with how often it does it.
const std::vector<Monkey::TAction> Monkey::MonkeyActions = {
    {1, &Monkey::ClickRadio},
    {2, &Monkey::MoveSlider},
    {1, &Monkey::FocusSlider},
    {1, &Monkey::ClickZeroButton},
    {1, &Monkey::ClickUpDown},
    {1, &Monkey::ClickAbort},
    {1, &Monkey::ClickClear},
    {1, &Monkey::ClickInfo},
    {1, &Monkey::ClickClipboard},
    {1, &Monkey::PointChargeOrRadio},
    {1, &Monkey::DragOnSheet},
    {2, &Monkey::PressKey},
    {2, &Monkey::UndoRedo},
    {1, &Monkey::SwitchView},
};

// The walk of a seed, for comparing it with another build's.
void AppendToLogFile(uint64_t seed, const std::vector<std::string>& log)
{
    const QByteArray path = qgetenv("BROVANTIK_MONKEY_LOG");
    if (path.isEmpty()) return;
    FILE* file = std::fopen(path.constData(), "a");
    if (!file) {
        ADD_FAILURE() << "cannot write the monkey's log to " << path.constData();
        return;
    }
    std::fprintf(file, "seed %llu\n", static_cast<unsigned long long>(seed));
    for (const std::string& line : log) std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
}

// What one monkey run did.
struct TMonkeyRun {
    int Runs = 0;
    int FaultRuns = 0;
    uint64_t Injected = 0;
    int FaultBoxes = 0;
    TInRunChanges InRun;
    TUndoUse Undo;
    int LiveRuns = 0;
    std::vector<std::string> Log;
};

// actions actions at rest on form, starting a run now and then, the rules
// checked after each; stops at the first broken rule. At the end the scene
// is compared with the same scene built directly.
TMonkeyRun RunMonkey(TMainWindow& form, uint64_t seed, uint64_t actions, TMonkeyShape shape = TMonkeyShape::Balanced)
{
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    // Slow motion fast enough that a run in it costs a few event passes
    // per line; on the monkey's clock it never waits for the machine.
    TTestClock clock;
    RoomsOf(form).Physics->SetSlowMotionSpeed(20000);
    RoomsOf(form).Live->SetRestMilliseconds(static_cast<int>(LiveRest.count()));
    Monkey monkey(form, clock, seed, shape);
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
    const auto sceneHook = form.Hooks.SceneChanged.Add([&monkey] { monkey.SceneChanged(); });
    const auto startHook = form.Hooks.RunStarting.Add([&monkey] { monkey.RunStarting(); });

    bool introClosedOnce = false;
    for (uint64_t i = 0; i < actions; ++i) {
        const std::string where = "action " + std::to_string(i);
        SCOPED_TRACE(where);
        if (!form.IntroPanel->isVisible() && form.StartButton->isEnabled() && monkey.Pick(25) == 0) {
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
        monkey.Settle();
        // Before the first "Weiter" the window is still in its start-up
        // state, which the rules are not about.
        introClosedOnce = introClosedOnce || form.IntroClosed();
        if (introClosedOnce) ExpectRulesHold(form, where);
        if (::testing::Test::HasFailure()) {
            // What led there, for the one who replays the seed.
            const std::vector<std::string>& log = monkey.Log();
            for (size_t k = log.size() > 20 ? log.size() - 20 : 0; k < log.size(); ++k)
                std::printf("  %s\n", log[k].c_str());
            break;
        }
    }
    form.Hooks.StepPacer = pacer;
    form.Hooks.SceneChanged.Remove(sceneHook);
    form.Hooks.RunStarting.Remove(startHook);
    if (!::testing::Test::HasFailure()) ExpectAsBuiltDirectly(form);
    run.Injected = monkey.Injected();
    run.InRun = monkey.InRunChanges();
    run.Undo = monkey.UndoUse();
    run.LiveRuns = monkey.LiveRuns();
    run.Log = monkey.Log();
    AppendToLogFile(seed, run.Log);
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
    std::printf("monkey: %d undos, %d redos, %d Anfangsszene at rest, %d asked for in runs, %d live runs\n",
                run.Undo.Undos, run.Undo.Redos, run.Undo.Initial, run.Undo.InRun, run.LiveRuns);
    if (HasFailure()) return;
    // A monkey that never got into a run tested nothing of what matters.
    EXPECT_GT(run.Runs, actions / 100);
    EXPECT_GT(run.Injected, actions / 20) << "too few actions inside runs";
    EXPECT_GT(run.FaultRuns, 0);
    EXPECT_GE(run.FaultBoxes, run.FaultRuns);
    EXPECT_GT(run.Undo.Undos + run.Undo.Redos, actions / 100) << "too few undos and redos";
    EXPECT_GT(run.Undo.InRun, actions / 1000) << "too few undos asked for inside runs";
}

// Three seeds of three shapes. A seed replays exactly, so each has floors
// of its own, set a little under what it was measured to do: a change that
// keeps the monkey from what it used to reach (runs, actions inside them,
// a fault, polarities, kinds and charges changed during a run, undo, redo
// and Anfangsszene at rest, in runs, in slow motion, with Live on and under
// the intro, the live mode's own runs) fails here instead of passing with
// nothing tested. Measured by running each seed once and reading the line
// it prints; each floor is about four fifths of that count, at least one
// where the seed reached it at all. A change of the monkey's actions gives
// every seed another sequence: measure again then.
struct TMonkeySeed {
    const char* Name;
    uint64_t Seed;
    TMonkeyShape Shape;
    uint64_t Actions;
    int Runs;
    uint64_t Injected;
    int FaultRuns;
    TInRunChanges InRun;
    TUndoUse Undo;
    int LiveRuns;
};

const TMonkeySeed MonkeySeeds[] = {
    // measured: 43 runs (4 faulting), 272 actions inside runs; 4 polarities, 1 kind, 5 charges changed in
    // runs; 65 undos, 10 redos, 20 Anfangsszene at rest, 19 asked for in runs (7 in slow motion), 47 with
    // Live on, 51 under the intro; 52 live runs. Since a step asked for in a run is no longer dropped the
    // seed takes another path, which reaches a kind changed in a run only after 1,000 actions.
    {"balanced", 31, TMonkeyShape::Balanced, 1400, 24, 175, 1, {1, 1, 3}, {43, 6, 15, 10, 3, 41, 28}, 29},
    // measured: 18 runs (3 faulting), 80 actions inside runs; 2 polarities, 1 kind, 2 charges; 43 undos,
    // 6 redos, 16 Anfangsszene, 9 in runs (7 in slow motion), 30 with Live on, 29 under the intro; 7 live runs
    {"inside_runs", 4242, TMonkeyShape::InsideRuns, 800, 14, 64, 2, {1, 1, 1}, {34, 4, 12, 7, 5, 24, 23}, 5},
    // measured: 25 runs (2 faulting), 174 actions inside runs; 15 polarities, 10 kinds, 14 charges; 25 undos,
    // 2 redos, 8 Anfangsszene, 9 in runs (7 in slow motion), 21 with Live on, 13 under the intro; 38 live runs
    {"electrodes", 90210, TMonkeyShape::Electrodes, 1000, 20, 139, 1, {12, 8, 11}, {20, 1, 6, 7, 5, 16, 10}, 30},
};

class MonkeySeedTest : public FormTest, public ::testing::WithParamInterface<TMonkeySeed> {};

TEST_P(MonkeySeedTest, KeepsTheRulesAndReachesWhatItReached)
{
    const TMonkeySeed& c = GetParam();
    SCOPED_TRACE(SeedTrace(c.Seed));
    const TMonkeyRun run = RunMonkey(*form, c.Seed, c.Actions, c.Shape);
    const TUndoUse& u = run.Undo;
    std::printf("monkey %s: %d runs (%d faulting), %llu actions inside runs, in runs %d polarities, %d kinds, "
                "%d charges changed; %d undos, %d redos, %d Anfangsszene at rest, %d asked for in runs (%d in "
                "slow motion), %d with Live on, %d under the intro; %d live runs\n",
                c.Name, run.Runs, run.FaultRuns, static_cast<unsigned long long>(run.Injected), run.InRun.Polarity,
                run.InRun.Kind, run.InRun.Charge, u.Undos, u.Redos, u.Initial, u.InRun, u.InSlowMotion, u.WithLive,
                u.UnderIntro, run.LiveRuns);
    if (HasFailure()) return;
    EXPECT_GE(run.Runs, c.Runs);
    EXPECT_GE(run.Injected, c.Injected);
    EXPECT_GE(run.FaultRuns, c.FaultRuns);
    EXPECT_GE(run.FaultBoxes, run.FaultRuns);
    EXPECT_GE(run.InRun.Polarity, c.InRun.Polarity);
    EXPECT_GE(run.InRun.Kind, c.InRun.Kind);
    EXPECT_GE(run.InRun.Charge, c.InRun.Charge);
    EXPECT_GE(u.Undos, c.Undo.Undos);
    EXPECT_GE(u.Redos, c.Undo.Redos);
    EXPECT_GE(u.Initial, c.Undo.Initial);
    EXPECT_GE(u.InRun, c.Undo.InRun);
    EXPECT_GE(u.InSlowMotion, c.Undo.InSlowMotion);
    EXPECT_GE(u.WithLive, c.Undo.WithLive);
    EXPECT_GE(u.UnderIntro, c.Undo.UnderIntro);
    EXPECT_GE(run.LiveRuns, c.LiveRuns);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeedTest, ::testing::ValuesIn(MonkeySeeds),
                         [](const ::testing::TestParamInfo<TMonkeySeed>& info) { return std::string(info.param.Name); });

// The same seed, the same actions: a failure the monkey finds can be
// replayed. Short, but with runs, actions inside them, a fault and undos,
// one of them asked for inside a run. The runs trace ahead on worker
// threads; a third replay on the window's thread alone must leave the same
// picture. Each ends, as every monkey does, in the picture of its scene
// built directly.
TEST_F(FormTest, MonkeyReplaysItsSeed)
{
    const uint64_t seed = 7;
    SCOPED_TRACE(SeedTrace(seed));
    form->SetTraceThreads(4);
    const TMonkeyRun first = RunMonkey(*form, seed, 300);
    std::printf("monkey replay: %d runs (%d faulting), %llu actions inside runs, %d undos, %d asked for in runs, "
                "%d live runs\n",
                first.Runs, first.FaultRuns, static_cast<unsigned long long>(first.Injected), first.Undo.Undos,
                first.Undo.InRun, first.LiveRuns);
    const TSceneRecord firstScene = CurrentRecord(*form);
    const QImage firstPicture = SheetImage(form->Sheet());
    ASSERT_FALSE(HasFailure());
    // A replay without actions inside runs or without a fault would prove
    // little; another seed if a change of the actions leaves none.
    ASSERT_GT(first.Injected, 0u);
    ASSERT_GT(first.FaultRuns, 0);
    ASSERT_GT(first.Undo.Undos, 0);
    ASSERT_GT(first.Undo.InRun, 0);

    for (const int threads : {4, 1}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        form = std::make_unique<TMainWindow>();
        form->SetTraceThreads(threads);
        form->show();
        QCoreApplication::processEvents();
        const TMonkeyRun second = RunMonkey(*form, seed, 300);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(second.Runs, first.Runs);
        EXPECT_EQ(second.Injected, first.Injected);
        EXPECT_EQ(second.FaultBoxes, first.FaultBoxes);
        EXPECT_EQ(second.Undo.Undos, first.Undo.Undos);
        EXPECT_EQ(second.Undo.InRun, first.Undo.InRun);
        EXPECT_EQ(second.LiveRuns, first.LiveRuns);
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
