// SPDX-License-Identifier: GPL-3.0-or-later
// The conductor model in the window, as the user drives it: Optionen →
// Modell, the start box, the cylinders' radii, a run, saving and opening.
#include <cmath>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "Colours.h"
#include "CylinderRadiusDialog.h"
#include "Examples.h"
#include "FormFixture.h"
#include "PngScene.h"
#include "SceneControls.h"
#include "SceneUndo.h"
#include "Worksheet.h"
#include "conductors/ConductorBodies.h"

namespace brovantik {
namespace {

// Fixture whose helpers reach the window's undo stack and worksheet through RoomsOf and read the
// whole scene record as it stands, so a test can compare complete records before and after a
// change instead of single fields.
class ConductorWindowTest : public IntroDismissedTest {
protected:
    TSceneUndo& Undo() { return *RoomsOf(*form).Undo; }
    TWorksheet& Sheet() { return *RoomsOf(*form).Worksheet; }
    TSceneRecord Now() const { return CurrentRecord(*form); }
    // The menu entry, chosen as the user chooses it.
    void Choose(QAction* action)
    {
        // ASSERT_TRUE in this void helper returns only from the helper: a disabled entry fails the
        // test, but the caller goes on after it.
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        // Events queued by the trigger are handled here, so the caller's checks of the menus and
        // controls see the window after the change.
        QCoreApplication::processEvents();
    }
    // Linear search of the example list by its UTF-8 name; -1 means no example of that name, so
    // callers assert a non-negative index before using it.
    int ExampleIndex(const char* name) const
    {
        const auto& examples = Examples();
        for (std::size_t i = 0; i < examples.size(); ++i)
            if (examples[i].Name() == QString::fromUtf8(name)) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(ConductorWindowTest, TheModelStartsAsPointChargesAndEachSwitchIsOneUndoStep)
{
    ASSERT_NE(form->ModelMenu, nullptr);
    EXPECT_EQ(form->ModelMenu->title(), QStringLiteral("Modell"));
    EXPECT_TRUE(form->OptionsMenu->actions().contains(form->ModelMenu->menuAction()));
    EXPECT_TRUE(form->ChargesModelAction->isChecked());
    EXPECT_FALSE(form->ConductorsModelAction->isChecked());
    EXPECT_FALSE(form->CylinderRadiiAction->isEnabled()) << "the radii are offered in the conductor model only";
    EXPECT_EQ(form->Scene().Conductors.Model, fmCharges);
    // Taken before any switch: both the undo back and the switch back to point charges are checked
    // against this whole record.
    const TSceneRecord initial = Now();

    Choose(form->ConductorsModelAction);
    EXPECT_EQ(form->Scene().Conductors.Model, fmConductors);
    EXPECT_TRUE(form->ConductorsModelAction->isChecked());
    EXPECT_FALSE(form->ChargesModelAction->isChecked());
    EXPECT_TRUE(form->CylinderRadiiAction->isEnabled());
    EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: Modell: Leiter im Querschnitt"));

    Undo().Undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Scene().Conductors.Model, fmCharges);
    EXPECT_TRUE(form->ChargesModelAction->isChecked());
    EXPECT_EQ(Now(), initial);
    // A disabled undo entry after a single Undo proves that the switch pushed exactly one step
    // onto a history that started empty.
    EXPECT_FALSE(Undo().UndoAction()->isEnabled()) << "the switch was more than one step";

    Undo().Redo();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Scene().Conductors.Model, fmConductors);
    EXPECT_TRUE(form->ConductorsModelAction->isChecked());

    Choose(form->ChargesModelAction);
    EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: Modell: Punktladungen"));
    // The whole record, not only the model field, must return to its starting value after
    // switching away and back.
    EXPECT_EQ(Now(), initial) << "back in the point-charge model the scene is today's";
}

TEST_F(ConductorWindowTest, TheStartBoxIsGreyedInTheConductorModelAndSaysWhy)
{
    QWidget* startBox = form->Control(crStartOptions);
    EXPECT_TRUE(startBox->isEnabled());
    EXPECT_TRUE(startBox->toolTip().isEmpty());
    Choose(form->ConductorsModelAction);
    EXPECT_FALSE(startBox->isEnabled());
    EXPECT_FALSE(form->LeftInnerRadio->isEnabled());
    // The tooltip is matched by a fragment, so rewording the rest of the text does not break this
    // check.
    EXPECT_TRUE(startBox->toolTip().contains(QStringLiteral("innen und außen gelten dort nicht"))) << startBox->toolTip().toStdString();
    // Start itself stays on: the capacitor's positive plate sends lines.
    EXPECT_TRUE(form->StartButton->isEnabled());
    Choose(form->ChargesModelAction);
    EXPECT_TRUE(startBox->isEnabled());
    EXPECT_TRUE(startBox->toolTip().isEmpty());
}

// A neutral cylinder is drawn in its own colour, larger as its radius
// grows, and a change of radius is a step of its own.
TEST_F(ConductorWindowTest, ARadiusIsSetInItsDialogAndTheNeutralCylinderIsDrawn)
{
    Choose(form->ConductorsModelAction);
    form->SetKind(sdRight, ekSphere);
    form->SetPolarity(sdRight, cpNeutral);
    Choose(form->CylinderRadiiAction);
    TCylinderRadiusDialog* dialog = form->CylinderRadiusDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->LeftRadiusBox()->isEnabled()) << "the left side is a plate";
    ASSERT_TRUE(dialog->RightRadiusBox()->isEnabled());
    // The box's range is bound to the model's radius limits, so changing those constants moves the
    // dialog with them.
    EXPECT_EQ(dialog->RightRadiusBox()->minimum(), CylinderRadiusMin);
    EXPECT_EQ(dialog->RightRadiusBox()->maximum(), CylinderRadiusMax);
    dialog->RightRadiusBox()->setValue(40);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Scene().Conductors.RightRadius, 40);
    EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: Radius rechts"));

