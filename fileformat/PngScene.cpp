// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngScene.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include "SafeFile.h"
#include "SheetImage.h"

namespace brovantik {

namespace {

constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t SignatureSize = sizeof Signature;
constexpr std::size_t IhdrChunkSize = 12 + 13;
constexpr uint32_t MaxChunkLength = 0x7FFFFFFFu;
constexpr int32_t MaxImageSide = 680 * MaxPngScale;

TFileMessage NotOurs()
{
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist kein brovantik-Bild."));
}

TFileMessage Truncated()
{
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist unvollständig (abgeschnitten)."));
}

TFileMessage Damaged(const char* what, std::vector<TFileMessage> args = {})
{
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist beschädigt: %1"), {FileText(what, std::move(args))});
}

std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

uint32_t Crc32(const uint8_t* data, std::size_t size)
{
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t BigEndian32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void AppendBigEndian32(QByteArray& out, uint32_t value)
{
    for (const int shift : {24, 16, 8, 0}) out.append(static_cast<char>((value >> shift) & 0xFF));
}

QByteArray Chunk(const char type[4], const QByteArray& data)
{
    QByteArray chunk;
    AppendBigEndian32(chunk, static_cast<uint32_t>(data.size()));
    chunk.append(type, 4);
    chunk.append(data);
    AppendBigEndian32(chunk, Crc32(reinterpret_cast<const uint8_t*>(chunk.constData()) + 4,
                                   static_cast<std::size_t>(data.size()) + 4));
    return chunk;
}

QByteArray TextChunk(const char* keyword, const std::string& latin1)
{
    QByteArray data(keyword);
    data.append('\0');
    data.append(latin1.data(), static_cast<qsizetype>(latin1.size()));
    return Chunk("tEXt", data);
}

// An uncompressed international text chunk, UTF-8, in the language tagged.
QByteArray InternationalTextChunk(const char* keyword, const std::string& language, const std::string& translatedKeyword,
                                  const std::string& utf8)
{
    QByteArray data(keyword);
    data.append('\0');
    data.append('\0');  // not compressed
    data.append('\0');  // compression method
    data.append(language.data(), static_cast<qsizetype>(language.size()));
    data.append('\0');
    data.append(translatedKeyword.data(), static_cast<qsizetype>(translatedKeyword.size()));
    data.append('\0');
    data.append(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return Chunk("iTXt", data);
}

bool IsLetter(uint8_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The text of a tEXt or uncompressed iTXt chunk with our keyword, if it is one.
std::optional<std::string_view> SceneTextOf(std::string_view type, std::string_view data)
{
    const std::size_t nul = data.find('\0');
    if (nul == std::string_view::npos || data.substr(0, nul) != PngSceneKeyword) return std::nullopt;
    std::string_view rest = data.substr(nul + 1);
    if (type == "tEXt") return rest;
    // iTXt: compression flag, method, language tag, translated keyword.
    if (rest.size() < 2 || rest[0] != '\0') return std::nullopt;
    rest.remove_prefix(2);
    for (int field = 0; field < 2; ++field) {
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(end + 1);
    }
    return rest;
}

}  // namespace

QByteArray ScenePngBytes(const QImage& image, const TSceneRecord& record, int scale, const TFileWords& words)
{
    if (image.isNull() || scale < 1 || scale > MaxPngScale) return {};
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "PNG");
        if (!writer.write(scale == 1 ? rgb : Enlarged(rgb, scale))) return {};
    }
    // Qt writes the header first; the scene goes right after it.
    if (static_cast<std::size_t>(png.size()) < SignatureSize + IhdrChunkSize ||
        std::memcmp(png.constData(), Signature, SignatureSize) != 0 ||
        std::memcmp(png.constData() + SignatureSize + 4, "IHDR", 4) != 0)
        return {};
    const QByteArray chunks = TextChunk(PngSceneKeyword, SceneText(record)) +
                              InternationalTextChunk("Description", words.Language,
                                                     words(FileText(QT_TRANSLATE_NOOP("FileMessages", "Beschreibung"))),
                                                     DescribeScene(record, words));
    png.insert(static_cast<qsizetype>(SignatureSize + IhdrChunkSize), chunks);
    return png;
}

bool WriteScenePng(const QString& path, const QImage& image, const TSceneRecord& record, int scale,
                   std::string& error)
{
    TFileMessage message;
    const bool written = WriteScenePng(path, image, record, scale, message);
    if (!written) error = GermanText(message);
    return written;
}

bool WriteScenePng(const QString& path, const QImage& image, const TSceneRecord& record, int scale,
                   TFileMessage& error, const TFileWords& words)
{
    const QByteArray png = ScenePngBytes(image, record, scale, words);
    if (png.isEmpty()) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Das Bild lässt sich nicht als PNG schreiben."));
        return false;
    }
    return WriteFileAtomically(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), error);
}

