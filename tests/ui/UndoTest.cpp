// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the scene, the initial scene, and the values typed into
// the charge and density boxes, all as the user does them.
#include <functional>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "Announcer.h"
#include "Examples.h"
#include "FormFixture.h"
#include "LiveAtRest.h"
#include "LiveFieldLines.h"
#include "PhysicsOverlays.h"
#include "PngScene.h"
#include "SceneControls.h"
#include "SceneUndo.h"
#include "Seeding.h"
#include "SheetPointer.h"
#include "Worksheet.h"

namespace brovantik {
namespace {

// Each test starts with a window past its intro. The helpers reach the undo room, the current
// record and the announcer through RoomsOf on the fixture's form.
class UndoTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Pressing Weiter here matters: WithTheIntroUpNothingHappens shows that undo does nothing
        // while the intro is up.
        PressWeiter();
    }
    TSceneUndo& Undo() { return *RoomsOf(*form).Undo; }
    TSceneRecord Now() const { return CurrentRecord(*form); }
    const TAnnouncer& Announcer() const
    {
        return *RoomsOf(*form).Announcer;
    }
    // The picture the window traces now, at Start.
    QImage Traced()
    {
        // Starting a run first means the picture read is a finished trace, which is what Direct is
        // compared against.
        form->StartRun();
        return SheetImage(form->Sheet());
    }
    // The picture of record built directly, without the window.
    static QImage Direct(const TSceneRecord& record)
    {
        // A fresh TScene built from the record alone, with no window. A match with Traced shows
        // the window keeps no state beyond what the record describes.
        TScene scene;
        ApplyRecordToScene(record, scene);
        return HeadlessPicture(scene);
    }
    // Until the queued work of an ended run is done.
    void Settle() { QCoreApplication::processEvents(); }
};

// One change of every kind a scene is made of, as the user makes it.
struct TChange {
    // Kind labels the case for SCOPED_TRACE, Make performs the change through the window, and Step
    // is the German name expected after "Rückgängig: " and "Wiederholen: ".
    const char* Kind;
    std::function<void(TMainWindow&)> Make;
    const char* Step;
};

// This scene differs from the start-up record in left kind, left height, right units and
// background, so opening the file it is saved to counts as a change.
TSceneRecord SavedScene()
{
    TSceneRecord r;
    r.LeftKind = ekSphere;
    r.LeftY = 80;
    r.RightUnits = 40;
    r.Background = bgMedium;
    return r;
}

