// SPDX-License-Identifier: GPL-3.0-or-later
// Point charges in the window: added, dragged, changed and removed through
// the sheet's menus, the table and the keyboard; the rules after each
// change; the exact picture after Start against the renderer's; Live while
// a charge is dragged; the labels view.
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <string>
#include <utility>

#include "Announcer.h"
#include "ChargeLabels.h"
#include "Examples.h"
#include "FormFixture.h"
#include "Geometry.h"
#include "LineSources.h"
#include "LiveAtRest.h"
#include "LiveFieldLines.h"
#include "PhysicsOverlays.h"
#include "PointChargeDialog.h"
#include "PointChargeRoom.h"
#include "SheetDrag.h"
#include "SheetPointer.h"

namespace brovantik {
namespace {

// A charge as a test case gives it: the sign of signedUnits picks the polarity and its magnitude
// the units, so -40 means negative with 40 units.
struct TCharge {
    int x, y, signedUnits;
};

class PointChargeTest : public IntroDismissedTest {
protected:
    // The point-charge room of the window under test; the fixture's form is replaced per case in
    // the first test, so this must be called anew after each replacement.
    TPointChargeRoom& Room() { return *RoomsOf(*form).Charges; }
    QImage Shown() const { return SheetImage(form->Sheet()); }

    // The sheet pixel at a charge's centre.
    QPoint PixelOf(int index) const
    {
        const TPointCharge& c = form->PointCharge(index);
        // Model coordinates have y upwards and the origin at sheet pixel (340, 340), while pixels
        // grow downwards: a charge at (30, 150) sits at pixel (370, 190).
        return {c.X + 340, 340 - c.Y};
    }

    // The right-click menu of the sheet at a pixel, as the mouse opens it.
    void RightClickAt(QPoint pixel)
    {
        // The sheet pixel is first turned into a point of the sheet widget, and the event carries
        // both that local point and its global position, as a real mouse click would.
        const QPoint at = ViewPointOf(*form, pixel);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, form->SheetWidget->mapToGlobal(at));
        QCoreApplication::sendEvent(form->SheetWidget, &event);
    }

    // The rules after every change: the geometry as the model checks it, and
    // Start enabled exactly while nothing overlaps and something can emit.
    void ExpectRulesHold()
    {
        // The check runs on a copy, so the window's own flag is compared with a fresh verdict
        // rather than with itself.
        TScene checked = form->Scene();
        CheckGeometry(checked);
        EXPECT_EQ(form->Scene().GeometryInvalid, checked.GeometryInvalid);
        EXPECT_EQ(form->Control(crStart)->isEnabled(), !checked.GeometryInvalid && CanEmit(checked));
    }

