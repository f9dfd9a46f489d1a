// SPDX-License-Identifier: GPL-3.0-or-later
// The scene file format: the record and its text, PNG and SVG files that
// carry it, the files the readers refuse, and the renderer reading and
// writing them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BitwiseCrc.h"
#include "Geometry.h"
#include "NamedCase.h"
#include "PngScene.h"
#include "SceneFile.h"
#include "ScenePictures.h"
#include "SceneRecord.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "SvgScene.h"
#include "TracedPaths.h"
#include "Tracer.h"

namespace brovantik {
namespace {

// --- Fixtures ---------------------------------------------------------------

// A record with every field away from its default.
TSceneRecord Unusual()
{
    // The refusal tests below step just past this record's limits: lx=1, ry=-138 and lunits=24
    // each lie one outside the range the reader reports for it.
    TSceneRecord r;
    r.LeftKind = ekSphere;
    r.RightKind = ekPlate;
    r.LeftPolarity = cpNegative;
    r.RightPolarity = cpPositive;
    r.LeftX = -200;
    r.RightX = 37;
    r.LeftY = 300;
    r.RightY = -137;
    r.LeftUnits = 25;
    r.RightUnits = 99;
    r.StartOption = soRightOuter;
    r.DensityPosition = 6;
    r.GrayScale = false;
    r.Background = bgDark;
    r.Equipotentials = true;
    r.Arrows = true;
    return r;
}

// The readers take a pointer and a length; these two adapt a QByteArray to that.
const uint8_t* Data(const QByteArray& bytes)
{
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

std::size_t Size(const QByteArray& bytes)
{
    return static_cast<std::size_t>(bytes.size());
}

// The sheet of a scene before any line: what a freshly opened window shows.
QImage EmptySheetImage(const TSceneRecord& record)
{
    // SheetImage makes a deep copy, which is needed here because the sheet is a local that dies at
    // return; SheetView would leave the image pointing at freed pixels.
    TScene scene;
    ApplyRecordToScene(record, scene);
    TSheet sheet;
    DrawScene(scene, sheet);
    return SheetImage(sheet);
}

QByteArray PlainPng(const QImage& image)
{
    // Qt's own writer with no scene chunks: the reference for chunk order, and a PNG the reader
    // must call not ours.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray BigEndian(uint32_t value)
{
    // PNG stores lengths and CRCs most significant byte first: 70000 becomes the bytes 00 01 11
    // 70.
    QByteArray out;
    for (const int shift : {24, 16, 8, 0}) out.append(static_cast<char>((value >> shift) & 0xFF));
    return out;
}

uint32_t ReadBigEndian(const QByteArray& bytes, qsizetype at)
{
    uint32_t value = 0;
    // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended into the upper
    // bits when char is signed.
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// png with a well-formed chunk inserted at a byte offset, by default right
// after the header.
QByteArray WithChunk(QByteArray png, const char* type, const QByteArray& data, qsizetype at = 33)
{
    // A chunk is length, type, data and CRC. The length counts only the data, and the CRC covers
    // type and data, computed bitwise so it does not depend on the writer's table. The default
    // offset 33 is the 8-byte signature plus the header chunk: 4 + 4 + 13 + 4.
    const QByteArray typeAndData = QByteArray(type, 4) + data;
    png.insert(at, BigEndian(static_cast<uint32_t>(data.size())) + typeAndData + BigEndian(testkit::BitwiseCrc32(typeAndData)));
    return png;
}

QByteArray WithSceneText(const QByteArray& png, const std::string& text)
{
    // tEXt data is a keyword, one zero byte, then the text. Using the reader's own keyword makes
    // the chunk look like a stored scene.
    return WithChunk(png, "tEXt", QByteArray(PngSceneKeyword) + '\0' + QByteArray::fromStdString(text));
}

// Where the data of the first chunk of a type starts, found by walking the chunks.
qsizetype ChunkData(const QByteArray& png, const char* type)
{
    // Starts past the 8-byte signature and steps over length, type and CRC (12 bytes) plus the
    // data length. It returns the offset 8 bytes into the matching chunk, or -1 when fewer than 12
    // bytes remain or a length jumps past the end.
    for (qsizetype at = 8; at + 12 <= png.size(); at += 12 + ReadBigEndian(png, at))
        if (png.mid(at + 4, 4) == type) return at + 8;
    return -1;
}

// Every chunk type in file order.
std::vector<std::string> ChunkTypes(const QByteArray& png)
{
    std::vector<std::string> types;
    // The same walk as ChunkData, collecting every type instead of stopping at the first match.
    for (qsizetype at = 8; at + 12 <= png.size(); at += 12 + ReadBigEndian(png, at))
        types.push_back(png.mid(at + 4, 4).toStdString());
    return types;
}

std::string WithLine(std::string text, const std::string& from, const std::string& to)
{
    // Only the first occurrence is replaced. A pattern that is not found leaves the text as it
    // was.
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// --- The record and its text --------------------------------------------

TEST(SceneText, RoundTripsEveryField)
{
    // A default record, Unusual, and a variant with two neutral spheres, RightY -300 and the
    // medium background, so polarity neutral and a right sphere also pass through the text.
    TSceneRecord ordinary;
    TSceneRecord neutralSpheres = Unusual();
    neutralSpheres.RightKind = ekSphere;
    neutralSpheres.LeftPolarity = neutralSpheres.RightPolarity = cpNeutral;
    neutralSpheres.RightY = -300;
    neutralSpheres.Background = bgMedium;
    for (const TSceneRecord& r : {ordinary, Unusual(), neutralSpheres}) {
        TSceneRecord read;
        // Set away from every tested value, so a field the parser leaves unwritten shows up as a
        // mismatch.
        read.LeftX = -1;
        std::string error;
        ASSERT_TRUE(ParseSceneText(SceneText(r), read, error)) << error << "\n" << SceneText(r);
        EXPECT_EQ(read, r) << SceneText(r);
    }
}

TEST(SceneRecord, FillsTheControlsTheWayTheSlidersHoldThem)
{
    TScene scene;
    ApplyRecordToScene(Unusual(), scene);
    // The controls hold slider positions, not coordinates. LeftX -200 is held as 0, RightX 37 as
    // 37, and both y values with their sign turned: 300 as -300, -137 as 137.
    EXPECT_EQ(scene.Controls.LeftXSliderPosition, 0);
    EXPECT_EQ(scene.Controls.RightXSliderPosition, 37);
    EXPECT_EQ(scene.Controls.LeftYSliderPosition, -300);
    EXPECT_EQ(scene.Controls.RightYSliderPosition, 137);
    EXPECT_EQ(scene.Controls.LeftChargeSliderPosition, 25);
    EXPECT_EQ(scene.Controls.RightChargeSliderPosition, 99);
    EXPECT_EQ(scene.Controls.DensityUpDownPosition, 6);
    // and what the rules derive from them
    EXPECT_EQ(scene.LeftX, -200);
    EXPECT_EQ(scene.LeftY, 300);
    EXPECT_EQ(scene.RightY, -137);
    // Density position 6 gives a density of 4.0.
    EXPECT_EQ(scene.Density, 4.0);
    EXPECT_EQ(scene.StartOption, soRightOuter);
    EXPECT_EQ(scene.Background, bgDark);
    EXPECT_FALSE(scene.GrayScale);

    TSceneRecord back = RecordOfScene(scene);
    back.Equipotentials = back.Arrows = true;  // not part of the scene
    EXPECT_EQ(back, Unusual());
}

TEST(SceneRecord, DescribesTheSceneInGerman)
{
    // Negative numbers are written with the minus sign U+2212, not a hyphen. The default density
    // position reads as "Dichte 1".
    EXPECT_EQ(DescribeScene(TSceneRecord{}),
              "Links: positive Platte bei x = \u2212" "100, y = 0, 100 Ladungseinheiten; Rechts: negative Platte bei "
              "x = 100, y = 0, 100 Ladungseinheiten; Start: links innen; Dichte 1; Graustufen ja; Hintergrund 1");
    TSceneRecord neutral;
    neutral.RightPolarity = cpNeutral;
    neutral.RightKind = ekSphere;
    // Position 1 reads as "Dichte 0,25" with a decimal comma. A neutral electrode is described
    // without its units.
    neutral.DensityPosition = 1;
    EXPECT_NE(DescribeScene(neutral).find("Rechts: neutrale Kugel bei x = 100, y = 0; Start"), std::string::npos)
        << DescribeScene(neutral);
    EXPECT_NE(DescribeScene(neutral).find("Dichte 0,25"), std::string::npos);
}

// A file saved before point charges existed, exactly as it was written:
// it opens with the same scene, and that scene is written the same again.
TEST(SceneText, TodaysFilesOpenUnchanged)
{
    // Keys come in a fixed order. gray=0, bg=3 and start=ro are how Unusual's GrayScale false,
    // bgDark and soRightOuter are spelled, and writing the read record must give these exact bytes
    // back.
    const std::string saved =
        "version=1\nleft=sphere\nright=plate\nlpol=neg\nrpol=pos\nlx=-200\nrx=37\nly=300\nry=-137\n"
        "lunits=25\nrunits=99\nstart=ro\nupdown=6\ngray=0\nbg=3\nequipotentials=1\narrows=1\n";
    TSceneRecord read;
    std::string error;
    ASSERT_TRUE(ParseSceneText(saved, read, error)) << error;
    EXPECT_EQ(read, Unusual());
    EXPECT_EQ(read.PointChargeCount, 0);
    EXPECT_FALSE(read.AllPositive);
    EXPECT_EQ(SceneText(read), saved);
    // A scene without point charges is written in the old format, so older
    // programs still open it.
    TScene scene;
    ApplyRecordToScene(read, scene);
    // "version=1\n" is exactly the 10 characters compared.
    EXPECT_EQ(SceneText(RecordOfScene(scene)).substr(0, 10), "version=1\n");
}

// Charges as x, y and signed charge. The second sits at the corner -333, 333 with the largest
// magnitude 100, and the third at the origin with the smallest magnitude 1: the limits the refusal
// test oversteps.
TSceneRecord WithCharges()
{
    TSceneRecord r = Unusual();
    r.PointChargeCount = 3;
    r.PointCharges[0] = {30, -40, 50};
    r.PointCharges[1] = {-333, 333, -100};
    r.PointCharges[2] = {0, 0, 1};
    r.AllPositive = true;
    return r;
}

// Point charges and the switch need format 2, and come back as written,
// through the scene as well.
TEST(SceneText, PointChargesRoundTripInFormatTwo)
{
    // The writer moves to version 2 when charges are present, so the record read back carries
    // Version 2 rather than Unusual's default.
    const std::string text = SceneText(WithCharges());
    EXPECT_EQ(text.substr(0, 10), "version=2\n");
    EXPECT_NE(text.find("\ncharges=30,-40,50;-333,333,-100;0,0,1\nall-positive=1\n"), std::string::npos) << text;
    TSceneRecord read;
    std::string error;
    ASSERT_TRUE(ParseSceneText(text, read, error)) << error;
    TSceneRecord expected = WithCharges();
    expected.Version = 2;
    EXPECT_EQ(read, expected);

    TScene scene;
    ApplyRecordToScene(read, scene);
    ASSERT_EQ(scene.PointChargeCount, 3);
    // The scene splits the signed charge -100 into a negative polarity and 100 units, and the
    // record's AllPositive becomes LinesFromEveryPositive.
    EXPECT_EQ(scene.PointCharges[1].Polarity, cpNegative);
    EXPECT_EQ(scene.PointCharges[1].Units, 100);
    EXPECT_TRUE(scene.LinesFromEveryPositive);
    TSceneRecord again = RecordOfScene(scene);
    again.Equipotentials = again.Arrows = true;
    EXPECT_EQ(again, expected);
    EXPECT_NE(DescribeScene(read).find("Punktladungen: positiv 50 bei x = 30, y = \u2212" "40, negativ 100 bei"),
              std::string::npos)
        << DescribeScene(read);
}

// A text the reader must refuse, with the one message it earns.
struct TRefusal {
    // Text is the whole scene text handed to the parser. Message is the exact error string
    // expected back.
    std::string Text;
    std::string Message;
};

// Each text refused with its message, the record left as it was.
template <std::size_t N>
void ExpectRefused(const TRefusal (&cases)[N])
{
    for (const TRefusal& c : cases) {
        TSceneRecord record;
        // A non-default LeftX and a copy taken before parsing, so any field a refused parse writes
        // shows as a difference.
        record.LeftX = -42;
        const TSceneRecord before = record;
        std::string error;
        EXPECT_FALSE(ParseSceneText(c.Text, record, error)) << c.Text;
        EXPECT_EQ(error, c.Message) << c.Text;
        EXPECT_EQ(record, before) << c.Text;
    }
}

// What this program does not know is refused whole: the record is left as
// it was, never half applied.
TEST(SceneText, RefusesUnknownKeysAndBadChargeLists)
{
    // charges is unknown in format 1, and all-positive is required in format 2. "30,-40" has only
    // two numbers. Three charges plus ten appended make 13, one over the limit of 12. A magnitude
    // of 0 or 101 is outside 1 … 100, and x = -334 is outside -333 … 333.
    const std::string v1 = SceneText(Unusual());
    const std::string v2 = SceneText(WithCharges());
    const TRefusal cases[] = {
        {v1 + "charges=1,2,3\n", "Die Szene in der Datei ist beschädigt: unbekannter Eintrag 'charges'."},
        {v2 + "magnet=1\n", "Die Szene in der Datei ist beschädigt: unbekannter Eintrag 'magnet'."},
        {WithLine(v2, "all-positive=1\n", ""), "Die Szene in der Datei ist beschädigt: der Eintrag 'all-positive' fehlt."},
        {WithLine(v2, "charges=30,-40,50;", "charges=30,-40;"),
         "Die Szene in der Datei ist ungültig: Wert '30,-40;-333,333,-100;0,0,1' für 'charges' ist keine Liste "
         "x,y,Ladung;… von höchstens 12 Punktladungen."},
        {WithLine(v2, "0,0,1\n", "0,0,1;" + std::string("1,1,1;1,1,1;1,1,1;1,1,1;1,1,1;1,1,1;1,1,1;1,1,1;1,1,1;1,1,1\n")),
         "Die Szene in der Datei ist ungültig: Wert '30,-40,50;-333,333,-100;0,0,1;1,1,1;1,1,1;1,1,1;1,1,1;1,1,1;"
         "1,1,1;1,1,1;1,1,1;1,1,1;1,1,1' für 'charges' ist keine Liste x,y,Ladung;… von höchstens 12 Punktladungen."},
        {WithLine(v2, "0,0,1\n", "0,0,0\n"),
         "Die Szene in der Datei ist ungültig: Wert 0 für 'charges' außerhalb des Bereichs 1 … 100."},
        {WithLine(v2, "-333,333,-100", "-333,333,-101"),
         "Die Szene in der Datei ist ungültig: Wert 101 für 'charges' außerhalb des Bereichs 1 … 100."},
        {WithLine(v2, "-333,333,-100", "-334,333,-100"),
         "Die Szene in der Datei ist ungültig: Wert \u2212" "334 für 'charges' außerhalb des Bereichs \u2212" "333 … 333."},
        {WithLine(v2, "all-positive=1", "all-positive=yes"),
         "Die Szene in der Datei ist ungültig: Wert 'yes' für 'all-positive' ist keiner von 1, 0."},
    };
    ExpectRefused(cases);
}

// Malformed texts, each with the one message it earns.
TEST(SceneText, RefusesWhatItDoesNotKnowExactly)
{
    const std::string good = SceneText(Unusual());
    const TRefusal cases[] = {
        {"", "Die Datei ist kein brovantik-Bild."},
        {"left=plate\n", "Die Datei ist kein brovantik-Bild."},
        {WithLine(good, "version=1", "version=4"),
         "Die Datei wurde mit einer neueren Version von brovantik gespeichert (Format 4; diese Version liest Format 3)."},
        {WithLine(good, "version=1", "version=0"), "Die Szene in der Datei ist beschädigt: ungültige Formatversion '0'."},
        {good.substr(0, good.size() - 1), "Die Szene in der Datei ist unvollständig (abgeschnitten)."},
        {good.substr(0, good.find("rx=")), "Die Szene in der Datei ist beschädigt: der Eintrag 'rx' fehlt."},
        {good + "colour=red\n", "Die Szene in der Datei ist beschädigt: unbekannter Eintrag 'colour'."},
        {good + "lx=-5\n", "Die Szene in der Datei ist beschädigt: der Eintrag 'lx' kommt mehrfach vor."},
        {good + "lx\n", "Die Szene in der Datei ist beschädigt: Zeile 18 hat kein '='."},
        {WithLine(good, "\nleft=sphere", "\r\nleft=sphere"),
         "Die Szene in der Datei ist beschädigt: Zeile 1 enthält ein ungültiges Zeichen."},
        {WithLine(good, "lx=-200", "lx=1"),
         "Die Szene in der Datei ist ungültig: Wert 1 für 'lx' außerhalb des Bereichs \u2212" "200 … 0."},
        {WithLine(good, "rx=37", "rx=201"),
         "Die Szene in der Datei ist ungültig: Wert 201 für 'rx' außerhalb des Bereichs 0 … 200."},
        {WithLine(good, "ly=300", "ly=301"),
         "Die Szene in der Datei ist ungültig: Wert 301 für 'ly' außerhalb des Bereichs \u2212" "300 … 300."},
        {WithLine(good, "ry=-137", "ry=-138"),
         "Die Szene in der Datei ist ungültig: Wert \u2212" "138 für 'ry' außerhalb des Bereichs \u2212" "137 … 137."},
        {WithLine(good, "lunits=25", "lunits=24"),
         "Die Szene in der Datei ist ungültig: Wert 24 für 'lunits' außerhalb des Bereichs 25 … 100."},
        {WithLine(good, "updown=6", "updown=7"),
         "Die Szene in der Datei ist ungültig: Wert 7 für 'updown' außerhalb des Bereichs 1 … 6."},
        {WithLine(good, "lx=-200", "lx=-2x"), "Die Szene in der Datei ist ungültig: Wert '-2x' für 'lx' ist keine ganze Zahl."},
        {WithLine(good, "lx=-200", "lx= -200"), "Die Szene in der Datei ist ungültig: Wert ' -200' für 'lx' ist keine ganze Zahl."},
        {WithLine(good, "left=sphere", "left=cube"),
         "Die Szene in der Datei ist ungültig: Wert 'cube' für 'left' ist keiner von plate, sphere."},
        {WithLine(good, "bg=3", "bg=4"), "Die Szene in der Datei ist ungültig: Wert '4' für 'bg' ist keiner von 1, 2, 3."},
        {good + std::string(5000, '#') + "\n",
         "Die Szene in der Datei ist beschädigt: die Szene ist mit " + std::to_string(good.size() + 5001) +
             " Zeichen zu lang (höchstens 4096)."},
    };
    ExpectRefused(cases);
}

// --- PNG ------------------------------------------------------------------

TEST(ScenePng, CarriesTheSceneAndLeavesThePixelsAsTheyAre)
{
    // The image is the sheet before any line, so the decoded pixels can be compared one for one.
    const TSceneRecord record = Unusual();
    const QImage image = EmptySheetImage(record);
    const QByteArray png = ScenePngBytes(image, record);
    ASSERT_FALSE(png.isEmpty());

    // Decoded by Qt's own reader the picture is the sheet; the chunks of a
    // plain save are all there, in order, the scene's two right after the header.
    EXPECT_TRUE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32) == image);
    std::vector<std::string> plain = ChunkTypes(PlainPng(image));
    // Index 1 is right after the header chunk, where both scene chunks go.
    plain.insert(plain.begin() + 1, {"tEXt", "iTXt"});
    EXPECT_EQ(ChunkTypes(png), plain);

    TSceneRecord read;
    QImage decoded;
    std::string error;
    // The last argument receives the decoded picture along with the scene.
    ASSERT_TRUE(ReadScenePng(Data(png), Size(png), read, error, &decoded)) << error;
    EXPECT_EQ(read, record);
    EXPECT_TRUE(decoded == image);

    const qsizetype description = ChunkData(png, "iTXt");
    ASSERT_GT(description, 0);
    // The iTXt data is the keyword "Description", a zero byte, compression flag 0, method 0,
    // language "de", a zero byte, the translated keyword and a zero byte: 30 bytes. The length is
    // given explicitly because the literal holds zero bytes that would otherwise end it early.
    EXPECT_TRUE(png.mid(description).startsWith(QByteArray("Description\0\0\0de\0Beschreibung\0", 30) +
                                                 QByteArray::fromStdString(DescribeScene(record))));
}

TEST(ScenePng, EnlargesEachPixelToABlockWithoutBlurring)
{
    const QImage image = EmptySheetImage(Unusual());
    // A scale of 0 or one above MaxPngScale yields no bytes at all.
    EXPECT_TRUE(ScenePngBytes(image, Unusual(), 0).isEmpty());
    EXPECT_TRUE(ScenePngBytes(image, Unusual(), MaxPngScale + 1).isEmpty());

    const int scale = 3;
    const QByteArray png = ScenePngBytes(image, Unusual(), scale);
    TSceneRecord read;
    QImage big;
    std::string error;
    ASSERT_TRUE(ReadScenePng(Data(png), Size(png), read, error, &big)) << error;
    EXPECT_EQ(read, Unusual());
    ASSERT_EQ(big.size(), QSize(680 * scale, 680 * scale));
    // At scale 3 the picture is 2040 x 2040, and every pixel must equal its source at column / 3,
    // row / 3.
    int wrong = 0;
    for (int row = 0; row < big.height(); ++row)
        for (int column = 0; column < big.width(); ++column)
            wrong += big.pixel(column, row) != image.pixel(column / scale, row / scale);
    EXPECT_EQ(wrong, 0);
}

// --- Files the readers refuse --------------------------------------------

struct TBadFile : testkit::TNamedCase {
    // Make builds the file bytes afresh for each run, and Message is the expected error.
    std::function<QByteArray()> Make;
    std::string Message;
    bool WholeMessage = true;  // else: the message starts so
};

QByteArray OurPng()
{
    return ScenePngBytes(EmptySheetImage(Unusual()), Unusual());
}

QByteArray OurSvg()
{
    TScene scene;
    ApplyRecordToScene(Unusual(), scene);
    TSheet sheet;
    DrawScene(scene, sheet);
    // The SVG of Unusual's empty sheet, the same picture OurPng carries.
    return QByteArray::fromStdString(SceneSvg(sheet, {}, Unusual()));
}

QByteArray Flipped(QByteArray bytes, qsizetype at)
{
    // XOR with 0x01 changes one bit and keeps the length, so only the content is damaged.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
}

QByteArray SvgWithScene(const std::string& text)
{
    // A minimal SVG with the scene text as the content of a scene element in its namespace, inside
    // metadata: the place the reader looks.
    return QByteArray::fromStdString("<svg xmlns=\"http://www.w3.org/2000/svg\"><metadata><scene "
                                     "xmlns=\"urn:x-brovantik:scene\">\n" + text + "</scene></metadata></svg>\n");
}

// Shared by every case whose bytes are recognised as neither a scene PNG nor an SVG.
const char NotOurs[] = "Die Datei ist kein brovantik-Bild.";
const char Truncated[] = "Die Datei ist unvollständig (abgeschnitten).";

class BadFileTest : public ::testing::TestWithParam<TBadFile> {};

// The reader says what is wrong and leaves the record as it was.
TEST_P(BadFileTest, IsRefusedWithItsMessage)
{
    const TBadFile& c = GetParam();
    const QByteArray bytes = c.Make();
    TSceneRecord record;
    // A non-default value and a copy, so a refused read that writes any field shows as a
    // difference.
    record.LeftUnits = 42;
    const TSceneRecord before = record;
    std::string error;
    EXPECT_FALSE(ReadSceneBytes(Data(bytes), Size(bytes), record, error));
    if (c.WholeMessage)
        EXPECT_EQ(error, c.Message);
    else
        EXPECT_EQ(error.rfind(c.Message, 0), 0u) << error;
    EXPECT_EQ(record, before);
}

// A signature with byte 3 flipped is not recognised at all, while a plain Qt PNG is recognised as
// PNG but lacks the scene. Length 0x7FFFFFF0 is within the PNG limit of 2^31 − 1 but runs past the
// file, so it counts as truncated; 0xFFFFFFF0 is over the limit. Inserting at offset 8 puts a
// chunk before the header. "Comment" with its zero byte plus 69992 bytes makes 70000. Nested
// entities that would expand to megabytes are refused as invalid XML.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        TBadFile{"empty", [] { return QByteArray(); }, NotOurs},
        TBadFile{"plain_text", [] { return QByteArray("version=1\nleft=plate\n"); }, NotOurs},
        TBadFile{"jpeg", [] { return QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10); }, NotOurs},
        TBadFile{"png_signature_damaged", [] { return Flipped(OurPng(), 3); }, NotOurs},
        TBadFile{"png_without_our_chunks", [] { return PlainPng(EmptySheetImage(TSceneRecord{})); },
                 "Die Datei ist ein PNG-Bild, aber kein brovantik-Bild: die gespeicherte Szene fehlt."},
        TBadFile{"png_signature_only", [] { return OurPng().left(8); }, Truncated},
        TBadFile{"png_truncated_in_the_middle", [] { const QByteArray p = OurPng(); return p.left(p.size() / 2); },
                 Truncated},
        TBadFile{"png_without_iend", [] { const QByteArray p = OurPng(); return p.left(p.size() - 12); }, Truncated},
        TBadFile{"png_bad_crc_in_the_picture", [] { const QByteArray p = OurPng(); return Flipped(p, ChunkData(p, "IDAT") + 5); },
                 "Die Datei ist beschädigt: die Prüfsumme des Blocks 'IDAT' stimmt nicht."},
        TBadFile{"png_bad_crc_in_the_scene", [] { const QByteArray p = OurPng(); return Flipped(p, ChunkData(p, "tEXt") + 30); },
                 "Die Datei ist beschädigt: die Prüfsumme des Blocks 'tEXt' stimmt nicht."},
        TBadFile{"png_chunk_length_beyond_the_file",
                 [] { QByteArray p = OurPng(); p.replace(ChunkData(p, "IDAT") - 8, 4, BigEndian(0x7FFFFFF0u)); return p; },
                 Truncated},
        TBadFile{"png_chunk_length_over_the_limit",
                 [] { QByteArray p = OurPng(); p.replace(ChunkData(p, "IDAT") - 8, 4, BigEndian(0xFFFFFFF0u)); return p; },
                 "Die Datei ist beschädigt: ungültige Blocklänge."},
        TBadFile{"png_header_not_first",
                 [] { return WithChunk(OurPng(), "tEXt", QByteArray("Comment\0x", 9), 8); },
                 "Die Datei ist beschädigt: der Bildkopf fehlt oder ist ungültig."},
        TBadFile{"png_value_out_of_range",
                 [] { TSceneRecord r = Unusual(); r.LeftX = 5; return ScenePngBytes(EmptySheetImage(TSceneRecord{}), r); },
                 "Die Szene in der Datei ist ungültig: Wert 5 für 'lx' außerhalb des Bereichs \u2212" "200 … 0."},
        TBadFile{"png_newer_version",
                 [] { TSceneRecord r = Unusual(); r.Version = 7; return ScenePngBytes(EmptySheetImage(TSceneRecord{}), r); },
                 "Die Datei wurde mit einer neueren Version von brovantik gespeichert (Format 7; diese Version liest Format 3)."},
        TBadFile{"png_huge_text_chunk",
                 [] { return WithChunk(OurPng(), "tEXt", QByteArray("Comment\0", 8) + QByteArray(69992, 'x')); },
                 "Die Datei enthält einen zu großen Textblock (70000 Bytes, höchstens 65536)."},
        TBadFile{"png_two_scenes", [] { return WithSceneText(OurPng(), SceneText(TSceneRecord{})); },
                 "Die Datei ist beschädigt: sie enthält mehr als eine Szene."},
        TBadFile{"png_scene_text_not_ours", [] { return WithSceneText(PlainPng(QImage(4, 4, QImage::Format_RGB32)), "hello"); },
                 NotOurs},
        TBadFile{"svg_without_metadata",
                 [] { return QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                        "width=\"680\" height=\"680\"><rect width=\"680\" height=\"680\"/></svg>\n"); },
                 "Die Datei ist ein SVG-Bild, aber kein brovantik-Bild: die gespeicherte Szene fehlt."},
        TBadFile{"svg_scene_outside_metadata",
                 [] { return QByteArray::fromStdString("<svg xmlns=\"http://www.w3.org/2000/svg\"><scene xmlns=\"urn:x-brovantik:scene\">" +
                                                       SceneText(Unusual()) + "</scene></svg>"); },
                 "Die Datei ist ein SVG-Bild, aber kein brovantik-Bild: die gespeicherte Szene fehlt."},
        TBadFile{"xml_that_is_not_svg", [] { return QByteArray("<html><body>Feldlinien</body></html>"); }, NotOurs},
        TBadFile{"garbage_xml", [] { return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><metadata><<&&</svg>"); },
                 "Die Datei ist beschädigt: kein gültiges XML (Zeile 1, Spalte ", false},
        TBadFile{"garbage_after_the_document", [] { return OurSvg() + "<svg/>"; },
                 "Die Datei ist beschädigt: kein gültiges XML (Zeile ", false},
        TBadFile{"svg_truncated", [] { const QByteArray s = OurSvg(); return s.left(s.size() - 20); }, Truncated},
        TBadFile{"svg_element_inside_the_scene", [] { return SvgWithScene("version=1\n<b/>"); },
                 "Die Datei ist beschädigt: kein gültiges XML (Zeile ", false},
        TBadFile{"svg_value_out_of_range", [] { return SvgWithScene(WithLine(SceneText(Unusual()), "runits=99", "runits=101")); },
                 "Die Szene in der Datei ist ungültig: Wert 101 für 'runits' außerhalb des Bereichs 25 … 100."},
        TBadFile{"svg_newer_version", [] { return SvgWithScene(WithLine(SceneText(Unusual()), "version=1", "version=4")); },
                 "Die Datei wurde mit einer neueren Version von brovantik gespeichert (Format 4; diese Version liest Format 3)."},
        TBadFile{"svg_entity_bomb",
                 [] { return QByteArray("<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaaaaaaaa\">"
                                        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                                        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                                        "<svg xmlns=\"http://www.w3.org/2000/svg\"><metadata><scene "
                                        "xmlns=\"urn:x-brovantik:scene\">&d;&d;&d;&d;</scene></metadata></svg>"); },
                 "Die Datei ist beschädigt: kein gültiges XML (Zeile ", false}),
    [](const ::testing::TestParamInfo<TBadFile>& info) { return std::string(info.param.Name); });

TEST(SceneSvg, ReadsBackTheSceneItWrote)
{
    const QByteArray svg = OurSvg();
    TSceneRecord read;
    std::string error;
    // ReadSceneBytes recognises the SVG by its content, with no file name or extension to go by.
    ASSERT_TRUE(ReadSceneBytes(Data(svg), Size(svg), read, error)) << error;
    EXPECT_EQ(read, Unusual());
}

// Point charges ride along in PNG and SVG files.
TEST(SceneFiles, PointChargesRoundTripThroughPngAndSvg)
{
    TSceneRecord expected = WithCharges();
    // The writer moves to version 2 for point charges, so the expected record carries it.
    expected.Version = 2;
    const QByteArray png = ScenePngBytes(EmptySheetImage(TSceneRecord{}), WithCharges());
    TSceneRecord read;
    std::string error;
    ASSERT_TRUE(ReadSceneBytes(Data(png), Size(png), read, error)) << error;
    EXPECT_EQ(read, expected);
    // The SVG is built by hand around the text, so this path tests only the reader.
    const QByteArray svg = SvgWithScene(SceneText(WithCharges()));
    TSceneRecord fromSvg;
    ASSERT_TRUE(ReadSceneBytes(Data(svg), Size(svg), fromSvg, error)) << error;
    EXPECT_EQ(fromSvg, expected);
}

// --- The renderer -------------------------------------------------------

struct TRun {
    // -1 stays when the process does not finish in time or ends abnormally, so a crash never reads
    // as exit 0.
    int ExitCode = -1;
    std::string Errors;
};

TRun RunTool(const QString& program, const QStringList& arguments, const QString& locale = {})
{
    TRun r;
    QProcess process;
    // LC_ALL picks the language of the messages. The rest of the environment is inherited.
    if (!locale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    // Waits up to 180000 ms, three minutes.
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit) return r;
    r.ExitCode = process.exitCode();
    r.Errors = process.readAllStandardError().toStdString();
    return r;
}

TRun Render(const QStringList& arguments, const QString& locale = {})
{
    // BROVANTIK_RENDER is a string macro naming the renderer program.
    return RunTool(QStringLiteral(BROVANTIK_RENDER), arguments, locale);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // An empty array when the file cannot be opened, so a missing output never equals a non-empty
    // original.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TRenderCase : testkit::TNamedCase {
    QStringList Options;
};

// Four scenes as command-line options, one per electrode arrangement plus one with three point
// charges given as x,y,charge.
const TRenderCase RenderCases[] = {
    {"point_charges", {"--charge", "0,150,60", "--charge", "-40,-150,-30", "--charge", "160,250,20", "--rpol", "pos",
                       "--runits", "40", "--all-positive", "--updown", "2"}},
    {"plates", {"--lx", "-150", "--ly", "40", "--rx", "60", "--lunits", "70", "--start", "lo", "--updown", "2",
                "--bg", "2"}},
    {"spheres", {"--left", "sphere", "--right", "sphere", "--lpol", "neg", "--rpol", "pos", "--ly", "-120", "--ry",
                 "90", "--runits", "30", "--gray", "0", "--bg", "3"}},
    {"mixed", {"--right", "sphere", "--rx", "40", "--ry", "-250", "--lunits", "55", "--runits", "30", "--updown",
               "2", "--rpol", "neu"}},
};

class RenderedFileTest : public ::testing::TestWithParam<TRenderCase> {};

// Saved, opened, traced again: the same file, byte for byte, through the
// PNG and through the SVG.
TEST_P(RenderedFileTest, SceneOfASavedPictureTracesTheSamePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath("first.png"), svg = dir.filePath("first.svg");
    // One run writes both files of the same scene, so each can be checked against the same PNG
    // bytes.
    TRun r = Render(GetParam().Options + QStringList{"--out", first, "--svg", svg});
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    const QByteArray original = FileBytes(first);
    ASSERT_FALSE(original.isEmpty());

    for (const QString& saved : {first, svg}) {
        const QString again = dir.filePath("again.png");
        r = Render({"--scene", saved, "--out", again});
        ASSERT_EQ(r.ExitCode, 0) << r.Errors;
        EXPECT_TRUE(FileBytes(again) == original) << saved.toStdString();
        // Removed so that the next iteration cannot pass by finding the previous output.
        QFile::remove(again);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RenderedFileTest, ::testing::ValuesIn(RenderCases),
                         [](const ::testing::TestParamInfo<TRenderCase>& info) {
                             return std::string(info.param.Name);
                         });

// Options given with --scene change the stored scene wherever they stand.
TEST(RenderedFile, OptionsOverrideTheStoredSceneInAnyOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList options = RenderCases[0].Options;
    const QString saved = dir.filePath("saved.png");
    ASSERT_EQ(Render(options + QStringList{"--out", saved}).ExitCode, 0);

    const QString direct = dir.filePath("direct.png");
    // The reference is the options with the overrides, traced directly. Both orders of --scene and
    // the overrides must match it byte for byte.
    ASSERT_EQ(Render(options + QStringList{"--ly", "-20", "--bg", "1", "--out", direct}).ExitCode, 0);
    for (const QStringList& order : {QStringList{"--scene", saved, "--ly", "-20", "--bg", "1"},
                                     QStringList{"--ly", "-20", "--bg", "1", "--scene", saved}}) {
        const QString changed = dir.filePath("changed.png");
        const TRun r = Render(order + QStringList{"--out", changed});
        ASSERT_EQ(r.ExitCode, 0) << r.Errors;
        EXPECT_TRUE(FileBytes(changed) == FileBytes(direct));
        QFile::remove(changed);
    }
}

TEST(RenderedFile, PngCarriesTheSceneOfItsOptions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("p.png");
    ASSERT_EQ(Render({"--left", "sphere", "--ly", "-30", "--rx", "150", "--updown", "1", "--out", path}).ExitCode, 0);
    TSceneRecord read;
    std::string error;
    // Pre-set to a non-null picture so the check shows whether the reader replaced it.
    QImage image(1, 1, QImage::Format_RGB32);
    ASSERT_TRUE(ReadSceneFile(path, read, error, &image)) << error;
    EXPECT_TRUE(image == QImage(path).convertToFormat(QImage::Format_RGB32)) << "the picture comes with the scene";
    // Defaults plus exactly the four options given; everything else must come back at its default.
    TSceneRecord expected;
    expected.LeftKind = ekSphere;
    expected.LeftY = -30;
    expected.RightX = 150;
    expected.DensityPosition = 1;
    EXPECT_EQ(read, expected);
}

TEST(RenderedFile, StoredStartGivesWayToTheDefaultWhenNoLongerOffered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = dir.filePath("saved.png"), changed = dir.filePath("changed.png"),
                  direct = dir.filePath("direct.png");
    // --start lo is stored in the file. The direct run, made without --start, supplies the default
    // for comparison.
    ASSERT_EQ(Render({"--start", "lo", "--updown", "1", "--out", saved}).ExitCode, 0);
    // A sphere has no outer start: its inner side is taken, as in the window.
    ASSERT_EQ(Render({"--scene", saved, "--left", "sphere", "--out", changed}).ExitCode, 0);
    ASSERT_EQ(Render({"--left", "sphere", "--updown", "1", "--out", direct}).ExitCode, 0);
    EXPECT_TRUE(FileBytes(changed) == FileBytes(direct));
}

// A file the renderer cannot use: exit 2, one line naming the file and the
// reader's reason (German under a German locale), nothing written.
TEST(RenderedFile, BadSceneFileExitsWithTwoAndWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notOurs = dir.filePath("plain.png");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(notOurs, "PNG"));
    const QString out = dir.filePath("out.png"), svg = dir.filePath("out.svg");
    const struct {
        QString Path;
        std::string Reason;
    } cases[] = {
        {notOurs, "Die Datei ist ein PNG-Bild, aber kein brovantik-Bild: die gespeicherte Szene fehlt."},
        {dir.filePath("missing.png"), "lässt sich nicht öffnen."},
    };
    for (const auto& c : cases) {
        // Run under a German locale so the reason comes in German.
        const TRun r = Render({"--scene", c.Path, "--out", out, "--svg", svg}, QStringLiteral("de_DE.UTF-8"));
        EXPECT_EQ(r.ExitCode, 2);
        EXPECT_EQ(r.Errors.rfind("brovantik-render: --scene " + c.Path.toStdString() + ": ", 0), 0u) << r.Errors;
        EXPECT_NE(r.Errors.find(c.Reason), std::string::npos) << r.Errors;
        ASSERT_FALSE(r.Errors.empty());
        // The only newline is the last character: exactly one line.
        EXPECT_EQ(r.Errors.find('\n'), r.Errors.size() - 1) << r.Errors;
        EXPECT_FALSE(QFileInfo::exists(out));
        EXPECT_FALSE(QFileInfo::exists(svg));
    }
}

TEST(RenderedFile, SvgAloneNeedsNoOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svg = dir.filePath("only.svg");
    const TRun r = Render({"--updown", "1", "--svg", svg});
    EXPECT_EQ(r.ExitCode, 0) << r.Errors;
    EXPECT_TRUE(QFileInfo::exists(svg));
    // Nothing but the SVG is written, so no PNG appears by default.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"only.svg"});
    EXPECT_EQ(Render({"--updown", "1", "--svg", ""}, QStringLiteral("en_GB.UTF-8")).Errors,
              "brovantik-render: missing --svg FILE.svg\n");
    // The C locale gets the German message, en_GB the English one.
    EXPECT_EQ(Render({"--updown", "1", "--svg", ""}, QStringLiteral("C")).Errors,
              "brovantik-render: --svg DATEI.svg fehlt\n");
}

// --- The SVG against the PNG -------------------------------------------

QString Tool(const char* name)
{
    // Searches PATH and returns an empty string when the tool is absent.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QImage Rasterised(const QString& svg, const QString& png)
{
    const TRun r = RunTool(Tool("rsvg-convert"), {"--width", "680", "--height", "680", "--output", png, svg});
    // A failed conversion returns a null image, so the size assertions fail instead of comparing
    // empty pictures.
    if (r.ExitCode != 0) return {};
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The largest difference of one colour channel.
int Contrast(QRgb a, QRgb b)
{
    // For example, (255, 0, 0) against (200, 10, 0) gives 55.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Pixels where the picture differs from the same scene without lines by at
// least threshold.
std::vector<bool> LinePixels(const QImage& picture, const QImage& withoutLines, int threshold)
{
    // Row-major, index row * 680 + column, the same layout WithoutNeighbour reads.
    std::vector<bool> marked(680 * 680);
    for (int row = 0; row < 680; ++row)
        for (int column = 0; column < 680; ++column)
            marked[row * 680 + column] =
                Contrast(picture.pixel(column, row), withoutLines.pixel(column, row)) >= threshold;
    return marked;
}

// How many marked pixels of a have no marked pixel of b among their eight
// neighbours or themselves.
int WithoutNeighbour(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int lonely = 0;
    for (int row = 0; row < 680; ++row) {
        for (int column = 0; column < 680; ++column) {
            if (!a[row * 680 + column]) continue;
            bool found = false;
            // The 3 x 3 block is clipped at the borders, so an edge pixel checks only the
            // neighbours that exist.
            for (int r = std::max(row - 1, 0); r <= std::min(row + 1, 679) && !found; ++r)
                for (int c = std::max(column - 1, 0); c <= std::min(column + 1, 679) && !found; ++c)
                    found = b[r * 680 + c];
            lonely += !found;
        }
    }
    return lonely;
}

class SvgAgainstPngTest : public ::testing::TestWithParam<TRenderCase> {};

// The renderer's SVG is well-formed XML, and rasterised at 680 x 680 its
// strokes lie where the PNG's lines are, to within one pixel both ways.
// What the lines add is isolated on each side: the PNG against the sheet
// before any line, the raster against the raster of the same SVG without
// lines (so the antialiased electrode edges do not count). A PNG line pixel
// of clear contrast (48 of 255 or more) needs a stroked raster pixel of
// contrast 16 or more within one pixel: a one-pixel stroke through the
// pixel's centre covers at least half of some pixel that near. A raster
// pixel of contrast 32 or more needs a PNG line pixel of any contrast
// within one pixel: the stroke's antialiasing reaches no further.
TEST_P(SvgAgainstPngTest, WellFormedAndRasterisedWithinOnePixelOfTheLines)
{
    ASSERT_FALSE(Tool("xmllint").isEmpty()) << "xmllint (libxml2-utils) is needed";
    ASSERT_FALSE(Tool("rsvg-convert").isEmpty()) << "rsvg-convert (librsvg2-bin) is needed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("p.png"), svg = dir.filePath("p.svg");
    const TRun r = Render(GetParam().Options + QStringList{"--out", png, "--svg", svg});
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    const TRun lint = RunTool(Tool("xmllint"), {"--noout", svg});
    EXPECT_EQ(lint.ExitCode, 0) << lint.Errors;

    TSceneRecord record;
    std::string error;
    QImage noPicture(1, 1, QImage::Format_RGB32);
    // Pre-set to 1 x 1, so isNull below shows that the reader cleared it.
    ASSERT_TRUE(ReadSceneFile(svg, record, error, &noPicture)) << error;
    EXPECT_TRUE(noPicture.isNull()) << "an SVG's scene comes without a decoded picture";
    TScene scene;
    ApplyRecordToScene(record, scene);
    TSheet empty;
    DrawScene(scene, empty);
    const QString emptySvg = dir.filePath("empty.svg");
    // Written from the same record with an empty sheet, so its raster holds the electrodes'
    // antialiased edges without any line.
    ASSERT_TRUE(WriteSceneSvg(emptySvg, empty, {}, record, {}, error)) << error;

    const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage raster = Rasterised(svg, dir.filePath("raster.png"));
    const QImage emptyRaster = Rasterised(emptySvg, dir.filePath("empty-raster.png"));
    ASSERT_EQ(raster.size(), QSize(680, 680));
    ASSERT_EQ(emptyRaster.size(), QSize(680, 680));

    const std::vector<bool> clearLines = LinePixels(picture, SheetImage(empty), 48);
    const std::vector<bool> anyLines = LinePixels(picture, SheetImage(empty), 1);
    const std::vector<bool> strokes = LinePixels(raster, emptyRaster, 16);
    const std::vector<bool> clearStrokes = LinePixels(raster, emptyRaster, 32);
    // More than 1000 clear line pixels, so the two checks below cannot pass on a picture without
    // lines.
    EXPECT_GT(std::count(clearLines.begin(), clearLines.end(), true), 1000);
    EXPECT_EQ(WithoutNeighbour(clearLines, strokes), 0) << "line pixels of the PNG the SVG misses";
    EXPECT_EQ(WithoutNeighbour(clearStrokes, anyLines), 0) << "strokes of the SVG where the PNG has no line";
}

// The same four scenes as the round-trip test.
INSTANTIATE_TEST_SUITE_P(Scenes, SvgAgainstPngTest, ::testing::ValuesIn(RenderCases),
                         [](const ::testing::TestParamInfo<TRenderCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace brovantik
