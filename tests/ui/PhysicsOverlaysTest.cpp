// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the physics overlays in the window: they only ever show, never
// change a traced picture; slow motion keeps every control working; the
// probe shows the overlay library's values; the entries are reachable and
// German; no menu holds up a run.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include "ArrowOverlay.h"
#include "BodyUnderPixel.h"
#include "BodyWords.h"
#include "EquipotentialOverlay.h"
#include "Equipotentials.h"
#include "FieldProbe.h"
#include "FormFixture.h"
#include "InterfaceLanguage.h"
#include "OverlayPainter.h"
#include "PhysicsOverlays.h"
#include "ScenePictures.h"
#include "SheetCoordinates.h"
#include "SheetImage.h"
#include "SheetView.h"
#include "SlowMotion.h"
#include "StartRules.h"
#include "TestClock.h"

namespace brovantik {
namespace {

// Slow enough that the pacer holds every mode back on the test's clock.
constexpr double TestPace = 3000.0;

bool SameRaster(const TSheet& a, const QImage& b)
{
    const QImage image = SheetImage(a);
    return image.size() == b.size() && std::memcmp(image.constBits(), b.constBits(), image.sizeInBytes()) == 0;
}

// A small scene in every trace mode: density 0.25, 50 units, five lines.
struct TSceneCase {
    const char* Name;
    TElectrodeKind Left;
    TElectrodeKind Right;
};

class PhysicsOverlaysTest : public FormTest, public ::testing::WithParamInterface<TSceneCase> {
protected:
    // A step in no time; the run goes on by slow motion's waits.
    TTestClock clock_{std::chrono::nanoseconds(1)};
    TPhysicsOverlays& Physics() { return *RoomsOf(*form).Physics; }

    void SmallScene(const TSceneCase& c, TScene& headless)
    {
        if (c.Left == ekSphere) form->LeftSphereRadio->click();
        if (c.Right == ekSphere) form->RightSphereRadio->click();
        for (int i = 0; i < 2; ++i) QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
        form->LeftChargeSlider->setValue(50);
        form->RightChargeSlider->setValue(50);
        headless.LeftKind = c.Left;
        headless.RightKind = c.Right;
        headless.Controls.DensityUpDownPosition = 1;
        headless.Density = 0.25;
        headless.Controls.LeftChargeSliderPosition = headless.Controls.RightChargeSliderPosition = 50;
        headless.LeftUnits = headless.RightUnits = 50;
    }