    // The renderer's picture of the window's scene, point charges included.
    QImage RendererPicture()
    {
        const TScene& s = form->Scene();
        // Each polarity value indexes this array to get the renderer's word for it, so the array's
        // order must follow the polarity values.
        const char* const polarities[] = {"pos", "neg", "neu"};
        const char* const starts[] = {"li", "lo", "ri", "ro"};
        QStringList args{QStringLiteral("--left"), s.LeftKind == ekPlate ? QStringLiteral("plate") : QStringLiteral("sphere"),
                         QStringLiteral("--right"), s.RightKind == ekPlate ? QStringLiteral("plate") : QStringLiteral("sphere"),
                         QStringLiteral("--lpol"), QString::fromLatin1(polarities[s.LeftPolarity]),
                         QStringLiteral("--rpol"), QString::fromLatin1(polarities[s.RightPolarity]),
                         QStringLiteral("--lx"), QString::number(s.LeftX), QStringLiteral("--rx"), QString::number(s.RightX),
                         QStringLiteral("--ly"), QString::number(s.LeftY), QStringLiteral("--ry"), QString::number(s.RightY)};
        // Without a positive electrode the renderer takes no start option:
        // only the charges emit.
        if (s.LeftPolarity == cpPositive || s.RightPolarity == cpPositive)
            args << QStringLiteral("--start") << QString::fromLatin1(starts[s.StartOption]);
        // Each charge becomes one "--charge x,y,units" argument with the units negated for a
        // negative charge: a negative charge of 40 at (0, 0) gives "0,0,-40".
        for (int i = 0; i < s.PointChargeCount; ++i) {
            const TPointCharge& c = s.PointCharges[i];
            args << QStringLiteral("--charge")
                 << QStringLiteral("%1,%2,%3").arg(c.X).arg(c.Y).arg(c.Polarity == cpNegative ? -c.Units : c.Units);
        }
        if (s.LinesFromEveryPositive) args << QStringLiteral("--all-positive");
        // The renderer writes into the fixture's temporary directory; the same file name is
        // reused, so each call overwrites the previous picture.
        const QString out = dir_.filePath(QStringLiteral("exact.png"));
        args << QStringLiteral("--out") << out;
        QProcess renderer;
        renderer.start(QStringLiteral(BROVANTIK_RENDER), args);
        // Up to two minutes for the renderer; a failed wait, an abnormal exit or a non-zero code
        // fails the test, the last one with the renderer's error output attached.
        EXPECT_TRUE(renderer.waitForFinished(120000));
        EXPECT_EQ(renderer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
        // Converted to RGB32 before it is compared pixel for pixel with the window's picture.
        return QImage(out).convertToFormat(QImage::Format_RGB32);
    }

    // Holds the renderer's output for the fixture's lifetime; QTemporaryDir removes it when the
    // fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(PointChargeTest, AfterStartTheWindowsPictureIsTheRenderersWithTheSameCharges)
{
    // Each case sets up the electrodes, adds its charges, and states whether Start must be
    // enabled; only then is the exact run compared with the renderer.
    const struct {
        const char* name;
        std::function<void(TMainWindow&)> electrodes;
        std::vector<TCharge> charges;
        bool allPositive;
        bool startAllowed;
    } cases[] = {
        {"one beside the plates", [](TMainWindow&) {}, {{0, 150, 60}}, false, true},
        {"between the plates", [](TMainWindow&) {}, {{0, 0, -40}}, false, true},
        {"several", [](TMainWindow& f) { f.SetKind(sdLeft, ekSphere); }, {{0, 120, 80}, {40, -150, -30}, {-150, -200, 20}}, false, true},
        {"negative only, the electrodes neutral",
         [](TMainWindow& f) {
             f.SetPolarity(sdLeft, cpNeutral);
             f.SetPolarity(sdRight, cpNeutral);
         },
         {{0, 0, -50}}, false, false},
        {"a positive charge beside neutral electrodes",
         [](TMainWindow& f) {
             f.SetPolarity(sdLeft, cpNeutral);
             f.SetPolarity(sdRight, cpNeutral);
         },
         {{0, 0, 50}, {0, 120, -50}}, false, true},
        {"two positive spheres with lines from both",
         [](TMainWindow& f) {
             f.SetKind(sdLeft, ekSphere);
             f.SetKind(sdRight, ekSphere);
             f.SetPolarity(sdRight, cpPositive);
         },
         {{0, 150, -100}}, true, true},
        {"a charge on an electrode", [](TMainWindow&) {}, {{-100, 0, 50}}, false, false},
        {"two charges on each other", [](TMainWindow&) {}, {{0, 0, 50}, {6, 0, 50}}, false, false},
    };
    // Every case gets a fresh window so that charges and electrode settings of the previous case
    // cannot leak into it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<TMainWindow>();
        form->show();
        PressWeiter();
        c.electrodes(*form);
        for (const TCharge& q : c.charges)
            ASSERT_GE(form->AddPointCharge(q.x, q.y, q.signedUnits < 0 ? cpNegative : cpPositive, std::abs(q.signedUnits)), 0);
        form->SetLinesFromEveryPositive(c.allPositive);
        ExpectRulesHold();
        EXPECT_EQ(form->Control(crStart)->isEnabled(), c.startAllowed);
        // Cases whose geometry or emission rules keep Start off end here, after the rules have
        // been checked; they have no run to compare.
        if (!c.startAllowed) continue;
        static_cast<QPushButton*>(form->Control(crStart))->click();
        EXPECT_EQ(form->LastRunResult(), rrCompleted);
        // The window's sheet after the run must equal the separate renderer's picture for the same
        // scene exactly, not just closely.
        EXPECT_EQ(Shown(), RendererPicture()) << "differs from the renderer's picture";
    }
}

TEST_F(PointChargeTest, TheSheetMenuAddsAtThePointerAndTheChargesOwnMenuChangesAndRemovesIt)
{
    // Pixel (370, 190) is model point (30, 150), which the checks below expect the new charge to
    // take.
    RightClickAt({340 + 30, 340 - 150});
    ASSERT_TRUE(Room().AddNegativeHereAction()->isEnabled());
    Room().AddNegativeHereAction()->trigger();
    // Triggering an action from code leaves the popup open, so it is hidden before the next right
    // click opens a menu again.
    RoomsOf(*form).Physics->SheetMenu()->hide();
    ASSERT_EQ(form->PointChargeCount(), 1);
    EXPECT_EQ(form->PointCharge(0).X, 30);
    EXPECT_EQ(form->PointCharge(0).Y, 150);
    EXPECT_EQ(form->PointCharge(0).Polarity, cpNegative);
    EXPECT_EQ(Room().Selected(), 0) << "the charge added last is selected";
    // Its disc is on the sheet, in the stop colour of its polarity, and stops lines.
    EXPECT_EQ(Shown().pixel(PixelOf(0)), Shown().pixel(CentreOf(form->Scene(), false)));
    ExpectRulesHold();

    RightClickAt({340 - 40, 340 + 200});
    Room().AddPositiveHereAction()->trigger();
    RoomsOf(*form).Physics->SheetMenu()->hide();
    ASSERT_EQ(form->PointChargeCount(), 2);
    EXPECT_EQ(form->PointCharge(1).Polarity, cpPositive);
    EXPECT_EQ(Shown().pixel(PixelOf(1)), Shown().pixel(CentreOf(form->Scene(), true)));

    // A right click on a charge opens its own menu, not the sheet's.
    RightClickAt(PixelOf(0) + QPoint(2, 1));
    EXPECT_TRUE(Room().ChargeMenu()->isVisible());
    EXPECT_FALSE(RoomsOf(*form).Physics->SheetMenu()->isVisible());
    // The actions list includes separators while the captions do not, so items[3] is "Ladung …":
    // index 2 holds the separator after the two polarity entries.
    const QList<QAction*> items = Room().ChargeMenu()->actions();
    QStringList captions;
    for (QAction* a : items)
        if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("positiv"), QStringLiteral("negativ"), QStringLiteral("Ladung …"),
                                     QStringLiteral("Entfernen")}));
    // The charge was added negative, so its menu shows "negativ" checked before "positiv" is
    // chosen.
    EXPECT_TRUE(items[1]->isChecked());
    items[0]->trigger();
    Room().ChargeMenu()->hide();
    EXPECT_EQ(form->PointCharge(0).Polarity, cpPositive);
    EXPECT_EQ(Shown().pixel(PixelOf(0)), Shown().pixel(CentreOf(form->Scene(), true)));
    ExpectRulesHold();

    // "Ladung …" asks for the units, 1 … 100.
    RightClickAt(PixelOf(0));
    // The action objects captured above are reused after the menu was opened again, so this relies
    // on the menu keeping the same actions.
    items[3]->trigger();
    auto* ask = form->findChild<QDialog*>(QStringLiteral("PointChargeUnitsDialog"));
    ASSERT_NE(ask, nullptr);
    auto* spin = ask->findChild<QSpinBox*>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 100);
    spin->setValue(85);
    // Accepting the dialog is what writes the spin box value into the charge.
    ask->accept();
    EXPECT_EQ(form->PointCharge(0).Units, 85);

    RightClickAt(PixelOf(0));
    // The last action is "Entfernen"; after it, the other charge at x = -40 moves down to index 0.
    items.last()->trigger();
    Room().ChargeMenu()->hide();
    ASSERT_EQ(form->PointChargeCount(), 1);
    EXPECT_EQ(form->PointCharge(0).X, -40) << "the other charge stays";
    ExpectRulesHold();
}

