// SPDX-License-Identifier: GPL-3.0-or-later
// A step asked for during a run (undo, redo, Anfangsszene, an example, an
// opened scene) is taken once the run has ended, whatever ended it: Info,
// Löschen, Abbrechen or the run's own last line; after Info behind the
// intro, and Weiter then shows the sheet it left. A table of step × what ends the run, each driven as the user
// does it.
#include <functional>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include "Examples.h"
#include "FormFixture.h"
#include "PointChargeRoom.h"
#include "SceneControls.h"
#include "SceneUndo.h"
#include "Worksheet.h"

namespace brovantik {
namespace {

enum TEnder { enInfo, enLoeschen, enAbbrechen, enOwnEnd };

struct TStepCase {
    const char* Name;
    // At rest, before Start; returns the scene the step must leave.
    std::function<TSceneRecord(TMainWindow&, const QString& folder)> Prepare;
    // Asked for during the run, as the user asks.
    std::function<void(TMainWindow&, const QString& folder)> Ask;
};

TSceneUndo& UndoOf(TMainWindow& form) { return *RoomsOf(form).Undo; }
TWorksheet& WorksheetOf(TMainWindow& form) { return *RoomsOf(form).Worksheet; }

const TStepCase StepCases[] = {
    {"undo",
     [](TMainWindow& form, const QString&) {
         RoomsOf(form).Charges->AddAction()->trigger();
         return TSceneRecord{};
     },
     [](TMainWindow& form, const QString&) { UndoOf(form).UndoAction()->trigger(); }},
    {"redo",
     [](TMainWindow& form, const QString&) {
         form.RightXSlider->setValue(150);
         const TSceneRecord moved = CurrentRecord(form);
         UndoOf(form).UndoAction()->trigger();
         return moved;
     },
     [](TMainWindow& form, const QString&) { UndoOf(form).RedoAction()->trigger(); }},
    {"anfangsszene",
     [](TMainWindow& form, const QString&) {
         form.RightSphereRadio->click();
         return TSceneRecord{};
     },
     [](TMainWindow& form, const QString&) { UndoOf(form).InitialSceneAction()->trigger(); }},
    {"example",
     [](TMainWindow& form, const QString&) { return WithDisplayOf(Examples()[1].Scene, CurrentRecord(form)); },
     [](TMainWindow& form, const QString&) { WorksheetOf(form).ExamplesMenu()->actions()[1]->trigger(); }},
    {"opened_scene",
     [](TMainWindow& form, const QString& folder) {
         form.LeftSphereRadio->click();
         form.RightXSlider->setValue(60);
         const TSceneRecord saved = CurrentRecord(form);
         EXPECT_EQ(WorksheetOf(form).SavePicture(folder + QStringLiteral("/scene.png")), QString());
         UndoOf(form).InitialSceneAction()->trigger();
         return saved;
     },
     [](TMainWindow& form, const QString& folder) { WorksheetOf(form).OpenFile(folder + QStringLiteral("/scene.png")); }},
};

struct TCase {
    TStepCase Step;
    TEnder Ender;
};

const char* const EnderNames[] = {"info", "loeschen", "abbrechen", "own_end"};

class StepAfterRunTest : public FormTest, public ::testing::WithParamInterface<TCase> {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        PressWeiter();
    }
    // Until the queued work of an ended run, and any run it starts, is done.
    static void Settle()
    {
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    }
    // Runs action in the run's event handling once the run traces line
    // `line`, or its last line when line is 0.
    void InLine(int32_t line, std::function<void()> action)
    {
        auto* timer = new QTimer(form.get());
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, form.get(), [this, timer, line, action] {
            const TScene& s = form->Scene();
            if (!form->Running() || s.LineIndex < (line > 0 ? line : s.LineCount)) return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start();
    }
    QTemporaryDir folder_;
};

TEST_P(StepAfterRunTest, TheStepIsTakenOnceTheRunHasEnded)
{
    const TCase& c = GetParam();
    ASSERT_TRUE(folder_.isValid());
    const TSceneRecord expected = c.Step.Prepare(*form, folder_.path());
    Settle();
    ASSERT_FALSE(form->Running());
    ASSERT_NE(CurrentRecord(*form), expected) << "the step would change nothing";
    const TSceneRecord before = CurrentRecord(*form);
    bool asked = false;
    InLine(c.Ender == enOwnEnd ? 0 : 3, [&] {
        asked = true;
        c.Step.Ask(*form, folder_.path());
        EXPECT_EQ(CurrentRecord(*form), before) << "the controls moved during the run";
        switch (c.Ender) {
        case enInfo: form->InfoButton->click(); break;
        case enLoeschen: form->ClearButton->click(); break;
        case enAbbrechen: form->AbortButton->click(); break;
        case enOwnEnd: break;
        }
    });
    ASSERT_TRUE(form->StartButton->isEnabled());
    form->StartButton->click();
    ASSERT_TRUE(asked) << "the run ended before the step was asked for";
    ASSERT_FALSE(form->Running());
    Settle();
    EXPECT_EQ(CurrentRecord(*form), expected) << "the step was not taken";
    EXPECT_FALSE(form->Running());
    if (c.Ender == enInfo) {
        // Taken behind the intro: Weiter shows the sheet the step left,
        // not the picture of the moment Info was pressed.
        ASSERT_TRUE(form->IntroShown());
        PressWeiter();
        Settle();
        EXPECT_EQ(CurrentRecord(*form), expected);
        if (!form->Running() && form->Paths().Empty()) {
            TSheet drawn;
            DrawScene(form->Scene(), drawn);
            EXPECT_TRUE(SheetImage(form->Sheet()) == SheetImage(drawn)) << "Weiter brought the old picture back";
        }
    }
}

std::vector<TCase> AllCases()
{
    std::vector<TCase> cases;
    for (const TStepCase& step : StepCases)
        for (TEnder ender : {enInfo, enLoeschen, enAbbrechen, enOwnEnd}) cases.push_back({step, ender});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(StepTimesEnder, StepAfterRunTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TCase>& info) {
                             return std::string(info.param.Step.Name) + "_after_" + EnderNames[info.param.Ender];
                         });

}  // namespace
}  // namespace brovantik