TEST_F(UndoTest, EveryKindOfChangeIsUndoneAndRedoneToTheDirectScene)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.png"));
    std::string error;
    // Writes the direct picture of the scene together with its record; the "opened file" case
    // opens this file.
    ASSERT_TRUE(WriteScenePng(saved, Direct(SavedScene()), SavedScene(), 1, error)) << error;

    const TChange changes[] = {
        {"kind", [](TMainWindow& f) { f.LeftSphereRadio->click(); }, "Linke Elektrode: Kugel"},
        {"polarity", [](TMainWindow& f) { f.RightNeutralRadio->click(); }, "Rechte Elektrode: neutral"},
        {"units", [](TMainWindow& f) { f.LeftChargeSlider->triggerAction(QAbstractSlider::SliderPageStepSub); }, "Ladung links"},
        {"position", [](TMainWindow& f) { f.RightXSlider->triggerAction(QAbstractSlider::SliderPageStepAdd); },
         "Rechte Elektrode verschoben"},
        {"height", [](TMainWindow& f) { f.LeftYSlider->triggerAction(QAbstractSlider::SliderToMinimum); },
         "Linke Elektrode verschoben"},
        {"start side", [](TMainWindow& f) { f.LeftOuterRadio->click(); }, "Start links außen"},
        {"density", [](TMainWindow& f) { f.DensityUpDown->UpButton()->click(); }, "Dichte"},
        {"grey levels", [](TMainWindow& f) { f.GrayScaleOffRadio->click(); }, "Graustufen"},
        {"background", [](TMainWindow& f) { f.DarkBackgroundRadio->click(); }, "Hintergrund"},
        {"opened file", [&saved](TMainWindow& f) { EXPECT_EQ(RoomsOf(f).Worksheet->OpenScene(saved), QString()); },
         "Szene geöffnet"},
        {"example", [](TMainWindow& f) { RoomsOf(f).Worksheet->ApplyExample(2); }, "Beispiel: Dipol aus zwei Kugeln"},
    };
    // Each change gets a new window, so its history starts empty and exactly one step can be
    // asserted. Assigning to form destroys the previous window.
    for (const TChange& c : changes) {
        SCOPED_TRACE(c.Kind);
        form = std::make_unique<TMainWindow>();
        form->show();
        QCoreApplication::processEvents();
        PressWeiter();
        const TSceneRecord before = Now();
        c.Make(*form);
        const TSceneRecord after = Now();
        // A Make that left the record as it was would make every undo check below pass trivially.
        ASSERT_NE(after, before);
        ASSERT_EQ(Undo().History().Steps(), 1u);
        EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: %1").arg(QString::fromUtf8(c.Step)));
        EXPECT_TRUE(Undo().UndoAction()->isEnabled());
        EXPECT_FALSE(Undo().RedoAction()->isEnabled());

        // Undo must restore the record exactly, clear the traced paths, announce the step and
        // offer the redo under the same step name.
        Undo().Undo();
        EXPECT_EQ(Now(), before);
        EXPECT_TRUE(form->Paths().Empty()) << "the sheet is cleared";
        EXPECT_EQ(Announcer().LastText(), QStringLiteral("Rückgängig: %1").arg(QString::fromUtf8(c.Step)));
        EXPECT_EQ(Undo().RedoAction()->text(), QStringLiteral("Wiederholen: %1").arg(QString::fromUtf8(c.Step)));
        EXPECT_TRUE(Traced() == Direct(before)) << "undone, the picture is not the direct scene's";

        Undo().Redo();
        EXPECT_EQ(Now(), after);
        EXPECT_EQ(Announcer().LastText(), QStringLiteral("Wiederholen: %1").arg(QString::fromUtf8(c.Step)));
        EXPECT_TRUE(Traced() == Direct(after)) << "redone, the picture is not the direct scene's";
        // Steps counts the changes recorded; undo and redo only move within them. Done, used
        // further down, counts how many are applied.
        EXPECT_EQ(Undo().History().Steps(), 1u) << "undo and redo are no steps of their own";
    }
}

// The point charges' changes, one after another on one window: each is one
// step named after what happened to the charge, undone and redone to the
// scene built directly.
TEST_F(UndoTest, PointChargeStepsAreNamedAndUndoneToTheDirectScene)
{
    // These changes run in order on one window, so the charge added at index 0 is the one later
    // changed, moved and removed; the next change starts from the previous one redone.
    const TChange changes[] = {
        {"added", [](TMainWindow& f) { EXPECT_EQ(f.AddPointCharge(0, 150, cpNegative, 60), 0); }, "Punktladung hinzugefügt"},
        {"changed", [](TMainWindow& f) { f.SetPointCharge(0, 0, 150, cpPositive, 30); }, "Punktladung geändert"},
        {"moved",
         [](TMainWindow& f) {
             // Taking hold and then twenty moves form one gesture: the step count must rise by
             // one, not by twenty.
             f.TakeHoldOfPointCharge(0);
             for (int x = 1; x <= 20; ++x) f.MovePointCharge(0, x, 150);
         },
         "Punktladung verschoben"},
        {"switch", [](TMainWindow& f) { f.SetLinesFromEveryPositive(true); }, "Linien aus jeder positiven Ladung"},
        {"removed", [](TMainWindow& f) { f.RemovePointCharge(0); }, "Punktladung entfernt"},
    };
    // Expected history length. It rises by one per change because each change was undone and then
    // redone, which leaves its step in place.
    size_t steps = 0;
    for (const TChange& c : changes) {
        SCOPED_TRACE(c.Kind);
        const TSceneRecord before = Now();
        c.Make(*form);
        const TSceneRecord after = Now();
        ASSERT_NE(after, before);
        ASSERT_EQ(Undo().History().Steps(), ++steps);
        EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: %1").arg(QString::fromUtf8(c.Step)));

        Undo().Undo();
        EXPECT_EQ(Now(), before);
        EXPECT_TRUE(Traced() == Direct(before)) << "undone, the picture is not the direct scene's";
        Undo().Redo();
        EXPECT_EQ(Now(), after);
        EXPECT_TRUE(Traced() == Direct(after)) << "redone, the picture is not the direct scene's";
    }
}

