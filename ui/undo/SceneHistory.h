// SPDX-License-Identifier: GPL-3.0-or-later
// The steps a scene went through, to go back and forth along them. Each
// step holds the scene before and after it; a new change after steps were
// undone drops the steps that could have been redone. A change of the same
// value as the step before, while that step is still open, becomes part of
// it: one drag, one held slider, one run of key presses is one step.
#pragma once

#include <cstddef>
#include <deque>

#include "SceneSteps.h"

namespace brovantik {

struct TSceneStep {
    TStepKind Kind;
    TSceneRecord Before;
    TSceneRecord After;
};

class TSceneHistory {
public:
    // The oldest steps are dropped beyond capacity.
    explicit TSceneHistory(std::size_t capacity = 1000) : capacity_(capacity) {}

    // The scene changed from before to after. Joins the last step when it
    // is open and of the same key, and either continuous or joinAny (a
    // gesture still held); otherwise a new step, left open.
    void Changed(const TStepKind& kind, const TSceneRecord& before, const TSceneRecord& after, bool joinAny = false);
    // The next change is a step of its own.
    void Close() { open_ = false; }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step an undo or a redo would take back or do again.
    const TSceneStep& NextUndo() const { return steps_[done_ - 1]; }
    const TSceneStep& NextRedo() const { return steps_[done_]; }
    // Moves back or forth by one step and returns it; only when possible.
    const TSceneStep& Undo();
    const TSceneStep& Redo();

    std::size_t Steps() const { return steps_.size(); }
    std::size_t Done() const { return done_; }

private:
    std::size_t capacity_;
    std::deque<TSceneStep> steps_;
    std::size_t done_ = 0;
    bool open_ = false;
};

}  // namespace brovantik
