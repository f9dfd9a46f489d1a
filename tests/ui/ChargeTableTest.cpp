// SPDX-License-Identifier: GPL-3.0-or-later
// "Ladungen und Elektroden" as a user drives it: values typed into the
// cells of both tables with the keyboard, a place beyond the reach kept at
// its end with a tooltip and a status line that say to what, each typed
// value one undo step, Strg+Z and its kin while the dialog has the focus,
// and the rows following the sliders, the sheet and undo.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <string>

#include "Announcer.h"
#include "ElectrodeTable.h"
#include "FormFixture.h"
#include "LiveAtRest.h"
#include "LiveFieldLines.h"
#include "PointChargeDialog.h"
#include "PointChargeRoom.h"
#include "SceneUndo.h"
#include "SheetPointer.h"
#include "StatusLine.h"

namespace brovantik {
namespace {

class ChargeTableTest : public IntroDismissedTest {
protected:
    void SetUp() override
    {
        IntroDismissedTest::SetUp();
        Room().OpenDialog();
        Activate(Dialog());
    }
    TPointChargeRoom& Room() { return *RoomsOf(*form).Charges; }
    TPointChargeDialog& Dialog() { return Room().Dialog(); }
    TElectrodeTable& Electrodes() { return *Dialog().Electrodes(); }
    TSceneUndo& Undo() { return *RoomsOf(*form).Undo; }
    QString Spoken() { return RoomsOf(*form).Announcer->LastText(); }