    void EveryOption(bool on)
    {
        Physics().SetEquipotentialsShown(on);
        Physics().SetArrowsShown(on);
        Physics().SetProbeOn(on);
        Physics().SetSlowMotionOn(on);
        if (!on) return;
        Physics().SetSlowMotionSpeed(TestPace);
        Physics().Equipotentials().WaitForLines();
        Physics().Probe().MoveTo(QPoint(340, 200));
        Physics().Probe().PinAt(QPoint(300, 420));
    }
};

// With every option on, and slow motion switched off and on again during
// the run, the run paints exactly the pixels of a run with every option off.
TEST_P(PhysicsOverlaysTest, EveryOptionOnLeavesTheTracedPictureByteEqual)
{
    PressWeiter();
    TScene headless;
    SmallScene(GetParam(), headless);
    form->StartButton->click();
    ASSERT_EQ(form->LastRunResult(), rrCompleted);
    const QImage plain = SheetImage(form->Sheet());
    EXPECT_TRUE(plain == HeadlessPicture(headless));

    form->ClearButton->click();
    EveryOption(true);
    const uint64_t waitsBefore = Physics().SlowMotion().Waits();
    bool switchedOff = false;
    bool switchedOn = false;
    uint64_t waitsAtSwitch = 0;
    DuringRun(1, [&] {
        waitsAtSwitch = Physics().SlowMotion().Waits();
        Physics().SetSlowMotionOn(false);
        switchedOff = form->Running() && !Physics().SlowMotion().On();
        Physics().SetSlowMotionOn(true);
        switchedOn = Physics().SlowMotion().On();
    });
    form->StartButton->click();
    EXPECT_EQ(form->LastRunResult(), rrCompleted);
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
    ASSERT_TRUE(switchedOff && switchedOn) << "slow motion was not switched off and on during the run";
    EXPECT_GT(waitsAtSwitch, waitsBefore) << "slow motion held the run back before the switch";
    EXPECT_GT(Physics().SlowMotion().Waits(), waitsAtSwitch) << "slow motion held the run back after the switch";
    EXPECT_TRUE(SameRaster(form->Sheet(), plain));
    EXPECT_FALSE(Physics().SlowMotion().Shown()) << "the pen goes with the run";
}

INSTANTIATE_TEST_SUITE_P(Modes, PhysicsOverlaysTest,
                         ::testing::Values(TSceneCase{"plates", ekPlate, ekPlate},
                                           TSceneCase{"spheres", ekSphere, ekSphere},
                                           TSceneCase{"mixed", ekPlate, ekSphere}),
                         [](const auto& info) { return std::string(info.param.Name); });

class SlowMotionTest : public IntroDismissedTest {
protected:
    // A step in no time; the run goes on by slow motion's waits.
    TTestClock clock_{std::chrono::nanoseconds(1)};
    void SetUp() override
    {
        IntroDismissedTest::SetUp();
        // Density 0.25: ten lines.
        for (int i = 0; i < 2; ++i) QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
        RoomsOf(*form).Physics->SetSlowMotionSpeed(TestPace);
        RoomsOf(*form).Physics->SetSlowMotionOn(true);
    }
};

// Abort, Clear and Info act as in a run at full speed. The pen sits on the
// line being traced, and its force arrow points along the field there.
TEST_F(SlowMotionTest, ControlsEndTheRunAfterTheCurrentLine)
{
    struct TCase {
        const char* Name;
        QPushButton* TMainWindow::*Button;
        int AfterLines;
        int EndsAfter;
    };
    for (const TCase& c : {TCase{"Abbrechen", &TMainWindow::AbortButton, 1, 2}, TCase{"Löschen", &TMainWindow::ClearButton, 2, 3},
                           TCase{"Info", &TMainWindow::InfoButton, 1, 2}}) {
        SCOPED_TRACE(c.Name);
        bool penShown = false;
        double fromLine = 1e9;
        double fromField = 1e9;
        DuringRun(c.AfterLines, [&] {
            const TSlowMotion& slow = RoomsOf(*form).Physics->SlowMotion();
            penShown = slow.Shown();
            const QPointF pen = slow.Pen();
            for (const TTracedLine& line : form->Paths().Lines)
                for (const TPathPoint& p : line.Points)
                    fromLine = std::min(fromLine, QLineF(pen, QPointF(p.Column + 0.5, p.Row + 0.5)).length());
            const TProbeSample there = SampleProbe(form->Scene(), ModelXOfSheet(pen.x()), ModelYOfSheet(pen.y()));
            fromField = QLineF(slow.ForceDirection(), QPointF(there.SheetDirectionX, there.SheetDirectionY)).length();
            (form.get()->*c.Button)->click();
        });
        form->StartButton->click();
        EXPECT_EQ(form->LastRunResult(), rrCompleted);
        EXPECT_EQ(form->Scene().LineIndex, c.EndsAfter);
        EXPECT_FALSE(form->Running());
        EXPECT_TRUE(penShown);
        EXPECT_LT(fromLine, 1.5);
        EXPECT_LT(fromField, 1e-6);
        if (form->IntroPanel->isVisible()) form->ContinueButton->click();
    }
}

// How far the pen travels along each line of a run, as slow motion
// measures it: from step to step, afresh with every line.
class TTravelRecorder final : public IEventPump {
public:
    explicit TTravelRecorder(const TScene& scene) : scene_(scene) {}
    bool PumpEvents() override
    {
        const double x = static_cast<double>(scene_.Probe.X);
        const double y = static_cast<double>(scene_.Probe.Y);
        if (scene_.LineIndex != line_) {
            line_ = scene_.LineIndex;
            ++Lines;
        } else {
            Travelled += std::hypot(x - lastX_, y - lastY_);
        }
        lastX_ = x;
        lastY_ = y;
        return false;
    }
    double Travelled = 0.0;
    int Lines = 0;

private:
    const TScene& scene_;
    int32_t line_ = -1;
    double lastX_ = 0.0;
    double lastY_ = 0.0;
};

// On a machine that traces in almost no time, a run in slow motion takes exactly
// the length of its lines at the pace, less what is too short to wait for.
TEST_F(SlowMotionTest, ARunTakesTheLengthOfItsLinesAtThePace)
{
    TScene scene = form->Scene();
    PrepareRun(scene);
    TSheet sheet;
    DrawScene(scene, sheet);
    TTravelRecorder travel(scene);
    TraceMode(ModeForKinds(scene), scene, sheet, travel);
    ASSERT_GT(travel.Travelled, 1000.0);

    TPaceClock::TimePoint started;
    TPaceClock::TimePoint ended;
    form->Hooks.RunStarting.push_back([&] { started = clock_.Now(); });
    form->Hooks.RunEnded.push_back([&](TRunResult) { ended = clock_.Now(); });
    const uint64_t waitsBefore = RoomsOf(*form).Physics->SlowMotion().Waits();
    form->StartButton->click();
    ASSERT_EQ(form->LastRunResult(), rrCompleted);
    EXPECT_EQ(SheetImage(form->Sheet()), SheetImage(sheet)) << "not the run that was measured";

    const double seconds = std::chrono::duration<double>(ended - started).count();
    const double atPace = travel.Travelled / TestPace;
    // Each line may end up to two milliseconds ahead, too little to wait for.
    EXPECT_GE(seconds, atPace - travel.Lines * 0.002);
    EXPECT_LE(seconds, atPace + 0.01);
    EXPECT_GT(RoomsOf(*form).Physics->SlowMotion().Waits(), waitsBefore + static_cast<uint64_t>(atPace / 0.01));
}

TEST_F(SlowMotionTest, ForceArrowShrinksWithTheForce)
{
    EXPECT_LT(ForceArrowLength(0.5), ForceArrowLength(5.0));
    EXPECT_LT(ForceArrowLength(5.0), ForceArrowLength(50.0));
    EXPECT_EQ(ForceArrowLength(1e-9), MinForceArrow);
    EXPECT_EQ(ForceArrowLength(1e9), MaxForceArrow);
}

TEST(ProbeNumberTest, ThreeDigitsWithDecimalComma)
{
    struct TCase {
        double Value;
        const char* Shown;
    };
    for (const TCase& c : {TCase{1.234, "1,23"}, {45.63, "45,6"}, {-2.5, "-2,50"}, {1234.5, "1235"},
                           {0.012345, "0,0123"}, {0.0, "0"}, {-0.00001, "0"}, {250.0, "250"}})
        EXPECT_EQ(ProbeNumber(c.Value), QString::fromUtf8(c.Shown)) << c.Value;
}

// In the conductor model the probe names a body by the conductor's own
// outline (a cylinder larger than a sphere's picture) and says it is in
// its cross-section; the point-charge model's words stay as they were.
TEST(ProbeBodyWordsTest, NameTheConductorUnderTheProbe)
{
    TScene scene;
    scene.RightKind = ekSphere;
    scene.RightX = 60;
    scene.Conductors.RightRadius = 50;
    scene.PointChargeCount = 1;
    scene.PointCharges[0] = TPointCharge{-200, 200, cpPositive, 20};
    struct TCase {
        TFieldModel Model;
        int32_t X, Y;
        const char* Words;  // empty: no body there
    };
    const TCase cases[] = {
        {fmConductors, 60, 0, "im rechten Zylinder"},  {fmConductors, 100, 20, "im rechten Zylinder"},
        {fmConductors, -100, 150, "in der linken Platte"}, {fmConductors, -200, 200, "in Punktladung 1"},
        {fmConductors, 0, 100, ""},                    {fmCharges, 100, 20, ""},
        {fmCharges, 60, 0, "in der rechten Kugel"},    {fmCharges, -100, 150, "auf der linken Platte"},
    };
    for (const TCase& c : cases) {
        scene.Conductors.Model = c.Model;
        const std::optional<TBodyRef> body =
            BodyUnderPixel(scene, static_cast<int32_t>(SheetXOfModel(c.X)), static_cast<int32_t>(SheetYOfModel(c.Y)));
        EXPECT_EQ(body ? PlaceOnBody(scene, *body) : QString(), QString::fromUtf8(c.Words)) << c.X << ", " << c.Y;
    }
}

// The lines' thread computes only for a new potential, draws again for a
// new background, and ignores a request like the last one.
TEST(EquipotentialThreadTest, ComputesOnlyForANewPotential)
{
    TEquipotentialThread thread({});
    TScene scene;
    auto finished = [&thread](TBackground background, double ratio, const TScene& s) {
        thread.Request(s, background, ratio);
        thread.Wait();
        TLinePicture picture;
        EXPECT_TRUE(thread.TakeFinished(picture));
        return picture;
    };
    const TLinePicture light = finished(bgLight, 1.0, scene);
    ASSERT_TRUE(light.Lines && light.Lines->Computed);
    const TLinePicture dark = finished(bgDark, 1.0, scene);
    EXPECT_EQ(dark.Lines, light.Lines) << "the same lines, drawn again";
    EXPECT_FALSE(dark.Image == light.Image);
    EXPECT_TRUE(dark.Image == DrawLinePicture(*dark.Lines, bgDark, 1.0));

    thread.Request(scene, bgDark, 1.0);
    thread.Wait();
    TLinePicture again;
    EXPECT_FALSE(thread.TakeFinished(again));

    scene.RightX = 150;
    const TLinePicture moved = finished(bgDark, 2.0, scene);
    EXPECT_NE(moved.Lines, dark.Lines);
    EXPECT_TRUE(moved.Lines->Key == PotentialKeyOf(scene));
    EXPECT_EQ(moved.Image.size(), QSize(1360, 1360));
}

class FieldProbeTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        PressWeiter();
    }
    TFieldProbe& Probe() { return RoomsOf(*form).Physics->Probe(); }
    static TProbeSample LibrarySample(const TScene& scene, QPoint pixel)
    {
        return SampleProbe(scene, ModelXOfColumn(pixel.x()), ModelYOfRow(pixel.y()));
    }
    void ExpectShows(QPoint pixel)
    {
        const TProbeSample expected = LibrarySample(form->Scene(), pixel);
        EXPECT_EQ(Probe().Point(), pixel);
        EXPECT_EQ(Probe().Sample().Field.X, expected.Field.X);
        EXPECT_EQ(Probe().Sample().Field.Y, expected.Field.Y);
        EXPECT_EQ(Probe().Sample().Potential, expected.Potential);
        EXPECT_TRUE(Probe().Readout().startsWith(QStringLiteral("|E| = %1  φ = %2")
                                                     .arg(ProbeNumber(expected.Strength), ProbeNumber(expected.Potential))))
            << Probe().Readout().toStdString();
    }
};

