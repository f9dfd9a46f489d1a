// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's worker calls into the core through these functions. A run
// blocks the worker, never the page: after each line it hands the picture to
// the worker's onLine, and every few thousand steps it asks the worker's
// askStop whether Abbrechen or Löschen was pressed (a shared flag the page
// sets while the worker is busy). During a drag the worker draws the live
// preview on a sheet of its own instead, which no run collides with.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FileMessage.h"
#include "Geometry.h"
#include "PngChunks.h"
#include "PortablePng.h"
#include "PortablePreview.h"
#include "PortableRun.h"
#include "ScenePictures.h"
#include "StartRules.h"

using namespace brovantik;

EM_JS(void, ReportLine, (const uint8_t* rgba, int32_t lines), { Module["onLine"](rgba, lines); });
EM_JS(int32_t, AskStop, (), { return Module["askStop"](); });

namespace {

TSheet sheet;
// The preview's pictures; its lines go straight into rgba.
TSheet previewPictures;
TScene scene;
std::vector<uint8_t> rgba(static_cast<std::size_t>(SheetSize) * SheetSize * 4);
std::string answer;
std::string png;

const uint8_t* RgbaOf(const TSheet& of)
{
    const uint32_t* bits = of.Bits();
    for (std::size_t i = 0; i < static_cast<std::size_t>(SheetSize) * SheetSize; ++i) {
        rgba[4 * i] = static_cast<uint8_t>(bits[i] >> 16);
        rgba[4 * i + 1] = static_cast<uint8_t>(bits[i] >> 8);
        rgba[4 * i + 2] = static_cast<uint8_t>(bits[i]);
        rgba[4 * i + 3] = 255;
    }
    return rgba.data();
}

// The canvas's pixels as a surface for the preview's lines.
class TRgbaSurface final : public ITraceSurface {
public:
    bool IsFreePixel(int32_t, int32_t) const override { return true; }
    void PaintPixel(int32_t column, int32_t row, uint32_t rgb) override
    {
        if (column < 0 || row < 0 || column >= SheetSize || row >= SheetSize) return;
        uint8_t* pixel = rgba.data() + 4 * (static_cast<std::size_t>(row) * SheetSize + column);
        pixel[0] = static_cast<uint8_t>(rgb >> 16);
        pixel[1] = static_cast<uint8_t>(rgb >> 8);
        pixel[2] = static_cast<uint8_t>(rgb);
    }
};

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

// A file message as JSON, so the page can put it into its language with
// the translation file's "FileMessages" entries.
std::string MessageJson(const TFileMessage& message)
{
    std::string json = "{\"text\":" + (message.Text ? Quoted(message.Text) : std::string("null")) +
                       ",\"literal\":" + Quoted(message.Literal) + ",\"args\":[";
    for (std::size_t i = 0; i < message.Args.size(); ++i) json += (i ? "," : "") + MessageJson(message.Args[i]);
    return json + "]}";
}

// The scene of a record's text; on a refusal answer holds the reason.
bool ReadScene(const char* text)
{
    TSceneRecord record;
    TFileMessage message;
    if (!ParseSceneText(text, record, message)) {
        answer = MessageJson(message);
        return false;
    }
    scene = TScene{};
    ApplyRecordToScene(record, scene);
    return true;
}

}  // namespace

