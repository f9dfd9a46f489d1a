// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded monkey: long random sequences of user actions on the real
// window, also injected from inside running runs, with the window's rules
// checked after every action taken at rest. Its actions and their weights
// are MonkeyActions.*, the rules it is checked against MonkeyRules.*, its
// walk MonkeyDriver.*; here are the seeds and what each must reach.
//
//   BROVANTIK_MONKEY_SEED=N     another seed (printed by every run), to replay a failure
//   BROVANTIK_MONKEY_ACTIONS=N  actions at rest (default 3000)
//   BROVANTIK_MONKEY_LOG=FILE   appends every action of every seed to FILE,
//                               so two builds' walks can be compared
//
// A seed replays exactly: the actions draw from one generator, the points
// inside a run where an action is injected from another, and those points
// are counted in steps of the run, never in time, so neither depends on
// how fast the machine is. Everything that paces by the clock (slow motion,
// the pump of a run, the live mode's rest) reads a clock of the monkey's
// own, and the live mode comes to rest only when the monkey says so.
//
// Undo, redo and Anfangsszene are among the actions, by key and by menu,
// at rest, inside runs, in slow motion, with Live on and under the intro.
// What they bring back is checked against what the window went through.
// At the end the scene and its traced picture are those of the same scene
// built directly.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include <QCoreApplication>

#include "FormFixture.h"
#include "MonkeyDriver.h"
#include "Rooms.h"
#include "SheetImage.h"

