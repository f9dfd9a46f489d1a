// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonkeyDriver.h"

#include <cstdio>
#include <functional>

#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "MonkeyRules.h"
#include "Rooms.h"
#include "TestClock.h"

namespace brovantik {
namespace {

// The walk of a seed, for comparing it with another build's.
void AppendToLogFile(uint64_t seed, const std::vector<std::string>& log)
{
    const QByteArray path = qgetenv("BROVANTIK_MONKEY_LOG");
    if (path.isEmpty()) return;
    FILE* file = std::fopen(path.constData(), "a");
    if (!file) {
        ADD_FAILURE() << "cannot write the monkey's log to " << path.constData();
        return;
    }
    std::fprintf(file, "seed %llu\n", static_cast<unsigned long long>(seed));
    for (const std::string& line : log) std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
}

}  // namespace

TMonkeyRun RunMonkey(TMainWindow& form, uint64_t seed, uint64_t actions, TMonkeyShape shape)
{
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    // Slow motion fast enough that a run in it costs a few event passes
    // per line; on the monkey's clock it never waits for the machine.
    TTestClock clock;
    RoomsOf(form).Physics->SetSlowMotionSpeed(20000);
    RoomsOf(form).Live->SetRestMilliseconds(static_cast<int>(LiveRest.count()));
    TMonkey monkey(form, clock, seed, shape);
    TMonkeyRun run;

    // A fault ends a run with a message box; the monkey reads and closes it.
    QTimer boxCloser;
    boxCloser.setInterval(5);
    QObject::connect(&boxCloser, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++run.FaultBoxes;
            box->accept();
        }
    });
    boxCloser.start();

    const std::function<bool()> pacer = form.Hooks.StepPacer;
    form.Hooks.StepPacer = [&monkey, pacer] {
        const bool paced = pacer && pacer();
        return monkey.Step() || paced;
    };
    const auto sceneHook = form.Hooks.SceneChanged.Add([&monkey] { monkey.SceneChanged(); });
    const auto startHook = form.Hooks.RunStarting.Add([&monkey] { monkey.RunStarting(); });

    bool introClosedOnce = false;
    for (uint64_t i = 0; i < actions; ++i) {
        const std::string where = "action " + std::to_string(i);
        SCOPED_TRACE(where);
        if (!form.IntroPanel->isVisible() && form.StartButton->isEnabled() && monkey.Pick(25) == 0) {
            ++run.Runs;
            const int boxesBefore = run.FaultBoxes;
            if (monkey.Start()) {
                ++run.FaultRuns;
                EXPECT_EQ(form.LastRunResult(), rrInvalidOp) << where << ": the faulting scene traced without a fault";
                EXPECT_EQ(run.FaultBoxes, boxesBefore + 1) << where << ": no message box after the fault";
            }
        } else {
            monkey.Act();
        }
        monkey.Settle();
        // Before the first "Weiter" the window is still in its start-up
        // state, which the rules are not about.
        introClosedOnce = introClosedOnce || form.IntroClosed();
        if (introClosedOnce) ExpectRulesHold(form, where);
        if (::testing::Test::HasFailure()) {
            // What led there, for the one who replays the seed.
            const std::vector<std::string>& log = monkey.Log();
            for (size_t k = log.size() > 20 ? log.size() - 20 : 0; k < log.size(); ++k)
                std::printf("  %s\n", log[k].c_str());
            break;
        }
    }
    form.Hooks.StepPacer = pacer;
    form.Hooks.SceneChanged.Remove(sceneHook);
    form.Hooks.RunStarting.Remove(startHook);
    if (!::testing::Test::HasFailure()) ExpectAsBuiltDirectly(form);
    run.Injected = monkey.Injected();
    run.InRun = monkey.InRunChanges();
    run.Undo = monkey.UndoUse();
    run.Requests = monkey.RequestUse();
    run.LiveRuns = monkey.LiveRuns();
    run.Log = monkey.Log();
    AppendToLogFile(seed, run.Log);
    return run;
}

// The seed names the run, on every failure.
std::string SeedTrace(uint64_t seed)
{
    return "replay with BROVANTIK_MONKEY_SEED=" + std::to_string(seed);
}

}  // namespace brovantik
