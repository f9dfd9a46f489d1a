// SPDX-License-Identifier: GPL-3.0-or-later
// brovantik-render: its command line, and the pictures it writes compared
// with runs made here in the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Geometry.h"
#include "PngScene.h"
#include "RenderOptions.h"
#include "SceneBuilder.h"
#include "ScenePictures.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "Tracer.h"

namespace brovantik {
namespace {

using testkit::AddCharge;

// Outcome of one renderer process. When it does not finish normally within the time limit,
// ExitCode stays -1 and Written stays false.
struct TRendered {
    int ExitCode = -1;
    std::string Errors;  // what it wrote to stderr
    QString Path;        // where it was told to write
    bool Written = false;
};

// Runs the renderer; an argument "OUT" stands for a file in a fresh
// temporary directory.
// locale, when given, is the renderer's LC_ALL.
TRendered Render(const QTemporaryDir& dir, const std::vector<std::string>& args, const char* locale = nullptr)
{
    TRendered r;
    // Every run writes the same file name into the directory given, so each render needs its own
    // QTemporaryDir.
    r.Path = dir.filePath("picture.png");
    QStringList arguments;
    // Only an argument equal to "OUT" is replaced; anything else, even an empty string, is passed
    // exactly as written.
    for (const std::string& a : args) arguments << (a == "OUT" ? r.Path : QString::fromStdString(a));
    QProcess process;
    // Without a locale the renderer inherits the test's environment; with one, only LC_ALL is
    // overridden.
    if (locale) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        process.setProcessEnvironment(environment);
    }
    // The renderer's path comes from the BROVANTIK_RENDER macro.
    process.start(QStringLiteral(BROVANTIK_RENDER), arguments);
    // Waits at most 120 s. A timeout or a crash returns before the exit code, stderr and the file
    // are read.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return r;
    r.ExitCode = process.exitCode();
    r.Errors = process.readAllStandardError().toStdString();
    // Written says only that a file exists at the path; the picture tests load it to see what it
    // holds.
    r.Written = QFileInfo::exists(r.Path);
    return r;
}

QImage Load(const QString& path)
{
    // Converted to 32-bit RGB whatever format the PNG stored, so every comparison sees one pixel
    // format.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// A scene traced here, the way the window's Start button would trace it.
struct TLocalRun {
    TScene Scene;
    TSheet Sheet;
    TRunOutcome Outcome;

    // The steps run in the same order as SceneOf and the fidelity test: setup, CheckGeometry,
    // DrawScene, PrepareRun, TraceMode. The sheet already holds the drawn scene when tracing
    // starts, because the tracer asks it which pixels are free.
    explicit TLocalRun(const std::function<void(TScene&)>& setup)
    {
        setup(Scene);
        CheckGeometry(Scene);
        DrawScene(Scene, Sheet);
        PrepareRun(Scene);
        TNoEvents noEvents;
        Outcome = TraceMode(ModeForKinds(Scene), Scene, Sheet, noEvents);
    }
};

// FNV-1a over the red, green and blue bytes of every pixel, row by row.
uint64_t PictureHash(const TSheet& sheet)
{
    // 64-bit FNV offset basis. Each byte is xored in before the multiply by the FNV prime, the
    // FNV-1a order; swapping the two steps would change the pinned hash.
    uint64_t hash = 14695981039346656037ull;
    for (int32_t row = 0; row < SheetSize; ++row) {
        for (int32_t column = 0; column < SheetSize; ++column) {
            const TRgb rgb = sheet.Pixel(column, row);
            // Red, green and blue of each pixel in that order; any bits above the red byte do not
            // enter the hash.
            for (const int shift : {16, 8, 0}) {
                hash ^= (rgb >> shift) & 0xFF;
                hash *= 1099511628211ull;
            }
        }
    }
    return hash;
}

int CountTraced(const QImage& image)
{
    int n = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const QRgb p = image.pixel(column, row);
            // Counts pixels whose red, green and blue are equal, except the levels 0, 255 and 75,
            // as traced line pixels.
            n += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) != 0 && qRed(p) != 255 && qRed(p) != 75;
        }
    return n;
}

