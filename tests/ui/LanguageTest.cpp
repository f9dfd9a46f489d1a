// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: chosen by the desktop at start, switched live
// from Optionen → Sprache, remembered.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "FormFixture.h"
#include "NamedCase.h"
#include "ProbeProcess.h"
#include "InterfaceLanguage.h"
#include "IntroImage.h"
#include "LiveFieldLines.h"
#include "PhysicsOverlays.h"
#include "SettingsStore.h"
#include "Worksheet.h"
#include "SheetImage.h"

namespace brovantik {
namespace {

struct TLocaleCase : testkit::TNamedCase {
    const char* Lang;  // null: no LANG at all
    const char* LcAll;
    bool English;
};

class LocaleTest : public ::testing::TestWithParam<TLocaleCase> {};

// The program started under each locale, in an environment of its own
// (no settings remembered): what it shows, says and writes.
TEST_P(LocaleTest, FollowsTheDesktopEnglishForEnglishGermanOtherwise)
{
    const TLocaleCase& c = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QStringList lines = RunProbe(QStringLiteral(LANGUAGE_PROBE), ProbeEnvironment(QDir(home.path()), c.Lang, c.LcAll));
    if (::testing::Test::HasFailure()) return;
    ASSERT_GE(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
    const QStringList expected =
        c.English ? QStringList{"Clear", "Left", "Options", "Draw field lines", "0.25",
                                "The file “/no/such/folder/x.png” cannot be opened. It does not exist (any more).", "en"}
                  : QStringList{"Löschen", "Links", "Optionen", "Feldlinien zeichnen", "0,25",
                                "Die Datei „/no/such/folder/x.png“ lässt sich nicht öffnen. Es gibt sie nicht (mehr).",
                                "de"};
    EXPECT_EQ(lines.mid(0, 7), expected) << lines.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, LocaleTest,
    ::testing::Values(TLocaleCase{"en_GB", "en_GB.UTF-8", nullptr, true},
                      TLocaleCase{"en_US", "en_US.UTF-8", nullptr, true},
                      TLocaleCase{"en_US_over_german_lang", "de_DE.UTF-8", "en_US.UTF-8", true},
                      TLocaleCase{"de_DE", "de_DE.UTF-8", nullptr, false},
                      TLocaleCase{"de_AT", "de_AT.UTF-8", nullptr, false},
                      TLocaleCase{"C", "C", nullptr, false},
                      TLocaleCase{"POSIX", nullptr, "POSIX", false},
                      TLocaleCase{"unset", nullptr, nullptr, false},
                      TLocaleCase{"fr_FR", "fr_FR.UTF-8", nullptr, false}),
    [](const ::testing::TestParamInfo<TLocaleCase>& info) { return std::string(info.param.Name); });

TEST(LanguageRule, OnlyTheFirstPreferredLanguageCounts)
{
    EXPECT_EQ(LanguageOfUiLanguages({"en-GB", "de"}), ilEnglish);
    EXPECT_EQ(LanguageOfUiLanguages({"en"}), ilEnglish);
    EXPECT_EQ(LanguageOfUiLanguages({"de-DE", "en"}), ilGerman);
    EXPECT_EQ(LanguageOfUiLanguages({"C"}), ilGerman);
    EXPECT_EQ(LanguageOfUiLanguages({"eo"}), ilGerman);
    EXPECT_EQ(LanguageOfUiLanguages({}), ilGerman);
}

class LanguageSwitchTest : public FormTest {
protected:
    void TearDown() override
    {
        form->GermanAction->trigger();
        QCoreApplication::processEvents();
        FormTest::TearDown();
    }

    // What the user reads and hears of a few controls.
    QStringList Texts() const
    {
        const TRooms& rooms = RoomsOf(*form);
        return {form->ClearButton->text(), form->LeftKindLabel->text(), form->LeftSphereRadio->text(), form->windowTitle(),
                form->OptionsButton->accessibleName(), form->Control(crStart)->accessibleDescription(),
                form->LanguageMenu->title(), form->DensityEdit->text(), rooms.Worksheet->OpenAction()->text(),
                rooms.Physics->StrongLinesAction()->statusTip(), rooms.Live->Action()->text()};
    }
};

// Switched while lines are drawn: the run goes on to its last line, every
// text is in the new language from then on, the controls keep their places
// and the picture is the one the run would have drawn anyway.
TEST_F(LanguageSwitchTest, DuringARunTheTextsChangeAndTheRunAndPictureDoNot)
{
    PressWeiter();
    form->SetDensityPosition(1);
    const QStringList german = Texts();
    EXPECT_EQ(german, (QStringList{"Löschen", "Links", "Kugel", "elektrische Brovantik ", "Optionen",
                                   "Feldlinien zeichnen", "Sprache", "0,25", "Szene öffnen…",
                                   "Feldlinien breit und glatt zeichnen, für Beamer und Druck", "Live-Feldlinien"}));
    QList<QRect> places;
    for (QWidget* w : form->findChildren<QWidget*>()) places << w->geometry();
    const TScene before = form->Scene();

    QStringList duringRun;
    bool runningWhenSeen = false;
    DuringRun(3, [this] { form->EnglishAction->trigger(); });
    DuringRun(6, [&] {
        duringRun = Texts();
        runningWhenSeen = form->Running();
    });
    form->StartButton->click();

    EXPECT_TRUE(runningWhenSeen);
    const QStringList english{"Clear", "Left", "Sphere", "Electric Brovantik ", "Options", "Draw field lines",
                              "Language", "0.25", "Open scene…",
                              "Draw field lines wide and smooth, for projectors and print", "Live field lines"};
    EXPECT_EQ(duringRun, english);
    EXPECT_EQ(form->LastRunResult(), rrCompleted);
    EXPECT_TRUE(SheetImage(form->Sheet()) == HeadlessPicture(before));
    QList<QRect> placesAfter;
    for (QWidget* w : form->findChildren<QWidget*>()) placesAfter << w->geometry();
    EXPECT_EQ(placesAfter, places);
    EXPECT_TRUE(form->EnglishAction->isChecked());
    EXPECT_EQ(InterfaceLanguage(), ilEnglish);

    form->GermanAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(), german);
}

// The intro picture has the words of the interface's language, also when
// the language is switched while the intro is up, and at a zoom, where it
// comes from the picture drawn twice as large.
TEST_F(LanguageSwitchTest, TheIntroPictureHasTheWordsOfTheLanguage)
{
    ASSERT_TRUE(form->IntroShown());
    const auto shown = [this] { return form->IntroPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto picture = [](TInterfaceLanguage language) {
        return DecodeIntroImage(language).convertToFormat(QImage::Format_RGB32);
    };
    const auto zoomed = [this](TInterfaceLanguage language) {
        return DecodeLargeIntroImage(language)
            .scaled(form->IntroPicture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_FALSE(picture(ilEnglish).isNull());
    ASSERT_NE(picture(ilEnglish), picture(ilGerman));

    EXPECT_EQ(shown(), picture(ilGerman));
    form->EnglishAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), picture(ilEnglish));
    {
        // A window made in English has it from the start.
        const TMainWindow started;
        EXPECT_EQ(started.IntroPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32), picture(ilEnglish));
    }

    form->SetZoom(1.5);
    EXPECT_EQ(shown(), zoomed(ilEnglish));
    form->GermanAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), zoomed(ilGerman));
    form->SetZoom(1.0);
    EXPECT_EQ(shown(), picture(ilGerman));
}

// The choice is kept for the next start, and wins over the desktop's.
TEST_F(LanguageSwitchTest, TheChoiceIsRemembered)
{
    // As the program's main hands its store to its window.
    TSettingsStore& settings = ProgramSettings();
    form->RememberLanguageIn(settings);
    form->EnglishAction->trigger();
    EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brovantik"), QStringLiteral("brovantik"))
                  .value("Language")
                  .toString(),
              "en");
    EXPECT_EQ(StartLanguage(settings), ilEnglish);
    form->GermanAction->trigger();
    EXPECT_EQ(StartLanguage(settings), ilGerman);
}

}  // namespace
}  // namespace brovantik