// Views are how the scene is looked at: no step, and undo leaves them.
TEST_F(UndoTest, ViewsAreNoStepsAndStayAsTheyAreOverAnUndo)
{
    // The background click is the only step. Undoing it brings bgLight back, while arrows and
    // equipotentials, which are views, stay on.
    TPhysicsOverlays& physics = *RoomsOf(*form).Physics;
    form->MediumBackgroundRadio->click();
    physics.SetArrowsShown(true);
    physics.SetEquipotentialsShown(true);
    EXPECT_EQ(Undo().History().Steps(), 1u);
    Undo().Undo();
    EXPECT_TRUE(physics.ArrowsShown());
    EXPECT_TRUE(physics.EquipotentialsShown());
    EXPECT_EQ(form->Scene().Background, bgLight);
}

TEST_F(UndoTest, ManyStepsGoBackOneByOneAndANewChangeDropsTheRedo)
{
    // Two backgrounds in turn, 150 times: far more than a lesson needs.
    for (int i = 0; i < 150; ++i) (i % 2 ? form->LightBackgroundRadio : form->MediumBackgroundRadio)->click();
    // All 150 steps are kept. Since i = 0 clicked medium and i = 149 clicked light, 149 undos
    // leave only the first step applied (medium), and one more undo reaches the start-up light.
    ASSERT_EQ(Undo().History().Steps(), 150u);
    for (int i = 0; i < 149; ++i) Undo().Undo();
    EXPECT_EQ(form->Scene().Background, bgMedium);
    Undo().Undo();
    EXPECT_EQ(form->Scene().Background, bgLight);
    EXPECT_FALSE(Undo().UndoAction()->isEnabled());
    // With nothing left to undo, the action's caption carries no step name.
    EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig"));
    Undo().Undo();  // nothing left: nothing happens
    EXPECT_EQ(Undo().History().Done(), 0u);
    // Redo reapplies the first step (medium). The dark click after it discards the 149 undone
    // steps: two steps in all, and nothing to redo.
    Undo().Redo();
    form->DarkBackgroundRadio->click();
    EXPECT_EQ(Undo().History().Steps(), 2u);
    EXPECT_FALSE(Undo().RedoAction()->isEnabled());
}

// ---- One gesture, one step -------------------------------------------------

TEST_F(UndoTest, ADragOverAHundredPixelsIsOneStep)
{
    const QPoint grip(440, 340);  // the right plate
    std::vector<QPoint> path;
    // dx / 2 moves the grip up to 50 pixels right, and dx % 7 jitters it 0 to 6 pixels down: a
    // hundred move events that must make one step.
    for (int dx = 1; dx <= 100; ++dx) path.push_back(grip + QPoint(dx / 2, dx % 7));
    MouseDrag(*form, grip, path);
    const int dragged = form->Scene().RightX;
    // The drag must have moved RightX off 100, the value it is compared against as its start.
    ASSERT_NE(dragged, 100);
    EXPECT_EQ(Undo().History().Steps(), 1u);
    EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: Rechte Elektrode verschoben"));
    // A second drag of the same electrode is a step of its own, with the
    // move its release makes.
    QWidget* sheet = form->SheetWidget;
    // The second drag: press at the last point, move 3 left, release 9 left. The release position
    // itself moves the electrode, to dragged - 9.
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, path.back()));
    QTest::mouseMove(sheet, ViewPointOf(*form, path.back() + QPoint(-3, 0)));
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, path.back() + QPoint(-9, 0)));
    EXPECT_EQ(form->Scene().RightX, dragged - 9);
    EXPECT_EQ(Undo().History().Steps(), 2u);
    Undo().Undo();
    EXPECT_EQ(form->Scene().RightX, dragged);
    // Two undos take back both drags and reach the default record, the start-up scene.
    Undo().Undo();
    EXPECT_EQ(Now(), TSceneRecord{});
}

