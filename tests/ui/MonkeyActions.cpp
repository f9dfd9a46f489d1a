// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonkeyActions.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "Examples.h"
#include "Geometry.h"
#include "PointChargeRoom.h"
#include "SceneControls.h"
#include "SceneRecord.h"
#include "SceneSteps.h"
#include "SheetView.h"
#include "Worksheet.h"
#include "UpDown.h"

namespace brovantik {
namespace {


// The initial plates at density 0,25; moved onto each other during the
// second line, the third line starts exactly on a charge of the right
// plate and the run ends on an invalid operation.
TSceneRecord FaultingScene()
{
    // Only DensityPosition is set here; every other field keeps the default of TSceneRecord, and
    // ApplyToControls in Start puts the whole record onto the window's controls.
    TSceneRecord scene;
    scene.DensityPosition = 1;
    return scene;
}

}  // namespace

// With the intro up, "Weiter" is clicked in two draws of three and an undo key is pressed in the
// third. In the Electrodes shape half the calls go to ElectrodeControl. All other calls run one
// member of a weighted table, with RequestActions used only in the RequestsInRuns shape.
void TMonkey::Act()
{
    if (form_.IntroPanel->isVisible()) {
        Pick(3) ? Click(form_.ContinueButton, "Weiter") : UndoKeyUnderIntro();
        return;
    }
    if (shape_ == TMonkeyShape::Electrodes && Pick(2)) {
        ElectrodeControl();
        return;
    }
    (this->*Draw(shape_ == TMonkeyShape::RequestsInRuns ? RequestActions : MonkeyActions).Do)();
}

// Both loops go over the table in its own order. This keeps a seed's sequence of actions fixed as
// long as the table is not reordered.
const TMonkey::TAction& TMonkey::Draw(const std::vector<TAction>& table)
{
    // MonkeyActions weighs 17 in all and RequestActions 21.
    int total = 0;
    for (const TAction& a : table) total += a.Weight;
    int drawn = Pick(total);
    for (const TAction& a : table) {
        // Example: with MonkeyActions, a draw of 2 passes ClickRadio (weight 1, leaving 1) and
        // lands on MoveSlider, since 1 < 2.
        if (drawn < a.Weight) return a;
        drawn -= a.Weight;
    }
    // Reached only when the loop returned nothing.
    return table.back();
}

bool TMonkey::Start()
{
    // With Live on, the plates moved during the run would end it as
    // any change does, before the fault: Live goes off first.
    const bool fault = Pick(8) == 0;
    // Pick(8) == 0 makes one run in eight a faulting run.
    if (fault) {
        // ClickMenuEntry with false goes through the Optionen menu.
        if (Live().On()) ClickMenuEntry(false, Live().Action());
        ApplyToControls(form_, FaultingScene());
        Note("faulting run");
    }
    // RunStarting copies faultNext_ into faultRun_. It must be set before the click, and it is
    // reset afterwards so that runs started some other way are normal runs.
    faultNext_ = fault;
    starting_ = true;
    // starting_ is true only during this click. RunStarting therefore does not count this run
    // among the live runs, even with Live on.
    Click(form_.StartButton, "Start");
    starting_ = false;
    faultNext_ = false;
    return fault;
}

// Runs the per-run setup for each run that starts. It resets the fault state, the injection count
// and the countdown to the first injection.
void TMonkey::RunStarting()
{
    // Counts runs that start while Live is on, except a run started by Start.
    if (!starting_ && Live().On()) ++liveRuns_;
    faultRun_ = faultNext_;
    platesMoved_ = false;
    injectionsThisRun_ = 0;
    // Taken from schedule_, so actions at rest do not shift where the first injection falls.
    untilInjection_ = NextGap();
}

void TMonkey::Settle()
{
    // Taken before the events are processed, so that CheckTakenAfterRun can compare the window
    // after the run with the scene at this call.
    const TSceneRecord before = SceneNow(form_);
    const bool recording = history_.Record(!history_.StepWaiting());
    // A step asked for before a run was ended by hand may start a run of
    // its own (an example, an opened scene): until that is over too.
    for (int i = 0; i < 3 || (holdUntilSettled_ && i < 12 && (form_.Running() || i < 6)); ++i)
        QCoreApplication::processEvents();
    // The loop makes 3 passes normally. When holding, it makes at least 6 and at most 12, stopping
    // after the sixth once the run is over. Example: a run that ends during the fourth pass still
    // gets 6 passes.
    history_.Record(recording);
    // A run still going keeps holdUntilSettled_ set, so the next Settle tries again.
    if (form_.Running()) return;
    // Checked counts only the steps asked for through RequestThenEndRun.
    if (history_.CheckTakenAfterRun(before) && holdUntilSettled_) ++requestUse_.Checked;
    holdUntilSettled_ = false;
}

// Called once per step of a run. It returns true only in a step where it acted.
bool TMonkey::Step()
{
    // A faulting run acts exactly once: at the first step with a LineIndex above 1. After that,
    // platesMoved_ blocks any further action.
    if (faultRun_) {
        // Nothing else happens in a faulting run: the fault is the point.
        if (platesMoved_ || form_.Scene().LineIndex <= 1) return false;
        platesMoved_ = true;
        Note("plates onto each other");
        // The right slider is set before the left one. These fixed slider values come from the
        // faulting scene.
        form_.RightXSlider->setValue(0);
        form_.LeftXSlider->setValue(196);
        return true;
    }
    // Nothing is injected while a step waits to be checked.
    if (holdUntilSettled_) return false;
    // The countdown moves only while injections are allowed. The action comes in the step where
    // untilInjection_ reaches zero.
    if (injectionsThisRun_ > MaxInjectionsPerRun || --untilInjection_ > 0) return false;
    untilInjection_ = NextGap();
    Note("in run at line " + std::to_string(form_.Scene().LineIndex));
    if (++injectionsThisRun_ > MaxInjectionsPerRun) {
        Click(form_.AbortButton, "Abbrechen");  // a run ends after a bounded number of them
        return true;
    }
    // Counts only injections that called Act, not the aborting click.
    ++injected_;
    // A copy, because Act may change the scene that form_.Scene() returns.
    const TScene before = form_.Scene();
    // What the monkey does inside a run is its own doing, also while
    // the window settles after a step asked for in an earlier run.
    const bool recording = history_.Record(true);
    Act();
    history_.Record(recording);
    const TScene& after = form_.Scene();
    // Each comparison adds 0 or 1, so one injection adds at most 1 to each kind of change.
    changes_.Polarity += before.LeftPolarity != after.LeftPolarity || before.RightPolarity != after.RightPolarity;
    changes_.Kind += before.LeftKind != after.LeftKind || before.RightKind != after.RightKind;
    changes_.Charge += form_.LeftChargeSlider->value() != before.Controls.LeftChargeSliderPosition ||
                       form_.RightChargeSlider->value() != before.Controls.RightChargeSliderPosition;
    return true;
}

// Draws the octave first and then a gap uniformly up to 2 to the power of that octave. Short gaps
// are therefore as likely as long ones on a log scale.
int64_t TMonkey::NextGap()
{
    // The octave is 2..9 in the InsideRuns shape and 2..14 otherwise.
    const int octave = std::uniform_int_distribution<int>(2, shape_ == TMonkeyShape::InsideRuns ? 9 : 14)(schedule_);
    // Example: an octave of 2 gives 1..4 steps, and an octave of 14 gives 1..16384 steps.
    return std::uniform_int_distribution<int64_t>(1, int64_t{1} << octave)(schedule_);
}

// A hidden or disabled button is skipped without a log entry. The log then shows only clicks that
// happened.
void TMonkey::Click(QPushButton* button, const char* name)
{
    if (!button->isVisibleTo(&form_) || !button->isEnabled()) return;
    Note(std::string("click ") + name);
    button->click();
}

// A radio button is drawn from 19 in the list. A hidden one is skipped, but its draw from random_
// is still used up.
void TMonkey::ClickRadio()
{
    QRadioButton* all[] = {form_.LeftPositiveRadio,  form_.LeftNegativeRadio,  form_.LeftNeutralRadio,  form_.RightPositiveRadio,
                           form_.RightNegativeRadio,  form_.RightNeutralRadio,  form_.LeftInnerRadio,  form_.LeftOuterRadio,
                           form_.RightInnerRadio,  form_.RightOuterRadio, form_.LeftPlateRadio, form_.LeftSphereRadio,
                           form_.RightPlateRadio, form_.RightSphereRadio, form_.GrayScaleOnRadio, form_.GrayScaleOffRadio,
                           form_.LightBackgroundRadio, form_.MediumBackgroundRadio, form_.DarkBackgroundRadio};
    const int index = Pick(19);
    QRadioButton* b = all[index];
    if (!b->isVisibleTo(&form_)) return;
    // The number in the log counts from 1.
    Note("radio " + std::to_string(index + 1));
    b->click();
}

// The slider's number comes back even when it is hidden and the pointer is null. The Pick is used
// up in both cases.
std::pair<QScrollBar*, int> TMonkey::AnySlider()
{
    QScrollBar* all[] = {form_.LeftXSlider, form_.RightXSlider, form_.LeftYSlider,
                         form_.RightYSlider, form_.LeftChargeSlider, form_.RightChargeSlider};
    const int index = Pick(6);
    QScrollBar* bar = all[index];
    return {bar->isVisibleTo(&form_) ? bar : nullptr, index + 1};
}

void TMonkey::MoveSlider()
{
    const auto [bar, number] = AnySlider();
    if (!bar) return;
    // Values 0..5 trigger slider actions, and 6 sets a uniform value between minimum and maximum,
    // bounds included.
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
    // The value after the move goes into the log as well, so two replays compare on where the
    // slider ended.
    Note("slider " + std::to_string(number) + " at " + std::to_string(bar->value()));
}

void TMonkey::FocusSlider()
{
    const auto [bar, number] = AnySlider();
    if (!bar) return;
    const bool byTab = Pick(2);
    Note("focus slider " + std::to_string(number) + (byTab ? " by Tab" : " by mouse"));
    // Moving the focus to the clipboard button first makes the slider receive a fresh focus-in
    // with the chosen reason, even if it already had the focus.
    form_.ClipboardButton->setFocus(Qt::TabFocusReason);
    bar->setFocus(byTab ? Qt::TabFocusReason : Qt::MouseFocusReason);
}

void TMonkey::PressKey()
{
    static const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_F5, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_F1, Qt::NoModifier}, {Qt::Key_C, Qt::ControlModifier}};
    // Each of the 14 key entries is equally likely.
    const auto [key, modifiers] = keys[Pick(std::size(keys))];
    EnsureActive();
    // When no control has the focus, the key goes to the window.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form_;
    // A space on EndButton is never sent.
    if (key == Qt::Key_Space && target == form_.EndButton) return;
    // Typing into the edit boxes is allowed and means nothing to the
    // program, but it would change what the rules below compare.
    if (qobject_cast<QLineEdit*>(target) && key != Qt::Key_Tab && key != Qt::Key_Backtab) return;
    Note("key " + QKeySequence(key | modifiers).toString().toStdString() + " at " +
         target->metaObject()->className() + " " + target->accessibleName().toStdString());
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// The sheet position is the electrode's X plus 340 and 340 minus its Y. Example: LeftX -100 and
// LeftY 50 give a grip at 240,290, then shifted by up to 15 on each axis.
void TMonkey::DragOnSheet()
{
    const TScene& s = form_.Scene();
    const bool left = Pick(2);
    auto near = [this](int from) { return from + std::uniform_int_distribution<int>(-15, 15)(random_); };
    // This range runs past the sheet on both sides, so a drag may be let go outside it.
    auto anywhere = [this] { return std::uniform_int_distribution<int>(-300, 980)(random_); };
    QWidget* sheet = form_.SheetWidget;
    const QPoint grip(near((left ? s.LeftX : s.RightX) + 340), near(340 - (left ? s.LeftY : s.RightY)));
    Note("drag from " + std::to_string(grip.x()) + "," + std::to_string(grip.y()));
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, grip);
    QPoint at = grip;
    // Makes 0..4 moves. Each is a small jump in two cases of three and a jump anywhere in the
    // third.
    for (int i = Pick(5); i > 0; --i) {
        at = Pick(3) ? QPoint(near(at.x()), near(at.y())) : QPoint(anywhere(), anywhere());
        QTest::mouseMove(sheet, at);
    }
    Note("let go at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, at);
}

