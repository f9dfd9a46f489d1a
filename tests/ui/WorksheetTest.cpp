// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the worksheet files, printing and examples in the window.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "BitwiseCrc.h"
#include "EquipotentialOverlay.h"
#include "Examples.h"
#include "FileDialogChoice.h"
#include "FormFixture.h"
#include "FieldProbe.h"
#include "InterfaceLanguage.h"
#include "PhysicsOverlays.h"
#include "PngScene.h"
#include "Potential.h"
#include "PrintSheet.h"
#include "SceneControls.h"
#include "SheetImage.h"
#include "SheetView.h"
#include "SvgScene.h"
#include "Worksheet.h"

namespace brovantik {

namespace {

// Every dialog shown while a run is in progress, whatever opened it.
class TDialogsDuringRun final : public QObject {
public:
    // Filters every object of the application, so a dialog is counted whoever opens it; the
    // destructor removes the filter so it does not outlive the test.
    explicit TDialogsDuringRun(const TMainWindow& form) : form_(form) { qApp->installEventFilter(this); }
    ~TDialogsDuringRun() override { qApp->removeEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A Show of any QDialog counts only while the window reports a run in progress; dialogs
        // before or after a run are allowed.
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched) && form_.Running()) ++count_;
        // Returning false passes the event on, so watching never stops a dialog from appearing.
        return false;
    }

private:
    // Held by reference, so the window must outlive the watcher; the fixture resets the watcher in
    // TearDown.
    const TMainWindow& form_;
    int count_ = 0;
};

// Everything a user can see of the controls, one line per property, so a
// difference names the control.
QStringList ControlsState(const TMainWindow& f)
{
    // One entry per property, compared as a whole list, so gtest's report of two unequal lists
    // shows the line that differs.
    QStringList state;
    // Numbered by position in this list, counting from one, so the order here fixes which control
    // each RadioButton number names.
    const QList<QRadioButton*> radios{f.LeftPositiveRadio,  f.LeftNegativeRadio,  f.LeftNeutralRadio,  f.RightPositiveRadio,
                                      f.RightNegativeRadio,  f.RightNeutralRadio,  f.LeftInnerRadio,  f.LeftOuterRadio,
                                      f.RightInnerRadio,  f.RightOuterRadio, f.LeftPlateRadio, f.LeftSphereRadio,
                                      f.RightPlateRadio, f.RightSphereRadio, f.GrayScaleOnRadio, f.GrayScaleOffRadio,
                                      f.LightBackgroundRadio, f.MediumBackgroundRadio, f.DarkBackgroundRadio};
    for (int i = 0; i < radios.size(); ++i)
        state << QStringLiteral("RadioButton%1 checked=%2 shown=%3 text=%4")
                     .arg(i + 1)
                     .arg(radios[i]->isChecked())
                     .arg(radios[i]->isVisibleTo(&f))
                     .arg(radios[i]->text());
    // Each slider's range is listed with its value, so a clamp that moves a limit shows even when
    // the value stays.
    const QList<QScrollBar*> bars{f.LeftXSlider, f.RightXSlider, f.LeftYSlider, f.RightYSlider, f.LeftChargeSlider, f.RightChargeSlider};
    for (int i = 0; i < bars.size(); ++i)
        state << QStringLiteral("ScrollBar%1 %2 in %3..%4")
                     .arg(i + 1)
                     .arg(bars[i]->value())
                     .arg(bars[i]->minimum())
                     .arg(bars[i]->maximum());
    state << QStringLiteral("DensityUpDown %1").arg(f.DensityUpDown->Position());
    state << QStringLiteral("Edits %1 %2 %3").arg(f.LeftUnitsEdit->text(), f.RightUnitsEdit->text(), f.DensityEdit->text());
    // Charge panels' visibility relative to the window, not to the screen.
    state << QStringLiteral("Panels12/14 shown %1 %2").arg(f.LeftChargePanel->isVisibleTo(&f)).arg(f.RightChargePanel->isVisibleTo(&f));
    state << QStringLiteral("Start enabled %1").arg(f.StartButton->isEnabled());
    // The overlay switches live in the window's rooms rather than in the scene, so they are listed
    // on their own.
    state << QStringLiteral("Overlays %1 %2").arg(RoomsOf(f).Physics->EquipotentialsShown()).arg(RoomsOf(f).Physics->ArrowsShown());
    const TScene& s = f.Scene();
    // Scene fields print as numbers, enums included, so the list also catches a model that differs
    // from its controls.
    state << QStringLiteral("Scene kinds %1 %2 polarities %3 %4 at %5,%6 %7,%8 units %9 %10")
                 .arg(s.LeftKind)
                 .arg(s.RightKind)
                 .arg(s.LeftPolarity)
                 .arg(s.RightPolarity)
                 .arg(s.LeftX)
                 .arg(s.LeftY)
                 .arg(s.RightX)
                 .arg(s.RightY)
                 .arg(s.LeftUnits)
                 .arg(s.RightUnits);
    state << QStringLiteral("Scene start %1 density %2 gray %3 background %4 invalid %5")
                 .arg(s.StartOption)
                 .arg(s.Density)
                 .arg(s.GrayScale)
                 .arg(s.Background)
                 .arg(s.GeometryInvalid);
    return state;
}

// Builds a record from its scene fields in one call; fields not named here stay as TSceneRecord's
// default construction leaves them.
TSceneRecord Record(TElectrodeKind left, TPolarity leftPolarity, int32_t lx, int32_t ly, int32_t lunits,
                    TElectrodeKind right, TPolarity rightPolarity, int32_t rx, int32_t ry, int32_t runits,
                    TStartOption start, int32_t density, bool gray, TBackground background)
{
    TSceneRecord r;
    r.LeftKind = left;
    r.LeftPolarity = leftPolarity;
    r.LeftX = lx;
    r.LeftY = ly;
    r.LeftUnits = lunits;
    r.RightKind = right;
    r.RightPolarity = rightPolarity;
    r.RightX = rx;
    r.RightY = ry;
    r.RightUnits = runits;
    r.StartOption = start;
    r.DensityPosition = density;
    r.GrayScale = gray;
    r.Background = background;
    return r;
}