TEST_F(UndoTest, AHeldSliderAndARunOfKeysAreOneStepEach)
{
    // Holding the slider down merges its forty positions, 99 down to 60, into one step when it is
    // released.
    QScrollBar* units = form->LeftChargeSlider;
    units->setSliderDown(true);
    for (int p = 99; p >= 60; --p) units->setSliderPosition(p);
    units->setSliderDown(false);
    EXPECT_EQ(form->Scene().LeftUnits, 60);
    EXPECT_EQ(Undo().History().Steps(), 1u);

    // Keys at one slider, then at another: one step each.
    form->activateWindow();
    units->setFocus(Qt::TabFocusReason);
    // Five key presses at the focused slider merge into one step. Moving the focus to another
    // slider starts a new step, named after that slider.
    for (int i = 0; i < 5; ++i) QTest::keyClick(units, Qt::Key_Right);
    EXPECT_EQ(Undo().History().Steps(), 2u);
    form->RightChargeSlider->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i) QTest::keyClick(form->RightChargeSlider, Qt::Key_Left);
    EXPECT_EQ(Undo().History().Steps(), 3u);
    EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: Ladung rechts"));
    // A polarity clicked twice is two steps: a choice is never merged.
    form->LeftNegativeRadio->click();
    form->LeftNeutralRadio->click();
    // Five steps: the held slider, the left keys, the right keys and the two radio clicks.
    EXPECT_EQ(Undo().History().Steps(), 5u);

    // Five undos take back every step, down to the default record.
    for (int i = 0; i < 5; ++i) Undo().Undo();
    EXPECT_EQ(Now(), TSceneRecord{});
}

// A kind whose rules choose another start and clamp the height: one step.
TEST_F(UndoTest, AKindThatMovesTheStartAndClampsAPositionIsOneStep)
{
    // Setup: a positive right sphere at height -250, and lines started on the left outside.
    form->RightPositiveRadio->click();   // right positive: lines start there
    form->RightSphereRadio->click();  // right sphere
    form->RightYSlider->setValue(-250);
    form->LeftOuterRadio->click();   // left, outside
    const TSceneRecord before = Now();
    const std::size_t steps = Undo().History().Steps();
    // One click changes three things, kind, height and start option, and makes one step; the undo
    // must restore all three together.
    form->RightPlateRadio->click();  // right plate: start right inside, height 137
    EXPECT_EQ(form->Scene().RightY, 137);
    EXPECT_EQ(form->Scene().StartOption, soRightInner);
    EXPECT_EQ(Undo().History().Steps(), steps + 1);
    EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: Rechte Elektrode: Platte"));
    Undo().Undo();
    EXPECT_EQ(Now(), before);
}

// ---- Keys, menus, the intro ------------------------------------------------

TEST_F(UndoTest, KeysAndBothMenus)
{
    // The window must be active for its shortcuts to fire. Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y
    // both redo.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->DarkBackgroundRadio->click();
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Scene().Background, bgLight);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->Scene().Background, bgDark);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->Scene().Background, bgDark);
    // Ctrl+N returns to the initial scene, and this return is itself recorded as a step named
    // Anfangsszene.
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form->Scene().Background, bgLight);
    EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: Anfangsszene"));

    const QList<QAction*> options = form->OptionsMenu->actions();
    // The fourth entry is taken from the menu itself, so this only checks its position; the next
    // line checks that it is a separator.
    EXPECT_EQ(options.mid(0, 4), (QList<QAction*>{Undo().UndoAction(), Undo().RedoAction(),
                                                  Undo().InitialSceneAction(), options.value(3)}));
    EXPECT_TRUE(options.value(3)->isSeparator());
    // The sheet's context menu holds the same undo and redo action objects, and the live action is
    // its last entry.
    const QList<QAction*> sheet = RoomsOf(*form).Physics->SheetMenu()->actions();
    EXPECT_TRUE(sheet.contains(Undo().UndoAction()));
    EXPECT_TRUE(sheet.contains(Undo().RedoAction()));
    EXPECT_EQ(sheet.last(), RoomsOf(*form).Live->Action());
}