// The mouse measures at the pixel under it, in every trace mode; Ctrl+click
// pins a point and the voltage is the potentials' difference.
TEST_F(FieldProbeTest, MouseShowsTheLibrarySampleAndTheVoltage)
{
    RoomsOf(*form).Physics->ProbeAction()->trigger();
    ASSERT_TRUE(Probe().On());
    for (auto kinds : {std::pair{ekPlate, ekPlate}, {ekSphere, ekSphere}, {ekPlate, ekSphere}}) {
        (kinds.first == ekPlate ? form->LeftPlateRadio : form->LeftSphereRadio)->click();
        (kinds.second == ekPlate ? form->RightPlateRadio : form->RightSphereRadio)->click();
        QTest::mouseMove(form->SheetWidget, QPoint(250, 300));
        ExpectShows(QPoint(250, 300));
        QTest::mouseClick(form->SheetWidget, Qt::LeftButton, Qt::ControlModifier, QPoint(250, 300));
        ASSERT_TRUE(Probe().HasPin());
        QTest::mouseMove(form->SheetWidget, QPoint(420, 333));
        ExpectShows(QPoint(420, 333));
        const double u = LibrarySample(form->Scene(), QPoint(420, 333)).Potential -
                         LibrarySample(form->Scene(), QPoint(250, 300)).Potential;
        EXPECT_DOUBLE_EQ(Probe().Voltage(), u);
        EXPECT_TRUE(Probe().Readout().endsWith(QStringLiteral("\nSpannung U = %1").arg(ProbeNumber(Probe().Voltage()))));
    }
    // The values follow an electrode that moves under the probe.
    form->RightXSlider->setValue(150);
    ExpectShows(QPoint(420, 333));
}

