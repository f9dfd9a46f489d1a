// SPDX-License-Identifier: GPL-3.0-or-later
// The status line at the bottom of the window, as a teacher sees it and a
// screen reader reads it: what a save wrote and where, the lines of a run,
// why Start is off, a typed value out of range and what was taken; in the
// interface's language, and never over a control of the layout.
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "Announcer.h"
#include "FormFixture.h"
#include "InterfaceLanguage.h"
#include "StatusLine.h"
#include "Worksheet.h"

namespace brovantik {
namespace {

class StatusLineTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Maximised on a full-HD screen, where the window has room below
        // the layout.
        form->resize(1920, 1050);
        QCoreApplication::processEvents();
        PressWeiter();
    }
    void TearDown() override { SetInterfaceLanguage(ilGerman); }

    TStatusLine& Status() const { return *RoomsOf(*form).Status; }
    TAnnouncer& Announcer() const { return *RoomsOf(*form).Announcer; }

    // Types text into a box and leaves it with Enter, as the user does.
    void Type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Where every control of the layout stands.
    QList<QRect> Layout() const
    {
        QList<QRect> places;
        for (int role = crSheet; role <= crIntroClose; ++role)
            places << form->Control(static_cast<TControlRole>(role))->geometry();
        return places;
    }
};

TEST_F(StatusLineTest, AfterARunItGivesTheLineCountAndTheScreenReaderHearsIt)
{
    EXPECT_TRUE(Status().Message().isEmpty());
    EXPECT_FALSE(Status().isVisible()) << "nothing to say, nothing shown";
    const QList<QRect> before = Layout();
    form->StartButton->click();
    ASSERT_FALSE(form->Running());
    ASSERT_GT(form->Scene().LineCount, 0);
    const QString expected = QStringLiteral("%1 Linien gezeichnet").arg(form->Scene().LineCount);
    EXPECT_EQ(Status().Message(), expected);
    EXPECT_EQ(Announcer().LastText(), expected);
    EXPECT_TRUE(Status().isVisible());
    // At 100 % every control keeps its place, and the line covers none.
    EXPECT_EQ(Layout(), before);
    const QRect layout(form->LayoutOrigin(), TMainWindow::LayoutSizeAt(1.0));
    EXPECT_FALSE(Status().geometry().intersects(layout));
    EXPECT_EQ(Status().geometry().bottom(), form->height() - 1) << "at the window's bottom edge";
    EXPECT_EQ(Status().geometry().left(), layout.left());
}

TEST_F(StatusLineTest, StartOffSaysWhyAndStartOnTakesTheReasonAway)
{
    form->LeftNegativeRadio->click();  // both negative
    ASSERT_FALSE(form->StartButton->isEnabled());
    ASSERT_FALSE(form->StartOffReason().isEmpty());
    EXPECT_EQ(Status().Message(), form->StartOffReason());
    EXPECT_EQ(Status().Message(), QStringLiteral("Keine Elektrode ist positiv."));
    EXPECT_EQ(Announcer().LastText(), form->StartOffReason());
    EXPECT_TRUE(Status().isVisible());
    form->LeftPositiveRadio->click();
    ASSERT_TRUE(form->StartButton->isEnabled());
    EXPECT_TRUE(Status().Message().isEmpty());
    EXPECT_FALSE(Status().isVisible());
}

TEST_F(StatusLineTest, AnOverlapNamesTheBodiesInTheWay)
{
    form->AddPointCharge(-95, 0, cpPositive, 50);  // on the left plate
    ASSERT_FALSE(form->StartButton->isEnabled());
    EXPECT_EQ(Status().Message(), QStringLiteral("Punktladung 1 überlappt die linke Platte."));
    EXPECT_EQ(Announcer().LastText(), Status().Message());
}

struct TClampCase {
    const char* name;
    QLineEdit* TMainWindow::*box;
    const char* typed;
    const char* message;  // in the status line and read out
};

class TypedValueClamped : public StatusLineTest, public ::testing::WithParamInterface<TClampCase> {};