// On a whiteboard the entries are as tall as the zoom makes every menu.
TEST_F(UndoTest, MenuEntriesGrowForAFingerAtAWhiteboardZoom)
{
    // Makes a step, so the undo action is enabled before its row is measured.
    form->DarkBackgroundRadio->click();
    // The menu is popped up so that its rows get a geometry, measured at the undo entry and then
    // hidden again.
    auto rowHeight = [this](QMenu* menu) {
        menu->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        const int height = menu->actionGeometry(Undo().UndoAction()).height();
        menu->hide();
        return height;
    };
    QMenu* menus[] = {form->OptionsMenu, RoomsOf(*form).Physics->SheetMenu()};
    int atOne[2];
    for (int i = 0; i < 2; ++i) atOne[i] = rowHeight(menus[i]);
    form->SetZoom(1.5);
    for (int i = 0; i < 2; ++i) {
        const int zoomed = rowHeight(menus[i]);
        // At zoom 1.5 a row must grow by at least 1.3 times: a row of 20 pixels at zoom 1 must be
        // at least 26.
        EXPECT_GE(zoomed * 10, atOne[i] * 13) << i;
        // 7 mm, a fingertip, at the usual 96 pixels per inch.
        EXPECT_GE(zoomed, 26) << i;
    }
}

TEST_F(UndoTest, WithTheIntroUpNothingHappens)
{
    // While the intro is up, the Ctrl+Z key, Undo() and InitialScene() are all ignored: the
    // background stays dark, and Done stays at the click's one step.
    form->DarkBackgroundRadio->click();
    form->InfoButton->click();  // Info
    ASSERT_TRUE(form->IntroShown());
    EXPECT_FALSE(Undo().UndoAction()->isEnabled());
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    Undo().Undo();
    Undo().InitialScene();
    EXPECT_EQ(form->Scene().Background, bgDark);
    EXPECT_EQ(Undo().History().Done(), 1u);
    form->ContinueButton->click();
    EXPECT_TRUE(Undo().UndoAction()->isEnabled());

    // Before the first "Weiter" too.
    form = std::make_unique<TMainWindow>();
    form->show();
    QCoreApplication::processEvents();
    Undo().InitialScene();
    form->DarkBackgroundRadio->setChecked(true);
    Undo().Undo();
    EXPECT_EQ(form->Scene().Background, bgDark);
}

// ---- The initial scene -----------------------------------------------------

TEST_F(UndoTest, TheInitialSceneIsTheStartUpSceneAndOneStep)
{
    // The start-up record and picture, captured right after SetUp pressed Weiter.
    const TSceneRecord start = Now();
    const QImage startSheet = SheetImage(form->Sheet());
    RoomsOf(*form).Worksheet->ApplyExample(5);
    form->RightNeutralRadio->click();
    form->DarkBackgroundRadio->click();
    form->DensityUpDown->DownButton()->click();
    form->StartRun();
    const TSceneRecord changed = Now();
    // The initial scene restores the record, the sheet's picture, the box texts, and the hidden
    // inner-start choice of the right side.
    Undo().InitialScene();
    EXPECT_EQ(Now(), start);
    EXPECT_TRUE(SheetImage(form->Sheet()) == startSheet) << "not the start-up picture";
    EXPECT_EQ(form->LeftUnitsEdit->text(), QStringLiteral("100"));
    EXPECT_EQ(form->DensityEdit->text(), QStringLiteral("1"));
    EXPECT_FALSE(form->RightInnerRadio->isVisibleTo(form.get()));
    EXPECT_EQ(Announcer().LastText(), QStringLiteral("Anfangsszene"));
    // The initial scene is a step of its own, so undo returns to the changed scene.
    Undo().Undo();
    EXPECT_EQ(Now(), changed);
}

// ---- During a run ----------------------------------------------------------

