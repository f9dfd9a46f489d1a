// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line, read before Qt starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "HelpLanguage.h"
#include "LocaleLanguage.h"
#include "WindowCommandLine.h"

namespace brovantik {
namespace {

// One row of the table: Args hold only the arguments after the program name, so {"saved.png"}
// alone yields that file, and ErrorMentions is checked only when Action is waUsageError.
struct TCommandCase {
    const char* Name;
    std::vector<std::string> Args;
    TWindowCommand::TAction Action;
    std::string File;
    std::string ErrorMentions;
};

// Gives gtest the row's Name to print for a failing case, instead of the struct's raw bytes.
void PrintTo(const TCommandCase& c, std::ostream* os) { *os << c.Name; }

class WindowCommandLineTest : public ::testing::TestWithParam<TCommandCase> {};

// Every row is parsed in English. The error is matched by substring, so the words around it may
// change. Any result other than a usage error must leave Error empty.
TEST_P(WindowCommandLineTest, ReadsAsAUserMeansIt)
{
    const TCommandCase& c = GetParam();
    const TWindowCommand command = ParseWindowCommandLine(c.Args, hlEnglish);
    EXPECT_EQ(command.Action, c.Action);
    EXPECT_EQ(command.File, c.File);
    if (c.Action == TWindowCommand::waUsageError)
        EXPECT_NE(command.Error.find(c.ErrorMentions), std::string::npos) << command.Error;
    else
        EXPECT_TRUE(command.Error.empty()) << command.Error;
}

// The rows trace the rules. An option counts anywhere before "--": help_after_a_file gives waHelp
// and drops the file. The first unknown option wins over a later --help. Qt's own options such as
// -platform are refused. After "--" every argument is a file, even "--help" or "-x.png". A lone
// "-" is a file. Two files are refused with or without "--" between them. The lambda turns Name
// into the test's suffix, so each Name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowCommandLineTest,
    ::testing::Values(
        TCommandCase{"nothing", {}, TWindowCommand::waRun, "", ""},
        TCommandCase{"one_png", {"saved.png"}, TWindowCommand::waRun, "saved.png", ""},
        TCommandCase{"one_svg_with_path", {"/home/a b/Bild.svg"}, TWindowCommand::waRun, "/home/a b/Bild.svg", ""},
        TCommandCase{"help", {"--help"}, TWindowCommand::waHelp, "", ""},
        TCommandCase{"short_help", {"-h"}, TWindowCommand::waHelp, "", ""},
        TCommandCase{"version", {"--version"}, TWindowCommand::waVersion, "", ""},
        TCommandCase{"help_after_a_file", {"saved.png", "--help"}, TWindowCommand::waHelp, "", ""},
        TCommandCase{"two_files", {"a.png", "b.png"}, TWindowCommand::waUsageError, "", "at most one file"},
        TCommandCase{"unknown_option", {"--colour"}, TWindowCommand::waUsageError, "", "unknown option: --colour"},
        TCommandCase{"qt_option", {"-platform", "xcb"}, TWindowCommand::waUsageError, "", "unknown option: -platform"},
        TCommandCase{"unknown_before_help", {"--bogus", "--help"}, TWindowCommand::waUsageError, "", "--bogus"},
        TCommandCase{"dash_file_after_end", {"--", "-x.png"}, TWindowCommand::waRun, "-x.png", ""},
        TCommandCase{"help_after_end_is_a_file", {"--", "--help"}, TWindowCommand::waRun, "--help", ""},
        TCommandCase{"two_files_after_end", {"a.png", "--", "b.png"}, TWindowCommand::waUsageError, "",
                     "at most one file"},
        TCommandCase{"lone_dash_is_a_file", {"-"}, TWindowCommand::waRun, "-", ""}),
    [](const ::testing::TestParamInfo<TCommandCase>& info) { return std::string(info.param.Name); });

// The same messages come in German when hlGerman is passed, and the usage text names "brovantik
// --help" in both languages.
TEST(WindowCommandLineTest, UsageErrorsInTheHelpLanguage)
{
    EXPECT_NE(ParseWindowCommandLine({"--x"}, hlGerman).Error.find("unbekannte Option: --x"), std::string::npos);
    EXPECT_NE(ParseWindowCommandLine({"a", "b"}, hlGerman).Error.find("höchstens eine Datei"), std::string::npos);
    EXPECT_NE(WindowUsage(hlGerman).find("brovantik --help"), std::string::npos);
    EXPECT_NE(WindowUsage(hlEnglish).find("brovantik --help"), std::string::npos);
}

// One environment per row: nullptr means the variable is unset, while "" means it is set but
// empty.
struct TLocaleCase {
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    THelpLanguage Expected;
};

// The first of LC_ALL, LC_MESSAGES, LANG that is set decides: English for
// English, German for every other locale and for C.
TEST(HelpLanguageTest, EnglishForAnEnglishLocaleGermanOtherwise)
{
    // The rows trace precedence. LC_MESSAGES=C hides LANG=en_GB, giving German. LC_ALL=en_AU
    // overrides LC_MESSAGES=C. An empty LC_ALL counts as unset, so LC_MESSAGES decides. C.UTF-8 in
    // LC_ALL gives German despite an English LANG. "enx" is German because "en" must stand alone
    // or be followed by a separator.
    const TLocaleCase cases[] = {
        {nullptr, nullptr, nullptr, hlGerman},
        {nullptr, nullptr, "de_DE.UTF-8", hlGerman},
        {nullptr, nullptr, "en", hlEnglish},
        {nullptr, nullptr, "en_US@euro", hlEnglish},
        {nullptr, nullptr, "en_GB.UTF-8", hlEnglish},
        {nullptr, nullptr, "C", hlGerman},
        {nullptr, nullptr, "POSIX", hlGerman},
        {nullptr, nullptr, "fr_FR.UTF-8", hlGerman},
        {nullptr, nullptr, "enx", hlGerman},
        {nullptr, "C", "en_GB.UTF-8", hlGerman},
        {"en_AU.UTF-8", "C", "de_DE.UTF-8", hlEnglish},
        {"", "en_US.UTF-8", "C", hlEnglish},
        {"C.UTF-8", nullptr, "en_US.UTF-8", hlGerman},
    };
    // Each row sets or unsets all three variables, so nothing leaks from the previous row or the
    // outer environment. After the loop they stay as the last row left them.
    for (const TLocaleCase& c : cases) {
        auto put = [](const char* name, const char* value) {
            if (value) setenv(name, value, 1);
            else unsetenv(name);
        };
        put("LC_ALL", c.LcAll);
        put("LC_MESSAGES", c.LcMessages);
        put("LANG", c.Lang);
        EXPECT_EQ(HelpLanguageFromEnvironment(), c.Expected)
            << "LC_ALL=" << (c.LcAll ? c.LcAll : "(unset)") << " LC_MESSAGES=" << (c.LcMessages ? c.LcMessages : "(unset)")
            << " LANG=" << (c.Lang ? c.Lang : "(unset)");
    }
}

// The rule the window, the renderer and --help share, on the names of the
// C library's locales and on the language tags Qt hands the window.
TEST(LocaleLanguageTest, EnglishNamesInEitherForm)
{
    // "en" matches in any case when it ends the string or is followed by '_', '.', '@' or '-'. So
    // "eng", "enx", "en+", "e" and the empty string are not English.
    for (const char* english : {"en", "EN", "en_GB.UTF-8", "en_US@euro", "en.UTF-8", "en-GB", "En-us"})
        EXPECT_TRUE(NamesEnglish(english)) << english;
    for (const char* other : {"", "e", "enx", "eng", "en+", "de_DE.UTF-8", "de-DE", "C", "C.UTF-8", "POSIX", "fr"})
        EXPECT_FALSE(NamesEnglish(other)) << other;
}

}  // namespace
}  // namespace brovantik