// The actions are add (0), drag (1), change charge (2) and delete (3). With no charges the only
// choice is to add.
void TMonkey::PointChargeAction()
{
    TPointChargeRoom& room = *RoomsOf(form_).Charges;
    const int count = form_.PointChargeCount();
    // A few charges at most, and one that overlaps goes first: random
    // places often overlap, and a scene that cannot start starts no runs.
    int what = count == 0 ? 0 : Pick(4);
    // An overlap always forces a delete. Example: two charges that overlap make this call remove
    // one of them.
    if (count > 0 && PointChargesOverlap(form_.Scene())) what = 3;
    // With four or more charges an add becomes a drag, so adding never goes past four.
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
    // count is positive here, since what is nonzero only when count > 0.
    const int index = Pick(count);
    const TPointCharge& c = form_.PointCharge(index);
    // The same mapping from scene to sheet as in DragOnSheet.
    const QPoint grip(c.X + 340, 340 - c.Y);
    switch (what) {
    case 1: {
        Note("drag point charge " + std::to_string(index));
        QWidget* sheet = form_.SheetWidget;
        QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, grip);
        QPoint at = grip;
        // Makes 1..4 moves of up to 40 pixels on each axis.
        for (int i = 1 + Pick(4); i > 0; --i) {
            at = QPoint(at.x() + std::uniform_int_distribution<int>(-40, 40)(random_),
                        at.y() + std::uniform_int_distribution<int>(-40, 40)(random_));
            QTest::mouseMove(sheet, at);
        }
        QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, at);
        break;
    }
    case 2: {
        // A charge of 1..100 units with a drawn sign.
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
        // The key goes to the window after the charge is selected and the sheet has the focus.
        QTest::keyClick(&form_, Qt::Key_Delete);
        break;
    }
}