TEST_F(UndoTest, AnUndoDuringARunEndsItAndThenTakesTheStep)
{
    // One step is made before the run; the undo inside the run is meant to take it back.
    form->RightXSlider->setValue(150);
    const TSceneRecord moved = Now();
    bool wasRunning = false;
    // Called during the run: the undo ends the run at once, but the record stays as it was until
    // the run's queued work is processed.
    DuringRun(2, [&] {
        wasRunning = form->Running();
        Undo().Undo();
        EXPECT_EQ(Now(), moved) << "the controls moved during the run";
    });
    form->StartRun();
    ASSERT_TRUE(wasRunning);
    EXPECT_TRUE(form->Scene().AbortRun) << "the run was not ended";
    Settle();
    // After Settle the step is taken: default record, cleared paths, and a trace equal to the
    // direct picture.
    EXPECT_EQ(Now(), TSceneRecord{});
    EXPECT_TRUE(form->Paths().Empty());
    EXPECT_TRUE(Traced() == Direct(TSceneRecord{}));
}

TEST_F(UndoTest, AnUndoDuringSlowMotionEndsTheRunAndThenTakesTheStep)
{
    // Slow motion makes the run still in progress when the callback fires, which ends it before
    // the step is taken.
    RoomsOf(*form).Physics->SetSlowMotionSpeed(3000);
    RoomsOf(*form).Physics->SetSlowMotionOn(true);
    form->RightSphereRadio->click();
    DuringRun(0, [&] { Undo().Undo(); });
    form->StartRun();
    EXPECT_TRUE(form->Scene().AbortRun);
    Settle();
    EXPECT_EQ(Now(), TSceneRecord{});
    // Slow motion is switched off so that Traced finishes a run before the comparison.
    RoomsOf(*form).Physics->SetSlowMotionOn(false);
    EXPECT_TRUE(Traced() == Direct(TSceneRecord{}));
}

TEST_F(UndoTest, WithLiveOnAnUndoShowsThePreviewAndThenTheExactPicture)
{
    int runs = 0;
    // With live lines at rest, a drag starts runs; the wait, up to 120 s, is for more than one run
    // with none still going.
    ASSERT_TRUE(LiveOnAtRest(*form, runs));
    TLiveFieldLines& live = *RoomsOf(*form).Live;
    MouseDrag(*form, QPoint(440, 340), {QPoint(460, 340), QPoint(480, 330)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 1 && !form->Running(); }, 120000));
    const uint64_t previews = live.PreviewsShown();
    runs = 0;
    // With runs reset, the undo must first show a preview in the overlay. Then a finished run must
    // hide the overlay, leaving the undone scene's exact picture.
    Undo().Undo();
    EXPECT_EQ(Now(), TSceneRecord{});
    live.WaitForPreview();
    EXPECT_GT(live.PreviewsShown(), previews);
    EXPECT_TRUE(live.Overlay().Shown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0 && !form->Running() && !live.Overlay().Shown(); }, 120000));
    EXPECT_TRUE(SheetImage(form->Sheet()) == Direct(TSceneRecord{})) << "not the exact picture of the undone scene";
}

// ---- Typed values ----------------------------------------------------------

struct TTyped {
    const char* Text;
    // Units is the expected slider value or density position, Shown the box text afterwards, and
    // Hint whether the tool tip names the allowed range.
    bool Enter;  // else the box loses the focus
    int Units;
    const char* Shown;
    bool Hint;
};

class TypedValueTest : public UndoTest {
protected:
    // Selecting all makes the typed text replace the box's value; either Enter or moving the focus
    // to Start commits it.
    void Type(QLineEdit* box, const char* text, bool enter)
    {
        form->activateWindow();
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
        if (enter) QTest::keyClick(box, Qt::Key_Return);
        else form->StartButton->setFocus(Qt::TabFocusReason);
    }
};

