// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the monkey (MonkeyActions.h) is checked against, apart from
// what it does: what holds whenever no handler is running, what undo, redo
// and Anfangsszene may bring back, and the scene a monkey left against the
// same scene built directly.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "MainWindow.h"
#include "SceneRecord.h"

namespace brovantik {

// Start, the radio buttons, the panels, the sliders, the edit boxes and the
// pictures on the sheet against the scene; asserts, so a broken rule ends
// the monkey's run at the action that broke it.
void ExpectRulesHold(const TMainWindow& form, const std::string& where);

// The window's scene and the picture Start traces against the same scene
// built directly from its record.
void ExpectAsBuiltDirectly(TMainWindow& form);

// The scene the window shows, without its views: what undo brings back.
TSceneRecord SceneNow(const TMainWindow& form);

void ExpectSameScene(const TSceneRecord& got, const TSceneRecord& wanted, const std::string& what);

enum TUndoRequest { Back, Forth, Initial };

// The scenes the window went through, recorded after every handler, and
// what an undo, a redo or Anfangsszene brings back checked against them:
// an undo or redo shows a scene the window showed before, a redo right
// after an undo brings back exactly the scene that undo left and the other
// way round, Anfangsszene is the initial scene, and one asked for during a
// run is taken after it.
class TSceneHistoryRules {
public:
    explicit TSceneHistoryRules(const TMainWindow& form);

    // After every handler, while recording.
    void SceneChanged();
    // What the monkey's own undo sets, and what the window does on its own
    // while a step asked for in a run waits, is not recorded as seen.
    // Returns the setting before.
    bool Record(bool on);
    // Whether a step asked for during a run is still to be checked.
    bool StepWaiting() const { return requestsInRun_ != 0 || expected_.has_value(); }

    // An undo, a redo or Anfangsszene taken at rest: before and after it.
    void TakenAtRest(TUndoRequest what, const TSceneRecord& before, const TSceneRecord& after);
    // One asked for during a run: it must not move the controls yet.
    void AskedInRun(TUndoRequest what);
    // A step of the worksheet asked for during a run (an example, an
    // opened scene), and the scene it must leave once taken.
    void AskedInRunFor(const TSceneRecord& expected);
    // Once the window has settled after a run that ended with a step
    // waiting: before is the scene before the window settled. True when
    // the step was checked as the one taken.
    bool CheckTakenAfterRun(const TSceneRecord& before);

    void ExpectSeen(const char* what) const;

private:
    struct TLastUndo {
        bool Back;
        TSceneRecord Before;
    };

    const TMainWindow& form_;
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
    std::optional<TSceneRecord> expected_;
};

}  // namespace brovantik