void TMonkey::ElectrodeControl()
{
    QRadioButton* radios[] = {form_.LeftPositiveRadio,  form_.LeftNegativeRadio,  form_.LeftNeutralRadio,
                              form_.RightPositiveRadio,  form_.RightNegativeRadio,  form_.RightNeutralRadio,
                              form_.LeftPlateRadio, form_.LeftSphereRadio, form_.RightPlateRadio,
                              form_.RightSphereRadio};
    // A radio in half the calls, a charge slider in a quarter and a drag in a quarter.
    const int what = Pick(4);
    if (what < 2) {
        // Unlike ClickRadio, the index in the log counts from 0.
        const int index = Pick(10);
        QRadioButton* b = radios[index];
        if (!b->isVisibleTo(&form_)) return;
        Note("electrode radio " + std::to_string(index));
        b->click();
    } else if (what == 2) {
        // Only the charge sliders; the position sliders are reached through the drag.
        QScrollBar* bar = Pick(2) ? form_.LeftChargeSlider : form_.RightChargeSlider;
        if (!bar->isVisibleTo(&form_)) return;
        bar->setValue(std::uniform_int_distribution<int>(bar->minimum(), bar->maximum())(random_));
        Note("charge at " + std::to_string(bar->value()));
    } else {
        DragOnSheet();
    }
}