// The probe names the body it is over and gives the units of its values,
// on the screen and to the screen reader, in the interface's language.
TEST_F(FieldProbeTest, NamesTheBodyUnderItAndGivesTheUnits)
{
    RoomsOf(*form).Physics->ProbeAction()->trigger();
    ASSERT_TRUE(Probe().On());
    form->AddPointCharge(0, 200, cpPositive, 50);
    form->AddPointCharge(0, -200, cpNegative, 50);
    form->SetKind(sdRight, ekSphere);
    const struct {
        QPoint Pixel;
        const char* German;  // the body's words; empty over no body
        const char* English;
        bool Values;         // |E| and φ are shown
    } cases[] = {
        {{250, 300}, "", "", true},
        {{238, 300}, "auf der linken Platte", "on the left plate", true},
        {{240, 300}, "auf der linken Platte", "on the left plate", false},  // on one of its charges
        {{444, 344}, "in der rechten Kugel", "in the right sphere", true},
        {{340, 140}, "in Punktladung 1", "in point charge 1", false},
        {{342, 541}, "in Punktladung 2", "in point charge 2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Pixel.x()) + "," + std::to_string(c.Pixel.y()));
        Probe().MoveTo(c.Pixel);
        EXPECT_EQ(Probe().BodyUnderProbe(), QString::fromUtf8(c.German));
        const QString shown = Probe().Readout();
        const QString spoken = Probe().SpokenReadout();
        EXPECT_EQ(shown.contains(QStringLiteral("(|E| in LE/px², φ und U in LE/px)")), c.Values) << shown.toStdString();
        EXPECT_EQ(spoken.contains(QStringLiteral("Ladungseinheiten pro Pixel im Quadrat, Potential ")), c.Values);
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(c.German))) << shown.toStdString();
        EXPECT_TRUE(spoken.endsWith(QString::fromUtf8(c.German))) << spoken.toStdString();
        SetInterfaceLanguage(ilEnglish);
        EXPECT_EQ(Probe().BodyUnderProbe(), QString::fromUtf8(c.English));
        EXPECT_EQ(Probe().Readout().contains(QStringLiteral("(|E| in units/px², φ and U in units/px)")), c.Values);
        SetInterfaceLanguage(ilGerman);
    }
    // An absent electrode is nothing to be on.
    form->SetKind(sdLeft, ekNone);
    Probe().MoveTo(QPoint(238, 300));
    EXPECT_EQ(Probe().BodyUnderProbe(), QString());
}