TEST_F(PointChargeTest, OptionenAddsAtAFreePlaceNearTheMiddleUpToTwelve)
{
    ASSERT_TRUE(form->OptionsMenu->actions().contains(Room().AddAction()));
    EXPECT_EQ(Room().AddAction()->text(), QStringLiteral("Punktladung hinzufügen"));
    // Each addition through the Options menu must land where nothing overlaps, within 120 of the
    // middle measured as |x| + |y|, so (60, -60) is the farthest corner allowed.
    for (int i = 0; i < MaxPointCharges; ++i) {
        Room().AddAction()->trigger();
        ASSERT_EQ(form->PointChargeCount(), i + 1);
        EXPECT_FALSE(form->Scene().GeometryInvalid) << "charge " << i + 1 << " was put where it overlaps";
        const TPointCharge& c = form->PointCharge(i);
        EXPECT_LE(std::abs(c.X) + std::abs(c.Y), 120) << "far from the middle";
        ExpectRulesHold();
    }
    // At the limit both the menu entries and the direct call refuse: AddPointCharge returns -1 and
    // the count stays put.
    EXPECT_FALSE(Room().AddAction()->isEnabled());
    EXPECT_FALSE(Room().AddPositiveHereAction()->isEnabled());
    EXPECT_EQ(form->AddPointCharge(0, 300, cpPositive, 10), -1);
    EXPECT_EQ(form->PointChargeCount(), MaxPointCharges);
}