    // The disc of radius 40 around the right electrode's centre (x = 100).
    const TSheet& sheet = form->Sheet();
    // Right electrode centre is pixel column 440, row 340. The square of ±30 pixels is sampled,
    // keeping pixels nearer than 38, which is 2 below the radius of 40 so the rounded rim is left
    // out; more than 2000 such pixels shows the loop did not pass trivially.
    int filled = 0;
    for (int row = 340 - 30; row <= 340 + 30; ++row)
        for (int column = 440 - 30; column <= 440 + 30; ++column)
            if (std::hypot(column - 440, row - 340) < 38) {
                EXPECT_EQ(sheet.Pixel(column, row), NeutralConductorFill) << column << ", " << row;
                ++filled;
            }
    EXPECT_GT(filled, 2000);
    // Undo brings the radius and the dialog's box back.
    Undo().Undo();
    QCoreApplication::processEvents();
    // The radius returns to CylinderRadiusMin, its starting value, and the dialog's box follows
    // the scene rather than keeping 40.
    EXPECT_EQ(form->Scene().Conductors.RightRadius, CylinderRadiusMin);
    EXPECT_EQ(dialog->RightRadiusBox()->value(), CylinderRadiusMin);
}

// Influenz: the lines that end on the neutral cylinder's near face leave
// its far face, and no line runs inside it.
TEST_F(ConductorWindowTest, ANeutralCylinderInTheCapacitorPassesItsLinesOnAndHasNoneInside)
{
    const int index = ExampleIndex("Influenz: neutraler Zylinder im Kondensator");
    ASSERT_GE(index, 0);
    Sheet().ApplyExample(index);
    const TScene& scene = form->Scene();
    ASSERT_EQ(scene.Conductors.Model, fmConductors);
    ASSERT_EQ(scene.RightKind, ekSphere);
    ASSERT_EQ(scene.RightPolarity, cpNeutral);
    ASSERT_TRUE(form->StartButton->isEnabled());
    form->StartRun();
    ASSERT_EQ(form->LastRunResult(), rrCompleted);

    // Centre from the disc's square box: with Left = 400 and Size = 81, the centre column is 400 +
    // 40.5 − 0.5 = 440, the middle pixel; the radius is half the box size.
    const TDiscBox box = CylinderDiscBox(scene.RightX, scene.RightY, false, scene.Conductors.RightRadius);
    const double centreColumn = box.Left + box.Size / 2.0 - 0.5, centreRow = box.Top + box.Size / 2.0 - 0.5;
    const double radius = box.Size / 2.0;
    auto distance = [&](const TPathPoint& p) { return std::hypot(p.Column - centreColumn, p.Row - centreRow); };
    int ending = 0, leaving = 0, lines = 0;
    for (const TTracedLine& line : form->Paths().Lines) {
        // Lines without points are neither counted nor checked, so they cannot pass the inside
        // test trivially.
        if (line.Points.empty()) continue;
        ++lines;
        // One pixel of slack below the radius allows for rounding where a line touches the rim.
        for (const TPathPoint& p : line.Points)
            EXPECT_GE(distance(p), radius - 1.0) << "a line inside the cylinder at " << p.Column << ", " << p.Row;
        // An end within 3 pixels of the rim counts as ending on the cylinder; such ends must lie
        // at a smaller column than the centre, on its left half.
        if (distance(line.Points.back()) < radius + 3.0) {
            ++ending;
            EXPECT_LT(line.Points.back().Column, centreColumn) << "a line ends on the far face";
        }
        // A start within 3 pixels of the rim counts as leaving the cylinder; such starts must lie
        // on its right half.
        if (distance(line.Points.front()) < radius + 3.0) {
            ++leaving;
            EXPECT_GT(line.Points.front().Column, centreColumn) << "a line leaves the near face";
        }
    }
    EXPECT_GT(lines, 20);
    EXPECT_GT(ending, 3);
    // As many lines leave the cylinder as end on it.
    EXPECT_EQ(leaving, ending);
    // Inside, the sheet shows the body alone.
    for (int row = static_cast<int>(centreRow) - 30; row <= static_cast<int>(centreRow) + 30; ++row)
        for (int column = static_cast<int>(centreColumn) - 30; column <= static_cast<int>(centreColumn) + 30; ++column)
            if (std::hypot(column - centreColumn, row - centreRow) < radius - 2.0) {
                // ASSERT stops at the first wrong pixel instead of reporting hundreds inside the
                // disc.
                ASSERT_EQ(form->Sheet().Pixel(column, row), NeutralConductorFill) << column << ", " << row;
            }
}