// Without a mouse: the entry gives the sheet the focus, the arrow keys move
// the cross, Leertaste pins, and every move is in the sheet's accessible
// name; off again, the sheet leaves the tab order.
TEST_F(FieldProbeTest, KeyboardMovesTheCrossAndAnnouncesIt)
{
    EXPECT_EQ(form->SheetWidget->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Probe().On());
    ASSERT_TRUE(form->SheetWidget->hasFocus());
    ASSERT_TRUE(Probe().HasPoint());
    const QPoint start = Probe().Point();
    QTest::keyClick(form->SheetWidget, Qt::Key_Right);
    QTest::keyClick(form->SheetWidget, Qt::Key_Down, Qt::ShiftModifier);
    ExpectShows(start + QPoint(1, 10));
    QTest::keyClick(form->SheetWidget, Qt::Key_Space);
    ASSERT_TRUE(Probe().HasPin());
    EXPECT_EQ(Probe().PinnedPoint(), start + QPoint(1, 10));
    QTest::keyClick(form->SheetWidget, Qt::Key_Left, Qt::ShiftModifier);
    ExpectShows(start + QPoint(-9, 10));
    const QString name = form->SheetWidget->accessibleName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Zeichenfläche, Feldsonde: x = %1, y = %2, Feldstärke %3")
                                    .arg(ModelXOfColumn(start.x() - 9))
                                    .arg(ModelYOfRow(start.y() + 10))
                                    .arg(ProbeNumber(Probe().Sample().Strength))))
        << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral("Spannung %1").arg(ProbeNumber(Probe().Voltage())))) << name.toStdString();

    // Tab leaves the sheet for Optionen, never for a slider that would clear,
    // and Shift+Tab comes back with the pinned point kept.
    QTest::keyClick(form->SheetWidget, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->OptionsButton);
    QTest::keyClick(form->OptionsButton, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form->SheetWidget);
    EXPECT_TRUE(Probe().HasPin());
    QTest::keyClick(form->SheetWidget, Qt::Key_Tab);

    RoomsOf(*form).Physics->SetProbeOn(false);
    EXPECT_EQ(form->SheetWidget->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form->SheetWidget->accessibleName(), QStringLiteral("Zeichenfläche"));
    EXPECT_FALSE(Probe().Shown());
}