// --- Command-line errors ------------------------------------------------

// Every problem with the command line exits with 2, says what is wrong in
// one line and writes nothing.
struct TErrorCase {
    // The name doubles as the gtest case name; Mentions must appear somewhere in the message.
    const char* Name;
    std::vector<std::string> Args;
    const char* Mentions;
};

// Lets gtest print a case by its name in failure output.
std::ostream& operator<<(std::ostream& os, const TErrorCase& c)
{
    return os << c.Name;
}

class CommandLineErrorTest : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(CommandLineErrorTest, ExitsWithTwoAndOneLineAndWritesNothing)
{
    const TErrorCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Runs under an English locale so that Mentions can be matched against English text.
    const TRendered r = Render(dir, c.Args, "en_US.UTF-8");
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_FALSE(r.Written);
    // rfind at position 0 matches only at the start, so the message must begin with the program's
    // prefix.
    EXPECT_EQ(r.Errors.rfind("brovantik-render: ", 0), 0u) << r.Errors;
    // Must hold before the next check, where size() - 1 on an empty string would wrap around to
    // the largest size_t.
    ASSERT_FALSE(r.Errors.empty());
    // The first newline must be the last character: exactly one line, ended by a newline.
    EXPECT_EQ(r.Errors.find('\n'), r.Errors.size() - 1) << "one line: " << r.Errors;
    EXPECT_NE(r.Errors.find(c.Mentions), std::string::npos) << r.Errors;
    // Not even an empty or partial file may remain in the directory.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

// Range cases sit just past values accepted elsewhere in these tests. --updown 0 and 7 lie either
// side of positions 1 to 6, and --lunits 24 lies below the 25 units of a successful render.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrorTest,
    ::testing::Values(
        TErrorCase{"left_x_right_of_centre", {"--lx", "1", "--out", "OUT"}, "--lx"},
        TErrorCase{"right_x_too_far", {"--rx", "201", "--out", "OUT"}, "--rx"},
        TErrorCase{"no_threads", {"--threads", "0", "--out", "OUT"}, "--threads"},
        TErrorCase{"plate_too_high", {"--ly", "138", "--out", "OUT"}, "--ly"},
        TErrorCase{"sphere_too_low", {"--right", "sphere", "--ry", "-301", "--out", "OUT"}, "--ry"},
        TErrorCase{"too_few_units", {"--lunits", "24", "--out", "OUT"}, "--lunits"},
        TErrorCase{"too_many_units", {"--runits", "101", "--out", "OUT"}, "--runits"},
        TErrorCase{"density_position_0", {"--updown", "0", "--out", "OUT"}, "--updown"},
        TErrorCase{"density_position_7", {"--updown", "7", "--out", "OUT"}, "--updown"},
        TErrorCase{"not_a_number", {"--lx", "-5x", "--out", "OUT"}, "--lx"},
        TErrorCase{"empty_number", {"--rx", "", "--out", "OUT"}, "--rx"},
        TErrorCase{"unknown_option", {"--colour", "red", "--out", "OUT"}, "unknown option"},
        TErrorCase{"bare_file_name", {"OUT"}, "unknown option"},
        TErrorCase{"option_without_value", {"--out", "OUT", "--lx"}, "needs a value"},
        TErrorCase{"unknown_kind", {"--left", "cube", "--out", "OUT"}, "--left"},
        TErrorCase{"unknown_background", {"--bg", "4", "--out", "OUT"}, "--bg"},
        TErrorCase{"unknown_shading", {"--gray", "yes", "--out", "OUT"}, "--gray"},
        TErrorCase{"unknown_start", {"--start", "middle", "--out", "OUT"}, "--start"},
        TErrorCase{"plates_on_top_of_each_other", {"--lx", "0", "--rx", "0", "--out", "OUT"}, "invalid geometry"},
        TErrorCase{"plates_9_apart", {"--lx", "-5", "--rx", "4", "--out", "OUT"}, "invalid geometry"},
        TErrorCase{"plate_and_sphere_touching",
                   {"--right", "sphere", "--lx", "-10", "--rx", "7", "--ry", "-214", "--out", "OUT"},
                   "invalid geometry"},
        TErrorCase{"spheres_24_apart",
                   {"--left", "sphere", "--right", "sphere", "--lx", "-5", "--rx", "10", "--ly", "19", "--out", "OUT"},
                   "invalid geometry"},
        TErrorCase{"start_on_negative_plate", {"--start", "ri", "--out", "OUT"}, "not offered"},
        TErrorCase{"start_outside_negative_plate", {"--start", "ro", "--out", "OUT"}, "not offered"},
        TErrorCase{"start_on_neutral_plate", {"--lpol", "neu", "--rpol", "pos", "--start", "li", "--out", "OUT"},
                   "not offered"},
        TErrorCase{"start_outside_positive_sphere", {"--left", "sphere", "--start", "lo", "--out", "OUT"},
                   "not offered"},
        TErrorCase{"start_outside_right_sphere",
                   {"--right", "sphere", "--lpol", "neg", "--rpol", "pos", "--start", "ro", "--out", "OUT"},
                   "not offered"},
        TErrorCase{"no_positive_electrode", {"--lpol", "neg", "--out", "OUT"}, "no positive electrode"},
        TErrorCase{"charge_without_units", {"--charge", "10,20", "--out", "OUT"}, "--charge"},
        TErrorCase{"charge_of_zero_units", {"--charge", "10,20,0", "--out", "OUT"}, "--charge"},
        TErrorCase{"charge_of_101_units", {"--charge", "10,20,-101", "--out", "OUT"}, "--charge"},
        TErrorCase{"charge_off_the_sheet", {"--charge", "334,0,5", "--out", "OUT"}, "--charge"},
        TErrorCase{"charge_not_a_number", {"--charge", "1,x,5", "--out", "OUT"}, "--charge"},
        TErrorCase{"charge_without_value", {"--out", "OUT", "--charge"}, "needs a value"},
        TErrorCase{"thirteen_charges",
                   {"--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge",
                    "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1",
                    "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--out", "OUT"},
                   "at most 12"},
        TErrorCase{"charge_on_a_plate", {"--charge", "-95,0,10", "--out", "OUT"}, "a point charge overlaps"},
        TErrorCase{"two_charges_overlapping",
                   {"--charge", "0,0,10", "--charge", "6,6,-10", "--out", "OUT"}, "a point charge overlaps"},
        TErrorCase{"negative_charges_only",
                   {"--lpol", "neg", "--charge", "0,0,-10", "--out", "OUT"}, "no positive electrode"},
        TErrorCase{"no_arguments", {}, "missing --out"},
        TErrorCase{"no_out", {"--lx", "-50"}, "missing --out"},
        TErrorCase{"empty_out", {"--out", ""}, "missing --out"}),
    [](const ::testing::TestParamInfo<TErrorCase>& info) { return std::string(info.param.Name); });