namespace brovantik {
namespace {

uint64_t EnvNumber(const char* name, uint64_t fallback)
{
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const uint64_t value = text.toULongLong(&ok);
    return ok ? value : fallback;
}

TEST_F(FormTest, MonkeyKeepsTheRules)
{
    const uint64_t seed = EnvNumber("BROVANTIK_MONKEY_SEED", 20261215);
    const uint64_t actions = EnvNumber("BROVANTIK_MONKEY_ACTIONS", 3000);
    std::printf("monkey seed %llu, %llu actions at rest\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(actions));
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE(SeedTrace(seed));

    const TMonkeyRun run = RunMonkey(*form, seed, actions);
    std::printf("monkey: %d runs (%d faulting), %llu actions inside runs, %d fault boxes\n", run.Runs,
                run.FaultRuns, static_cast<unsigned long long>(run.Injected), run.FaultBoxes);
    std::printf("monkey: %d undos, %d redos, %d Anfangsszene at rest, %d asked for in runs, %d live runs\n",
                run.Undo.Undos, run.Undo.Redos, run.Undo.Initial, run.Undo.InRun, run.LiveRuns);
    if (HasFailure()) return;
    // A monkey that never got into a run tested nothing of what matters.
    EXPECT_GT(run.Runs, actions / 100);
    EXPECT_GT(run.Injected, actions / 20) << "too few actions inside runs";
    EXPECT_GT(run.FaultRuns, 0);
    EXPECT_GE(run.FaultBoxes, run.FaultRuns);
    EXPECT_GT(run.Undo.Undos + run.Undo.Redos, actions / 100) << "too few undos and redos";
    EXPECT_GT(run.Undo.InRun, actions / 1000) << "too few undos asked for inside runs";
}

// Seeds of four shapes. A seed replays exactly, so each has floors of its
// own, set a little under what it was measured to do: a change that keeps
// the monkey from what it used to reach (runs, actions inside them, a
// fault, polarities, kinds and charges changed during a run, undo, redo
// and Anfangsszene at rest, in runs, in slow motion, with Live on and under
// the intro, the live mode's own runs; steps asked for in a run that Info,
// Löschen or Abbrechen then ended, and checked as taken after it) fails
// here instead of passing with nothing tested. Measured by running each seed once and reading the line
// it prints; each floor is about four fifths of that count, at least one
// where the seed reached it at all. A change of the monkey's actions gives
// every seed another sequence: measure again then.
struct TMonkeySeed {
    const char* Name;
    uint64_t Seed;
    TMonkeyShape Shape;
    uint64_t Actions;
    int Runs;
    uint64_t Injected;
    int FaultRuns;
    TInRunChanges InRun;
    TUndoUse Undo;
    int LiveRuns;
    // Only the seeds of requests in runs reach these.
    TRequestUse Requests = {};
};

const TMonkeySeed MonkeySeeds[] = {
    // measured: 43 runs (4 faulting), 272 actions inside runs; 4 polarities, 1 kind, 5 charges changed in
    // runs; 65 undos, 10 redos, 20 Anfangsszene at rest, 19 asked for in runs (7 in slow motion), 47 with
    // Live on, 51 under the intro; 52 live runs. Since a step asked for in a run is no longer dropped the
    // seed takes another path, which reaches a kind changed in a run only after 1,000 actions.
    {"balanced", 31, TMonkeyShape::Balanced, 1400, 24, 175, 1, {1, 1, 3}, {43, 6, 15, 10, 3, 41, 28}, 29},
    // measured: 18 runs (3 faulting), 80 actions inside runs; 2 polarities, 1 kind, 2 charges; 43 undos,
    // 6 redos, 16 Anfangsszene, 9 in runs (7 in slow motion), 30 with Live on, 29 under the intro; 7 live runs
    {"inside_runs", 4242, TMonkeyShape::InsideRuns, 800, 14, 64, 2, {1, 1, 1}, {34, 4, 12, 7, 5, 24, 23}, 5},
    // measured: 25 runs (2 faulting), 174 actions inside runs; 15 polarities, 10 kinds, 14 charges; 25 undos,
    // 2 redos, 8 Anfangsszene, 9 in runs (7 in slow motion), 21 with Live on, 13 under the intro; 38 live runs
    {"electrodes", 90210, TMonkeyShape::Electrodes, 1000, 20, 139, 1, {12, 8, 11}, {20, 1, 6, 7, 5, 16, 10}, 30},
    // measured: 18 runs (1 faulting), 65 actions inside runs; 1 polarity; 64 undos, 13 redos, 27 Anfangsszene,
    // 9 in runs (6 in slow motion), 39 with Live on, 23 under the intro; 13 live runs; asked for in a run and
    // then 1 Info, 7 Löschen, 5 Abbrechen (4 examples, 5 opened scenes), 12 checked as taken after the run
    {"requests_then_clear", 1201, TMonkeyShape::RequestsInRuns, 600, 14, 52, 1, {1, 0, 0}, {51, 10, 21, 7, 4, 31, 18},
     10, {1, 5, 4, 3, 4, 9}},
    // measured: 21 runs (2 faulting), 83 actions inside runs; 1 polarity, 1 kind, 2 charges; 50 undos, 12 redos,
    // 32 Anfangsszene, 13 in runs (5 in slow motion), 47 with Live on, 15 under the intro; 10 live runs; asked
    // for in a run and then 5 Info, 4 Löschen, 3 Abbrechen (1 example, 3 opened scenes), 9 checked
    {"requests_then_info", 1204, TMonkeyShape::RequestsInRuns, 600, 16, 66, 1, {1, 1, 1}, {40, 9, 25, 10, 4, 37, 12},
     8, {4, 3, 2, 1, 2, 7}},
};

class MonkeySeedTest : public FormTest, public ::testing::WithParamInterface<TMonkeySeed> {};

TEST_P(MonkeySeedTest, KeepsTheRulesAndReachesWhatItReached)
{
    const TMonkeySeed& c = GetParam();
    SCOPED_TRACE(SeedTrace(c.Seed));
    const TMonkeyRun run = RunMonkey(*form, c.Seed, c.Actions, c.Shape);
    const TUndoUse& u = run.Undo;
    std::printf("monkey %s: %d runs (%d faulting), %llu actions inside runs, in runs %d polarities, %d kinds, "
                "%d charges changed; %d undos, %d redos, %d Anfangsszene at rest, %d asked for in runs (%d in "
                "slow motion), %d with Live on, %d under the intro; %d live runs\n",
                c.Name, run.Runs, run.FaultRuns, static_cast<unsigned long long>(run.Injected), run.InRun.Polarity,
                run.InRun.Kind, run.InRun.Charge, u.Undos, u.Redos, u.Initial, u.InRun, u.InSlowMotion, u.WithLive,
                u.UnderIntro, run.LiveRuns);
    const TRequestUse& r = run.Requests;
    std::printf("monkey %s: asked for in a run, then %d Info, %d Löschen, %d Abbrechen (%d examples, %d opened "
                "scenes), %d checked as taken after the run\n",
                c.Name, r.AfterInfo, r.AfterClear, r.AfterAbort, r.Examples, r.Opened, r.Checked);
    if (HasFailure()) return;
    EXPECT_GE(run.Runs, c.Runs);
    EXPECT_GE(run.Injected, c.Injected);
    EXPECT_GE(run.FaultRuns, c.FaultRuns);
    EXPECT_GE(run.FaultBoxes, run.FaultRuns);
    EXPECT_GE(run.InRun.Polarity, c.InRun.Polarity);
    EXPECT_GE(run.InRun.Kind, c.InRun.Kind);
    EXPECT_GE(run.InRun.Charge, c.InRun.Charge);
    EXPECT_GE(u.Undos, c.Undo.Undos);
    EXPECT_GE(u.Redos, c.Undo.Redos);
    EXPECT_GE(u.Initial, c.Undo.Initial);
    EXPECT_GE(u.InRun, c.Undo.InRun);
    EXPECT_GE(u.InSlowMotion, c.Undo.InSlowMotion);
    EXPECT_GE(u.WithLive, c.Undo.WithLive);
    EXPECT_GE(u.UnderIntro, c.Undo.UnderIntro);
    EXPECT_GE(run.LiveRuns, c.LiveRuns);
    for (int TRequestUse::*count : {&TRequestUse::AfterInfo, &TRequestUse::AfterClear, &TRequestUse::AfterAbort,
                                    &TRequestUse::Examples, &TRequestUse::Opened, &TRequestUse::Checked})
        EXPECT_GE(r.*count, c.Requests.*count) << "steps asked for in a run that was then ended by hand";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeedTest, ::testing::ValuesIn(MonkeySeeds),
                         [](const ::testing::TestParamInfo<TMonkeySeed>& info) { return std::string(info.param.Name); });

// The same seed, the same actions: a failure the monkey finds can be
// replayed. Short, but with runs, actions inside them, a fault and undos,
// one of them asked for inside a run. The runs trace ahead on worker
// threads; a third replay on the window's thread alone must leave the same
// picture. Each ends, as every monkey does, in the picture of its scene
// built directly.
TEST_F(FormTest, MonkeyReplaysItsSeed)
{
    const uint64_t seed = 7;
    SCOPED_TRACE(SeedTrace(seed));
    form->SetTraceThreads(4);
    const TMonkeyRun first = RunMonkey(*form, seed, 300);
    std::printf("monkey replay: %d runs (%d faulting), %llu actions inside runs, %d undos, %d asked for in runs, "
                "%d live runs\n",
                first.Runs, first.FaultRuns, static_cast<unsigned long long>(first.Injected), first.Undo.Undos,
                first.Undo.InRun, first.LiveRuns);
    const TSceneRecord firstScene = CurrentRecord(*form);
    const QImage firstPicture = SheetImage(form->Sheet());
    ASSERT_FALSE(HasFailure());
    // A replay without actions inside runs or without a fault would prove
    // little; another seed if a change of the actions leaves none.
    ASSERT_GT(first.Injected, 0u);
    ASSERT_GT(first.FaultRuns, 0);
    ASSERT_GT(first.Undo.Undos, 0);
    ASSERT_GT(first.Undo.InRun, 0);

    for (const int threads : {4, 1}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        form = std::make_unique<TMainWindow>();
        form->SetTraceThreads(threads);
        form->show();
        QCoreApplication::processEvents();
        const TMonkeyRun second = RunMonkey(*form, seed, 300);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(second.Runs, first.Runs);
        EXPECT_EQ(second.Injected, first.Injected);
        EXPECT_EQ(second.FaultBoxes, first.FaultBoxes);
        EXPECT_EQ(second.Undo.Undos, first.Undo.Undos);
        EXPECT_EQ(second.Undo.InRun, first.Undo.InRun);
        EXPECT_EQ(second.LiveRuns, first.LiveRuns);
        const auto [differs, _] =
            std::mismatch(first.Log.begin(), first.Log.end(), second.Log.begin(), second.Log.end());
        EXPECT_EQ(first.Log.size(), second.Log.size());
        if (differs != first.Log.end())
            ADD_FAILURE() << "action " << (differs - first.Log.begin()) << " of the log differs: " << *differs;
        EXPECT_EQ(CurrentRecord(*form), firstScene);
        EXPECT_TRUE(SheetImage(form->Sheet()) == firstPicture) << "the same actions left another picture";
    }
}

}  // namespace
}  // namespace brovantik
