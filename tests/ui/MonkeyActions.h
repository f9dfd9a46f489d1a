// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's hand: every action a user could take on the real window,
// at rest and injected from inside running runs, drawn by weight from one
// table. The injection points are counted in steps of the run, never in
// time, and draw from a generator of their own, so a seed replays exactly.
// What the actions must bring about is checked by the rules
// (MonkeyRules.h); the walk is driven by MonkeyDriver.h.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <QScrollBar>
#include <QTemporaryDir>

#include "LiveFieldLines.h"
#include "MainWindow.h"
#include "MonkeyRules.h"
#include "PhysicsOverlays.h"
#include "Rooms.h"
#include "SceneUndo.h"
#include "TestClock.h"

class QAction;
class QPushButton;

namespace brovantik {

// What a monkey leans towards. Balanced is the default; the others find
// what it reaches rarely: many actions packed inside runs, mostly the
// electrodes' own controls (kinds, polarities, charges, drags), or steps
// asked for during a run with the run ended by hand right after.
enum class TMonkeyShape { Balanced, InsideRuns, Electrodes, RequestsInRuns };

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

// Steps asked for during a run (undo, redo, Anfangsszene, an example, an
// opened scene) with the run then ended by Info, Löschen or Abbrechen
// before its end, and how many of them were checked as taken after it.
struct TRequestUse {
    int AfterInfo = 0;
    int AfterClear = 0;
    int AfterAbort = 0;
    int Examples = 0;
    int Opened = 0;
    int Checked = 0;
};

// The live mode's rest: far beyond any run, so the exact run starts when
// the monkey pauses ("rest") or lets go of a drag, never by the clock.
constexpr std::chrono::milliseconds LiveRest = std::chrono::hours(1);

class TMonkey {
public:
    // The injection points get a generator of their own: what the monkey
    // does at rest never shifts where it acts inside a run.
    TMonkey(TMainWindow& form, TTestClock& clock, uint64_t seed, TMonkeyShape shape = TMonkeyShape::Balanced)
        : form_(form), clock_(clock), random_(seed), schedule_(seed ^ 0x9E3779B97F4A7C15ull), shape_(shape), history_(form)
    {
    }

    // One action a user could take now: only what is visible and enabled,
    // and while the intro panel covers the window "Weiter", or the keys
    // of undo, redo and Anfangsszene, which must do nothing there.
    void Act();

    // One action of a table, drawn by weight: a draw of Pick(total weight)
    // falls on the entries in their order, so the order is part of every
    // seed's replay.
    struct TAction {
        int Weight;
        void (TMonkey::*Do)();
    };
    const TAction& Draw(const std::vector<TAction>& table);
    static const std::vector<TAction> MonkeyActions;
    // The same with the request that a run then ends, for that shape only.
    static const std::vector<TAction> RequestActions;

    // Start, now and then a run of the faulting scene instead. True for
    // the faulting run.
    bool Start();

    // Every run, also one the live mode or a key started, begins its count
    // to the first injection afresh.
    void RunStarting();

    // After every handler: the scene is one the window went through, which
    // an undo may bring back, unless an undo, a redo or Anfangsszene of
    // the monkey's own set it.
    void SceneChanged() { history_.SceneChanged(); }

    // Until the queued work of the window is done, as between two actions
    // of a user: a step asked for during a run, the live mode's exact run.
    // What the window does there on its own is not recorded as seen.
    void Settle();

    // Called in every step of a run: counts down to the next injection
    // point and acts there. True when it acted.
    bool Step();

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    uint64_t Injected() const { return injected_; }
    const TInRunChanges& InRunChanges() const { return changes_; }
    const TUndoUse& UndoUse() const { return undoUse_; }
    const TRequestUse& RequestUse() const { return requestUse_; }
    int LiveRuns() const { return liveRuns_; }
    // Everything the monkey did, in order, so two runs of a seed compare.
    const std::vector<std::string>& Log() const { return log_; }

private:
    static constexpr int MaxInjectionsPerRun = 25;