// The renderer's command line for a scene.
QStringList RenderArgs(const TSceneRecord& r, const QString& out)
{
    // These lists are indexed by the enum values, so their order must follow the enums'.
    const char* const kinds[] = {"plate", "sphere", "none"};
    const char* const polarities[] = {"pos", "neg", "neu"};
    const char* const starts[] = {"li", "lo", "ri", "ro"};
    QStringList extra;
    // Without a positive electrode (both sides "keine", say) there is no
    // start option to name: only the point charges emit.
    const bool startNamed = (r.LeftKind != ekNone && r.LeftPolarity == cpPositive) ||
                            (r.RightKind != ekNone && r.RightPolarity == cpPositive);
    // Any side whose electrode exists and is positive is enough to name a start.
    if (startNamed) extra << QStringLiteral("--start") << starts[r.StartOption];
    // Each point charge becomes one --charge x,y,units option with the sign in SignedUnits; the
    // charge used further down gives --charge -30,-200,50.
    for (int32_t i = 0; i < r.PointChargeCount; ++i)
        extra << QStringLiteral("--charge")
              << QStringLiteral("%1,%2,%3").arg(r.PointCharges[i].X).arg(r.PointCharges[i].Y).arg(r.PointCharges[i].SignedUnits);
    if (r.AllPositive) extra << QStringLiteral("--all-positive");
    // The conductor model adds its two radii; any other model passes no --model option at all.
    if (r.Conductors.Model == fmConductors)
        extra << QStringLiteral("--model") << QStringLiteral("conductors") << QStringLiteral("--radius-left")
              << QString::number(r.Conductors.LeftRadius) << QStringLiteral("--radius-right")
              << QString::number(r.Conductors.RightRadius);
    // The options built above come first, then the fixed ones; --updown passes the density
    // position, not the density, and --bg counts backgrounds from 1, one more than the enum value.
    return extra + QStringList{QStringLiteral("--left"),   kinds[r.LeftKind],
            QStringLiteral("--right"),  kinds[r.RightKind],
            QStringLiteral("--lpol"),   polarities[r.LeftPolarity],
            QStringLiteral("--rpol"),   polarities[r.RightPolarity],
            QStringLiteral("--lx"),     QString::number(r.LeftX),
            QStringLiteral("--rx"),     QString::number(r.RightX),
            QStringLiteral("--ly"),     QString::number(r.LeftY),
            QStringLiteral("--ry"),     QString::number(r.RightY),
            QStringLiteral("--lunits"), QString::number(r.LeftUnits),
            QStringLiteral("--runits"), QString::number(r.RightUnits),
            QStringLiteral("--updown"), QString::number(r.DensityPosition),
            QStringLiteral("--gray"),   r.GrayScale ? QStringLiteral("1") : QStringLiteral("0"),
            QStringLiteral("--bg"),     QString::number(static_cast<int>(r.Background) + 1),
            QStringLiteral("--out"),    out};
}

// The standard output of a program that succeeded.
std::optional<QString> RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // Two minutes at most; a program that cannot start, times out, crashes or exits non-zero
    // yields no output, so the callers' ASSERT_TRUE or value_or treat every such case as failure.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A well-formed PNG chunk, inserted right after the header.
QByteArray WithChunk(QByteArray png, const QByteArray& type, const QByteArray& data)
{
    // A chunk is a 4-byte big-endian data length, the 4-byte type, the data, then a CRC-32, as the
    // PNG format lays it down.
    QByteArray chunk(4, '\0');
    qToBigEndian<uint32_t>(static_cast<uint32_t>(data.size()), chunk.data());
    chunk += type + data;
    QByteArray crc(4, '\0');
    // The CRC covers type and data but not the length field.
    qToBigEndian<uint32_t>(testkit::BitwiseCrc32(type + data), crc.data());
    // Offset 33 is the 8-byte signature plus the 25-byte IHDR chunk (4 length, 4 type, 13 data, 4
    // CRC), so IHDR stays first and the new chunk follows it.
    png.insert(8 + 25, chunk + crc);
    return png;
}

class WorksheetTest : public FormTest {
protected:
    // Each test starts with an empty temporary folder, a watcher for dialogs during runs and the
    // intro dismissed, so Start and the menu shortcuts are live.
    void SetUp() override
    {
        FormTest::SetUp();
        // QTemporaryDir can fail to create its folder, and every path the tests use lies inside
        // it.
        ASSERT_TRUE(dir.isValid());
        watcher = std::make_unique<TDialogsDuringRun>(*form);
        PressWeiter();
    }
    void TearDown() override
    {
        // Checked once per test, after everything it did, runs started from the event loop
        // included.
        EXPECT_EQ(watcher->Count(), 0) << "a dialog was shown during a run";
        // Rejects every dialog still open under the window, so none lingers into the next test.
        for (QDialog* d : form->findChildren<QDialog*>()) d->reject();
        watcher.reset();
    }

    TWorksheet& Sheet() { return *RoomsOf(*form).Worksheet; }
    QImage Shown() const { return SheetImage(form->Sheet()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Empty when the file cannot be opened, so a missing file compares unequal to any non-empty
    // content.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // An ASSERT inside a void helper ends only the helper; the calling test goes on.
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A non-default scene with a traced picture.
    void TraceScene(const TSceneRecord& record)
    {
        // Sets every control from the record, then Start traces; the click returns only after the
        // run, so its result can be read at once.
        ApplyToControls(*form, record);
        form->StartButton->click();
        ASSERT_EQ(form->LastRunResult(), rrCompleted);
    }
    // Lets the window take over the equipotential lines of the scene as it
    // stands, as it does by itself; false if they never came in two minutes.
    [[nodiscard]] bool WaitForLines()
    {
        return QTest::qWaitFor(
            [this] {
                // Both conditions matter: Computed alone could describe an earlier scene, so the
                // lines' key must also match the current scene's potential key.
                return RoomsOf(*form).Physics->Equipotentials().Lines().Computed &&
                       RoomsOf(*form).Physics->Equipotentials().Lines().Key == PotentialKeyOf(form->Scene());
            },
            120000);
    }

    // Handles events until done holds, at most two minutes; a run started
    // from the event loop runs to its end inside.
    bool ProcessEventsUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 120000); }

    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<TDialogsDuringRun> watcher;
};