extern "C" {

// Draws the scene's electrodes and charges on a fresh sheet: 0, or 1 when
// the text is refused (bk_answer says why).
EMSCRIPTEN_KEEPALIVE int32_t bk_draw(const char* text)
{
    if (!ReadScene(text)) return 1;
    CheckGeometry(scene);
    sheet = TSheet{};
    DrawScene(scene, sheet);
    ReportLine(RgbaOf(sheet), 0);
    return 0;
}

// What the controls may offer: bit k for start option k offered, bit 4
// when Start is allowed, bit 5 when the electrodes overlap.
EMSCRIPTEN_KEEPALIVE int32_t bk_offers(const char* text)
{
    if (!ReadScene(text)) return 0;
    CheckGeometry(scene);
    int32_t offers = 0;
    for (int32_t option = soLeftInner; option <= soRightOuter; ++option)
        if (StartOptionOffered(scene, static_cast<TStartOption>(option))) offers |= 1 << option;
    if (!scene.GeometryInvalid && StartAllowed(scene)) offers |= 1 << 4;
    if (scene.GeometryInvalid) offers |= 1 << 5;
    return offers;
}

// One run on a fresh sheet: the run's result (0 completed, 1 refused, 2–4
// a floating-point fault), or -1 when the scene cannot be traced.
EMSCRIPTEN_KEEPALIVE int32_t bk_run(const char* text)
{
    TSceneRecord record;
    TFileMessage message;
    std::string reason;
    if (!ParseSceneText(text, record, message)) {
        answer = MessageJson(message);
        return -1;
    }
    if (!SceneOfRecord(record, scene, reason)) {
        answer = Quoted(reason);
        return -1;
    }
    sheet = TSheet{};
    TRunWatch watch;
    watch.LineDone = [](int32_t lines) { ReportLine(RgbaOf(sheet), lines); };
    watch.Stop = [] { return static_cast<TRunStop>(AskStop()); };
    return static_cast<int32_t>(RunScene(scene, sheet, watch).Result);
}

// The live preview of the scene of text as RGBA for a canvas: the scene's
// pictures with the lines Start would trace now; null when the text is
// refused (bk_answer says why).
EMSCRIPTEN_KEEPALIVE const uint8_t* bk_preview(const char* text)
{
    TSceneRecord record;
    TFileMessage message;
    if (!ParseSceneText(text, record, message)) {
        answer = MessageJson(message);
        return nullptr;
    }
    const TPreviewPicture picture = PreviewOfScene(record, previewPictures);
    RgbaOf(previewPictures);
    TRgbaSurface surface;
    PaintPreview(picture, surface);
    return rgba.data();
}

EMSCRIPTEN_KEEPALIVE int32_t bk_lines() { return scene.LineIndex; }

// The sheet as it stands, as RGBA for a canvas.
EMSCRIPTEN_KEEPALIVE const uint8_t* bk_rgba() { return RgbaOf(sheet); }

// Which picture of the sheet is at a pixel: 1 the left electrode, 2 the
// right one, 3 + i point charge i, 0 none. Charges are on top.
EMSCRIPTEN_KEEPALIVE int32_t bk_hit(int32_t column, int32_t row)
{
    for (int32_t i = MaxPointCharges - 1; i >= 0; --i) {
        const TShapePicture& disc = sheet.Picture(PointChargePicture(i));
        if (disc.Visible && disc.Box().Contains(column, row)) return 3 + i;
    }
    for (const TPicture p : {LeftPlatePicture, LeftSpherePicture})
        if (sheet.Picture(p).Visible && sheet.Picture(p).Box().Contains(column, row)) return 1;
    for (const TPicture p : {RightPlatePicture, RightSpherePicture})
        if (sheet.Picture(p).Visible && sheet.Picture(p).Box().Contains(column, row)) return 2;
    return 0;
}

// The sheet as it stands as a PNG with the scene of text (German words).
EMSCRIPTEN_KEEPALIVE const char* bk_png(const char* text)
{
    TSceneRecord record;
    std::string error;
    png.clear();
    if (ParseSceneText(text, record, error)) png = PortableScenePng(sheet.Bits(), SheetSize, SheetSize, record);
    return png.data();
}

EMSCRIPTEN_KEEPALIVE int32_t bk_png_size() { return static_cast<int32_t>(png.size()); }

// The scene a saved PNG carries, as the record's text: 0, or 1 with the
// refusal in bk_answer, checked as the desktop checks it.
EMSCRIPTEN_KEEPALIVE int32_t bk_open_png(const uint8_t* data, int32_t size)
{
    TSceneRecord record;
    TPngLayout layout;
    TFileMessage message;
    if (!ReadPngSceneChunks(data, static_cast<std::size_t>(size), record, layout, message)) {
        answer = MessageJson(message);
        return 1;
    }
    answer = SceneText(record);
    return 0;
}

EMSCRIPTEN_KEEPALIVE const char* bk_answer() { return answer.c_str(); }

}  // extern "C"