// The clipboard takes the overlays only while they are shown; with them off
// it is exactly the sheet, as without any overlay.
TEST_F(FormTest, ClipboardHasOverlaysOnlyWhileShown)
{
    PressWeiter();
    for (int i = 0; i < 2; ++i) QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    form->StartButton->click();
    const QImage sheet = SheetImage(form->Sheet());
    auto copied = [this] {
        form->ClipboardButton->click();
        return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(copied() == sheet);

    RoomsOf(*form).Physics->SetEquipotentialsShown(true);
    RoomsOf(*form).Physics->Equipotentials().WaitForLines();
    RoomsOf(*form).Physics->SetArrowsShown(true);
    ASSERT_FALSE(RoomsOf(*form).Physics->Arrows().Heads().empty());
    QImage expected = sheet;
    {
        QPainter painter(&expected);
        PaintEquipotentials(painter, RoomsOf(*form).Physics->Equipotentials().Lines(), form->Scene().Background);
        PaintArrows(painter, RoomsOf(*form).Physics->Arrows().Heads(), form->Scene().Background);
    }
    const QImage withOverlays = copied();
    EXPECT_FALSE(withOverlays == sheet);
    EXPECT_TRUE(withOverlays == expected);
    EXPECT_TRUE(SameRaster(form->Sheet(), sheet)) << "overlays never enter the raster";

    RoomsOf(*form).Physics->SetEquipotentialsShown(false);
    RoomsOf(*form).Physics->SetArrowsShown(false);
    EXPECT_TRUE(copied() == sheet);
}

// Arrows come with the finished lines, point along the field the lines
// were traced in, and go with a cleared sheet.
TEST_F(FormTest, ArrowsFollowTheTracedLines)
{
    PressWeiter();
    for (int i = 0; i < 2; ++i) QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    form->RightSphereRadio->click();  // plate and sphere
    RoomsOf(*form).Physics->SetArrowsShown(true);
    form->StartButton->click();
    const auto& heads = RoomsOf(*form).Physics->Arrows().Heads();
    ASSERT_GE(heads.size(), 10u);
    for (const TArrowHead& head : heads) {
        const TProbeSample field = SampleProbe(form->Scene(), ModelXOfSheet(head.Tip.X), ModelYOfSheet(head.Tip.Y));
        EXPECT_GT(head.DirectionX * field.SheetDirectionX + head.DirectionY * field.SheetDirectionY, 0.8)
            << head.Tip.X << "," << head.Tip.Y;
    }
    form->ClearButton->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(RoomsOf(*form).Physics->Arrows().Heads().empty());
}

// The lines follow an electrode moved during a run, while it runs.
TEST_F(FormTest, EquipotentialsFollowAnElectrodeMovedDuringARun)
{
    PressWeiter();
    for (int i = 0; i < 2; ++i) QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    RoomsOf(*form).Physics->SetEquipotentialsShown(true);
    TEquipotentialOverlay& lines = RoomsOf(*form).Physics->Equipotentials();
    lines.WaitForLines();
    EXPECT_TRUE(lines.Lines().Key == PotentialKeyOf(form->Scene()));
    bool followedDuringRun = false;
    DuringRun(1, [&] {
        form->RightXSlider->setValue(160);
        lines.WaitForLines();
        followedDuringRun = form->Running() && lines.Lines().Key == PotentialKeyOf(form->Scene()) &&
                            form->Scene().RightX == 160;
    });
    form->StartButton->click();
    EXPECT_TRUE(followedDuringRun);
}

// Every entry is in the Optionen menu and on the sheet's menu, German,
// checkable, with a shortcut of its own; under the intro none can be reached.
TEST_F(FormTest, EntriesAreGermanCheckableAndReachable)
{
    TPhysicsOverlays& p = *RoomsOf(*form).Physics;
    struct TCase {
        QAction* Action;
        const char* Caption;
        bool (TPhysicsOverlays::*IsOn)() const;
    };
    const TCase cases[] = {{p.EquipotentialsAction(), "Äquipotentiallinien", &TPhysicsOverlays::EquipotentialsShown},
                           {p.ArrowsAction(), "Richtungspfeile", &TPhysicsOverlays::ArrowsShown},
                           {p.ProbeAction(), "Feldsonde", &TPhysicsOverlays::ProbeOn},
                           {p.SlowMotionAction(), "Zeitlupe", &TPhysicsOverlays::SlowMotionOn}};
    const QList<QKeySequence> taken = {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_Escape),
                                       QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_C),
                                       QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_Q)};
    QList<QKeySequence> seen;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(c.Action->text(), QString::fromUtf8(c.Caption));
        EXPECT_TRUE(c.Action->isCheckable());
        EXPECT_FALSE(c.Action->isChecked()) << "off at start-up";
        EXPECT_FALSE(c.Action->isEnabled()) << "covered by the intro";
        EXPECT_TRUE(form->OptionsMenu->actions().contains(c.Action));
        EXPECT_TRUE(p.SheetMenu()->actions().contains(c.Action));
        EXPECT_FALSE(c.Action->shortcut().isEmpty());
        EXPECT_FALSE(taken.contains(c.Action->shortcut()));
        EXPECT_FALSE(seen.contains(c.Action->shortcut()));
        seen.append(c.Action->shortcut());
    }
    PressWeiter();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        ASSERT_TRUE(c.Action->isEnabled());
        QTest::keySequence(form.get(), c.Action->shortcut());
        EXPECT_TRUE((p.*c.IsOn)());
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), c.Action->shortcut());
        EXPECT_FALSE((p.*c.IsOn)());
    }
    form->OptionsButton->click();
    EXPECT_TRUE(form->OptionsMenu->isVisible());
    form->OptionsMenu->hide();
}