TEST_F(PointChargeTest, TheTableEditsEveryCellRemovesAndAddsRows)
{
    form->AddPointCharge(30, -40, cpPositive, 50);
    form->AddPointCharge(0, 200, cpNegative, 20);
    Room().OpenDialog();
    TPointChargeDialog& dialog = Room().Dialog();
    QTableWidget* table = dialog.Table();
    ASSERT_EQ(table->rowCount(), 2);
    // Row names count from one while indices count from zero, and negative numbers use the Unicode
    // minus sign U+2212, not the ASCII hyphen.
    EXPECT_EQ(PointChargeRowName(1, 30, -40, true, 50),
              QString::fromUtf8("Punktladung 2, positiv, 50 Ladungseinheiten, x = 30, y = \u221240"));
    EXPECT_EQ(table->item(0, 0)->data(Qt::AccessibleTextRole).toString(),
              QString::fromUtf8("Punktladung 1, positiv, 50 Ladungseinheiten, x = 30, y = \u221240"));
    EXPECT_EQ(table->cellWidget(1, 2)->accessibleName(),
              QString::fromUtf8("Punktladung 2, negativ, 20 Ladungseinheiten, x = 0, y = 200"));

    // Columns are x, y, a polarity combo box and a units spin box; editing a cell writes straight
    // through to the model.
    table->item(0, 0)->setText(QStringLiteral("-60"));
    EXPECT_EQ(form->PointCharge(0).X, -60);
    table->item(0, 1)->setText(QStringLiteral("500"));
    // A typed y of 500 is clamped to ChargeReach, and the cell's text is rewritten to the clamped
    // value.
    EXPECT_EQ(form->PointCharge(0).Y, TMainWindow::ChargeReach) << "kept inside the frame";
    EXPECT_EQ(table->item(0, 1)->text(), QString::number(TMainWindow::ChargeReach));
    qobject_cast<QComboBox*>(table->cellWidget(0, 2))->setCurrentIndex(1);
    EXPECT_EQ(form->PointCharge(0).Polarity, cpNegative);
    qobject_cast<QSpinBox*>(table->cellWidget(0, 3))->setValue(7);
    EXPECT_EQ(form->PointCharge(0).Units, 7);
    ExpectRulesHold();

    // A change elsewhere shows in the table.
    form->MovePointCharge(1, 10, 210);
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("10"));

    table->setCurrentCell(0, 0);
    // Remove deletes the current row, here the first charge, so the moved charge with y = 210 is
    // the one that stays.
    dialog.RemoveButton()->click();
    ASSERT_EQ(form->PointChargeCount(), 1);
    EXPECT_EQ(form->PointCharge(0).Y, 210);
    EXPECT_EQ(table->rowCount(), 1);
    dialog.AddButton()->click();
    EXPECT_EQ(form->PointChargeCount(), 2);
    EXPECT_EQ(table->rowCount(), 2);
    ExpectRulesHold();
}