// Three scenes besides the initial one: plates with a left outer start, spheres in grey scale on a
// dark background, and a negative plate facing a positive sphere that is the start; all use
// density position 2.
const TSceneRecord PlateScene = Record(ekPlate, cpPositive, -60, 20, 80, ekPlate, cpNegative, 120, -30, 50,
                                       soLeftOuter, 2, false, bgMedium);
const TSceneRecord SphereScene = Record(ekSphere, cpPositive, -150, 100, 60, ekSphere, cpNegative, 50, -80, 100,
                                        soLeftInner, 2, true, bgDark);
const TSceneRecord MixedScene = Record(ekPlate, cpNegative, -120, -40, 100, ekSphere, cpPositive, 80, 150, 70,
                                       soRightInner, 2, true, bgMedium);

// ---- Save, open, trace -----------------------------------------------------

TEST_F(WorksheetTest, SavedSceneOpensAndTracesTheSamePicture)
{
    const struct {
        const char* name;
        TSceneRecord scene;
    } cases[] = {{"plates", PlateScene}, {"spheres", SphereScene}, {"mixed", MixedScene}};
    // Each scene is saved as PNG and SVG, and each file is opened after a different example has
    // replaced the scene, so a match cannot come from the scene left in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TraceScene(c.scene);
        const QImage original = Shown();
        ASSERT_EQ(Sheet().SavePicture(Path("scene.png")), QString());
        ASSERT_EQ(Sheet().SavePicture(Path("scene.svg")), QString());
        // The file holds the sheet as shown, 680 x 680, pixel for pixel.
        EXPECT_EQ(QImage(Path("scene.png")).convertToFormat(QImage::Format_RGB32), original);

        // Another scene in between, then the saved one again.
        ApplyToControls(*form, Examples()[2].Scene);
        // The SVG carries the whole scene record, read back field for field.
        ASSERT_EQ(Sheet().OpenScene(Path("scene.svg")), QString());
        EXPECT_EQ(CurrentRecord(*form), c.scene);
        ApplyToControls(*form, Examples()[0].Scene);
        // The PNG carries it as well, opened this time over Examples()[0].
        ASSERT_EQ(Sheet().OpenScene(Path("scene.png")), QString());
        EXPECT_EQ(CurrentRecord(*form), c.scene);
        // Opening leaves the sheet cleared; Start traces the picture anew.
        EXPECT_NE(Shown(), original);
        // The new run must reproduce the saved picture exactly, so the scene record alone
        // determines the trace.
        form->StartButton->click();
        EXPECT_EQ(Shown(), original) << "the picture traced from the opened scene differs";
    }
}

