// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgScene.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QXmlStreamReader>

#include "SafeFile.h"

namespace brovantik {

namespace {

// The reader accepts an <svg> root and a <metadata> element only in this namespace. The writer
// declares it as the document's default, so every element it writes falls into it.
constexpr char SvgNamespace[] = "http://www.w3.org/2000/svg";
// Only a <scene> in this namespace, inside an SVG <metadata>, is taken as the stored scene; a
// <scene> element in any other namespace or place is passed over.
constexpr char SceneNamespace[] = "urn:x-brovantik:scene";

// The refusal for a document whose first element is not an SVG root, and for one that holds no
// element at all.
TFileMessage NotOurs()
{
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist kein brovantik-Bild."));
}

// Keeps the low 24 bits and prints six lowercase hex digits, e.g. 0x1FF8000 gives "#ff8000". The
// buffer fits '#', six digits and the terminator.
std::string Colour(uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return text;
}

// Six significant digits: 10.5 stays "10.5" and 339.75 stays "339.75", while 1234567 would become
// "1.23457e+06".
std::string Coordinate(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Replaces the four characters that could end a double-quoted attribute or open markup. Every
// other byte, UTF-8 sequences included, is copied unchanged, and every attribute written here is
// double-quoted.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A rectangle or circle with a one-pixel outline inside its box, as the
// sheet draws it: the stroke runs along the centres of the outline pixels.
void AppendPicture(std::string& svg, const TShapePicture& p)
{
    const std::string paint = "fill=\"" + Colour(p.Fill) + "\" stroke=\"" + Colour(p.Outline) + "\"";
    // A box with Left 10 and Width 20 covers pixels 10 … 29. The rectangle runs from 10.5 with
    // width 19, so its one-pixel stroke lies on those two edge pixels.
    if (p.Kind == skRectangle) {
        svg += "<rect x=\"" + Coordinate(p.Left + 0.5) + "\" y=\"" + Coordinate(p.Top + 0.5) + "\" width=\"" +
               Coordinate(p.Width - 1.0) + "\" height=\"" + Coordinate(p.Height - 1.0) + "\" " + paint + "/>\n";
    } else {
        // The circle fits the shorter side. Width 21, Height 25 and Left 0 give centre x 10.5 and
        // r = 10.5 − 0.5 = 10, so the stroke stays inside the box.
        const double diameter = p.Width < p.Height ? p.Width : p.Height;
        svg += "<circle cx=\"" + Coordinate(p.Left + p.Width / 2.0) + "\" cy=\"" + Coordinate(p.Top + p.Height / 2.0) +
               "\" r=\"" + Coordinate(diameter / 2.0 - 0.5) + "\" " + paint + "/>\n";
    }
}

// A point counts only if it lies on the sheet and the sheet pixel still holds the colour the point
// was painted in (low 24 bits). A pixel painted over later in another colour is therefore dropped.
bool Shown(const TSheet& sheet, const TPathPoint& p)
{
    return p.Column >= 0 && p.Column < SheetSize && p.Row >= 0 && p.Row < SheetSize &&
           sheet.Pixel(p.Column, p.Row) == (p.Rgb & 0xFFFFFFu);
}

void AppendRun(std::string& svg, const std::vector<TPathPoint>& run, double width)
{
    if (run.empty()) return;
    // A stroke of no length draws nothing; a lone pixel is a square, or a
    // dot of a wider stroke.
    if (run.size() == 1 && width != 1.0) {
        // The enclosing group shifts by half a pixel, so the dot is centred on the pixel; its
        // diameter equals the stroke width.
        svg += "<circle cx=\"" + std::to_string(run[0].Column) + "\" cy=\"" + std::to_string(run[0].Row) +
               "\" r=\"" + Coordinate(width / 2.0) + "\" stroke=\"none\" fill=\"" + Colour(run[0].Rgb) + "\"/>\n";
        return;
    }
    if (run.size() == 1) {
        // With the group's 0.5 shift, the rectangle from Column − 0.5 to Column + 0.5 covers
        // exactly that pixel.
        svg += "<rect x=\"" + Coordinate(run[0].Column - 0.5) + "\" y=\"" + Coordinate(run[0].Row - 0.5) +
               "\" width=\"1\" height=\"1\" stroke=\"none\" fill=\"" + Colour(run[0].Rgb) + "\"/>\n";
        return;
    }
    // AppendLine gives a run only pixels of one colour, so the first point's colour stands for all
    // of them. Width, caps and fill come from the enclosing group.
    svg += "<polyline stroke=\"" + Colour(run.front().Rgb) + "\" points=\"";
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (i) svg += ' ';
        svg += std::to_string(run[i].Column) + ',' + std::to_string(run[i].Row);
    }
    svg += "\"/>\n";
}

// One line's runs: pixels the sheet shows in the colour the line painted,
// each run of one colour and of neighbouring pixels.
void AppendLine(std::string& svg, const TSheet& sheet, const TTracedLine& line, double width)
{
    // Runs are gathered apart from the group, so a line with no pixel left showing writes no empty
    // <g>.
    std::string runs;
    std::vector<TPathPoint> run;
    for (const TPathPoint& p : line.Points) {
        if (!Shown(sheet, p)) {
            // A hidden point ends the current run; the next shown point starts a new one.
            AppendRun(runs, run, width);
            run.clear();
            continue;
        }
        if (!run.empty()) {
            const TPathPoint& last = run.back();
            // Neighbours are the eight surrounding pixels. For example, (5,5) then (6,6) continues
            // the run, but (5,5) then (7,5) breaks it.
            const bool neighbour = std::abs(p.Column - last.Column) <= 1 && std::abs(p.Row - last.Row) <= 1;
            if (!neighbour || p.Rgb != last.Rgb) {
                AppendRun(runs, run, width);
                run.clear();
            }
        }
        run.push_back(p);
    }
    // Flushes the run still open when the points end.
    AppendRun(runs, run, width);
    if (runs.empty()) return;
    // data-line carries the line's LineIndex, so each group can be matched to its traced line.
    svg += "<g class=\"field-line\" data-line=\"" + std::to_string(line.LineIndex) + "\">\n" + runs + "</g>\n";
}

void AppendOverlays(std::string& svg, const TSvgOverlays& overlays)
{
    // Without polylines or triangles the group is left out. Texts are written separately by
    // AppendTexts.
    if (overlays.Polylines.empty() && overlays.Triangles.empty()) return;
    // The group's fill="none" keeps the polylines unfilled; each triangle sets its own fill and
    // stroke="none" instead.
    svg += "<g id=\"overlays\" fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
    for (const TSvgPolyline& line : overlays.Polylines) {
        if (line.Points.empty()) continue;
        svg += "<polyline stroke=\"" + Colour(line.Rgb) + "\" stroke-width=\"" + Coordinate(line.Width) +
               "\" points=\"";
        for (std::size_t i = 0; i < line.Points.size(); ++i) {
            if (i) svg += ' ';
            svg += Coordinate(line.Points[i].X) + ',' + Coordinate(line.Points[i].Y);
        }
        svg += "\"/>\n";
    }
    for (const TSvgTriangle& t : overlays.Triangles) {
        svg += "<polygon fill=\"" + Colour(t.Rgb) + "\" stroke=\"none\" points=\"";
        for (int i = 0; i < 3; ++i)
            svg += (i ? " " : "") + Coordinate(t.Corners[i].X) + ',' + Coordinate(t.Corners[i].Y);
        svg += "\"/>\n";
    }
    svg += "</g>\n";
}

void AppendTexts(std::string& svg, const std::vector<TSvgText>& texts)
{
    if (texts.empty()) return;
    // The halo is the letters' own stroke, painted under their fill, so it
    // follows the text when a drawing program changes it.
    svg += "<g id=\"labels\" font-family=\"DejaVu Sans, Verdana, sans-serif\" paint-order=\"stroke\" "
           "stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
    for (const TSvgText& t : texts)
        svg += "<text x=\"" + Coordinate(t.X) + "\" y=\"" + Coordinate(t.Y) + "\" font-size=\"" + Coordinate(t.Size) +
               "\"" + (t.Bold ? " font-weight=\"bold\"" : "") + " fill=\"" + Colour(t.Rgb) + "\"" +
               (t.HaloWidth > 0.0 ? " stroke=\"" + Colour(t.HaloRgb) + "\" stroke-width=\"" + Coordinate(t.HaloWidth) + "\""
                                  : std::string(" stroke=\"none\"")) +
               ">" + Escaped(t.Text) + "</text>\n";
    svg += "</g>\n";
}

}  // namespace

std::string SceneSvg(const TSheet& sheet, const TTracedPaths& paths, const TSceneRecord& record,
                     const TSvgOverlays& overlays, const TFileWords& words)
{
    // The title, description and metadata come before any drawing, so the stored scene is readable
    // without rendering.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += std::string("<svg xmlns=\"") + SvgNamespace +
           "\" version=\"1.1\" width=\"680\" height=\"680\" viewBox=\"0 0 680 680\">\n";
    svg += "<title>" + Escaped(words(FileText(QT_TRANSLATE_NOOP("FileMessages", "Feldlinienbild")))) + "</title>\n";
    svg += "<desc>" + Escaped(DescribeScene(record, words)) + "</desc>\n";
    // The scene's key=value lines are escaped here; the reader's readElementText turns them back
    // into the same text.
    svg += std::string("<metadata><scene xmlns=\"") + SceneNamespace + "\">\n" + Escaped(SceneText(record)) +
           "</scene></metadata>\n";
    svg += "<rect id=\"window\" width=\"680\" height=\"680\" fill=\"" + Colour(WindowColour) + "\"/>\n";
    svg += "<g id=\"electrodes\" stroke-width=\"1\">\n";
    // Pictures are written in enum order, so a later one paints over an earlier one. Invisible
    // ones are skipped.
    for (int picture = 0; picture < PictureCount; ++picture) {
        const TShapePicture& p = sheet.Picture(static_cast<TPicture>(picture));
        if (p.Visible) AppendPicture(svg, p);
    }
    svg += "</g>\n";
    // Points are pixel numbers; the half-pixel shift puts them on the
    // pixel centres. Square caps cover the end pixels whole.
    // Wider strokes (the strong lines) end round, as on the screen.
    const double width = overlays.FieldLineWidth;
    // A width of 1 gets square caps, so the end pixels are covered whole. A wider stroke gets
    // round caps.
    svg += "<g id=\"field-lines\" transform=\"translate(0.5 0.5)\" fill=\"none\" stroke-width=\"" +
           Coordinate(width) + "\" stroke-linecap=\"" + (width == 1.0 ? "square" : "round") +
           "\" stroke-linejoin=\"round\">\n";
    for (const TTracedLine& line : paths.Lines) AppendLine(svg, sheet, line, width);
    svg += "</g>\n";
    // Overlays come after the field lines and the texts last, so the labels lie over everything.
    AppendOverlays(svg, overlays);
    AppendTexts(svg, overlays.Texts);
    svg += "</svg>\n";
    return svg;
}

bool WriteSceneSvg(const QString& path, const TSheet& sheet, const TTracedPaths& paths, const TSceneRecord& record,
                   const TSvgOverlays& overlays, TFileMessage& error, const TFileWords& words)
{
    const std::string svg = SceneSvg(sheet, paths, record, overlays, words);
    return WriteFileAtomically(path, svg, error);
}

bool WriteSceneSvg(const QString& path, const TSheet& sheet, const TTracedPaths& paths, const TSceneRecord& record,
                   const TSvgOverlays& overlays, std::string& error)
{
    // The message is turned into German text only on failure; on success error is left untouched.
    TFileMessage message;
    const bool written = WriteSceneSvg(path, sheet, paths, record, overlays, message);
    if (!written) error = GermanText(message);
    return written;
}

bool ReadSceneSvg(const uint8_t* data, std::size_t size, TSceneRecord& record, std::string& error)
{
    TFileMessage message;
    const bool read = ReadSceneSvg(data, size, record, message);
    if (!read) error = GermanText(message);
    return read;
}

bool ReadSceneSvg(const uint8_t* data, std::size_t size, TSceneRecord& record, TFileMessage& error)
{
    // The size is checked before any parsing. MaxSvgFileSize is 64 MiB.
    if (size > MaxSvgFileSize) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist zu groß."));
        return false;
    }
    // QByteArray::fromRawData does not copy, so data must stay valid for the whole call.
    QXmlStreamReader xml(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    bool root = true;
    // This is the depth of the outermost open SVG <metadata>, or 0 when none is open. Depth counts
    // open start elements, with the root at 1.
    int metadataDepth = 0;
    int depth = 0;
    std::optional<std::string> sceneText;
    bool twice = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (root) {
                root = false;
                // The first element decides: anything but an SVG-namespace <svg> root is refused
                // before the rest is read.
                if (xml.name() != u"svg" || xml.namespaceUri() != QLatin1StringView(SvgNamespace)) {
                    error = NotOurs();
                    return false;
                }
            } else if (xml.name() == u"metadata" && xml.namespaceUri() == QLatin1StringView(SvgNamespace)) {
                // A <metadata> nested inside another keeps the outer one's depth, so leaving the
                // inner one does not close the scene search.
                if (metadataDepth == 0) metadataDepth = depth;
            } else if (metadataDepth && xml.name() == u"scene" &&
                       xml.namespaceUri() == QLatin1StringView(SceneNamespace)) {
                // A child element inside <scene> sets an XML error, and the loop stops on the next
                // line.
                const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                --depth;  // readElementText consumed the end element
                if (xml.hasError()) break;
                // A second scene anywhere in the document is remembered here. The file is refused
                // only after the whole document has parsed cleanly.
                twice = twice || sceneText.has_value();
                sceneText = text.toStdString();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Closing the outermost <metadata> ends the region where a <scene> is accepted.
            if (depth == metadataDepth) metadataDepth = 0;
            --depth;
        }
    }
    if (xml.hasError() || root) {
        // Here root is still true without an XML error: the document had no element, so it is not
        // one of this program's pictures.
        if (root && !xml.hasError()) {
            error = NotOurs();
            return false;
        }
        // A cut-off file gets its own message. Any other XML error reports the line and column
        // where the reader stopped.
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist unvollständig (abgeschnitten)."));
            return false;
        }
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist beschädigt: %1"),
                         {FileText(QT_TRANSLATE_NOOP("FileMessages", "kein gültiges XML (Zeile %1, Spalte %2)."),
                                   {FileLiteral(std::to_string(xml.lineNumber())),
                                    FileLiteral(std::to_string(xml.columnNumber()))})});
        return false;
    }
    // A duplicate scene is refused before the missing-scene check, so a file with two scenes never
    // reaches ParseSceneText.
    if (twice) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist beschädigt: %1"),
                         {FileText(QT_TRANSLATE_NOOP("FileMessages", "sie enthält mehr als eine Szene."))});
        return false;
    }
    if (!sceneText) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist ein SVG-Bild, aber kein brovantik-Bild: die gespeicherte Szene fehlt."));
        return false;
    }
    // The document's own line breaks do not count: the text starts on the
    // line after the opening tag.
    std::string_view text = *sceneText;
    while (!text.empty() && (text.front() == '\n' || text.front() == ' ')) text.remove_prefix(1);
    // Only leading newlines and spaces were removed. On failure ParseSceneText's message is passed
    // on, and record keeps its earlier contents.
    return ParseSceneText(text, record, error);
}

}  // namespace brovantik
