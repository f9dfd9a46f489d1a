// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneUndo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "Announcer.h"
#include "AtRest.h"
#include "PhysicsOverlays.h"
#include "SceneControls.h"
#include "SheetDrag.h"
#include "SheetView.h"
#include "TranslatedText.h"
#include "MainWindow.h"
#include "Worksheet.h"

namespace brovantik {

namespace {

QString Text(const char* text) { return QCoreApplication::translate("brovantik::TSceneUndo", text); }

// Notes whether a mouse button is held on a widget.
class TPressWatch final : public QObject {
public:
    TPressWatch(QObject* parent, bool& held, std::function<void()> pressed)
        : QObject(parent), held_(held), pressed_(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The left button, or a finger; a release that went elsewhere (to a
        // menu) shows in the next move without it. A press begins a step;
        // the release is seen before the sheet's own filters take their
        // last move, so the step is closed by whoever took that move (the
        // drag, at its release), not here.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
            held_ = true;
            pressed_();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) held_ = false;
            break;
        case QEvent::MouseMove:
            if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) held_ = false;
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool& held_;
    std::function<void()> pressed_;
};

}  // namespace

TSceneUndo::TSceneUndo(TMainWindow& form, TPhysicsOverlays& physics, TWorksheet& worksheet, TSheetDrag& drag,
                       QAction* sheetMenuBefore, IAnnouncer& announcer)
    : QObject(&form), form_(form), physics_(physics), drag_(drag), announcer_(&announcer),
      last_(SceneOf(CurrentRecord(form, physics))), atRest_(new TAtRest(form))
{
    CreateActions(sheetMenuBefore);
    WatchGestures(drag);
    worksheet.AsOneChange = [this](const std::function<QString()>& name, const std::function<void()>& set) {
        AsOneStep(name, set);
    };
    form_.Hooks.SceneChanged.push_back([this] { SceneChanged(); });
    // The steps are named anew in the new language.
    form_.Hooks.LanguageChanged.push_back([this] { ShowActions(); });
    ShowActions();
}

void TSceneUndo::CreateActions(QAction* sheetMenuBefore)
{
    auto make = [this](const QList<QKeySequence>& keys, TRequest request) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, request] { Request(request); });
        // The shortcut works while the window is active, menu open or not.
        form_.addAction(action);
        return action;
    };
    undoAction_ = make({QKeySequence(Qt::CTRL | Qt::Key_Z)}, rqUndo);
    redoAction_ = make({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, rqRedo);
    initialAction_ = make({QKeySequence(Qt::CTRL | Qt::Key_N)}, rqInitial);
    SetTranslated(initialAction_, ttText, "brovantik::TSceneUndo", QT_TRANSLATE_NOOP("brovantik::TSceneUndo", "Anfangsszene"));
    for (TTextRole role : {ttStatusTip, ttToolTip})
        SetTranslated(initialAction_, role, "brovantik::TSceneUndo",
                      QT_TRANSLATE_NOOP("brovantik::TSceneUndo", "Alles wie beim Programmstart einstellen"));

    // First in the Optionen menu, as in every program's Bearbeiten menu.
    QMenu* options = form_.OptionsMenu;
    QAction* first = options->actions().isEmpty() ? nullptr : options->actions().first();
    options->insertActions(first, {undoAction_, redoAction_, initialAction_});
    if (first) options->insertSeparator(first);

    QMenu* sheet = physics_.SheetMenu();
    const QList<QAction*> entries = sheet->actions();
    const qsizetype at = sheetMenuBefore ? entries.indexOf(sheetMenuBefore) : -1;
    // In front of the separator above that entry, if there is one.
    QAction* before = at > 0 && entries[at - 1]->isSeparator() ? entries[at - 1] : (at >= 0 ? entries[at] : nullptr);
    QAction* separator = new QAction(this);
    separator->setSeparator(true);
    sheet->insertActions(before, {separator, undoAction_, redoAction_});
}

void TSceneUndo::WatchGestures(TSheetDrag& drag)
{
    // A gesture begins and ends a step: the hand on a slider, on the sheet,
    // a "0" button, a box typed into; and the focus moving on.
    auto close = [this] { history_.Close(); };
    drag.Moving.push_back(close);
    drag.Released.push_back(close);
    form_.SheetWidget->installEventFilter(new TPressWatch(this, pointerOnSheet_, close));
    for (TPositionSlider s : {psLeftX, psRightX, psLeftY, psRightY}) {
        connect(form_.PositionSlider(s), &QAbstractSlider::sliderPressed, this, close);
        connect(form_.PositionSlider(s), &QAbstractSlider::sliderReleased, this, close);
    }
    for (TSide side : {sdLeft, sdRight}) {
        connect(form_.UnitsSlider(side), &QAbstractSlider::sliderPressed, this, close);
        connect(form_.UnitsSlider(side), &QAbstractSlider::sliderReleased, this, close);
    }
    for (TControlRole zero : {crLeftHeightZero, crRightHeightZero})
        connect(static_cast<QAbstractButton*>(form_.Control(zero)), &QAbstractButton::pressed, this, close);
    for (TControlRole field : {crLeftUnitsField, crRightUnitsField, crDensityField})
        connect(static_cast<QLineEdit*>(form_.Control(field)), &QLineEdit::editingFinished, this, close);
    connect(qApp, &QApplication::focusChanged, this, close);
}