    // Types text into a cell as a user does: the cell chosen, F2, the old
    // text selected and typed over, Enter.
    static void TypeInto(QTableWidget& table, int row, int column, const QString& text)
    {
        Activate(*table.window());
        table.setFocus(Qt::TabFocusReason);
        table.setCurrentCell(row, column);
        QTest::keyClick(&table, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "F2 opened no editor in the cell";
        editor->selectAll();
        for (QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(editor, c.toLatin1());
                continue;
            }
            // A sign the test's key map has no key for (the typographic
            // minus), as a keyboard layout or a compose key types it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        // The view takes the text from a queued call, as it does for a user.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != editor; }))
            << "Enter left the editor open";
    }

    // The window the keys go to, as a click on it makes it.
    static void Activate(QWidget& window)
    {
        // A dialog counts as active while its parent window is: wait for
        // the keyboard's own window instead.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
    }

    QString Shown(QTableWidget& table, int row, int column) { return table.item(row, column)->text(); }
};

TEST_F(ChargeTableTest, ATypedPlaceBeyondTheReachIsKeptAtItsEndAndTheCellAndTheStatusSaySo)
{
    form->AddPointCharge(30, -40, cpPositive, 50);
    form->AddPointCharge(0, 200, cpNegative, 20);
    const struct {
        const char* Name;
        bool Electrode;
        int Row, Column;
        const char* Typed;
        int Kept;
        const char* Told;  // empty: taken as typed, nothing told
    } cases[] = {
        {"charge x far right", false, 0, 0, "500", 330,
         "Punktladung 1: x = 500 liegt außerhalb von −330 … 330 und ist auf 330 gesetzt."},
        {"charge y below, typographic minus", false, 0, 1, "−900", -330,
         "Punktladung 1: y = −900 liegt außerhalb von −330 … 330 und ist auf −330 gesetzt."},
        {"negative charge, beyond int", false, 1, 0, "-99999999999", -330,
         "Punktladung 2: x = −2147483648 liegt außerhalb von −330 … 330 und ist auf −330 gesetzt."},
        {"charge at the last place", false, 1, 1, " 330 ", 330, ""},
        {"left x beyond its slider", true, 0, 0, "-250", -200,
         "Linke Elektrode: x = −250 liegt außerhalb von −200 … 0 und ist auf −200 gesetzt."},
        {"right x beyond its slider", true, 1, 0, "500", 200,
         "Rechte Elektrode: x = 500 liegt außerhalb von 0 … 200 und ist auf 200 gesetzt."},
        {"a plate's height", true, 0, 1, "200", 137,
         "Linke Elektrode: y = 200 liegt außerhalb von −137 … 137 und ist auf 137 gesetzt."},
        {"within reach", true, 1, 1, "-40", -40, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTableWidget& table = c.Electrode ? static_cast<QTableWidget&>(Electrodes()) : *Dialog().Table();
        RoomsOf(*form).Announcer->Announce(QString());
        TypeInto(table, c.Row, c.Column, QString::fromUtf8(c.Typed));
        int inScene = 0;
        if (c.Electrode) {
            const TPositionSlider slider = c.Column == 0 ? (c.Row == 0 ? psLeftX : psRightX)
                                                         : (c.Row == 0 ? psLeftY : psRightY);
            inScene = CoordinateOfSlider(slider, form->PositionSlider(slider)->value());
        } else {
            inScene = c.Column == 0 ? form->PointCharge(c.Row).X : form->PointCharge(c.Row).Y;
        }
        EXPECT_EQ(inScene, c.Kept);
        EXPECT_EQ(Shown(table, c.Row, c.Column), QString::number(c.Kept));
        EXPECT_EQ(table.item(c.Row, c.Column)->toolTip(), QString::fromUtf8(c.Told));
        if (*c.Told) {
            EXPECT_EQ(Spoken(), QString::fromUtf8(c.Told));
            EXPECT_EQ(RoomsOf(*form).Status->Message(), QString::fromUtf8(c.Told));
        } else {
            EXPECT_FALSE(Spoken().contains(QString::fromUtf8("außerhalb"))) << Spoken().toStdString();
        }
    }
    // The note goes once the cell shows another value.
    form->SetPosition(psLeftX, 60);
    EXPECT_EQ(Electrodes().item(0, 0)->toolTip(), QString());
    EXPECT_EQ(Electrodes().item(0, 1)->toolTip(),
              QString::fromUtf8("Linke Elektrode: y = 200 liegt außerhalb von −137 … 137 und ist auf 137 gesetzt."));
    form->MovePointCharge(0, 100, -330);
    EXPECT_EQ(Dialog().Table()->item(0, 0)->toolTip(), QString());
    EXPECT_EQ(Dialog().Table()->item(0, 1)->toolTip(),
              QString::fromUtf8("Punktladung 1: y = −900 liegt außerhalb von −330 … 330 und ist auf −330 gesetzt."));
}

TEST_F(ChargeTableTest, AWordThatIsNoNumberLeavesTheBodyWhereItWasAndSaysWhatIsTaken)
{
    form->AddPointCharge(30, -40, cpPositive, 50);
    const uint64_t clears = form->Sheet().Clears();
    TypeInto(Electrodes(), 1, 0, QStringLiteral("weit"));
    EXPECT_EQ(form->Scene().Controls.RightXSliderPosition, 100);
    EXPECT_EQ(Shown(Electrodes(), 1, 0), QStringLiteral("100"));
    const QString hint = QString::fromUtf8("Rechte Elektrode: x muss eine ganze Zahl von 0 bis 200 sein.");
    EXPECT_EQ(Electrodes().item(1, 0)->toolTip(), hint);
    EXPECT_EQ(Spoken(), hint);
    EXPECT_EQ(form->Sheet().Clears(), clears) << "nothing moved, so the picture stays";
    TypeInto(*Dialog().Table(), 0, 1, QStringLiteral("12,5"));
    EXPECT_EQ(form->PointCharge(0).Y, -40);
    EXPECT_EQ(Spoken(), QString::fromUtf8("Punktladung 1: y muss eine ganze Zahl von −330 bis 330 sein."));
    EXPECT_EQ(Undo().History().Steps(), 1u) << "only the charge added is a step";
}

// Each cell goes through the control it stands for: the slider or radio
// follows, the picture is cleared as a hand on the slider clears it, and a
// typed value is one step of its own.
TEST_F(ChargeTableTest, ATypedElectrodeValueMovesItsControlAndIsOneStep)
{
    const struct {
        const char* Name;
        int Row, Column;
        std::function<void(TElectrodeTable&)> Edit;
        std::function<bool(TMainWindow&)> Done;
        const char* Step;
        // As the control does: a hand on a slider and a kind clear the
        // picture; a polarity or the units of two electrodes alone do not.
        bool Clears;
    } cases[] = {
        {"left x", 0, 0, [](TElectrodeTable& t) { TypeInto(t, 0, 0, QStringLiteral("-150")); },
         [](TMainWindow& f) { return f.LeftXSlider->value() == 50 && f.Scene().LeftX == -150; },
         "Linke Elektrode verschoben", true},
        {"right y", 1, 1, [](TElectrodeTable& t) { TypeInto(t, 1, 1, QStringLiteral("60")); },
         [](TMainWindow& f) { return f.RightYSlider->value() == -60 && f.Scene().RightY == 60; },
         "Rechte Elektrode verschoben", true},
        {"left kind", 0, 2,
         [](TElectrodeTable& t) { static_cast<QComboBox*>(t.cellWidget(0, 2))->setCurrentIndex(1); },
         [](TMainWindow& f) { return f.LeftSphereRadio->isChecked() && f.Scene().LeftKind == ekSphere; },
         "Linke Elektrode: Kugel", true},
        {"right kind keine", 1, 2,
         [](TElectrodeTable& t) { static_cast<QComboBox*>(t.cellWidget(1, 2))->setCurrentIndex(2); },
         [](TMainWindow& f) { return f.RightNoneRadio->isChecked() && f.Scene().RightKind == ekNone; },
         "Rechte Elektrode: keine", true},
        {"right polarity", 1, 3,
         [](TElectrodeTable& t) { static_cast<QComboBox*>(t.cellWidget(1, 3))->setCurrentIndex(2); },
         [](TMainWindow& f) { return f.RightNeutralRadio->isChecked() && f.Scene().RightPolarity == cpNeutral; },
         "Rechte Elektrode: neutral", false},
        {"left units typed", 0, 4,
         [](TElectrodeTable& t) {
             auto* units = static_cast<QSpinBox*>(t.cellWidget(0, 4));
             units->setFocus(Qt::TabFocusReason);
             units->selectAll();
             QTest::keyClicks(units, QStringLiteral("40"));
             QTest::keyClick(units, Qt::Key_Return);
         },
         [](TMainWindow& f) { return f.LeftChargeSlider->value() == 40 && f.LeftUnitsEdit->text() == "40"; },
         "Ladung links", false},
    };
    std::size_t steps = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QCoreApplication::processEvents();
        form->StartRun();
        ASSERT_FALSE(form->Paths().Empty());
        c.Edit(Electrodes());
        EXPECT_TRUE(c.Done(*form));
        EXPECT_EQ(form->Paths().Empty(), c.Clears);
        EXPECT_EQ(Undo().History().Steps(), ++steps);
        EXPECT_EQ(Undo().UndoAction()->text(), QStringLiteral("Rückgängig: ") + QString::fromUtf8(c.Step));
        if (c.Row == 1 && c.Column == 2) {
            // Chosen in the table, "keine" is the Optionen entry's too, and
            // Platte is what unchecking it brings back.
            QAction* none = Room().NoElectrodeAction(sdRight);
            EXPECT_TRUE(none->isChecked());
            none->trigger();
            EXPECT_EQ(form->Scene().RightKind, ekPlate);
            ++steps;
            form->SetKind(sdRight, ekNone);
            ++steps;
        }
    }
    // The same typed place again moves nothing and is no step.
    TypeInto(Electrodes(), 0, 0, QStringLiteral("-150"));
    EXPECT_EQ(Undo().History().Steps(), steps);
    // Two typed places in a row are two steps, never one; also when they
    // are set without the focus moving, as assistive technology sets a
    // cell's text.
    TypeInto(Electrodes(), 0, 0, QStringLiteral("-120"));
    TypeInto(Electrodes(), 0, 0, QStringLiteral("-110"));
    EXPECT_EQ(Undo().History().Steps(), steps + 2);
    Electrodes().item(0, 0)->setText(QStringLiteral("-100"));
    Electrodes().item(0, 0)->setText(QStringLiteral("-90"));
    EXPECT_EQ(Undo().History().Steps(), steps + 4);
    Undo().Undo();
    EXPECT_EQ(form->Scene().LeftX, -100);
    Undo().Undo();
    EXPECT_EQ(form->Scene().LeftX, -110);
}

// Strg+Z, Strg+Umschalt+Z and Strg+Y with the dialog active, on its tables
// and on a units box that holds no typing; the rows show each step.
TEST_F(ChargeTableTest, UndoAndRedoWorkWhileTheDialogHasTheFocusAndTheTableShowsThem)
{
    form->AddPointCharge(30, -40, cpPositive, 50);
    TypeInto(Electrodes(), 0, 0, QStringLiteral("-150"));
    TypeInto(*Dialog().Table(), 0, 0, QStringLiteral("60"));
    ASSERT_EQ(form->PointCharge(0).X, 60);
    Activate(Dialog());

    const struct {
        const char* Name;
        std::function<QWidget*()> Focus;
        QKeyCombination Key;
        int ChargeX;
        int LeftX;
    } keys[] = {
        {"Strg+Z on the charges", [this] { return static_cast<QWidget*>(Dialog().Table()); },
         Qt::ControlModifier | Qt::Key_Z, 30, -150},
        {"Strg+Z on the electrodes", [this] { return static_cast<QWidget*>(&Electrodes()); },
         Qt::ControlModifier | Qt::Key_Z, 30, -100},
        {"Strg+Umschalt+Z on a units box", [this] { return Electrodes().cellWidget(0, 4); },
         Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, 30, -150},
        {"Strg+Y on a charge's units box", [this] { return Dialog().Table()->cellWidget(0, 3); },
         Qt::ControlModifier | Qt::Key_Y, 60, -150},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.Name);
        QWidget* target = k.Focus();
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, k.Key.key(), k.Key.keyboardModifiers());
        EXPECT_EQ(form->PointCharge(0).X, k.ChargeX);
        EXPECT_EQ(form->Scene().LeftX, k.LeftX);
        EXPECT_EQ(Shown(*Dialog().Table(), 0, 0), QString::number(k.ChargeX));
        EXPECT_EQ(Shown(Electrodes(), 0, 0), QString::number(k.LeftX));
    }
    // A units box with typing of its own keeps Strg+Z for that typing.
    auto* units = static_cast<QSpinBox*>(Electrodes().cellWidget(1, 4));
    units->setFocus(Qt::TabFocusReason);
    units->selectAll();
    QTest::keyClicks(units, QStringLiteral("7"));
    QTest::keyClick(units, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->PointCharge(0).X, 60) << "the typing was undone, not the scene";
}

// A slider moved by its keys, an electrode dragged on the sheet, a radio
// clicked, undo: the electrodes' rows show each at once.
TEST_F(ChargeTableTest, TheElectrodeRowsFollowTheSlidersTheSheetTheRadiosAndUndo)
{
    auto kind = [this](int row) { return static_cast<QComboBox*>(Electrodes().cellWidget(row, 2))->currentIndex(); };
    auto polarity = [this](int row) { return static_cast<QComboBox*>(Electrodes().cellWidget(row, 3))->currentIndex(); };
    auto units = [this](int row) { return static_cast<QSpinBox*>(Electrodes().cellWidget(row, 4))->value(); };
    EXPECT_EQ(Shown(Electrodes(), 0, 0), QString::number(-100));
    EXPECT_EQ(Shown(Electrodes(), 1, 0), QStringLiteral("100"));
    EXPECT_EQ(Electrodes().verticalHeaderItem(0)->data(Qt::AccessibleTextRole).toString(),
              QString::fromUtf8("Linke Elektrode, Platte, positiv, 100 Ladungseinheiten, x = −100, y = 0"));

    Activate(*form);
    form->LeftYSlider->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i) QTest::keyClick(form->LeftYSlider, Qt::Key_Up);
    EXPECT_EQ(Shown(Electrodes(), 0, 1), QString::number(CoordinateOfSlider(psLeftY, form->LeftYSlider->value())));
    EXPECT_NE(Shown(Electrodes(), 0, 1), QStringLiteral("0"));