// --- Bad inputs in both languages ---------------------------------------

// A scene file with a point charge where the record allows it but a run
// cannot use it, as another program or an older build could have written.
QString StoredScene(const QTemporaryDir& dir, const std::function<void(TSceneRecord&)>& setup)
{
    // Version 2, with every other record field at its default until setup changes it.
    TSceneRecord record;
    record.Version = 2;
    setup(record);
    const QString path = dir.filePath("stored.png");
    // The stored picture is plain white at sheet size; only the record matters to these cases.
    QImage image(SheetSize, SheetSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::string error;
    // An empty path means the write failed; the caller asserts against that.
    return WriteScenePng(path, image, record, 1, error) ? path : QString();
}

// Each case is refused with exit 2, in German under de_DE and C, in
// English under an English locale; a scene read from a file names it.
struct TBadInputCase {
    const char* Name;
    std::vector<std::string> Args;  // "SCENE" stands for the stored scene below
    std::function<void(TSceneRecord&)> Stored;  // the stored scene, if any
    const char* German;
    const char* English;
};

std::ostream& operator<<(std::ostream& os, const TBadInputCase& c)
{
    return os << c.Name;
}

std::function<void(TSceneRecord&)> OneCharge(int32_t x, int32_t y, int32_t units)
{
    // Captures x, y and units by value, so the returned function outlives the call that made it.
    return [=](TSceneRecord& r) {
        r.PointChargeCount = 1;
        r.PointCharges[0] = {x, y, units};
    };
}

class BadRenderInputTest : public ::testing::TestWithParam<TBadInputCase> {};

TEST_P(BadRenderInputTest, RefusedWithTwoInTheLocalesLanguage)
{
    const TBadInputCase& c = GetParam();
    QTemporaryDir sceneDir;
    ASSERT_TRUE(sceneDir.isValid());
    const QString scene = c.Stored ? StoredScene(sceneDir, c.Stored) : QString();
    // A stored scene must exist exactly when the case asks for one, which also catches a failed
    // write.
    ASSERT_EQ(scene.isEmpty(), !c.Stored);
    std::vector<std::string> args;
    for (const std::string& a : c.Args) args.push_back(a == "SCENE" ? scene.toStdString() : a);
    // For a scene read from a file, the message names it as "--scene <path>: " after the program
    // prefix. For command-line input the prefix stands alone.
    const std::string prefix = "brovantik-render: " + (scene.isEmpty() ? std::string() : "--scene " + scene.toStdString() + ": ");
    for (const char* locale : {"de_DE.UTF-8", "C", "en_US.UTF-8"}) {
        SCOPED_TRACE(locale);
        // Only locales beginning with "en_" expect English, so "C" expects German just as de_DE
        // does.
        const bool english = std::string(locale).rfind("en_", 0) == 0;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const TRendered r = Render(dir, args, locale);
        EXPECT_EQ(r.ExitCode, 2) << r.Errors;
        EXPECT_FALSE(r.Written);
        // The localised text must follow the prefix right at the start of stderr.
        EXPECT_EQ(r.Errors.rfind(prefix + (english ? c.English : c.German), 0), 0u) << r.Errors;
        EXPECT_EQ(r.Errors.find('\n'), r.Errors.size() - 1) << "one line: " << r.Errors;
    }
}

// The int32 extremes, and a value beyond int32, all get the same range message for --charge.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRenderInputTest,
    ::testing::Values(
        TBadInputCase{"smallest_int32_units", {"--charge", "0,0,-2147483648", "--out", "OUT"}, {},
                      "der Wert für --charge muss", "value for --charge must be"},
        TBadInputCase{"largest_int32_units", {"--charge", "0,0,2147483647", "--out", "OUT"}, {},
                      "der Wert für --charge muss", "value for --charge must be"},
        TBadInputCase{"smallest_int32_x", {"--charge", "-2147483648,0,5", "--out", "OUT"}, {},
                      "der Wert für --charge muss", "value for --charge must be"},
        TBadInputCase{"units_beyond_int32", {"--charge", "0,0,-99999999999", "--out", "OUT"}, {},
                      "der Wert für --charge muss", "value for --charge must be"},
        TBadInputCase{"thirteen_charges",
                      {"--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge",
                       "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1",
                       "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--charge", "0,0,1", "--out",
                       "OUT"},
                      {}, "höchstens 12 Optionen --charge", "at most 12 --charge options"},
        TBadInputCase{"charge_without_value", {"--out", "OUT", "--charge"}, {},
                      "die Option --charge braucht einen Wert", "option --charge needs a value"},
        TBadInputCase{"start_circle_past_the_right_frame", {"--charge", "332,0,5", "--out", "OUT"}, {},
                      "ungültige Anordnung: die Linien der Punktladung 1", "invalid geometry: the lines of point charge 1"},
        TBadInputCase{"start_circle_past_the_bottom_frame", {"--charge", "0,-332,5", "--out", "OUT"}, {},
                      "ungültige Anordnung: die Linien der Punktladung 1", "invalid geometry: the lines of point charge 1"},
        TBadInputCase{"start_circle_on_the_left_frame",
                      {"--charge", "0,0,-5", "--charge", "-332,0,5", "--out", "OUT"}, {},
                      "ungültige Anordnung: die Linien der Punktladung 2", "invalid geometry: the lines of point charge 2"},
        TBadInputCase{"start_circle_on_the_top_frame", {"--charge", "0,332,5", "--out", "OUT"}, {},
                      "ungültige Anordnung: die Linien der Punktladung 1", "invalid geometry: the lines of point charge 1"},
        TBadInputCase{"one_unit_at_the_lowest_density",
                      {"--lpol", "neg", "--updown", "1", "--charge", "0,0,1", "--out", "OUT"}, {},
                      "bei dieser Dichte gibt keine positive Ladung eine Linie",
                      "no positive charge gives a line at this density"},
        TBadInputCase{"stored_charge_on_a_plate", {"--scene", "SCENE", "--out", "OUT"}, OneCharge(-95, 0, 10),
                      "ungültige Anordnung: eine Punktladung überlappt", "invalid geometry: a point charge overlaps"},
        TBadInputCase{"stored_charge_starting_off_the_sheet", {"--scene", "SCENE", "--out", "OUT"}, OneCharge(0, 332, 10),
                      "ungültige Anordnung: die Linien der Punktladung 1", "invalid geometry: the lines of point charge 1"},
        TBadInputCase{"stored_charge_too_small", {"--scene", "SCENE", "--out", "OUT"},
                      [](TSceneRecord& r) {
                          // Starts from the one-charge record, then makes the left electrode
                          // negative and sets density position 1. The single-unit charge then
                          // gives no line at that density.
                          OneCharge(0, 0, 1)(r);
                          r.LeftPolarity = cpNegative;
                          r.DensityPosition = 1;
                      },
                      "bei dieser Dichte gibt keine positive Ladung eine Linie",
                      "no positive charge gives a line at this density"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& info) { return std::string(info.param.Name); });

// Where lines can start, a charge is taken: the last places inside the
// frame, and a negative charge, which starts no line, up to its disc's reach.
TEST(BadRenderInput, ChargesWhoseLinesStartInsideTheFrameAreTaken)
{
    // All of these are accepted: positive charges at 330 or 331 from the centre on each side, and
    // negative charges at 332. Compare the refused positive charges at 332 above.
    for (const char* charge : {"330,0,5", "-331,0,5", "0,331,5", "0,-330,5", "332,0,-5", "0,-332,-5"}) {
        SCOPED_TRACE(charge);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The lowest density and 25 left units, the same small setting the unwritable-file test
        // uses.
        const TRendered r = Render(dir, {"--updown", "1", "--lunits", "25", "--charge", charge, "--out", "OUT"});
        EXPECT_EQ(r.ExitCode, 0) << r.Errors;
        EXPECT_TRUE(r.Written);
    }
}

// --- Reading the command line -----------------------------------------

TEST(ParseRenderOptions, NumbersAreModelUnitsSetThroughTheSliders)
{
    TRenderRequest request;
    std::string error;
    ASSERT_TRUE(ParseRenderOptions({"--lx", "-150", "--ly", "40", "--rx", "30", "--ry", "-20", "--lunits", "25",
                                    "--runits", "60", "--updown", "1", "--gray", "0", "--bg", "3", "--stats", "--out",
                                    "x.png"},
                                   request, error))
        << error;
    const TScene& s = request.Scene;
    // The left x slider is offset by 200: --lx -150 gives position 50, just as --lx 0 gives 200 in
    // the fault test below. The right x slider equals --rx.
    EXPECT_EQ(s.Controls.LeftXSliderPosition, 50);
    EXPECT_EQ(s.Controls.RightXSliderPosition, 30);
    // Both y sliders are negated: --ly 40 gives -40 and --ry -20 gives 20.
    EXPECT_EQ(s.Controls.LeftYSliderPosition, -40);
    EXPECT_EQ(s.Controls.RightYSliderPosition, 20);
    EXPECT_EQ(s.Controls.LeftChargeSliderPosition, 25);
    EXPECT_EQ(s.Controls.RightChargeSliderPosition, 60);
    EXPECT_EQ(s.Controls.DensityUpDownPosition, 1);
    // Parsing also fills the model positions, which equal the option values.
    EXPECT_EQ(s.LeftX, -150);
    EXPECT_EQ(s.LeftY, 40);
    EXPECT_EQ(s.RightX, 30);
    EXPECT_EQ(s.RightY, -20);
    // --gray 0 turns shading off and --bg 3 selects bgDark.
    EXPECT_FALSE(s.GrayScale);
    EXPECT_EQ(s.Background, bgDark);
    EXPECT_TRUE(request.Stats);
    EXPECT_EQ(request.OutPath, "x.png");
    EXPECT_EQ(request.Threads, 0) << "all cores unless told";
    // The request is reused; only Threads is checked after the second parse.
    ASSERT_TRUE(ParseRenderOptions({"--threads", "3", "--out", "x.png"}, request, error)) << error;
    EXPECT_EQ(request.Threads, 3);
}

TEST(ParseRenderOptions, StartDefaultsToTheInnerSideOfAPositiveElectrode)
{
    // Default or explicit start per case. The left electrode defaults to positive, so --rpol pos
    // alone makes both positive, and the right inner side is then chosen.
    const struct {
        std::vector<std::string> Args;
        TStartOption Expected;
    } cases[] = {
        {{"--out", "x.png"}, soLeftInner},
        {{"--lpol", "neg", "--rpol", "pos", "--out", "x.png"}, soRightInner},
        {{"--rpol", "pos", "--out", "x.png"}, soRightInner},
        {{"--start", "lo", "--out", "x.png"}, soLeftOuter},
        {{"--left", "sphere", "--right", "sphere", "--ly", "300", "--ry", "-300", "--out", "x.png"}, soLeftInner},
    };
    for (const auto& c : cases) {
        TRenderRequest request;
        std::string error;
        ASSERT_TRUE(ParseRenderOptions(c.Args, request, error)) << error;
        EXPECT_EQ(request.Scene.StartOption, c.Expected);
    }
}

// --- Pictures -------------------------------------------------------------

struct TSceneCase {
    const char* Name;
    std::vector<std::string> Args;
    std::function<void(TScene&)> Setup;
    // All lines of the run, the point charges' included, where the case
    // pins them; else as many as the run here traces.
    std::optional<int32_t> Lines = std::nullopt;
};

std::ostream& operator<<(std::ostream& os, const TSceneCase& c)
{
    return os << c.Name;
}

class RenderedSceneTest : public ::testing::TestWithParam<TSceneCase> {};

// The file holds exactly the picture of a run of the same scene made here,
// the point charges' discs and lines with it.
TEST_P(RenderedSceneTest, SamePixelsAsARunHere)
{
    const TSceneCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::string> args = c.Args;
    // --stats makes the renderer print the line and step counts that the checks below look for on
    // stderr.
    args.insert(args.end(), {"--stats", "--out", "OUT"});
    const TRendered r = Render(dir, args);
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    ASSERT_TRUE(r.Written);

    const TLocalRun local(c.Setup);
    ASSERT_EQ(local.Outcome.Result, rrCompleted);
    if (c.Lines) {
        // Where a count is pinned, the local run's LineIndex must reach exactly that count.
        EXPECT_EQ(local.Scene.LineIndex, *c.Lines);
    }
    // The stats line is checked against the pinned count if there is one, else against the scene's
    // LineCount.
    const int32_t lines = c.Lines.value_or(local.Scene.LineCount);
    const QImage image = Load(r.Path);
    ASSERT_EQ(image.size(), QSize(680, 680));
    // Every pixel must equal the local sheet's, whether electrode, disc or line.
    EXPECT_TRUE(image == SheetImage(local.Sheet));
    // A scene of electrodes alone draws many lines; a point charge's few
    // are pinned by their count instead.
    if (!c.Lines) {
        // More than 1000 grey pixels, so a picture of electrodes without lines fails.
        EXPECT_GT(CountTraced(image), 1000);
    }
    EXPECT_NE(r.Errors.find("lines " + std::to_string(lines) + "\n"), std::string::npos) << r.Errors;
    EXPECT_NE(r.Errors.find("steps " + std::to_string(local.Outcome.Steps) + "\n"), std::string::npos) << r.Errors;
    for (int32_t i = 0; i < local.Scene.PointChargeCount; ++i) {
        const TPointCharge& q = local.Scene.PointCharges[i];
        // Each disc's centre pixel, at column X + 340 and row 340 - Y, must be pure red for a
        // positive charge and pure blue otherwise. A charge at (0, 250) is read at column 340, row
        // 90, and rebuilding the pixel with qRgb drops the alpha byte.
        EXPECT_EQ(qRgb(qRed(image.pixel(q.X + 340, 340 - q.Y)), qGreen(image.pixel(q.X + 340, 340 - q.Y)),
                       qBlue(image.pixel(q.X + 340, 340 - q.Y))),
                  q.Polarity == cpPositive ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
            << "disc " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, RenderedSceneTest,
    ::testing::Values(
        TSceneCase{"initial", {}, [](TScene&) {}},
        TSceneCase{"initial_one_thread", {"--threads", "1"}, [](TScene&) {}},
        TSceneCase{"spheres_three_threads",
                   {"--left", "sphere", "--right", "sphere", "--ry", "-40", "--updown", "2", "--threads", "3"},
                   [](TScene& s) {
                       // Each setup mirrors its arguments in slider terms: --ry -40 becomes
                       // RightYSliderPosition 40.
                       s.LeftKind = s.RightKind = ekSphere;
                       s.Controls.RightYSliderPosition = 40;
                       s.Controls.DensityUpDownPosition = 2;
                   }},
        TSceneCase{"spheres_ten_lines",
                   {"--left", "sphere", "--right", "sphere", "--ly", "30", "--updown", "1"},
                   [](TScene& s) {
                       s.LeftKind = s.RightKind = ekSphere;
                       // --ly 30 becomes LeftYSliderPosition -30.
                       s.Controls.LeftYSliderPosition = -30;
                       s.Controls.DensityUpDownPosition = 1;
                   }},
        TSceneCase{"mixed_plate_and_sphere",
                   {"--right", "sphere", "--rx", "120", "--runits", "50"},
                   [](TScene& s) {
                       s.RightKind = ekSphere;
                       // --rx 120 gives the right x slider 120 unchanged.
                       s.Controls.RightXSliderPosition = 120;
                       s.Controls.RightChargeSliderPosition = 50;
                   }},
        TSceneCase{"mixed_sphere_and_positive_plate_dark",
                   {"--left", "sphere", "--lpol", "neg", "--rpol", "pos", "--start", "ro", "--bg", "3", "--updown",
                    "2"},
                   [](TScene& s) {
                       s.LeftKind = ekSphere;
                       s.LeftPolarity = cpNegative;
                       s.RightPolarity = cpPositive;
                       s.StartOption = soRightOuter;
                       s.Background = bgDark;
                       s.Controls.DensityUpDownPosition = 2;
                   }},
        // Point charges.
        TSceneCase{"one_beside_the_plates",
                    {"--charge", "0,250,50"},
                    [](TScene& s) { AddCharge(s, 0, 250, 50); },
                    60},
        TSceneCase{"several",
                    {"--left", "sphere", "--right", "sphere", "--lpol", "neu", "--rpol", "neu", "--charge", "-60,0,40",
                     "--charge", "60,0,-40", "--charge", "0,90,20", "--charge", "0,-90,-20"},
                    [](TScene& s) {
                        s.LeftKind = s.RightKind = ekSphere;
                        s.LeftPolarity = s.RightPolarity = cpNeutral;
                        AddCharge(s, -60, 0, 40);
                        AddCharge(s, 60, 0, -40);
                        AddCharge(s, 0, 90, 20);
                        AddCharge(s, 0, -90, -20);
                    },
                    24},
        TSceneCase{"negative_only_beside_the_plates",
                    {"--charge", "0,100,-80", "--charge", "0,-100,-20"},
                    [](TScene& s) {
                        AddCharge(s, 0, 100, -80);
                        AddCharge(s, 0, -100, -20);
                    },
                    40},
        TSceneCase{"between_the_plates_all_positive",
                    {"--rpol", "pos", "--lpol", "neg", "--charge", "0,0,100", "--charge", "0,-60,-100",
                     "--all-positive", "--updown", "2"},
                    [](TScene& s) {
                        s.LeftPolarity = cpNegative;
                        s.RightPolarity = cpPositive;
                        // The start moves to the right inner side, the positive plate in this
                        // case.
                        s.StartOption = soRightInner;
                        // --all-positive corresponds to LinesFromEveryPositive.
                        s.LinesFromEveryPositive = true;
                        s.Controls.DensityUpDownPosition = 2;
                        AddCharge(s, 0, 0, 100);
                        AddCharge(s, 0, -60, -100);
                    },
                    40},
        TSceneCase{"mixed_with_a_charge",
                    {"--right", "sphere", "--rx", "150", "--charge", "60,-200,30"},
                    [](TScene& s) {
                        s.RightKind = ekSphere;
                        s.Controls.RightXSliderPosition = 150;
                        AddCharge(s, 60, -200, 30);
                    },
                    52}),
    [](const ::testing::TestParamInfo<TSceneCase>& info) { return std::string(info.param.Name); });

// A guard against unnoticed changes of the initial picture: 40 lines from
// the red plate's inner face to the blue plate, pinned by a hash of all its
// pixels. A deliberate change of the tracer or the sheet renews the number.
TEST(InitialPicture, IsPinned)
{
    const TLocalRun local([](TScene&) {});
    ASSERT_EQ(local.Outcome.Result, rrCompleted);
    // The initial scene has 40 lines before the hash is even looked at.
    EXPECT_EQ(local.Scene.LineCount, 40);
    EXPECT_EQ(PictureHash(local.Sheet), 0x4936662df56a4929ull);
}

// A run that ends on a floating-point fault exits with 3, names the fault
// and still writes the picture as it stood: here the first line starts
// exactly where the fields of two like spheres cancel.
TEST(RenderFaults, ZeroFieldExitsWithThreeAndWritesThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two positive spheres at (0, 13) and (0, -13) on the same column, started from the left inner
    // side.
    const TRendered r = Render(dir, {"--left", "sphere", "--right", "sphere", "--rpol", "pos", "--lx", "0", "--rx", "0",
                                     "--ly", "13", "--ry", "-13", "--start", "li", "--out", "OUT"},
                                    "de_DE.UTF-8");
    EXPECT_EQ(r.ExitCode, 3);
    // Under de_DE the whole of stderr is the German name of the fault, on one line.
    EXPECT_EQ(r.Errors, "brovantik-render: Gleitkommadivision durch Null\n");
    ASSERT_TRUE(r.Written);

    // The expected picture is the same scene drawn but never traced. Its slider positions are
    // those the renderer's parse sets: --lx 0 gives 200 and --ly 13 gives -13.
    TScene s;
    s.LeftKind = s.RightKind = ekSphere;
    s.RightPolarity = cpPositive;
    s.Controls.LeftXSliderPosition = 200;
    s.Controls.RightXSliderPosition = 0;
    s.Controls.LeftYSliderPosition = -13;
    s.Controls.RightYSliderPosition = 13;
    CheckGeometry(s);
    TSheet sheet;
    DrawScene(s, sheet);
    EXPECT_TRUE(Load(r.Path) == SheetImage(sheet)) << "the scene without any line";
}

TEST(RenderFaults, UnwritableFileExitsWithOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The path lies under directories that do not exist, so the write must fail.
    const QString path = dir.filePath("no/such/directory/picture.png");
    // The process is started by hand because Render always writes to picture.png directly inside
    // its directory.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BROVANTIK_RENDER),
                  {"--updown", "1", "--lunits", "25", "--out", path});
    ASSERT_TRUE(process.waitForFinished(120000));
    // Exit 1 for a failed write, distinct from 2 for bad input and 3 for a floating-point fault.
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_NE(process.readAllStandardError().indexOf("cannot write"), -1);
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace brovantik