// The sheet's menu pops up and the run goes on to its last line.
TEST_F(FormTest, SheetMenuOpensWithoutHoldingUpARun)
{
    PressWeiter();
    for (int i = 0; i < 2; ++i) QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    bool openDuringRun = false;
    DuringRun(1, [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 200), form->SheetWidget->mapToGlobal(QPoint(200, 200)));
        QApplication::sendEvent(form->SheetWidget, &event);
        openDuringRun = RoomsOf(*form).Physics->SheetMenu()->isVisible() && form->Running();
    });
    form->StartButton->click();
    EXPECT_TRUE(openDuringRun);
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
    EXPECT_TRUE(RoomsOf(*form).Physics->SheetMenu()->isVisible());
    // Its pin entry pins where the menu was opened.
    RoomsOf(*form).Physics->SetProbeOn(true);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(120, 80), form->SheetWidget->mapToGlobal(QPoint(120, 80)));
    QApplication::sendEvent(form->SheetWidget, &event);
    RoomsOf(*form).Physics->SheetMenu()->actions().at(5)->trigger();
    EXPECT_EQ(RoomsOf(*form).Physics->Probe().PinnedPoint(), QPoint(120, 80));
    RoomsOf(*form).Physics->SheetMenu()->hide();
}

// On a screen of twice the density the lines are drawn at that density:
// the sheet view shows the sheet's pixels as 2 x 2 blocks and over them the
// lines' own device pixels, not lines drawn at 680 x 680 and enlarged.
// Runs with QT_SCALE_FACTOR=2.
TEST_F(FormTest, HighDensityScreenShowsCrispEquipotentials)
{
    if (form->devicePixelRatio() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    PressWeiter();
    RoomsOf(*form).Physics->SetEquipotentialsShown(true);
    RoomsOf(*form).Physics->Equipotentials().WaitForLines();
    ASSERT_EQ(RoomsOf(*form).Physics->Equipotentials().Picture().Image.size(), QSize(1360, 1360));

    // Made without the window: the lines the overlay library computes for
    // the scene, painted at twice the density straight onto the enlarged sheet.
    const TEquipotentials lines = ComputeEquipotentials(form->Scene());
    ASSERT_FALSE(lines.Lines.empty());
    auto sheetWithLines = [&](double ratio) {
        QImage image = SheetImage(form->Sheet())
                           .scaled(static_cast<int>(680 * ratio), static_cast<int>(680 * ratio), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        {
            QPainter painter(&image);
            PaintEquipotentials(painter, lines, form->Scene().Background);
        }
        image.setDevicePixelRatio(1.0);
        return image;
    };
    auto different = [](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < 1360; ++y)
            for (int x = 0; x < 1360; ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                count += std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                         std::abs(qBlue(p) - qBlue(q)) > 2;
            }
        return count;
    };
    const QImage shown = form->SheetWidget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), QSize(1360, 1360));
    EXPECT_EQ(different(shown, sheetWithLines(2.0)), 0);
    // Lines drawn at 680 x 680 and enlarged would not pass for these.
    const QImage enlarged = sheetWithLines(1.0).scaled(1360, 1360, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_GT(different(shown, enlarged), 1000);
}

}  // namespace
}  // namespace brovantik