void TMonkey::ClickUpDown()
{
    const bool down = Pick(2);
    Note(down ? "density down" : "density up");
    (down ? form_.DensityUpDown->DownButton() : form_.DensityUpDown->UpButton())->click();
}

// Like PressKey, but with the key given and no key filtered out.
void TMonkey::KeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    EnsureActive();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form_;
    Note("key " + QKeySequence(key | modifiers).toString().toStdString() + " at " +
         target->metaObject()->className() + " " + target->accessibleName().toStdString());
    QTest::keyClick(target, key, modifiers);
}

void TMonkey::ClickMenuEntry(bool sheetMenu, QAction* entry)
{
    QMenu* menu = sheetMenu ? Physics().SheetMenu() : form_.OptionsMenu;
    // The sheet's menu is opened by a mouse context-menu event at a random sheet point, mapped to
    // the view and to global coordinates.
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
    // Clicks the centre of the entry's geometry in the menu that is open.
    if (menu->isVisible()) {
        Note("menu entry " + entry->text().toStdString());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    }
    // A disabled entry leaves the menu open; over a point charge the
    // charge's own menu opened instead.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // Closing the popups can leave the window inactive, so the focus is restored for the next key.
    EnsureActive();
}

// One event pass is tried first. Only then is the window activated and waited for, and a failure
// to activate is reported as a test failure.
void TMonkey::EnsureActive()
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