TEST_F(WorksheetTest, EnlargedPngKeepsEveryPixelAsABlock)
{
    TraceScene(SphereScene);
    const QImage original = Shown();
    // Enlargement 3: each sheet pixel becomes a 3 by 3 block, 680 × 3 = 2040 pixels a side.
    ASSERT_EQ(Sheet().SavePicture(Path("big.png"), 3), QString());
    const QImage big = QImage(Path("big.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(big.size(), QSize(2040, 2040));
    // Shrinking by nearest pixel, without smoothing, gives back the original.
    EXPECT_EQ(big.scaled(680, 680, Qt::IgnoreAspectRatio, Qt::FastTransformation), original);
    // Samples every 7th row and 5th column; each sample must equal the sheet pixel it came from,
    // for example big (5, 7) from original (1, 2).
    for (int y = 0; y < 2040; y += 7)
        for (int x = 0; x < 2040; x += 5) ASSERT_EQ(big.pixel(x, y), original.pixel(x / 3, y / 3)) << x << "," << y;
    // The enlarged file still holds the scene, which opens unchanged.
    ASSERT_EQ(Sheet().OpenScene(Path("big.png")), QString());
    EXPECT_EQ(CurrentRecord(*form), SphereScene);
}

TEST_F(WorksheetTest, OverlaysGoIntoTheFileOnlyWhileShownAndComeBackOnOpening)
{
    TraceScene(PlateScene);
    // The plain picture, to show that each saved overlay changed the file.
    const QImage plain = Shown();
    // Each overlay alone and both: the files are the renderer's pictures
    // of the scene with the same overlays, so neither can stand in for
    // the other.
    const struct {
        const char* name;
        bool equipotentials;
        bool arrows;
        QStringList options;
    } cases[] = {{"equipotentials", true, false, {QStringLiteral("--equipotentials")}},
                 {"arrows", false, true, {QStringLiteral("--arrows")}},
                 {"overlays", true, true, {QStringLiteral("--equipotentials"), QStringLiteral("--arrows")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The overlay switches of the window's physics room decide what the saved files contain.
        RoomsOf(*form).Physics->SetEquipotentialsShown(c.equipotentials);
        RoomsOf(*form).Physics->SetArrowsShown(c.arrows);
        if (c.equipotentials) {
            // Waits until the window holds lines for this very scene before saving.
            ASSERT_TRUE(WaitForLines()) << "the equipotential lines never came";
        }
        const QString name = QString::fromLatin1(c.name);
        ASSERT_EQ(Sheet().SavePicture(Path(name + ".png")), QString());
        ASSERT_EQ(Sheet().SavePicture(Path(name + ".svg")), QString());
        // The renderer draws the same scene with the same overlay options into both formats, as
        // the reference; RunTool's empty optional fails the assert.
        ASSERT_TRUE(RunTool(QStringLiteral(BROVANTIK_RENDER),
                            RenderArgs(PlateScene, Path("rendered-" + name + ".png")) + c.options +
                                QStringList{QStringLiteral("--svg"), Path("rendered-" + name + ".svg")}));
        const QImage saved = QImage(Path(name + ".png")).convertToFormat(QImage::Format_RGB32);
        EXPECT_NE(saved, plain);
        // The PNG must match the renderer's pixel for pixel, the SVG byte for byte.
        EXPECT_EQ(saved, QImage(Path("rendered-" + name + ".png")).convertToFormat(QImage::Format_RGB32))
            << "differs from the renderer's picture";
        EXPECT_TRUE(FileBytes(Path(name + ".svg")) == FileBytes(Path("rendered-" + name + ".svg")))
            << "differs from the renderer's SVG";
    }
    // The last case had both overlays on, so overlays.png is the reference for the probe check
    // below.
    const QImage withOverlays = QImage(Path("overlays.png")).convertToFormat(QImage::Format_RGB32);

    // The probe's cross and readout are for the screen, never for the file.
    RoomsOf(*form).Physics->SetProbeOn(true);
    // Moving the mouse over the sheet shows the probe at that point.
    QTest::mouseMove(form->SheetWidget, QPoint(300, 300));
    ASSERT_TRUE(RoomsOf(*form).Physics->Probe().Shown());
    ASSERT_EQ(Sheet().SavePicture(Path("probe.png")), QString());
    // Both overlays are still on and the probe is visible, yet the file equals overlays.png.
    EXPECT_EQ(QImage(Path("probe.png")).convertToFormat(QImage::Format_RGB32), withOverlays);
    RoomsOf(*form).Physics->SetProbeOn(false);

    // Lines saved right after a change are those of the new scene, even
    // before the window has drawn them.
    form->RightXSlider->setValue(form->RightXSlider->value() - 30);
    ASSERT_EQ(Sheet().SavePicture(Path("moved.png")), QString());
    ASSERT_TRUE(WaitForLines()) << "the equipotential lines never came";
    ASSERT_EQ(Sheet().SavePicture(Path("moved-later.png")), QString());
    EXPECT_EQ(QImage(Path("moved.png")), QImage(Path("moved-later.png")));

    RoomsOf(*form).Physics->SetEquipotentialsShown(false);
    RoomsOf(*form).Physics->SetArrowsShown(false);
    // With both overlays off, the file is the sheet as shown on screen.
    ASSERT_EQ(Sheet().SavePicture(Path("plain.png")), QString());
    EXPECT_EQ(QImage(Path("plain.png")).convertToFormat(QImage::Format_RGB32), Shown());

    // The overlay switches travel in the file: opening overlays.png turns both on, plain.png turns
    // both off.
    ASSERT_EQ(Sheet().OpenScene(Path("overlays.png")), QString());
    EXPECT_TRUE(RoomsOf(*form).Physics->EquipotentialsShown());
    EXPECT_TRUE(RoomsOf(*form).Physics->ArrowsShown());
    ASSERT_EQ(Sheet().OpenScene(Path("plain.png")), QString());
    EXPECT_FALSE(RoomsOf(*form).Physics->EquipotentialsShown());
    EXPECT_FALSE(RoomsOf(*form).Physics->ArrowsShown());
}

// ---- Refused files ---------------------------------------------------------

TEST_F(WorksheetTest, RefusedFilesSayWhatIsWrongAndChangeNothing)
{
    // The initial scene's sheet, taken before TraceScene below, is the picture inside every
    // crafted file.
    const QImage picture = Shown();
    // Embeds the record r into a PNG of that picture.
    auto png = [&](TSceneRecord r) { return ScenePngBytes(picture, r); };
    TSceneRecord outOfRange = PlateScene;
    // -300 is a left position the reader must refuse as out of range.
    outOfRange.LeftX = -300;
    TSceneRecord newer = PlateScene;
    // One past the format version this program writes.
    newer.Version = SceneFormatVersion + 1;
    TSceneRecord notOffered = SphereScene;
    notOffered.StartOption = soLeftOuter;  // a sphere has no outer start
    const QByteArray good = png(PlateScene);
    // A PNG of the same picture with no scene record in it.
    QByteArray plainPng;
    {
        QBuffer buffer(&plainPng);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    // PlateScene's left charge of 80 appears in the SVG as lunits=80; it becomes 101, which the
    // reader must refuse as out of range.
    const std::string svg = SceneSvg(form->Sheet(), form->Paths(), PlateScene);
    QByteArray badSvgRange = QByteArray::fromStdString(svg);
    badSvgRange.replace("lunits=80", "lunits=101");

    // Each file, its bytes and a piece of the German message its refusal must contain; halves of a
    // good PNG and SVG stand for cut-off files, and a tEXt chunk with keyword Comment and 70000
    // bytes of text for an oversized text block.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"text.png", "Dies ist kein Bild.\n", "kein brovantik-Bild"},
        {"empty.png", "", "kein brovantik-Bild"},
        {"plain.png", plainPng, "Szene fehlt"},
        {"truncated.png", good.left(good.size() / 2), "abgeschnitten"},
        {"range.png", png(outOfRange), "außerhalb des Bereichs"},
        {"range.svg", badSvgRange, "außerhalb des Bereichs"},
        {"newer.png", png(newer), "neueren Version"},
        {"huge.png", WithChunk(good, "tEXt", "Comment" + QByteArray(1, '\0') + QByteArray(70000, 'x')), "zu großen Textblock"},
        {"start.png", png(notOffered), "außen nur an einer Platte"},
        {"truncated.svg", QByteArray::fromStdString(svg.substr(0, svg.size() / 2)), "abgeschnitten"},
    };

    // Traces a different scene first, so each refusal is checked against controls and a picture
    // that none of the files holds.
    TraceScene(MixedScene);
    const QStringList controls = ControlsState(*form);
    const QImage sheet = Shown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.name, c.bytes);
        // OpenScene returns the message, empty on success as the asserts elsewhere expect.
        const QString message = Sheet().OpenScene(Path(c.name));
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
        // A refused file changes nothing, neither the controls nor the sheet.
        EXPECT_EQ(ControlsState(*form), controls);
        EXPECT_EQ(Shown(), sheet);
    }
    // A path that does not exist gets its own message and likewise changes nothing.
    const QString missing = Sheet().OpenScene(Path("nicht-da.png"));
    EXPECT_TRUE(missing.contains(QStringLiteral("lässt sich nicht öffnen"))) << missing.toStdString();
    EXPECT_EQ(ControlsState(*form), controls);
}

TEST_F(WorksheetTest, OpenDialogShowsTheRefusalAndKeepsTheScene)
{
    WriteFile("kaputt.png", "kein Bild");
    const QStringList controls = ControlsState(*form);
    // The action opens a non-native file dialog, reachable through OpenDialog, so the test can
    // pick the file itself.
    Sheet().OpenAction()->trigger();
    auto* dialog = qobject_cast<QFileDialog*>(Sheet().OpenDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Szene öffnen"));
    dialog->selectFile(Path("kaputt.png"));
    // Called through QDialog, so the file dialog's own accept runs by virtual dispatch.
    static_cast<QDialog*>(dialog)->accept();
    // Lets the window act on the accepted dialog; the refusal then appears as a message box in its
    // place.
    QCoreApplication::processEvents();
    auto* box = qobject_cast<QMessageBox*>(Sheet().OpenDialog());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("kein brovantik-Bild"))) << box->text().toStdString();
    EXPECT_EQ(ControlsState(*form), controls);
    box->accept();
}

TEST_F(WorksheetTest, DialogsSaveTheChosenEnlargementAndOpenAndTraceItAgain)
{
    TraceScene(MixedScene);
    const QImage original = Shown();
    Sheet().SaveAction()->trigger();
    auto* dialog = qobject_cast<QFileDialog*>(Sheet().OpenDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    // The save dialog carries an extra combo box, found by its object name, whose accessible name
    // matches it.
    auto* scale = dialog->findChild<QComboBox*>(QStringLiteral("Vergrößerung"));
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->accessibleName(), QStringLiteral("Vergrößerung"));
    // Index 1 is enlargement 2: 680 × 2 = 1360 pixels a side.
    scale->setCurrentIndex(1);
    dialog->selectFile(Path("zwei.png"));
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();
    const QImage saved(Path("zwei.png"));
    EXPECT_EQ(saved.size(), QSize(1360, 1360));
    // Scaled back with Qt's defaults, without smoothing, the 2× file gives the shown sheet again.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32).scaled(680, 680), original);

    // Saving over a file asks first, in German; replaced at 1x this time.
    ASSERT_TRUE(ChooseFileThrough(Sheet(), Sheet().SaveAction(), Path("zwei.png")));
    auto* ask = qobject_cast<QMessageBox*>(Sheet().OpenDialog());
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->text().contains(QStringLiteral("Ersetzen?"))) << ask->text().toStdString();
    EXPECT_EQ(QImage(Path("zwei.png")).size(), QSize(1360, 1360)) << "replaced before the answer";
    ask->button(QMessageBox::Yes)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(QImage(Path("zwei.png")).size(), QSize(680, 680));

    // The suffix picks the format: a .svg name writes an SVG document.
    ASSERT_TRUE(ChooseFileThrough(Sheet(), Sheet().SaveAction(), Path("vektor.svg")));
    QFile svg(Path("vektor.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    // Opened through its dialog, the scene is set and traced at once.
    ApplyToControls(*form, Examples()[0].Scene);
    // Counts the runs through the RunEnded hook.
    int runs = 0;
    form->Hooks.RunEnded.push_back([&runs](TRunResult) { ++runs; });
    Sheet().OpenAction()->trigger();
    dialog = qobject_cast<QFileDialog*>(Sheet().OpenDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(Path("zwei.png"));
    static_cast<QDialog*>(dialog)->accept();
    // The run starts from the event loop after the dialog closes, so the test waits for exactly
    // one.
    ASSERT_TRUE(ProcessEventsUntil([&runs] { return runs == 1; })) << "no run after opening";
    EXPECT_EQ(form->LastRunResult(), rrCompleted);
    EXPECT_EQ(CurrentRecord(*form), MixedScene);
    // The opened 2× file gives back MixedScene and, traced again, the original picture.
    EXPECT_EQ(Shown(), original);
}

// ---- No dialog during a run ------------------------------------------------

TEST_F(WorksheetTest, ActionsDuringARunEndTheRunFirst)
{
    const struct {
        const char* name;
        std::function<QAction*()> action;
        const char* dialogTitle;  // empty: no dialog, the example traces
    } cases[] = {
        {"save", [this] { return Sheet().SaveAction(); }, "Bild speichern"},
        {"open", [this] { return Sheet().OpenAction(); }, "Szene öffnen"},
        {"print", [this] { return Sheet().PrintAction(); }, "Drucken"},
        {"example", [this] { return Sheet().ExamplesMenu()->actions().at(4); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the first example, so every run traces the same scene.
        ApplyToControls(*form, Examples()[0].Scene);
        bool ran = false;
        // DuringRun calls the function while a run is in progress; triggering an action there must
        // only ask the run to end, with no dialog opened yet.
        DuringRun(2, [&] {
            ran = true;
            c.action()->trigger();
            EXPECT_TRUE(form->Scene().AbortRun) << "the run was not asked to end";
            EXPECT_EQ(Sheet().OpenDialog(), nullptr);
        });
        // The click returns after the run; ended early, its line index stays below the line count.
        form->StartButton->click();
        ASSERT_TRUE(ran);
        EXPECT_LT(form->Scene().LineIndex, form->Scene().LineCount) << "the run went on to its end";
        // An action with a dialog opens it from the event loop once the run is over.
        if (*c.dialogTitle) {
            ASSERT_TRUE(ProcessEventsUntil([this] { return Sheet().OpenDialog() != nullptr; }))
                << "the action did nothing after the run";
            QDialog* dialog = Sheet().OpenDialog();
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.dialogTitle));
            dialog->reject();
            QCoreApplication::processEvents();
        } else {
            // The example is set and traced to its end.
            ASSERT_TRUE(ProcessEventsUntil([this] {
                // The fifth examples entry is expected to apply Examples()[4], whose left
                // electrode is a sphere, and trace it to the last line.
                return form->Scene().LeftKind == ekSphere && form->Scene().LineIndex == form->Scene().LineCount;
            }));
            // The expected record is Examples()[4]'s scene with the display choices taken from the
            // current record.
            EXPECT_EQ(CurrentRecord(*form), WithDisplayOf(Examples()[4].Scene, CurrentRecord(*form)));
            EXPECT_FALSE(form->Running());
            EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
        }
    }
}

// ---- Menu and shortcuts ----------------------------------------------------

TEST_F(WorksheetTest, MenuEntriesFollowTheViewsWithGermanCaptionsAndShortcuts)
{
    // Save follows a separator and comes after the equipotentials entry; Save, Open, Print and the
    // examples submenu then sit together in that order.
    const QList<QAction*> entries = form->OptionsMenu->actions();
    const auto at = entries.indexOf(Sheet().SaveAction());
    ASSERT_GT(at, 0);
    EXPECT_TRUE(entries[at - 1]->isSeparator());
    EXPECT_LT(entries.indexOf(RoomsOf(*form).Physics->EquipotentialsAction()), at);
    EXPECT_EQ(entries.mid(at, 4), (QList<QAction*>{Sheet().SaveAction(), Sheet().OpenAction(), Sheet().PrintAction(),
                                                   Sheet().ExamplesMenu()->menuAction()}));
    EXPECT_EQ(Sheet().SaveAction()->text(), QStringLiteral("Bild speichern…"));
    EXPECT_EQ(Sheet().OpenAction()->text(), QStringLiteral("Szene öffnen…"));
    EXPECT_EQ(Sheet().PrintAction()->text(), QStringLiteral("Drucken…"));
    EXPECT_EQ(Sheet().ExamplesMenu()->title(), QStringLiteral("Beispiele"));
    EXPECT_EQ(Sheet().SaveAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(Sheet().OpenAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(Sheet().PrintAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // The examples submenu must hold these five titles, in any order.
    QStringList names;
    for (QAction* a : Sheet().ExamplesMenu()->actions()) names << a->text();
    for (const char* name : {"Plattenkondensator", "Dipol aus zwei Kugeln", "Zwei gleichnamige Kugeln", "Kugel vor Platte",
                             "Geladene Platte allein"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;

    // A shortcut opens its dialog, except while the intro panel covers the window.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The info button brings the intro panel back over the window, where Ctrl+O must do nothing.
    form->InfoButton->click();
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Sheet().OpenDialog(), nullptr) << "a shortcut reached through the intro panel";
    // Continue hides the panel, and the same shortcut now opens the scene dialog.
    form->ContinueButton->click();
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    QDialog* dialog = Sheet().OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Szene öffnen"));
}

// ---- The words in the files -----------------------------------------------

// What a picture file says to people: the description's language tag, its
// keyword and text (PNG iTXt "Description"), the SVG's title and desc.
struct TFileWordsSeen {
    QString Language, Keyword, Description, Title, SvgDescription;
};

// The first iTXt chunk "Description" of a PNG, read from the bytes.
void ReadPngWords(const QByteArray& png, TFileWordsSeen& seen)
{
    // Walks the chunks from after the 8-byte signature; each chunk costs 12 bytes besides its data
    // (length, type, CRC), so the loop stops once no whole chunk frame remains.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
        const QByteArray data = png.mid(at + 8, length);
        // An iTXt chunk starts with its keyword, a null, the compression flag and the method;
        // "Description" plus three nulls is 11 + 3 = 14 bytes and means an uncompressed chunk.
        if (png.mid(at + 4, 4) == "iTXt" && data.startsWith(QByteArray("Description\0\0\0", 14))) {
            // Then come the language tag, the translated keyword and the text, separated by nulls.
            const QList<QByteArray> fields = data.mid(14).split('\0');
            // With fewer fields the words stay empty, which the test's comparisons then report.
            if (fields.size() < 3) return;
            seen.Language = QString::fromUtf8(fields[0]);
            seen.Keyword = QString::fromUtf8(fields[1]);
            seen.Description = QString::fromUtf8(fields[2]);
            return;
        }
        // Next chunk: length, type and CRC plus its data.
        at += 12 + length;
    }
}

QString Element(const QString& svg, const QString& name)
{
    // The first element of that name holding plain text; nested tags, or no such element, give an
    // empty string.
    const QRegularExpression element(QStringLiteral("<%1>([^<]*)</%1>").arg(name));
    return element.match(svg).captured(1);
}

void ReadSvgWords(const QByteArray& svg, TFileWordsSeen& seen)
{
    seen.Title = Element(QString::fromUtf8(svg), QStringLiteral("title"));
    seen.SvgDescription = Element(QString::fromUtf8(svg), QStringLiteral("desc"));
}

// The interface's language for one test, German again afterwards.
struct TLanguageForTest {
    // Restores German in the destructor, also when an ASSERT leaves a case early.
    explicit TLanguageForTest(TInterfaceLanguage language) { SetInterfaceLanguage(language); }
    ~TLanguageForTest() { SetInterfaceLanguage(ilGerman); }
};

// A saved picture's title and description and the print caption speak the
// language of the window that wrote them; the renderer's follow its
// locale the same way (English for English, German otherwise). German is
// what it always was; English has its decimal point.
TEST_F(WorksheetTest, FileAndPrintWordsFollowTheLanguage)
{
    TSceneRecord record = MixedScene;
    // Position 1 is density 0.25, written 0,25 in German and 0.25 in English.
    record.DensityPosition = 1;
    // One positive point charge of 50 units at (-30, -200); the count says how many array entries
    // are used.
    record.PointChargeCount = 1;
    record.PointCharges[0] = {-30, -200, 50};
    record.AllPositive = true;
    record.Version = 2;  // as point charges need
    ApplyToControls(*form, record);
    // The controls take the whole record, point charge included.
    ASSERT_EQ(CurrentRecord(*form), record);

    // Minus signs in the expected texts are U+2212, not hyphens.
    const QString german = QStringLiteral(
        "Links: negative Platte bei x = \u2212" "120, y = \u2212" "40, 100 Ladungseinheiten; Rechts: positive Kugel bei "
        "x = 80, y = 150, 70 Ladungseinheiten; Start: rechts; Dichte 0,25; Graustufen ja; Hintergrund 2; "
        "Punktladungen: positiv 50 bei x = \u2212" "30, y = \u2212" "200; Linien aus jeder positiven Ladung");
    const QString english = QStringLiteral(
        "Left: negative plate at x = \u2212" "120, y = \u2212" "40, 100 charge units; Right: positive sphere at "
        "x = 80, y = 150, 70 charge units; Start: right; Density 0.25; Greyscale yes; Background 2; "
        "Point charges: positive 50 at x = \u2212" "30, y = \u2212" "200; Lines from every positive charge");
    // The file layer's own German, which every German file has carried.
    EXPECT_EQ(german.toStdString(), DescribeScene(record));

    // Window cases save from the window in each language; renderer cases re-render a scene the
    // window saved under a given LC_ALL, and the renderer's words follow that locale.
    const struct {
        const char* Name;
        TInterfaceLanguage Window;
        const char* RendererLocale;  // null: the window writes
        bool English;
    } cases[] = {
        {"window in German", ilGerman, nullptr, false},
        {"window in English", ilEnglish, nullptr, true},
        // The renderer does not follow the window.
        {"renderer under de_DE", ilEnglish, "de_DE.UTF-8", false},
        {"renderer under C", ilEnglish, "C", false},
        {"renderer under en_GB", ilGerman, "en_GB.UTF-8", true},
    };
    // A fixed print date, so the whole caption is known in advance.
    const QDate printed(2026, 12, 16);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLanguageForTest language(c.Window);
        const QString png = Path(QStringLiteral("words.png")), svg = Path(QStringLiteral("words.svg"));
        QFile::remove(png);
        QFile::remove(svg);
        // The renderer reads its scene from a PNG the window saved; LANGUAGE is removed because it
        // can take precedence over LC_ALL for message translations.
        if (c.RendererLocale) {
            ASSERT_EQ(Sheet().SavePicture(Path(QStringLiteral("scene.png"))), QString());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.RendererLocale));
            environment.remove(QStringLiteral("LANGUAGE"));
            QProcess renderer;
            renderer.setProcessEnvironment(environment);
            renderer.start(QStringLiteral(BROVANTIK_RENDER), {QStringLiteral("--scene"), Path(QStringLiteral("scene.png")),
                                                              QStringLiteral("--out"), png, QStringLiteral("--svg"), svg});
            ASSERT_TRUE(renderer.waitForFinished(120000));
            // On failure the renderer's standard error is printed with the assert.
            ASSERT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
        } else {
            ASSERT_EQ(Sheet().SavePicture(png), QString());
            ASSERT_EQ(Sheet().SavePicture(svg), QString());
            // The print caption is the scene description plus the print date, worded and formatted
            // in the window's language.
            EXPECT_EQ(PrintCaption(CurrentRecord(*form), printed),
                      c.English ? english + QStringLiteral("; printed on 16 December 2026")
                                : german + QStringLiteral("; gedruckt am 16.12.2026"));
            // The name the save dialog offers.
            Sheet().SaveAction()->trigger();
            auto* dialog = qobject_cast<QFileDialog*>(Sheet().OpenDialog());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                      c.English ? QStringLiteral("field-lines.png") : QStringLiteral("Feldlinienbild.png"));
            dialog->reject();
            QCoreApplication::processEvents();
        }
        TFileWordsSeen seen;
        // Reads the words back from both files the case produced.
        ReadPngWords(FileBytes(png), seen);
        ReadSvgWords(FileBytes(svg), seen);
        EXPECT_EQ(seen.Language, c.English ? "en" : "de");
        // ReadPngWords finds the chunk only under keyword Description, so that keyword never
        // changes; the translated keyword field is what follows the language.
        EXPECT_EQ(seen.Keyword, c.English ? "Description" : "Beschreibung");
        EXPECT_EQ(seen.Description, c.English ? english : german);
        EXPECT_EQ(seen.Title, c.English ? QStringLiteral("Field-line picture") : QStringLiteral("Feldlinienbild"));
        // The SVG's desc repeats the PNG's description word for word.
        EXPECT_EQ(seen.SvgDescription, seen.Description);
        // The scene itself is the same in every language.
        TSceneRecord read;
        std::string error;
        const QByteArray bytes = FileBytes(png);
        // Reads the record from the raw bytes; error holds the reason on failure.
        ASSERT_TRUE(ReadScenePng(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                                 read, error))
            << error;
        EXPECT_EQ(read, record);
    }
}

// ---- Printing --------------------------------------------------------------

TEST_F(WorksheetTest, PrintsOnePageWithThePictureAndTheSceneInWords)
{
    TraceScene(MixedScene);
    const QImage picture = Shown();
    // Prints into a PDF, so the page can be examined with the poppler command-line tools.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("blatt.pdf"));
    const QDate date(2026, 12, 16);
    // PrintTo takes the date as an argument, so the caption can be compared.
    ASSERT_TRUE(Sheet().PrintTo(printer, date));

    // pdfinfo lists the page count, which must be exactly one.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {Path("blatt.pdf")}).value_or(QString());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();

    // The dash sends the extracted text to standard output.
    QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Path("blatt.pdf"),
                                                     QStringLiteral("-")})
                       .value_or(QString());
    // simplified folds line breaks and repeated spaces, so a caption wrapped over several lines
    // still matches as one string.
    text = text.simplified();
    const QString caption = PrintCaption(CurrentRecord(*form), date);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Links: negative Platte bei x = \u2212120, y = \u221240, "
                                                  "100 Ladungseinheiten; Rechts: positive Kugel bei x = 80, y = 150")))
        << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QStringLiteral("gedruckt am 16.12.2026"))) << caption.toStdString();
    EXPECT_TRUE(text.contains(caption)) << text.toStdString();

    // The page at 300 dpi: the picture is the topmost thing on it.
    constexpr int Dpi = 300;
    // -singlefile writes seite.png with no page number added to the name.
    ASSERT_TRUE(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), Path("blatt.pdf"), Path("seite")}));
    const QImage page = QImage(Path("seite.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    QRect box;
    // Scans rows from the top to the first non-white pixel; that row is the picture's top edge,
    // and its rightmost non-white pixel the right edge.
    for (int y = 0; y < page.height() && box.isNull(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                int right = page.width() - 1;
                while (page.pixel(right, y) == qRgb(255, 255, 255)) --right;
                // A QRect built from two points is right - x + 1 pixels wide.
                box = QRect(QPoint(x, y), QPoint(right, y));
                break;
            }
    ASSERT_FALSE(box.isNull());
    // True aspect, as wide as the printable area allows.
    const double side = box.width();
    // Printable width in inches times 300 dpi, in page pixels.
    const double printable = printer.pageLayout().paintRect(QPageLayout::Inch).width() * Dpi;
    // The picture must reach within three page pixels of the printable width.
    EXPECT_GT(side, printable - 3);
    // The sheet is square, so its height follows its width.
    box.setHeight(box.width());
    // Each sheet pixel covers a block of about 3.3 page pixels; its centre
    // lies more than a page pixel from any block edge, so the rasteriser's
    // edge blending never reaches it and the colour there is the sheet's.
    int different = 0;
    for (int row = 0; row < 680; ++row)
        for (int column = 0; column < 680; ++column) {
            // Centre of sheet pixel (column, row) on the page: for a side of 2250 page pixels,
            // column 0 lies at left + 1 and column 679 at left + 2248.
            const int x = box.left() + static_cast<int>((column + 0.5) * side / 680.0);
            const int y = box.top() + static_cast<int>((row + 0.5) * side / 680.0);
            if (page.pixel(x, y) != picture.pixel(column, row)) ++different;
        }
    EXPECT_EQ(different, 0) << "of 462400 picture pixels";
}

// ---- Examples --------------------------------------------------------------

TEST_F(WorksheetTest, EachExampleSetsItsControlsAndTracesTheRenderersPicture)
{
    const auto& examples = Examples();
    // At least as many as the five titles the menu test names.
    ASSERT_GE(examples.size(), 5u);
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const TExample& example = examples[i];
        SCOPED_TRACE(example.Name().toStdString());
        // Every other example with the user's own display choices, which it keeps.
        if (i % 2 == 1) {
            form->DarkBackgroundRadio->setChecked(true);
            form->GrayScaleOffRadio->setChecked(true);
        } else {
            form->LightBackgroundRadio->setChecked(true);
            form->GrayScaleOnRadio->setChecked(true);
        }
        // What the window should hold after the example: the example's scene with the display
        // choices just set.
        const TSceneRecord expected = WithDisplayOf(example.Scene, CurrentRecord(*form));
        QProcess renderer;
        const QString out = Path(QStringLiteral("example%1.png").arg(i));
        // The renderer starts before the window traces, so both work side by side.
        renderer.start(QStringLiteral(BROVANTIK_RENDER), RenderArgs(expected, out));

        Sheet().ApplyExample(static_cast<int>(i));
        const TSceneRecord& s = example.Scene;
        // Control maps a side and a kind to that side's kind button.
        EXPECT_TRUE(static_cast<QRadioButton*>(form->Control(KindRole(sdLeft, s.LeftKind)))->isChecked());
        EXPECT_TRUE(static_cast<QRadioButton*>(form->Control(KindRole(sdRight, s.RightKind)))->isChecked());
        const std::array<QRadioButton*, 3> left{form->LeftPositiveRadio, form->LeftNegativeRadio, form->LeftNeutralRadio};
        const std::array<QRadioButton*, 3> right{form->RightPositiveRadio, form->RightNegativeRadio, form->RightNeutralRadio};
        EXPECT_TRUE(left[s.LeftPolarity]->isChecked());
        EXPECT_TRUE(right[s.RightPolarity]->isChecked());
        const std::array<QRadioButton*, 4> starts{form->LeftInnerRadio, form->LeftOuterRadio, form->RightInnerRadio,
                                                  form->RightOuterRadio};
        // Start buttons are checked only when some electrode is present; with neither side having
        // one there is no start option.
        if (s.LeftKind != ekNone || s.RightKind != ekNone) {
            EXPECT_TRUE(starts[s.StartOption]->isChecked());
            EXPECT_TRUE(starts[s.StartOption]->isVisibleTo(form.get()));
        }
        // Slider values from the model: LeftX + 200 on the left X slider, RightX as it is, and
        // both Y sliders negated.
        EXPECT_EQ(form->LeftXSlider->value(), s.LeftX + 200);
        EXPECT_EQ(form->RightXSlider->value(), s.RightX);
        EXPECT_EQ(form->LeftYSlider->value(), -s.LeftY);
        EXPECT_EQ(form->RightYSlider->value(), -s.RightY);
        EXPECT_EQ(form->LeftUnitsEdit->text(), QString::number(s.LeftUnits));
        EXPECT_EQ(form->RightUnitsEdit->text(), QString::number(s.RightUnits));
        EXPECT_EQ(form->DensityUpDown->Position(), s.DensityPosition);
        EXPECT_TRUE(form->StartButton->isEnabled());
        EXPECT_EQ(CurrentRecord(*form), expected);

        form->StartButton->click();
        // The window's run handles events, so the renderer may have been seen to finish already.
        if (renderer.state() != QProcess::NotRunning) {
            // waitForFinished returns false for a process that is not running, so it is called
            // only while the renderer still runs.
            ASSERT_TRUE(renderer.waitForFinished(120000));
        }
        ASSERT_EQ(renderer.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
        // The window's trace must match the renderer's picture pixel for pixel.
        EXPECT_EQ(Shown(), QImage(out).convertToFormat(QImage::Format_RGB32)) << "differs from the renderer's picture";
    }
}

}  // namespace

}  // namespace brovantik