    MouseDrag(*form, QPoint(440, 340), {QPoint(460, 340), QPoint(480, 330)});
    EXPECT_EQ(Shown(Electrodes(), 1, 0), QStringLiteral("140"));
    EXPECT_EQ(Shown(Electrodes(), 1, 1), QStringLiteral("10"));
    EXPECT_EQ(Electrodes().item(1, 0)->data(Qt::AccessibleTextRole).toString(),
              QString::fromUtf8("Rechte Elektrode, Platte, negativ, 100 Ladungseinheiten, x = 140, y = 10"));

    form->RightSphereRadio->click();
    form->LeftNeutralRadio->click();
    form->RightChargeSlider->setValue(30);
    EXPECT_EQ(kind(1), ekSphere);
    EXPECT_EQ(polarity(0), cpNeutral);
    EXPECT_EQ(units(1), 30);

    for (int i = 0; i < 4; ++i) Undo().Undo();
    EXPECT_EQ(kind(1), ekPlate);
    EXPECT_EQ(polarity(0), cpPositive);
    EXPECT_EQ(units(1), 100);
    EXPECT_EQ(Shown(Electrodes(), 1, 0), QStringLiteral("100"));
    Undo().Undo();
    EXPECT_EQ(Shown(Electrodes(), 0, 1), QStringLiteral("0"));
}