TEST_F(PointChargeTest, EntfRemovesTheSelectedChargeOtherwiseItIsLoeschen)
{
    form->AddPointCharge(0, 150, cpPositive, 50);
    form->AddPointCharge(0, -150, cpPositive, 50);
    form->activateWindow();
    // Taking a charge on the sheet selects it and gives the sheet the focus.
    QTest::mouseClick(form->SheetWidget, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, PixelOf(0)));
    EXPECT_EQ(Room().Selected(), 0);
    EXPECT_TRUE(form->SheetWidget->hasFocus());
    // The key goes to the window; with a charge selected it removes that charge and clears the
    // selection to -1.
    QTest::keyClick(form.get(), Qt::Key_Delete);
    ASSERT_EQ(form->PointChargeCount(), 1);
    EXPECT_EQ(form->PointCharge(0).Y, -150);
    EXPECT_EQ(Room().Selected(), -1);
    ExpectRulesHold();

    // With none selected, Entf clears the traced picture as before.
    static_cast<QPushButton*>(form->Control(crStart))->click();
    ASSERT_FALSE(form->Paths().Empty());
    // With no charge selected, the same key clears the traced lines and leaves the charges
    // untouched.
    QTest::keyClick(form.get(), Qt::Key_Delete);
    EXPECT_EQ(form->PointChargeCount(), 1);
    EXPECT_TRUE(form->Paths().Empty());
}

TEST_F(PointChargeTest, ADragMovesTheChargeUnderThePointerAndTheReaderHearsWhereItStopped)
{
    form->AddPointCharge(0, 150, cpPositive, 50);
    static_cast<QPushButton*>(form->Control(crStart))->click();
    // The grip is off the charge's centre, so the charge must move by the pointer's offset rather
    // than jump to the pointer.
    const QPoint from = PixelOf(0) + QPoint(2, -1);
    std::vector<QPoint> path;
    // Thirty steps of one pixel right and down end 30 pixels away on each axis, which in model
    // terms moves (0, 150) to (30, 120).
    for (int i = 1; i <= 30; ++i) path.push_back(from + QPoint(i, i));
    MouseDrag(*form, from, path);
    EXPECT_EQ(form->PointCharge(0).X, 30);
    EXPECT_EQ(form->PointCharge(0).Y, 120);
    EXPECT_TRUE(form->Paths().Empty()) << "taking hold of a charge clears the picture";
    EXPECT_EQ(Shown().pixel(PixelOf(0)), Shown().pixel(CentreOf(form->Scene(), true)));
    // Pixel (340, 20) is model point (0, 320), away from every body, so the old centre must now
    // show the background.
    EXPECT_EQ(Shown().pixel(QPoint(340, 340 - 150)), Shown().pixel(QPoint(340, 20))) << "the old disc is gone";
    auto* announcer = RoomsOf(*form).Announcer;
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(announcer->LastText(), QStringLiteral("Punktladung 1: x = 30, y = 120"));
    // Onto an electrode: the geometry is invalid, Start disabled.
    MouseDrag(*form, PixelOf(0), {CentreOf(form->Scene(), false)});
    EXPECT_TRUE(form->Scene().GeometryInvalid);
    ExpectRulesHold();
}

TEST_F(PointChargeTest, LiveFollowsADraggedChargeAndEndsInTheExactPicture)
{
    form->AddPointCharge(0, 150, cpPositive, 60);
    int runs = 0;
    // The helper turns Live on with the window at rest and counts exact runs in runs.
    ASSERT_TRUE(LiveOnAtRest(*form, runs));
    TLiveFieldLines& live = *RoomsOf(*form).Live;
    const QPoint grip = PixelOf(0);
    QWidget* sheet = form->SheetWidget;
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    // The moves end at an offset of (40, 20), since 40 / 2 is 20 in integer division, so the model
    // position becomes (40, 130).
    for (int i = 1; i <= 40; ++i) QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(i, i / 2)));
    live.WaitForPreview();
    EXPECT_TRUE(live.Overlay().Shown());
    EXPECT_FALSE(form->Running()) << "no exact run while the pointer holds on";
    EXPECT_TRUE(form->Paths().Empty());
    // The count is reset so the wait below only accepts a run started by the release.
    runs = 0;
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip + QPoint(40, 20)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0 && !form->Running(); }, 120000));
    EXPECT_EQ(form->PointCharge(0).X, 40);
    EXPECT_EQ(form->PointCharge(0).Y, 130);
    EXPECT_EQ(Shown(), RendererPicture()) << "the exact picture of the new position";
}

