// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneHistory.h"

namespace brovantik {

void TSceneHistory::Changed(const TStepKind& kind, const TSceneRecord& before, const TSceneRecord& after, bool joinAny)
{
    // Joins only when nothing has been undone and the last step is still open.
    if (open_ && done_ == steps_.size() && done_ > 0) {
        TSceneStep& last = steps_.back();
        if (last.Kind.Key == kind.Key && kind.Key != skWholeScene && (kind.Continuous || joinAny)) {
            last.After = after;
            // Moved back to where it began: no step at all.
            if (last.After == last.Before) {
                steps_.pop_back();
                --done_;
            }
            return;
        }
    }
    // Drops the steps that could have been redone.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back({kind, before, after});
    // When over capacity the oldest step goes, and done_ is then reset to the new size.
    if (steps_.size() > capacity_) steps_.pop_front();
    done_ = steps_.size();
    // A whole-scene step closes at once, so the next change becomes a new step.
    open_ = kind.Key != skWholeScene;
}

const TSceneStep& TSceneHistory::Undo()
{
    open_ = false;
    // Closing here means that a change made after an undo never joins a step.
    return steps_[--done_];
}

const TSceneStep& TSceneHistory::Redo()
{
    open_ = false;
    return steps_[done_++];
}

}  // namespace brovantik
