// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtRest.h"

#include <QPushButton>
#include <QTimer>

#include "MainWindow.h"

namespace brovantik {

TAtRest::TAtRest(TMainWindow& form) : QObject(&form), form_(form)
{
    form_.Hooks.RunEnded.push_back([this](TRunResult) { TakeSoon(); });
    connect(form_.ContinueButton, &QAbstractButton::clicked, this, [this] { TakeSoon(); });
}

bool TAtRest::AtRest() const
{
    return !form_.Running() && !form_.IntroShown();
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
        // A run started meanwhile ends too; under the intro Weiter comes first.
        if (form_.Running()) form_.AbortRun();
        return;
    }
    std::vector<std::function<void()>> steps = std::move(waiting_);
    waiting_.clear();
    // A step may start a run or open the intro again: the rest then wait.
    for (std::function<void()>& step : steps) Take(std::move(step));
}

}  // namespace brovantik