bool ReadScenePng(const uint8_t* data, std::size_t size, TSceneRecord& record, std::string& error, QImage* image)
{
    TFileMessage message;
    const bool read = ReadScenePng(data, size, record, message, image);
    if (!read) error = GermanText(message);
    return read;
}

bool ReadScenePng(const uint8_t* data, std::size_t size, TSceneRecord& record, TFileMessage& error, QImage* image)
{
    if (size < SignatureSize || std::memcmp(data, Signature, SignatureSize) != 0) {
        error = NotOurs();
        return false;
    }
    if (size > MaxSceneFileSize) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist zu groß (höchstens %1 MiB)."),
                         {FileLiteral(std::to_string(MaxSceneFileSize / (1024 * 1024)))});
        return false;
    }
    std::optional<std::string_view> sceneText;
    bool ended = false;
    int32_t width = 0, height = 0;
    std::size_t pos = SignatureSize;
    for (bool first = true; pos < size; first = false) {
        if (size - pos < 12) {
            error = Truncated();
            return false;
        }
        const uint32_t length = BigEndian32(data + pos);
        const uint8_t* typeBytes = data + pos + 4;
        if (length > MaxChunkLength) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "ungültige Blocklänge."));
            return false;
        }
        if (length > size - pos - 12) {
            error = Truncated();
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (!IsLetter(typeBytes[i])) {
                error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "ungültiger Blocktyp."));
                return false;
            }
        }
        const std::string_view type(reinterpret_cast<const char*>(typeBytes), 4);
        const std::string_view body(reinterpret_cast<const char*>(typeBytes + 4), length);
        if (Crc32(typeBytes, std::size_t{length} + 4) != BigEndian32(typeBytes + 4 + length)) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "die Prüfsumme des Blocks '%1' stimmt nicht."), {FileLiteral(std::string(type))});
            return false;
        }
        if (first != (type == "IHDR") || (type == "IHDR" && length != 13)) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "der Bildkopf fehlt oder ist ungültig."));
            return false;
        }
        if (type == "IHDR") {
            width = static_cast<int32_t>(BigEndian32(typeBytes + 4) & MaxChunkLength);
            height = static_cast<int32_t>(BigEndian32(typeBytes + 8) & MaxChunkLength);
        }
        if ((type == "tEXt" || type == "zTXt" || type == "iTXt") && length > MaxPngTextChunk) {
            error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei enthält einen zu großen Textblock (%1 Bytes, höchstens %2)."),
                             {FileLiteral(std::to_string(length)), FileLiteral(std::to_string(MaxPngTextChunk))});
            return false;
        }
        if (type == "tEXt" || type == "iTXt") {
            if (const auto text = SceneTextOf(type, body)) {
                if (sceneText) {
                    error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "sie enthält mehr als eine Szene."));
                    return false;
                }
                sceneText = text;
            }
        }
        pos += std::size_t{length} + 12;
        if (type == "IEND") {
            ended = true;
            break;
        }
    }
    if (!ended) {
        error = Truncated();
        return false;
    }
    if (!sceneText) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist ein PNG-Bild, aber kein brovantik-Bild: die gespeicherte Szene fehlt."));
        return false;
    }
    TSceneRecord read;
    if (!ParseSceneText(*sceneText, read, error)) return false;
    if (image) {
        QImage decoded;
        if (width < 1 || height < 1 || width > MaxImageSide || height > MaxImageSide ||
            !decoded.loadFromData(data, static_cast<int>(pos), "PNG")) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "das Bild lässt sich nicht lesen."));
            return false;
        }
        *image = decoded.convertToFormat(QImage::Format_RGB32);
    }
    record = read;
    return true;
}

}  // namespace brovantik
