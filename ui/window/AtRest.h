// SPDX-License-Identifier: GPL-3.0-or-later
// Steps the user asks for that may only be taken at rest: an undo, an
// example, an opened scene, a dialog. During a run the run is ended after
// its current line (as Abbrechen does) and the steps wait for its end,
// whatever ends it: Abbrechen, Löschen, Info or the run's own last line.
// A run that Info ended has them taken at once, behind the intro; Weiter
// then shows the sheet they left, not the picture of the moment Info was
// pressed. None is dropped, and they are taken in the order asked for.
#pragma once

#include <functional>
#include <vector>

#include <QObject>

namespace brovantik {

class TMainWindow;

class TAtRest final : public QObject {
public:
    // A child of form.
    explicit TAtRest(TMainWindow& form);

    // Now when at rest and nothing is waiting; otherwise after the steps
    // asked for before it.
    void Take(std::function<void()> step);
    bool Waiting() const { return !waiting_.empty(); }

private:
    bool AtRest() const;
    // From a queued call: once the Start handler has returned, so a
    // dialog opened by a step does not hold it up.
    void TakeSoon();
    void TakeWaiting();

    TMainWindow& form_;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace brovantik