TEST_F(TypedValueTest, ChargeBoxes)
{
    // Values out of range are clamped, "150" to 100 and "10" or "-5" to 25. "80,0" is taken as 80.
    // "abc", an empty box and "60,5" are rejected, and the box goes back to the slider's 100 with
    // the range hint.
    const TTyped cases[] = {
        {"50", true, 50, "50", false},      {"50", false, 50, "50", false},   {" 70 ", true, 70, "70", false},
        {"80,0", true, 80, "80", false},    {"150", true, 100, "100", false}, {"10", false, 25, "25", false},
        {"-5", true, 25, "25", false},      {"abc", true, 100, "100", true},  {"", false, 100, "100", true},
        {"60,5", true, 100, "100", true},   {"1e9", true, 100, "100", false},
    };
    for (const TTyped& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.Text + (c.Enter ? "\" Enter" : "\" focus out"));
        // The slider is reset to 100 before each case, so a rejected value shows 100.
        form->RightChargeSlider->setValue(100);
        Type(form->RightUnitsEdit, c.Text, c.Enter);
        EXPECT_EQ(form->Scene().RightUnits, c.Units);
        EXPECT_EQ(form->RightChargeSlider->value(), c.Units);
        EXPECT_EQ(form->RightUnitsEdit->text(), QString::fromUtf8(c.Shown));
        EXPECT_EQ(form->RightUnitsEdit->toolTip().contains(QStringLiteral("25 bis 100")), c.Hint);
        if (c.Hint) {
            EXPECT_TRUE(Announcer().LastText().contains(QStringLiteral("25 bis 100")));
        }
    }
    // The value typed is a run's charge.
    Type(form->LeftUnitsEdit, "40", true);
    form->StartRun();
    EXPECT_EQ(form->Scene().LeftUnits, 40);
    // The typed 40 is the charge the run uses, and with it the run draws 16 lines.
    EXPECT_EQ(form->Scene().LineCount, 16);
}

TEST_F(TypedValueTest, DensityBox)
{
    // Positions 1 to 6 map to densities 0,25 up to 4. "2" is position 4, "10" clamps to 6, "0" to
    // 1, and "0.25" with a point is also accepted. "0,3", "x" and an empty box are rejected and
    // stay at position 3, shown as "1".
    const TTyped cases[] = {
        {"2", true, 4, "2", false},       {"0,25", true, 1, "0,25", false}, {"0.25", false, 1, "0,25", false},
        {"0,5", true, 2, "0,5", false},   {"4,0", true, 6, "4", false},     {"10", true, 6, "4", false},
        {"0", false, 1, "0,25", false},   {"0,3", true, 3, "1", true},      {"x", true, 3, "1", true},
        {"", true, 3, "1", true},
    };
    for (const TTyped& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.Text + (c.Enter ? "\" Enter" : "\" focus out"));
        form->SetDensityPosition(3);
        Type(form->DensityEdit, c.Text, c.Enter);
        EXPECT_EQ(form->DensityUpDown->Position(), c.Units);
        // Positions are 1-based, hence the - 1 when indexing DensityTable.
        EXPECT_EQ(form->Scene().Density, DensityTable[c.Units - 1]);
        EXPECT_EQ(form->DensityEdit->text(), QString::fromUtf8(c.Shown));
        EXPECT_EQ(form->DensityEdit->toolTip().contains(QStringLiteral("0,25, 0,5")), c.Hint);
    }
}

TEST_F(TypedValueTest, UntouchedBoxesAreNeverReadAndATypedValueIsOneStep)
{
    form->activateWindow();
    // Enter in each box with nothing typed, and the focus moved on, must make no step and leave
    // the record unchanged.
    for (QLineEdit* box : {form->LeftUnitsEdit, form->RightUnitsEdit, form->DensityEdit}) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Return);
    }
    form->StartButton->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Undo().History().Steps(), 0u);
    EXPECT_EQ(Now(), TSceneRecord{});

    // Two values typed into one box are two steps, unlike a run of keys at a slider.
    Type(form->LeftUnitsEdit, "55", true);
    Type(form->LeftUnitsEdit, "65", true);
    EXPECT_EQ(Undo().History().Steps(), 2u);
    EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: Ladung links"));
    // Strg+Z in the box, with nothing typed since: the scene's undo.
    QTest::keyClick(form->LeftUnitsEdit, Qt::Key_Z, Qt::ControlModifier);
    // The undo took back only the 65, and the box shows the restored 55.
    EXPECT_EQ(form->Scene().LeftUnits, 55);
    EXPECT_EQ(form->LeftUnitsEdit->text(), QStringLiteral("55"));
    Undo().Undo();
    // The second undo takes back the 55, and the box follows the scene back to 100.
    EXPECT_EQ(form->LeftUnitsEdit->text(), QStringLiteral("100"));
}

}  // namespace
}  // namespace brovantik
