// SPDX-License-Identifier: GPL-3.0-or-later
// The choices the program remembers between two starts, and starts from
// settings that are damaged, hostile or cannot be written.
#include <memory>
#include <utility>

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "PhysicsOverlays.h"
#include "ProbeProcess.h"
#include "Projector.h"
#include "RememberedChoices.h"
#include "Rooms.h"
#include "StrongLines.h"
#include "MainWindow.h"
#include "Worksheet.h"

namespace brovantik {

namespace {

// The program's start: the window, its remembered choices, shown.
struct TStart {
    // The projector's available area is replaced before TRememberedChoices is made, so any
    // remembered zoom is checked against a 3840×2160 area and not against the test machine's
    // screen.
    explicit TStart(const QString& settingsFile) : Form(std::make_unique<TMainWindow>())
    {
        // A 4K screen, where every zoom step fits and none is refused.
        RoomsOf(*Form).Projector->SetAvailableArea([] { return QSize(3840, 2160); });
        // The choices are read from settingsFile before ShowWindow. That lets ShowWindow show the
        // window maximized on a first start, or at its remembered geometry, as the window test
        // checks. TStart keeps only this pointer and never deletes it.
        Remembered = new TRememberedChoices(*Form, RoomsOf(*Form), settingsFile);
        Remembered->ShowWindow();
        // The window's show and layout work must have run before a test reads geometry, zoom or a
        // grabbed picture.
        Settle();
    }
    TRooms& Rooms() const { return RoomsOf(*Form); }
    // Lets queued work run; a run started from it ends inside it.
    static void Settle()
    {
        // Each round runs what the round before posted, so chains of posted work up to twenty deep
        // finish here. A longer chain would still be pending when Settle returns.
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }

    // Ending a TStart's block destroys the window, so a first start is over before a second start
    // reads the same settings file.
    std::unique_ptr<TMainWindow> Form;
    TRememberedChoices* Remembered = nullptr;
};

// Where every control of the window lies, and the window's own size.
QList<QRect> Layout(const TMainWindow& form)
{
    // The first entry holds the window's size at the origin, not its position. It is followed by
    // the options button and by every role from crSheet to crIntroClose inclusive, which relies on
    // those enum values being contiguous. Two layouts compare equal only if every rectangle
    // matches in this order.
    QList<QRect> layout{QRect(QPoint(), form.size()), form.OptionsButton->geometry()};
    for (int role = crSheet; role <= crIntroClose; ++role)
        layout << form.Control(static_cast<TControlRole>(role))->geometry();
    return layout;
}

// Today's start, as the program made it before it remembered anything.
QImage PlainStartPicture()
{
    // No TRememberedChoices is made here, so no settings file is read. The picture is the start
    // without remembered choices, which the hostile-settings test compares against pixel for pixel
    // at zoom 1.
    TMainWindow form;
    form.ShowMaximizedOnScreen();
    TStart::Settle();
    return form.grab().toImage();
}

// ASSERT_TRUE here returns only from WriteFile, not from the calling test, though the failure is
// still recorded. The QFile closes when it goes out of scope, so the contents are on disk before
// the caller starts the program.
void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Only visible QMessageBox children of the form are counted; hidden boxes and boxes with another
// parent do not count.
int MessagesShown(const TMainWindow& form)
{
    int shown = 0;
    for (const QMessageBox* box : form.findChildren<QMessageBox*>())
        if (box->isVisible()) ++shown;
    return shown;
}

}  // namespace

// This is the one start made without a settings file name, so the default place is used. The test
// requires XDG_CONFIG_HOME to be set and the default file to lie below it, never below the real
// ~/.config.
TEST(RememberedChoicesTest, TheTestsKeepTheirSettingsInAPlaceOfTheirOwn)
{
    TMainWindow form;
    auto* remembered = new TRememberedChoices(form, RoomsOf(form));
    const QString own = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(remembered->FileName().startsWith(own + QLatin1Char('/'))) << remembered->FileName().toStdString();
    EXPECT_FALSE(remembered->FileName().startsWith(QDir::homePath() + QStringLiteral("/.config")));
}

struct TRoundTripCase {
    const char* name;
    double zoom;  // 0: fitted to the window
    bool fullScreen;
    int lineWidth;
};

class RoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(RoundTrip, ASecondStartComesBackAsTheFirstWasLeft)
{
    const TRoundTripCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The config folder is not made here, so the values can only come back if saving the settings
    // creates it.
    const QString settings = dir.filePath(QStringLiteral("config/brovantik.ini"));
    // A folder name with a non-ASCII letter, so both the remembered folder and the recent path
    // must survive the settings file's encoding.
    const QString folder = dir.filePath(QStringLiteral("Arbeitsblätter"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString scene = folder + QStringLiteral("/Feld.png");

    QList<QRect> firstLayout;
    double firstZoom = 0;
    {
        TStart first(settings);
        // Pressing Weiter leaves the intro before any choice is made. The second start still shows
        // the intro, which is checked at the end, so leaving it is not remembered.
        first.Form->ContinueButton->click();
        TRooms& rooms = first.Rooms();
        if (c.zoom > 0) rooms.Projector->ZoomTo(c.zoom);
        else rooms.Projector->SetFitToWindow(true);
        rooms.Physics->SetStrongLinesShown(true);
        rooms.Physics->SetStrongLineWidth(c.lineWidth);
        if (c.fullScreen) rooms.Projector->SetFullScreen(true);
        // An empty string from SavePicture means success. Opening the saved picture afterwards
        // makes it the only recent file and makes its folder the worksheet directory.
        ASSERT_TRUE(rooms.Worksheet->SavePicture(scene).isEmpty());
        rooms.Worksheet->OpenFile(scene);
        TStart::Settle();
        // Opening a scene may start a run, and it must already have ended inside Settle.
        ASSERT_FALSE(first.Form->Running());
        firstLayout = Layout(*first.Form);
        // In the fitted case the zoom depends on the window size, so the second start is compared
        // with the zoom actually reached, not with a fixed number.
        firstZoom = first.Form->Zoom();
        if (c.zoom > 0) {
            EXPECT_EQ(firstZoom, c.zoom);
        }
        first.Form->close();
    }

    TStart second(settings);
    TRooms& rooms = second.Rooms();
    // Exact double equality: the zoom must survive being written and read back without any change.
    EXPECT_EQ(second.Form->Zoom(), firstZoom);
    EXPECT_EQ(rooms.Projector->FitToWindow(), c.zoom == 0);
    EXPECT_EQ(rooms.Projector->FullScreen(), c.fullScreen);
    EXPECT_EQ(second.Form->isFullScreen(), c.fullScreen);
    EXPECT_TRUE(rooms.Physics->StrongLinesShown());
    EXPECT_EQ(rooms.Physics->StrongLineWidth(), c.lineWidth);
    EXPECT_EQ(rooms.Worksheet->Directory(), folder);
    EXPECT_EQ(second.Remembered->RecentFiles(), QStringList{scene});
    // Both the round-trip and hostile-settings tests expect de from an in-process start, although
    // Language is never set in them.
    EXPECT_EQ(second.Remembered->Language(), QStringLiteral("de"));
    // The layout includes the window size, so both the full-screen and the fitted case must
    // restore every control's rectangle exactly.
    EXPECT_EQ(Layout(*second.Form), firstLayout);
    // The scene itself starts as always.
    EXPECT_EQ(second.Form->Scene().LeftKind, ekPlate);
    EXPECT_TRUE(second.Form->IntroShown());
}

// Two cases: a zoom step of 1.5 with bold strong lines in a normal window, and fitted to the
// window in full screen with fine lines. Each test is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Choices, RoundTrip,
                         ::testing::Values(TRoundTripCase{"zoom_step", 1.5, false, lwBold},
                                           TRoundTripCase{"fitted_full_screen", 0, true, lwFine}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RememberedChoicesTest, TheWindowComesBackWhereItWasAndAsLarge)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settings = dir.filePath(QStringLiteral("brovantik.ini"));
    const QRect place(50, 40, 640, 500);
    {
        TStart first(settings);
        // With no settings file yet, the first start is maximized.
        EXPECT_TRUE(first.Form->isMaximized());
        // showNormal comes first so that the normal geometry, not the maximized one, is what gets
        // set and remembered. The ASSERT then makes sure the platform really took the place.
        first.Form->showNormal();
        first.Form->setGeometry(place);
        TStart::Settle();
        ASSERT_EQ(first.Form->geometry(), place);
        first.Form->close();
    }
    TStart second(settings);
    EXPECT_FALSE(second.Form->isMaximized());
    EXPECT_EQ(second.Form->geometry(), place);
}

// The save dialog offers the magnification chosen last, in this start and
// the next; the print dialog prints to a file in the folder used last.
TEST(RememberedChoicesTest, TheSaveMagnificationAndThePrintFolderComeBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settings = dir.filePath(QStringLiteral("brovantik.ini"));
    const QString folder = dir.filePath(QStringLiteral("Blätter"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The lambda opens the save dialog and finds its magnification combo box by object name. It
    // returns nulls when either is missing, so each caller asserts before using them.
    auto saveDialogScale = [](TWorksheet& worksheet) {
        worksheet.SaveAction()->trigger();
        auto* dialog = qobject_cast<QFileDialog*>(worksheet.OpenDialog());
        auto* scale = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("Vergrößerung")) : nullptr;
        return std::make_pair(dialog, scale);
    };
    {
        TStart first(settings);
        first.Form->ContinueButton->click();
        TWorksheet& worksheet = *first.Rooms().Worksheet;
        auto [dialog, scale] = saveDialogScale(worksheet);
        ASSERT_TRUE(dialog && scale);
        EXPECT_EQ(scale->currentData().toInt(), 1) << "the first save offers 1×";
        // The entry at index 2 carries the data 3, as the later checks read. The saved picture is
        // then 2040×2040 pixels.
        scale->setCurrentIndex(2);
        dialog->selectFile(folder + QStringLiteral("/drei.png"));
        // Accepting the dialog saves to the selected file with the selected magnification, which
        // is then remembered.
        static_cast<QDialog*>(dialog)->accept();
        TStart::Settle();
        EXPECT_EQ(QImage(folder + QStringLiteral("/drei.png")).size(), QSize(2040, 2040));
        auto [again, againScale] = saveDialogScale(worksheet);
        ASSERT_TRUE(again && againScale);
        EXPECT_EQ(againScale->currentData().toInt(), 3) << "the same start";
        // Rejecting this dialog saves nothing and leaves the remembered magnification at 3 for the
        // next start.
        static_cast<QDialog*>(again)->reject();
        first.Form->close();
    }
    TStart second(settings);
    second.Form->ContinueButton->click();
    TWorksheet& worksheet = *second.Rooms().Worksheet;
    auto [dialog, scale] = saveDialogScale(worksheet);
    ASSERT_TRUE(dialog && scale);
    EXPECT_EQ(scale->currentData().toInt(), 3) << "the next start";
    static_cast<QDialog*>(dialog)->reject();
    TStart::Settle();
    // No print was made in either start, so the folder offered can only come from the save into
    // Blätter in the first start.
    worksheet.PrintAction()->trigger();
    QDialog* print = worksheet.OpenDialog();
    ASSERT_NE(print, nullptr);
    auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->text().startsWith(folder + QLatin1Char('/'))) << file->text().toStdString();
    print->reject();
}

struct THostileCase {
    const char* name;
    const char* contents;  // nullptr: no file at all; %FOLDER%: a folder that exists
    double zoom;           // what the start takes from it
    const char* folder;    // "home" or "given"
};

class HostileSettings : public ::testing::TestWithParam<THostileCase> {};

TEST_P(HostileSettings, StartNormallyAndTakeOnlyTheSoundValues)
{
    const THostileCase& c = GetParam();
    // The plain picture and plainWidth come from windows that read no settings. They show what a
    // start that ignores every bad value must look like.
    const QImage plain = PlainStartPicture();
    int plainWidth = 0;
    {
        TMainWindow form;
        plainWidth = RoomsOf(form).Physics->StrongLineWidth();
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settings = dir.filePath(QStringLiteral("brovantik.ini"));
    const QString folder = dir.filePath(QStringLiteral("Ordner"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // For no_file nothing is written. Otherwise %FOLDER% is replaced by the existing folder's
    // UTF-8 path, so one case holds a folder that really exists.
    if (c.contents) WriteFile(settings, QByteArray(c.contents).replace("%FOLDER%", folder.toUtf8()));

    TStart start(settings);
    TRooms& rooms = start.Rooms();
    EXPECT_TRUE(start.Form->isVisible());
    EXPECT_EQ(start.Form->Zoom(), c.zoom);
    // Every case expects fit, full screen and strong lines off, including files that hold
    // FullScreen=2 or FullScreen=ja.
    EXPECT_FALSE(rooms.Projector->FitToWindow());
    EXPECT_FALSE(rooms.Projector->FullScreen());
    EXPECT_FALSE(rooms.Physics->StrongLinesShown());
    EXPECT_EQ(rooms.Physics->StrongLineWidth(), plainWidth);
    // Only sound_values_among_bad_ones names a folder that exists; every other case falls back to
    // the home folder.
    EXPECT_EQ(rooms.Worksheet->Directory(), QString(c.folder) == "given" ? folder : QDir::homePath());
    EXPECT_EQ(start.Remembered->Language(), QStringLiteral("de"));
    // Entries such as relative.png or ../up.png must not appear; only absolute paths may be
    // listed.
    for (const QString& path : start.Remembered->RecentFiles()) EXPECT_TRUE(QFileInfo(path).isAbsolute());
    // Bad settings are dropped silently; none of them raises a message.
    EXPECT_EQ(MessagesShown(*start.Form), 0);
    // At zoom 1 the start is today's, pixel for pixel.
    if (c.zoom == 1.0) {
        EXPECT_EQ(start.Form->grab().toImage(), plain);
    }
}

// Each case names the zoom the start should take from the file. In out_of_range, Zoom=1.4 gives 1,
// while 1.5 is taken in the last case. A key holding a sound value is used even when its
// neighbours are bad.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileSettings,
    ::testing::Values(
        THostileCase{"no_file", nullptr, 1.0, "home"},
        THostileCase{"empty", "", 1.0, "home"},
        THostileCase{"binary", "\x7f" "ELF\x01\xff[[[\n=\n@ByteArray(\n\x01\x02]\n\\\\\\", 1.0, "home"},
        THostileCase{"wrong_types",
                     "[General]\nZoom=anderthalb\nFitToWindow=vielleicht\nFullScreen=2\nStrongLines=@Variant(\\0\\0)\n"
                     "StrongLineWidth=breit\nFolder=@ByteArray(/tmp)\nRecentFiles=@Invalid()\n"
                     "WindowGeometry=keine\nLanguage=@ByteArray(de)\n",
                     1.0, "home"},
        THostileCase{"out_of_range",
                     "[General]\nZoom=1.4\nStrongLineWidth=7\nFolder=/no/such/folder\nLanguage=xx\n"
                     "WindowGeometry=@ByteArray(abc)\nRecentFiles=relative.png, , ../up.png\n",
                     1.0, "home"},
        THostileCase{"extreme_numbers", "[General]\nZoom=1e308\nStrongLineWidth=-2147483649\n", 1.0, "home"},
        THostileCase{"not_a_number", "[General]\nZoom=nan\nStrongLineWidth=inf\n", 1.0, "home"},
        THostileCase{"sound_values_among_bad_ones",
                     "[General]\nZoom=1.5\nStrongLineWidth=breit\nFolder=%FOLDER%\nFullScreen=ja\n", 1.5, "given"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TNoChoiceCase {
    const char* name;
    const char* lang;
    const char* contents;  // the settings file before the first start
    const char* language;  // what both starts speak
    std::vector<const char*> kept;  // what the file holds after Ende, as written
};

// Test values are printed by name rather than byte by byte. gtest finds this PrintTo through
// argument-dependent lookup.
void PrintTo(const TNoChoiceCase& c, std::ostream* os) { *os << c.name; }

class ChoicesNeverMade : public ::testing::TestWithParam<TNoChoiceCase> {};

// Two starts of the program as a teacher uses it, Weiter and Ende each:
// a value the program does not take is neither used nor written back, and
// the file holds only what was chosen, so the second start is the first.
TEST_P(ChoicesNeverMade, AreNeverWrittenAndTheNextStartIsTheSame)
{
    const TNoChoiceCase& c = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The path matches XDG_CONFIG_HOME, which ProbeEnvironment sets to home/config, so the probe
    // finds this file only through its environment.
    const QString settings = home.filePath(QStringLiteral("config/brovantik/brovantik.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    WriteFile(settings, QByteArray("[General]\n") + c.contents);
    // No LC_ALL is given, so LANG alone decides the desktop's language.
    const QProcessEnvironment environment = ProbeEnvironment(QDir(home.path()), c.lang);

    // Both runs use the same environment and file. After each run the file is read again, so the
    // second run must leave it just as the first did.
    for (const char* start : {"first", "second"}) {
        const QStringList lines = RunProbe(QStringLiteral(SETTINGS_PROBE), environment);
        // HasFailure also counts the earlier checks of this test. A failure in the first start
        // therefore stops the second start from being checked.
        ASSERT_FALSE(::testing::Test::HasFailure()) << start;
        // The probe's first printed line is its language; value(0) gives an empty string when
        // nothing was printed.
        EXPECT_EQ(lines.value(0).toStdString(), c.language) << "the " << start << " start's language";
        const QSettings after(settings, QSettings::IniFormat);
        QStringList keys = after.allKeys();
        keys.removeAll(QStringLiteral("WindowGeometry"));  // where Ende left the window
        QStringList kept;
        // Only the part before '=' is the key. Both lists are sorted and joined, so order does not
        // matter and a mismatch prints both lists whole.
        for (const char* key : c.kept) kept << QString::fromLatin1(key).section(QLatin1Char('='), 0, 0);
        keys.sort();
        kept.sort();
        EXPECT_EQ(keys.join(QLatin1Char(' ')).toStdString(), kept.join(QLatin1Char(' ')).toStdString())
            << "the keys after the " << start << " start";
        // Each kept value is compared as a string with the part after the first '='.
        for (const char* value : c.kept)
            EXPECT_EQ(after.value(QString::fromLatin1(value).section(QLatin1Char('='), 0, 0)).toString().toStdString(),
                      QString::fromLatin1(value).section(QLatin1Char('='), 1).toStdString())
                << value;
    }
}

// An unknown language falls back to the desktop's, en or de from LANG. In the last case only
// Language and Zoom stay, and StrongLineWidth=breit and Folder=relative are dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, ChoicesNeverMade,
    ::testing::Values(
        TNoChoiceCase{"unknown_language_english_desktop", "en_US.UTF-8", "Language=xx\n", "en", {}},
        TNoChoiceCase{"unknown_language_german_desktop", "de_DE.UTF-8", "Language=xx\n", "de", {}},
        TNoChoiceCase{"bad_values_english_desktop", "en_US.UTF-8",
                      "Zoom=1.4\nFitToWindow=vielleicht\nFullScreen=2\nStrongLines=ja\nStrongLineWidth=7\n"
                      "Folder=/no/such/folder\nRecentFiles=relative.png\n",
                      "en", {}},
        TNoChoiceCase{"choices_kept_bad_ones_gone", "en_US.UTF-8",
                      "Language=de\nZoom=1.5\nStrongLineWidth=breit\nFolder=relative\n", "de",
                      {"Language=de", "Zoom=1.5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RememberedChoicesTest, AnUnwritablePlaceIsReportedOnceAndTheProgramWorksOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the settings folder should be: not even root can write
    // below it.
    WriteFile(dir.filePath(QStringLiteral("config")), "kein Ordner");
    // The settings folder would have to lie below a regular file, so it cannot be created.
    TStart start(dir.filePath(QStringLiteral("config/brovantik/brovantik.ini")));
    EXPECT_TRUE(start.Form->isVisible());
    EXPECT_EQ(start.Form->Zoom(), 1.0);
    // Nothing has been written yet, so nothing has been reported.
    EXPECT_EQ(start.Remembered->WriteFailuresReported(), 0);

    start.Form->ContinueButton->click();
    TRooms& rooms = start.Rooms();
    rooms.Projector->ZoomTo(1.5);
    rooms.Projector->ZoomTo(2.0);
    rooms.Physics->SetStrongLinesShown(true);
    rooms.Physics->SetStrongLineWidth(lwBold);
    TStart::Settle();
    // Four changes, each a chance to write, give exactly one report and one visible message, and
    // the choices still apply in the window.
    EXPECT_EQ(start.Remembered->WriteFailuresReported(), 1);
    EXPECT_EQ(MessagesShown(*start.Form), 1);
    EXPECT_EQ(start.Form->Zoom(), 2.0);
    EXPECT_TRUE(rooms.Physics->StrongLinesShown());
}

TEST(RememberedChoicesTest, RecentFilesListTheLastFiveOpenThemAndDropAVanishedOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settings = dir.filePath(QStringLiteral("brovantik.ini"));
    QStringList files;
    {
        TStart start(settings);
        start.Form->ContinueButton->click();
        TRooms& rooms = start.Rooms();
        QMenu* recent = start.Remembered->RecentMenu();
        // Beside the open entry, and empty at first.
        const QList<QAction*> options = start.Form->OptionsMenu->actions();
        // The recent menu's entry must sit directly after the open entry in the options menu.
        EXPECT_EQ(options.indexOf(recent->menuAction()), options.indexOf(rooms.Worksheet->OpenAction()) + 1);
        EXPECT_EQ(recent->menuAction()->text(), QStringLiteral("Zuletzt geöffnet"));
        EXPECT_FALSE(recent->menuAction()->isEnabled());

        // Six scenes that differ in the left charge: 40, 50, … 90 units.
        for (int i = 0; i < 6; ++i) {
            const QString path = dir.filePath(QStringLiteral("Szene%1.png").arg(i));
            // The left charge is 40 + 10·i, so Szene2.png holds 60 units, which is checked after
            // opening it from the menu.
            start.Form->LeftChargeSlider->setValue(40 + 10 * i);
            ASSERT_TRUE(rooms.Worksheet->SavePicture(path).isEmpty());
            files << path;
        }
        for (const QString& path : files) {
            rooms.Worksheet->OpenFile(path);
            TStart::Settle();
        }
        // Only five are kept, newest first, so Szene0.png, opened first, drops out.
        const QStringList newestFirst{files[5], files[4], files[3], files[2], files[1]};
        EXPECT_EQ(start.Remembered->RecentFiles(), newestFirst);
        ASSERT_EQ(recent->actions().size(), 5);
        EXPECT_TRUE(recent->menuAction()->isEnabled());
        // An entry shows only the file name, while its data holds the full path used to find it
        // below.
        EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("Szene5.png"));
        EXPECT_EQ(recent->actions()[4]->text(), QStringLiteral("Szene1.png"));

        // An entry opens its file and comes first.
        recent->actions()[3]->trigger();  // Szene2.png
        TStart::Settle();
        EXPECT_EQ(start.Form->Scene().LeftUnits, 60);
        // Szene2.png moves to the front, giving the order Szene2, 5, 4, 3, 1.
        EXPECT_EQ(start.Remembered->RecentFiles().front(), files[2]);

        // A file gone since says so, leaves the list and changes nothing.
        ASSERT_TRUE(QFile::remove(files[4]));
        QAction* gone = nullptr;
        for (QAction* a : recent->actions())
            if (a->data().toString() == files[4]) gone = a;
        ASSERT_NE(gone, nullptr);
        gone->trigger();
        TStart::Settle();
        // The message about the missing file is reached through the worksheet's OpenDialog.
        auto* box = qobject_cast<QMessageBox*>(rooms.Worksheet->OpenDialog());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(files[4])) << box->text().toStdString();
        EXPECT_TRUE(box->text().contains(QStringLiteral("gibt es nicht mehr")));
        box->close();
        EXPECT_EQ(start.Form->Scene().LeftUnits, 60);
        // Only Szene4.png is removed; the rest keep their order, and the scene of Szene2.png is
        // still shown.
        EXPECT_EQ(start.Remembered->RecentFiles(), (QStringList{files[2], files[5], files[3], files[1]}));
        EXPECT_EQ(recent->actions().size(), 4);
        start.Form->close();
    }
    TStart again(settings);
    // The shortened list is what a new start reads back.
    EXPECT_EQ(again.Remembered->RecentFiles(), (QStringList{files[2], files[5], files[3], files[1]}));
}

}  // namespace brovantik
