// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of every change of the scene, and back to the initial
// scene ("Anfangsszene"), from the Optionen menu, the sheet's menu and
// Strg+Z, Strg+Umschalt+Z / Strg+Y and Strg+N.
//
// After every handler the scene (the record a saved picture keeps, without
// its views) is compared with the one before; a difference is a step named
// after what changed. Undo and redo set the other scene through the
// controls, as opening a file does, so every control's own handler applies
// the rules and the picture is what any change gives. During a run the
// run ends after its current line first, and the step is taken once it has
// ended, whatever ended it (TAtRest). Nothing of it is saved with a picture.
#pragma once


#include <QObject>

#include "SceneHistory.h"

class QAction;

namespace brovantik {

class TMainWindow;
class TPhysicsOverlays;
class TWorksheet;
class TSheetDrag;
class IAnnouncer;
class TAtRest;

class TSceneUndo final : public QObject {
public:
    // Adds its entries to the top of form.OptionsMenu and to the sheet's
    // menu in front of sheetMenuBefore (at its end when null), its
    // shortcuts to the window; takes the worksheet's scenes as one step
    // each; a child of form.
    TSceneUndo(TMainWindow& form, TPhysicsOverlays& physics, TWorksheet& worksheet, TSheetDrag& drag,
               QAction* sheetMenuBefore, IAnnouncer& announcer);

    // As the menu entries do: now, or once a run in progress has ended.
    void Undo();
    void Redo();
    void InitialScene();

    // The next change is a step of its own: a value typed somewhere else
    // than the window's boxes (the table of charges and electrodes).
    void CloseStep() { history_.Close(); }

    const TSceneHistory& History() const { return history_; }
    QAction* UndoAction() const { return undoAction_; }
    QAction* RedoAction() const { return redoAction_; }
    QAction* InitialSceneAction() const { return initialAction_; }

private:
    enum TRequest { rqUndo, rqRedo, rqInitial };
    void CreateActions(QAction* sheetMenuBefore);
    void WatchGestures(TSheetDrag& drag);
    void SceneChanged();
    void Request(TRequest request);
    void Perform(TRequest request);
    // Sets the controls to record (views as they are), not as a step.
    void SetScene(const TSceneRecord& record);
    // change sets a whole scene; it is one step named name.
    void AsOneStep(const std::function<QString()>& name, const std::function<void()>& change);
    void ShowActions();
    bool Reachable() const;
    // A hand still on a slider or on the sheet.
    bool GestureHeld() const;

    TMainWindow& form_;
    TPhysicsOverlays& physics_;
    TSheetDrag& drag_;
    IAnnouncer* announcer_ = nullptr;
    TSceneHistory history_;
    TSceneRecord last_;
    bool setting_ = false;
    bool pointerOnSheet_ = false;
    TAtRest* atRest_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* initialAction_ = nullptr;
};

}  // namespace brovantik
