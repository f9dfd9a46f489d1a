// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtRest.h"

#include <QTimer>

#include "Sheet.h"

#include "MainWindow.h"

namespace brovantik {

TAtRest::TAtRest(TMainWindow& form) : QObject(&form), form_(form)
{
    form_.Hooks.RunEnded.push_back([this](TRunResult) { TakeSoon(); });
}

bool TAtRest::AtRest() const
{
    return !form_.Running();
}

void TAtRest::Take(std::function<void()> step)
{
    if (waiting_.empty() && AtRest()) {
        step();
        return;
    }
    waiting_.push_back(std::move(step));
    if (form_.Running()) form_.AbortRun();
}

void TAtRest::TakeSoon()
{
    if (waiting_.empty()) return;
    QTimer::singleShot(0, this, [this] { TakeWaiting(); });
}

void TAtRest::TakeWaiting()
{
    // A window closed meanwhile (Ende during the run) takes no step.
    if (waiting_.empty() || !form_.isVisible()) return;
    if (!AtRest()) {
        // A run started meanwhile ends too.
        form_.AbortRun();
        return;
    }
    std::vector<std::function<void()>> steps = std::move(waiting_);
    waiting_.clear();
    const uint64_t clears = form_.Sheet().Clears();
    // A step may start a run: the rest then wait for its end.
    for (std::function<void()>& step : steps) Take(std::move(step));
    // Behind the intro a step that set another scene cleared the sheet:
    // Weiter shows that, not the old scene's picture. A save or a print
    // leaves the picture Weiter brings back as it was.
    if (form_.Sheet().Clears() != clears) form_.KeepSheetForWeiter();
}

}  // namespace brovantik