    // Steps to the next injection point: from a few to about 30000, so
    // some runs get a burst of actions within a line and others a few
    // spread over many lines, whatever the trace mode's step length.
    int64_t NextGap();

    void Note(std::string what) { log_.push_back(std::move(what)); }

    void Click(QPushButton* button, const char* name);

    void ClickRadio();

    // A shown slider, and its number.
    std::pair<QScrollBar*, int> AnySlider();

    void MoveSlider();

    void FocusSlider();

    // Keys at the focused control: moving the focus, the arrows, and the
    // shortcuts, except those that end the program.
    void PressKey();

    // A drag on the sheet, from near an electrode (often on it) in a few
    // jumps, sometimes let go far outside the sheet.
    void DragOnSheet();

    // A point charge added at a random place (often overlapping), dragged,
    // changed in its own menu or removed with Entf.
    void PointChargeAction();

    // A kind, a polarity, a charge or a drag: what changes the electrodes.
    void ElectrodeControl();

    void ClickZeroButton() { Pick(2) ? Click(form_.RightZeroButton, "0 links") : Click(form_.LeftZeroButton, "0 rechts"); }
    void ClickAbort() { Click(form_.AbortButton, "Abbrechen"); }
    void ClickClear() { Click(form_.ClearButton, "Löschen"); }
    void ClickInfo() { Click(form_.InfoButton, "Info"); }
    void ClickClipboard() { Click(form_.ClipboardButton, "Clipboard"); }
    // Point charges in the balanced shape; the other shapes stay with the
    // electrodes and the controls.
    void PointChargeOrRadio() { shape_ == TMonkeyShape::Balanced ? PointChargeAction() : ClickRadio(); }

    void ClickUpDown();

    TLiveFieldLines& Live() const { return *RoomsOf(form_).Live; }
    TPhysicsOverlays& Physics() const { return *RoomsOf(form_).Physics; }
    TSceneUndo& Undo() const { return *RoomsOf(form_).Undo; }

    // A key at the focused control, or at the window when none has focus.
    void KeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers);

    // Opens the Optionen menu (or the sheet's menu at a random place) and
    // clicks entry in it, as a hand would; whatever else opened is closed.
    void ClickMenuEntry(bool sheetMenu, QAction* entry);

    // The window is active again once its menu or message box has closed,
    // as on a desktop, where the keys go. The platform hands a menu that
    // opened the activation late, so that goes first.
    void EnsureActive();

    // Undo, redo or Anfangsszene, by key or from a menu, at rest or inside
    // a run. At rest, what it brought back is checked at once; inside a run
    // the scene stays until the run has ended.
    void UndoRedo();
    void UndoRedoOf(TUndoRequest what);

    // Inside a run: a step asked for, then Info, Löschen or Abbrechen
    // pressed before the run ends; nothing more is done until the window
    // has settled and the step is checked. At rest an undo or redo.
    void RequestThenEndRun();
    // A step of the worksheet asked for: an example, or a scene saved
    // earlier opened. The scene it must leave.
    TSceneRecord AskForExample();
    TSceneRecord AskToOpenSaved();

    // Under the intro only "Weiter" can be reached: the keys do nothing.
    void UndoKeyUnderIntro();

    // Live-Feldlinien and Zeitlupe switched, by key or menu; or a pause
    // long enough for the live mode's change to come to rest.
    void SwitchView();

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
    TSceneHistoryRules history_;
    TRequestUse requestUse_;
    // Set once a step is asked for and the run ended: no action until the
    // window has settled and the step is checked.
    bool holdUntilSettled_ = false;
    // The scenes saved for opening later, one file each.
    std::unique_ptr<QTemporaryDir> savedScenes_;
    int savedCount_ = 0;
    TSceneRecord lastSaved_;
    TUndoUse undoUse_;
    int liveRuns_ = 0;
};

}  // namespace brovantik