// A scene of the conductor model goes through a PNG and an SVG and comes
// back in that model; a file of the point-charge model opens in it.
TEST_F(ConductorWindowTest, AConductorSceneRoundTripsThroughItsFilesAndOldFilesKeepTheirModel)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("leiter.png"));
    const QString svg = dir.filePath(QStringLiteral("leiter.svg"));
    const QString old = dir.filePath(QStringLiteral("punktladungen.png"));
    // Saved before any change, so this file holds the point-charge model with the starting scene.
    ASSERT_TRUE(Sheet().SavePicture(old).isEmpty());

    Choose(form->ConductorsModelAction);
    form->SetKind(sdLeft, ekSphere);
    form->SetCylinderRadius(sdLeft, 33);
    form->SetPolarity(sdRight, cpNeutral);
    form->SetKind(sdRight, ekSphere);
    form->SetCylinderRadius(sdRight, 45);
    form->SetPosition(psRightX, 120);
    const TSceneRecord saved = Now();
    // Model and the left and right radii, in that order.
    ASSERT_EQ(saved.Conductors, (TConductorInputs{fmConductors, 33, 45}));
    ASSERT_TRUE(Sheet().SavePicture(png).isEmpty());
    ASSERT_TRUE(Sheet().SavePicture(svg).isEmpty());

    // Each pass first opens the point-charge file, so everything checked after opening the saved
    // file must come from that file and not from what the window already showed.
    for (const QString& path : {png, svg}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(Sheet().OpenScene(old).isEmpty());
        EXPECT_EQ(form->Scene().Conductors.Model, fmCharges);
        EXPECT_TRUE(form->ChargesModelAction->isChecked());
        EXPECT_TRUE(form->Control(crStartOptions)->isEnabled());
        // The starting window's record equals a default-constructed record, so the point-charge
        // file must bring exactly that back.
        EXPECT_EQ(Now(), TSceneRecord{});
        ASSERT_TRUE(Sheet().OpenScene(path).isEmpty());
        EXPECT_EQ(Now(), saved);
        EXPECT_TRUE(form->ConductorsModelAction->isChecked());
        EXPECT_FALSE(form->Control(crStartOptions)->isEnabled());
    }
    // The file of the point-charge model holds none of the conductor keys.
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The raw bytes are searched for the key names, so a point-charge scene must be written
    // without any conductor key at all.
    EXPECT_FALSE(bytes.contains("model=")) << "a point-charge scene names a model";
    EXPECT_FALSE(bytes.contains("radius-"));
}

// A conductor scene of a later format is refused with its reason, and
// nothing of the window changes.
TEST_F(ConductorWindowTest, AConductorSceneFromTheFutureIsRefused)
{
    TSceneRecord newer;
    newer.RightKind = ekSphere;
    newer.RightPolarity = cpNeutral;
    newer.Conductors = {fmConductors, 12, 40};
    // One beyond the format this build writes, the case the refusal text names.
    newer.Version = SceneFormatVersion + 1;
    // rfind at position 0 is a starts-with test; it pins the next format to 4, which the expected
    // refusal text (Format 4, reads Format 3) depends on.
    ASSERT_EQ(SceneText(newer).rfind("version=4\n", 0), 0u);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zukunft.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A real sheet image with the newer record embedded, so only the version makes the file
    // unreadable.
    file.write(ScenePngBytes(SheetImage(form->Sheet()), newer));
    file.close();
    const TSceneRecord before = Now();
    const QString refusal = Sheet().OpenScene(path);
    EXPECT_EQ(refusal, QStringLiteral("Die Datei wurde mit einer neueren Version von brovantik gespeichert (Format 4; "
                                      "diese Version liest Format 3)."));
    // Neither the record nor the model entry may change when the file is refused.
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(form->ChargesModelAction->isChecked());
}

}  // namespace
}  // namespace brovantik