bool TSceneUndo::GestureHeld() const
{
    if (pointerOnSheet_ || drag_.Held()) return true;
    for (TPositionSlider s : {psLeftX, psRightX, psLeftY, psRightY})
        if (form_.PositionSlider(s)->isSliderDown()) return true;
    return form_.UnitsSlider(sdLeft)->isSliderDown() || form_.UnitsSlider(sdRight)->isSliderDown();
}

void TSceneUndo::SceneChanged()
{
    ShowActions();
    // A nested handler's change is part of the one that set it off.
    if (setting_ || form_.HandlerNested()) return;
    const TSceneRecord now = SceneOf(CurrentRecord(form_, physics_));
    if (now == last_) return;
    history_.Changed(StepBetween(last_, now), last_, now, GestureHeld());
    last_ = now;
    ShowActions();
}

void TSceneUndo::AsOneStep(const std::function<QString()>& name, const std::function<void()>& change)
{
    history_.Close();
    const TSceneRecord before = last_;
    setting_ = true;
    change();
    setting_ = false;
    last_ = SceneOf(CurrentRecord(form_, physics_));
    if (last_ != before) history_.Changed({skWholeScene, name}, before, last_);
    ShowActions();
}

// ---- Undo, redo, the initial scene ---------------------------------------

bool TSceneUndo::Reachable() const
{
    // Under the intro panel only "Weiter" can be reached.
    return form_.IntroClosed();
}

void TSceneUndo::Undo() { Request(rqUndo); }
void TSceneUndo::Redo() { Request(rqRedo); }
void TSceneUndo::InitialScene() { Request(rqInitial); }

void TSceneUndo::Request(TRequest request)
{
    if (!Reachable()) return;
    // The controls are set only at rest: during a run it ends after its
    // current line, and the step is taken once it has ended, whatever
    // ended it (Info too).
    atRest_->Take([this, request] { Perform(request); });
}

void TSceneUndo::Perform(TRequest request)
{
    // Not in the middle of a hand's gesture, which would go on from the
    // scene it began with. Reachable was asked when the step was: one
    // asked for during a run that Info ended is taken behind the intro.
    if (form_.Running() || drag_.Dragging()) return;
    QString announced;
    switch (request) {
    case rqUndo: {
        if (!history_.CanUndo()) return;
        const TSceneStep& step = history_.Undo();
        SetScene(step.Before);
        announced = Text(QT_TRANSLATE_NOOP("brovantik::TSceneUndo", "Rückgängig: %1")).arg(step.Kind.Name());
        break;
    }
    // Redo mirrors undo; spelled out, each reads as the step it takes.
    case rqRedo: {
        if (!history_.CanRedo()) return;
        const TSceneStep& step = history_.Redo();
        SetScene(step.After);
        announced = Text(QT_TRANSLATE_NOOP("brovantik::TSceneUndo", "Wiederholen: %1")).arg(step.Kind.Name());
        break;
    }
    case rqInitial: {
        const auto name = [] { return Text(QT_TRANSLATE_NOOP("brovantik::TSceneUndo", "Anfangsszene")); };
        AsOneStep(name, [this] { ApplyToControls(form_, physics_, SceneOf(TSceneRecord{})); });
        announced = name();
        break;
    }
    }
    ShowActions();
    if (announcer_) announcer_->Announce(announced);
}

void TSceneUndo::SetScene(const TSceneRecord& record)
{
    TSceneRecord shown = record;
    const TSceneRecord views = CurrentRecord(form_, physics_);
    shown.Equipotentials = views.Equipotentials;
    shown.Arrows = views.Arrows;
    // One announcement for the whole step, not one per slider it moves.
    if (announcer_) announcer_->HoldFollowUps(true);
    setting_ = true;
    ApplyToControls(form_, physics_, shown);
    setting_ = false;
    if (announcer_) announcer_->HoldFollowUps(false);
    last_ = SceneOf(CurrentRecord(form_, physics_));
}

void TSceneUndo::ShowActions()
{
    const bool reachable = Reachable();
    const QString undo = history_.CanUndo()
        ? Text(QT_TRANSLATE_NOOP("brovantik::TSceneUndo", "Rückgängig: %1")).arg(history_.NextUndo().Kind.Name())
        : Text(QT_TRANSLATE_NOOP("brovantik::TSceneUndo", "Rückgängig"));
    const QString redo = history_.CanRedo()
        ? Text(QT_TRANSLATE_NOOP("brovantik::TSceneUndo", "Wiederholen: %1")).arg(history_.NextRedo().Kind.Name())
        : Text(QT_TRANSLATE_NOOP("brovantik::TSceneUndo", "Wiederholen"));
    // Called after every handler, also in every step of a drag.
    if (undoAction_->text() != undo) undoAction_->setText(undo);
    if (redoAction_->text() != redo) redoAction_->setText(redo);
    undoAction_->setEnabled(reachable && history_.CanUndo());
    redoAction_->setEnabled(reachable && history_.CanRedo());
    initialAction_->setEnabled(reachable);
}

}  // namespace brovantik