// How many lines a small charge gives depends on the density: below one,
// Start is off, and it follows the density both ways.
// A place typed far beyond the frame is kept where the charge's lines can
// still start on the sheet: clear of the frame on every side, Start on.
TEST_F(PointChargeTest, ATypedPlaceBeyondTheFrameIsKeptWhereLinesCanStart)
{
    // Each position lies beyond the frame on some side; the scene is emptied first, so the new
    // charge always gets index 0.
    for (const auto& [x, y] : {std::pair{500, 0}, std::pair{0, -500}, std::pair{-500, 500}, std::pair{400, -400}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        form->SetPointCharges({});
        ASSERT_EQ(form->AddPointCharge(x, y, cpPositive, 50), 0);
        const TPointCharge& c = form->PointCharge(0);
        // The clamped place must leave the charge's start circle inside the frame, not merely its
        // centre.
        EXPECT_TRUE(StartCircleInsideFrame(c.X, c.Y)) << c.X << "," << c.Y;
        EXPECT_FALSE(form->Scene().GeometryInvalid) << "the disc is clear of the frame";
        EXPECT_TRUE(form->Control(crStart)->isEnabled());
        ExpectRulesHold();
    }
}

TEST_F(PointChargeTest, StartFollowsTheDensityWhenOnlyASmallChargeEmits)
{
    form->SetPolarity(sdLeft, cpNegative);
    // The left electrode is made negative, and a charge of one unit is the only thing meant to
    // emit.
    ASSERT_EQ(form->AddPointCharge(0, 250, cpPositive, 1), 0);
    const struct {
        bool Up;
        bool StartOn;
    } steps[] = {{true, true}, {true, true}, {false, true}, {false, false}, {false, false}};
    ExpectRulesHold();
    EXPECT_FALSE(form->Control(crStart)->isEnabled()) << "one unit gives no line at density 1";
    for (const auto& step : steps) {
        (step.Up ? form->DensityUpDown->UpButton() : form->DensityUpDown->DownButton())->click();
        SCOPED_TRACE("density " + form->DensityEdit->text().toStdString());
        ExpectRulesHold();
        EXPECT_EQ(form->Control(crStart)->isEnabled(), step.StartOn);
        // With Start on the tooltip is empty; otherwise it says that no field line starts at this
        // charge and density.
        EXPECT_EQ(form->Control(crStart)->toolTip(),
                  step.StartOn ? QString() : QStringLiteral("Bei dieser Ladung und Dichte beginnt keine Feldlinie."));
    }
    // Nothing positive at all.
    form->SetPointCharge(0, 0, 250, cpNegative, 1);
    EXPECT_EQ(form->Control(crStart)->toolTip(), QStringLiteral("Keine Ladung ist positiv."));
}

TEST_F(PointChargeTest, LinesFromEveryPositiveIsASceneSwitchOffAtStart)
{
    // The switch is part of the scene and starts off; triggering it twice returns the scene to
    // off.
    QAction* every = Room().EveryPositiveAction();
    EXPECT_EQ(every->text(), QStringLiteral("Linien aus jeder positiven Ladung"));
    EXPECT_FALSE(every->isChecked());
    EXPECT_FALSE(form->Scene().LinesFromEveryPositive);
    form->SetKind(sdLeft, ekSphere);
    form->SetKind(sdRight, ekSphere);
    form->SetPolarity(sdRight, cpPositive);
    every->trigger();
    EXPECT_TRUE(form->Scene().LinesFromEveryPositive);
    ExpectRulesHold();
    static_cast<QPushButton*>(form->Control(crStart))->click();
    EXPECT_EQ(Shown(), RendererPicture());
    every->trigger();
    EXPECT_FALSE(form->Scene().LinesFromEveryPositive);
}

TEST_F(PointChargeTest, LabelsAreAViewNeverInTheRaster)
{
    QAction* labels = Room().LabelsAction();
    EXPECT_EQ(labels->text(), QStringLiteral("Beschriftung"));
    EXPECT_FALSE(labels->isChecked());
    EXPECT_TRUE(form->OptionsMenu->actions().contains(labels));
    EXPECT_TRUE(RoomsOf(*form).Physics->SheetMenu()->actions().contains(labels));
    form->AddPointCharge(0, 150, cpNegative, 42);
    static_cast<QPushButton*>(form->Control(crStart))->click();
    const QImage raster = Shown();
    // With labels hidden, adding the overlays to the raster must change no pixel.
    EXPECT_EQ(form->SheetWidget->WithOverlays(raster), raster) << "hidden labels are in no picture";
    form->activateWindow();
    // Ctrl+B checks the labels action; the sheet's own raster must stay as before.
    QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(labels->isChecked());
    EXPECT_EQ(Shown(), raster) << "the labels never enter the raster";
    const QImage labelled = form->SheetWidget->WithOverlays(raster);
    EXPECT_NE(labelled, raster);
    // Something is drawn in every charged body and beside it.
    auto changedNear = [&](QPoint centre, int reach) {
        // Counts differing pixels in a square of side 2 * reach + 1 around the centre, so reach 4
        // covers 81 pixels.
        int changed = 0;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (labelled.pixel(centre + QPoint(dx, dy)) != raster.pixel(centre + QPoint(dx, dy))) ++changed;
        return changed;
    };
    EXPECT_GT(changedNear(PixelOf(0), 4), 0) << "no sign in the point charge";
    EXPECT_GT(changedNear(PixelOf(0) + QPoint(16, 0), 8), 0) << "no units beside the point charge";
    EXPECT_GT(changedNear(CentreOf(form->Scene(), true), 4), 0) << "no sign in the left plate";
    EXPECT_GT(changedNear(CentreOf(form->Scene(), false), 4), 0) << "no sign in the right plate";
    // The selection ring is for the screen only.
    Room().Select(0);
    // The selected charge with the sheet focused must still give the same overlay picture, so the
    // selection ring is not part of it.
    form->SheetWidget->setFocus();
    EXPECT_EQ(form->SheetWidget->WithOverlays(raster), labelled);
}

TEST_F(PointChargeTest, TwoEqualSpheresShowBothSpheresLinesAndTheCaptionNamesBothStarts)
{
    const TExample* example = nullptr;
    // Looks the example up by its display name; if several share the name, the last one wins.
    for (const TExample& e : Examples())
        if (e.Name() == QStringLiteral("Zwei gleichnamige Kugeln")) example = &e;
    ASSERT_NE(example, nullptr);
    EXPECT_TRUE(example->Scene.AllPositive);
    const std::string caption = DescribeScene(example->Scene);
    EXPECT_NE(caption.find("Start: rechts und links;"), std::string::npos) << caption;
    // Applying the example to the controls must also carry AllPositive over into the scene's
    // switch and check its action.
    ApplyToControls(*form, example->Scene);
    EXPECT_TRUE(form->Scene().LinesFromEveryPositive);
    EXPECT_TRUE(Room().EveryPositiveAction()->isChecked());
    static_cast<QPushButton*>(form->Control(crStart))->click();
    // Lines leave both spheres: some begin beside each of them.
    int fromLeft = 0, fromRight = 0;
    // A line is counted for the side of the sheet where its first point lies, taking column 340 as
    // the middle; empty lines are skipped.
    for (const TTracedLine& line : form->Paths().Lines) {
        if (line.Points.empty()) continue;
        (line.Points.front().Column < 340 ? fromLeft : fromRight)++;
    }
    EXPECT_GT(fromLeft, 5);
    EXPECT_GT(fromRight, 5);
}

}  // namespace
}  // namespace brovantik