// Undo in 3 draws of 6, redo in 2 and Anfangsszene in 1.
void TMonkey::UndoRedo()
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
    UndoRedoOf(what);
}

void TMonkey::UndoRedoOf(TUndoRequest what)
{
    QAction* entry =
        what == Back ? Undo().UndoAction() : what == Forth ? Undo().RedoAction() : Undo().InitialSceneAction();
    // Whether the entry is enabled and whether a run is going are read before acting. The action
    // itself may change both.
    const bool enabled = entry->isEnabled();
    const bool running = form_.Running();
    const TSceneRecord before = SceneNow(form_);
    const int how = Pick(3);
    // The monkey's own undo, redo or Anfangsszene is not recorded as a scene the window went
    // through.
    const bool recording = history_.Record(false);
    // Keys in one draw of three. Otherwise a menu: the sheet's menu when how is 2, except for
    // Anfangsszene.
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
    history_.Record(recording);
    // A disabled entry must leave the scene as it was, and it is not counted.
    if (!enabled) {
        ExpectSameScene(SceneNow(form_), before, "a disabled entry changed the scene");
        return;
    }
    // WithLive counts enabled entries both at rest and in a run.
    if (Live().On()) ++undoUse_.WithLive;
    // Inside a run the controls must stay put and the run must be marked to abort. history_ keeps
    // the request until the run has ended.
    if (running) {
        ++undoUse_.InRun;
        if (Physics().SlowMotionOn()) ++undoUse_.InSlowMotion;
        ExpectSameScene(SceneNow(form_), before, "the controls moved during a run");
        EXPECT_TRUE(form_.Scene().AbortRun) << "the run goes on after an undo was asked for";
        history_.AskedInRun(what);
        return;
    }
    // At rest the counter for the request goes up, and history_ checks the scene it left against
    // the scene before.
    ++(what == Initial ? undoUse_.Initial : what == Back ? undoUse_.Undos : undoUse_.Redos);
    history_.TakenAtRest(what, before, SceneNow(form_));
}

// At rest this falls back to UndoRedo.
void TMonkey::RequestThenEndRun()
{
    if (!form_.Running()) {
        UndoRedo();
        return;
    }
    // One step at a time, so the scene it must leave is known.
    if (history_.StepWaiting()) return;
    // Values 0..2 are passed on as the undo request, 3 asks for an example and 4 opens a saved
    // scene.
    const int what = Pick(5);
    if (what < 3) {
        const int asked = undoUse_.InRun;
        UndoRedoOf(static_cast<TUndoRequest>(what));
        if (undoUse_.InRun == asked) return;  // the entry was off
    } else {
        const TSceneRecord before = SceneNow(form_);
        const TSceneRecord expected = what == 3 ? AskForExample() : AskToOpenSaved();
        ExpectSameScene(SceneNow(form_), before, "the controls moved during a run");
        history_.AskedInRunFor(expected);
    }
    // The ender is drawn as soon as a step has been asked for. If the run has already ended, or
    // the button cannot be pressed, the monkey still holds until the window settles.
    QPushButton* const enders[] = {form_.InfoButton, form_.ClearButton, form_.AbortButton};
    const char* const names[] = {"Info", "Löschen", "Abbrechen"};
    const int ender = Pick(3);
    if (!form_.Running() || !enders[ender]->isVisibleTo(&form_) || !enders[ender]->isEnabled()) {
        holdUntilSettled_ = true;
        return;
    }
    Click(enders[ender], names[ender]);
    // Counted only when the button was pressed.
    ++(ender == 0 ? requestUse_.AfterInfo : ender == 1 ? requestUse_.AfterClear : requestUse_.AfterAbort);
    holdUntilSettled_ = true;
}