// With Live-Feldlinien a typed place is a change like a slider's: the
// preview follows, then the exact run of the new scene.
TEST_F(ChargeTableTest, WithLiveATypedPlaceGivesThePreviewAndThenTheExactRun)
{
    int runs = 0;
    ASSERT_TRUE(LiveOnAtRest(*form, runs));
    TLiveFieldLines& live = *RoomsOf(*form).Live;
    const uint64_t previews = live.PreviewsShown();
    runs = 0;
    TypeInto(Electrodes(), 1, 0, QStringLiteral("160"));
    live.WaitForPreview();
    EXPECT_GT(live.PreviewsShown(), previews);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0 && !form->Running(); }, 120000));
    EXPECT_EQ(form->Scene().RightX, 160);
    EXPECT_FALSE(form->Paths().Empty()) << "the exact run of the typed place";
}

TEST_F(ChargeTableTest, TheDialogIsCalledChargesAndElectrodes)
{
    EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("Ladungen und Elektroden"));
    EXPECT_EQ(Room().TableAction()->text(), QString::fromUtf8("Ladungen und Elektroden …"));
    EXPECT_EQ(Electrodes().rowCount(), 2);
    EXPECT_EQ(Dialog().Table()->rowCount(), 0) << "the charges' table lists the charges alone";
}

}  // namespace
}  // namespace brovantik
