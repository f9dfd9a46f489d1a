// SPDX-License-Identifier: GPL-3.0-or-later
// A point charge whose units change during a run, as the user changes them
// (its own menu, the table with the mouse or the keyboard): the run goes on
// with the weight the charge had when it started, as an electrode does, and
// the new units count from the next run. The lines traced after the change
// are compared with a headless run of the scene as it stood at Start.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "FormFixture.h"
#include "PhysicsOverlays.h"
#include "PointChargeDialog.h"
#include "PointChargeRoom.h"
#include "TracedPaths.h"

namespace brovantik {
namespace {

// The lines a headless run of the scene traces, by line number.
TTracedPaths HeadlessPaths(TScene scene)
{
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    TTracedPaths paths;
    TRecordingSurface surface(sheet, scene, paths);
    TNoEvents none;
    TraceMode(ModeForKinds(scene), scene, surface, none);
    return paths;
}

const TTracedLine* LineOf(const TTracedPaths& paths, int32_t index)
{
    for (const TTracedLine& line : paths.Lines)
        if (line.LineIndex == index) return &line;
    return nullptr;
}

// Every line of `expected` from line `from` on is in `shown`, pixel for pixel.
::testing::AssertionResult SameLinesFrom(int32_t from, const TTracedPaths& shown, const TTracedPaths& expected)
{
    int compared = 0;
    for (const TTracedLine& want : expected.Lines) {
        if (want.LineIndex < from) continue;
        const TTracedLine* got = LineOf(shown, want.LineIndex);
        if (!got) return ::testing::AssertionFailure() << "line " << want.LineIndex << " was not traced";
        if (got->Points.size() != want.Points.size())
            return ::testing::AssertionFailure() << "line " << want.LineIndex << " has " << got->Points.size()
                                                 << " pixels, the run as started gives " << want.Points.size();
        for (std::size_t k = 0; k < want.Points.size(); ++k)
            if (got->Points[k].Column != want.Points[k].Column || got->Points[k].Row != want.Points[k].Row)
                return ::testing::AssertionFailure() << "line " << want.LineIndex << " leaves its path at pixel " << k;
        ++compared;
    }
    if (compared == 0) return ::testing::AssertionFailure() << "no line from line " << from << " on to compare";
    return ::testing::AssertionSuccess();
}

enum TRoute { rtChargeMenu, rtTableMouse, rtTableKeyboard };

struct TRouteCase {
    const char* Name;
    TRoute Route;
    int Threads;
};

class ChargeDuringRunTest : public IntroDismissedTest, public ::testing::WithParamInterface<TRouteCase> {
protected:
    void SetUp() override
    {
        IntroDismissedTest::SetUp();
        form->SetTraceThreads(GetParam().Threads);
    }
    TPointChargeRoom& Room() { return *RoomsOf(*form).Charges; }

    // Sets the charge's units to `units` the way the case's user does.
    void ChangeUnits(int index, int units)
    {
        switch (GetParam().Route) {
        case rtChargeMenu: {
            Room().OpenChargeMenu(index);
            QAction* ask = nullptr;
            for (QAction* a : Room().ChargeMenu()->actions())
                if (a->text() == QStringLiteral("Ladung …")) ask = a;
            ASSERT_NE(ask, nullptr) << "the charge's menu has no \"Ladung …\"";
            ask->trigger();
            Room().ChargeMenu()->hide();
            auto* dialog = form->findChild<QDialog*>(QStringLiteral("PointChargeUnitsDialog"));
            ASSERT_NE(dialog, nullptr) << "\"Ladung …\" opened no question";
            auto* spin = dialog->findChild<QSpinBox*>();
            ASSERT_NE(spin, nullptr) << "the question has no number box";
            spin->setValue(units);
            dialog->accept();
            break;
        }
        case rtTableMouse:
        case rtTableKeyboard: {
            Room().OpenDialog();
            QTableWidget* table = Room().Dialog().Table();
            ASSERT_GT(table->rowCount(), index) << "the table has no row for the charge";
            // Every edit fills the table afresh: the box is looked up again.
            auto unitsBox = [table, index] { return qobject_cast<QSpinBox*>(table->cellWidget(index, 3)); };
            ASSERT_NE(unitsBox(), nullptr) << "the row has no units box";
            if (GetParam().Route == rtTableMouse) {
                unitsBox()->setValue(units);
            } else {
                while (unitsBox() && unitsBox()->value() > units) QTest::keyClick(unitsBox(), Qt::Key_Down);
            }
            break;
        }
        }
    }
};

TEST_P(ChargeDuringRunTest, TheRunKeepsTheWeightOfItsStartAndTheNextRunTakesTheNewUnits)
{
    // A negative charge between the plates pulls the lines towards it.
    ASSERT_EQ(form->AddPointCharge(0, 40, cpNegative, 60), 0);
    const TScene asStarted = form->Scene();
    int32_t changedInLine = 0;
    DuringRun(2, [&] {
        changedInLine = form->Scene().LineIndex;
        ChangeUnits(0, 55);
    });
    static_cast<QPushButton*>(form->Control(crStart))->click();
    ASSERT_FALSE(form->Running());
    ASSERT_EQ(form->LastRunResult(), rrCompleted);
    ASSERT_GT(changedInLine, 0) << "the units were not changed during the run";
    ASSERT_EQ(form->PointCharge(0).Units, 55);
    EXPECT_TRUE(SameLinesFrom(changedInLine + 1, form->Paths(), HeadlessPaths(asStarted)))
        << "the lines after the change are not those of the weight the run started with";

    const TScene changed = form->Scene();
    form->ClearSheet();
    static_cast<QPushButton*>(form->Control(crStart))->click();
    ASSERT_EQ(form->LastRunResult(), rrCompleted);
    EXPECT_TRUE(SameLinesFrom(1, form->Paths(), HeadlessPaths(changed))) << "the next run does not take the new units";
}

INSTANTIATE_TEST_SUITE_P(Routes, ChargeDuringRunTest,
                         ::testing::Values(TRouteCase{"charge_menu", rtChargeMenu, 1},
                                           TRouteCase{"table_mouse", rtTableMouse, 1},
                                           TRouteCase{"table_keyboard", rtTableKeyboard, 1},
                                           TRouteCase{"charge_menu_all_cores", rtChargeMenu, 4},
                                           TRouteCase{"table_mouse_all_cores", rtTableMouse, 4}),
                         [](const ::testing::TestParamInfo<TRouteCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brovantik