TSceneRecord TMonkey::AskForExample()
{
    const int index = Pick(static_cast<int>(Examples().size()));
    Note("example " + std::to_string(index) + " in a run");
    // The expected scene is built before the trigger, from the example's scene together with the
    // window's current record.
    const TSceneRecord expected = SceneOf(WithDisplayOf(Examples()[static_cast<std::size_t>(index)].Scene, CurrentRecord(form_)));
    RoomsOf(form_).Worksheet->ExamplesMenu()->actions()[index]->trigger();
    ++requestUse_.Examples;
    return expected;
}

// The scene saved at the last such request is opened, the scene of now
// saved for the next one (the first opens the scene of now).
TSceneRecord TMonkey::AskToOpenSaved()
{
    TWorksheet& worksheet = *RoomsOf(form_).Worksheet;
    // The temporary directory is made on the first use and lives as long as the monkey.
    if (!savedScenes_) savedScenes_ = std::make_unique<QTemporaryDir>();
    auto path = [this](int n) { return savedScenes_->filePath(QStringLiteral("scene%1.png").arg(n)); };
    const auto save = [&] {
        EXPECT_EQ(worksheet.SavePicture(path(savedCount_)), QString());
        lastSaved_ = SceneNow(form_);
        ++savedCount_;
    };
    // On the first call the scene of now is saved as scene0, so that scene is the one opened.
    // Example: first call opens scene0 and saves scene1; the second opens scene1 and saves scene2.
    if (savedCount_ == 0) save();
    const TSceneRecord expected = lastSaved_;
    Note("open scene " + std::to_string(savedCount_ - 1) + " in a run");
    worksheet.OpenFile(path(savedCount_ - 1));
    // Saved while the run is still going, so the next request opens the scene of this moment.
    save();
    ++requestUse_.Opened;
    return expected;
}

// The same four key combinations as undo, redo and Anfangsszene. The scene and the intro must both
// stay as they were.
void TMonkey::UndoKeyUnderIntro()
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

void TMonkey::SwitchView()
{
    switch (Pick(4)) {
    case 0:
        Pick(2) ? KeyAtFocus(Qt::Key_I, Qt::ControlModifier) : ClickMenuEntry(Pick(2), Live().Action());
        break;
    case 1: ClickMenuEntry(Pick(2), Physics().SlowMotionAction()); break;
    default:
        Note("rest");
        // Moves the test clock just past LiveRest, so the live mode's rest elapses without real
        // waiting.
        clock_.Advance(LiveRest + std::chrono::milliseconds(1));
        break;
    }
}

// What the monkey does at rest and inside runs, with how often it does it.
const std::vector<TMonkey::TAction> TMonkey::MonkeyActions = {
    {1, &TMonkey::ClickRadio},
    {2, &TMonkey::MoveSlider},
    {1, &TMonkey::FocusSlider},
    {1, &TMonkey::ClickZeroButton},
    {1, &TMonkey::ClickUpDown},
    {1, &TMonkey::ClickAbort},
    {1, &TMonkey::ClickClear},
    {1, &TMonkey::ClickInfo},
    {1, &TMonkey::ClickClipboard},
    {1, &TMonkey::PointChargeOrRadio},
    {1, &TMonkey::DragOnSheet},
    {2, &TMonkey::PressKey},
    {2, &TMonkey::UndoRedo},
    {1, &TMonkey::SwitchView},
};

// Drawn about one in five inside a run.
const std::vector<TMonkey::TAction> TMonkey::RequestActions = [] {
    // A copy of MonkeyActions in the same order. The request is appended last, so draws of 0..16
    // pick the same actions as before, and 17..20 pick RequestThenEndRun.
    std::vector<TAction> table = MonkeyActions;
    table.push_back({4, &TMonkey::RequestThenEndRun});
    return table;
}();

}  // namespace brovantik