TEST_P(TypedValueClamped, TheStatusLineSaysWhatWasTaken)
{
    const TClampCase& c = GetParam();
    QLineEdit* box = form.get()->*c.box;
    Type(box, QString::fromUtf8(c.typed));
    EXPECT_EQ(Status().Message(), QString::fromUtf8(c.message));
    EXPECT_EQ(Announcer().LastText(), QString::fromUtf8(c.message));
    // A value within the range is taken without a word.
    const QString said = Status().Message();
    Type(box, box == form->DensityEdit ? QStringLiteral("2") : QStringLiteral("50"));
    EXPECT_EQ(Status().Message(), said);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedValueClamped,
    ::testing::Values(
        TClampCase{"left_units_high", &TMainWindow::LeftUnitsEdit, "500",
                   "Ladung links: 500 liegt außerhalb von 25 bis 100; 100 eingestellt."},
        TClampCase{"right_units_low", &TMainWindow::RightUnitsEdit, "-7",
                   "Ladung rechts: -7 liegt außerhalb von 25 bis 100; 25 eingestellt."},
        TClampCase{"density_high", &TMainWindow::DensityEdit, "9",
                   "Dichte: 9 liegt außerhalb von 0,25 bis 4; 4 eingestellt."},
        TClampCase{"density_low", &TMainWindow::DensityEdit, "0,1",
                   "Dichte: 0,1 liegt außerhalb von 0,25 bis 4; 0,25 eingestellt."}),
    [](const ::testing::TestParamInfo<TClampCase>& info) { return std::string(info.param.name); });

TEST_F(StatusLineTest, ASaveNamesTheFileAndItsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Blätter"));
    ASSERT_TRUE(QDir().mkpath(folder));
    TWorksheet& worksheet = *RoomsOf(*form).Worksheet;
    struct {
        const char* file;
        const char* message;
    } saves[] = {{"feld.png", "„feld.png“ gespeichert in %1 (680 × 680 Bildpunkte)"},
                 {"feld.svg", "„feld.svg“ gespeichert in %1"}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.file);
        worksheet.SaveAction()->trigger();
        auto* dialog = qobject_cast<QFileDialog*>(worksheet.OpenDialog());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(folder + QLatin1Char('/') + QString::fromUtf8(save.file));
        static_cast<QDialog*>(dialog)->accept();
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        ASSERT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + QString::fromUtf8(save.file)));
        const QString expected = QString::fromUtf8(save.message).arg(QDir::toNativeSeparators(folder));
        EXPECT_EQ(Status().Message(), expected);
        EXPECT_EQ(Announcer().LastText(), expected);
    }
}

TEST_F(StatusLineTest, ItSpeaksTheLanguageTheInterfaceIsSwitchedTo)
{
    Type(form->LeftUnitsEdit, QStringLiteral("500"));
    form->EnglishAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Status().Message(), QStringLiteral("Left charge: 500 is outside 25 to 100; set to 100."));
    form->GermanAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Status().Message(), QString::fromUtf8("Ladung links: 500 liegt außerhalb von 25 bis 100; 100 eingestellt."));
}

// Where the window has no room below the layout, the line stands in the
// free column beside it; where it has neither, it is not shown, and only
// read out.
TEST_F(StatusLineTest, ItStandsWhereTheWindowHasRoomAndNeverOverAControl)
{
    struct {
        QSize window;
        bool shown;
        bool beside;
    } cases[] = {{{1920, 1050}, true, false}, {{1400, 722}, true, true}, {{1020, 722}, false, false},
                 {{1100, 722}, false, false}, {{1020, 760}, true, false}};
    form->LeftNegativeRadio->click();
    ASSERT_FALSE(Status().Message().isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()));
        form->resize(c.window);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->size(), c.window);
        EXPECT_EQ(Status().isVisible(), c.shown);
        if (!c.shown) continue;
        const QRect line = Status().geometry();
        EXPECT_TRUE(QRect(QPoint(), form->size()).contains(line));
        for (const QRect& control : Layout()) EXPECT_FALSE(line.intersects(control));
        EXPECT_EQ(line.left() > form->LayoutOrigin().x() + TMainWindow::LayoutSize().width() - 1, c.beside);
        EXPECT_GE(line.height(), Status().fontMetrics().height());
    }
}

}  // namespace
}  // namespace brovantik
