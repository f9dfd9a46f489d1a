// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngChunks.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace brovantik {

namespace {

// The largest length a PNG chunk may state; it also masks IHDR's width and height so they stay
// non-negative as int32_t.
constexpr uint32_t MaxChunkLength = 0x7FFFFFFFu;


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

// Builds the 256-entry lookup table for Crc32's byte-at-a-time loop.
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

// PNG stores its lengths and numbers most significant byte first.
uint32_t BigEndian32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void AppendBigEndian32(std::string& out, uint32_t value)
{
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A tEXt body: keyword, one NUL, then the text with no terminator, since the chunk's length marks
// its end.
std::string TextChunk(const char* keyword, const std::string& latin1)
{
    std::string data(keyword);
    data.push_back('\0');
    data += latin1;
    return PngChunk("tEXt", data);
}

// An uncompressed international text chunk, UTF-8, in the language tagged.
std::string InternationalTextChunk(const char* keyword, const std::string& language,
                                   const std::string& translatedKeyword, const std::string& utf8)
{
    // Keyword, NUL, compression flag and method, language tag, NUL, translated keyword, NUL, then
    // the text: the layout SceneTextOf walks back.
    std::string data(keyword);
    data.push_back('\0');
    data.push_back('\0');  // not compressed
    data.push_back('\0');  // compression method
    data += language;
    data.push_back('\0');
    data += translatedKeyword;
    data.push_back('\0');
    data += utf8;
    return PngChunk("iTXt", data);
}

bool IsLetter(uint8_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The text of a tEXt or uncompressed iTXt chunk with our keyword, if it is one.
std::optional<std::string_view> SceneTextOf(std::string_view type, std::string_view data)
{
    // The keyword ends at the first NUL; a body without one, or with another keyword, is not the
    // scene.
    const std::size_t nul = data.find('\0');
    if (nul == std::string_view::npos || data.substr(0, nul) != PngSceneKeyword) return std::nullopt;
    std::string_view rest = data.substr(nul + 1);
    if (type == "tEXt") return rest;
    // iTXt: compression flag, method, language tag, translated keyword.
    if (rest.size() < 2 || rest[0] != '\0') return std::nullopt;
    rest.remove_prefix(2);
    // Skips the language tag and the translated keyword, each ending in NUL: after the keyword,
    // "\0\0de\0Szene\0text" leaves "text".
    for (int field = 0; field < 2; ++field) {
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(end + 1);
    }
    return rest;
}

}  // namespace

// The table is a function-local static built on the first call; the start value and the final
// inversion give the CRC that PNG chunks carry.
uint32_t Crc32(const uint8_t* data, std::size_t size)
{
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string PngChunk(const char type[4], std::string_view data)
{
    std::string chunk;
    // The length counts only the data, not the type or the CRC.
    AppendBigEndian32(chunk, static_cast<uint32_t>(data.size()));
    chunk.append(type, 4);
    chunk.append(data);
    // The CRC covers type and data but not the length, hence the offset 4 and the size data.size()
    // + 4.
    AppendBigEndian32(chunk, Crc32(reinterpret_cast<const uint8_t*>(chunk.data()) + 4, data.size() + 4));
    return chunk;
}

std::string SceneTextChunks(const TSceneRecord& record, const TFileWords& words)
{
    // The scene's own text goes into a tEXt chunk that SceneTextOf finds by PngSceneKeyword; the
    // description is for people, in the language words gives, under a translated keyword.
    return TextChunk(PngSceneKeyword, SceneText(record)) +
           InternationalTextChunk("Description", words.Language,
                                  words(FileText(QT_TRANSLATE_NOOP("FileMessages", "Beschreibung"))),
                                  DescribeScene(record, words));
}

TFileMessage UnreadablePngImage()
{
    return Damaged(QT_TRANSLATE_NOOP("FileMessages", "das Bild lässt sich nicht lesen."));
}

bool ReadPngSceneChunks(const uint8_t* data, std::size_t size, TSceneRecord& record, TPngLayout& layout,
                        TFileMessage& error)
{
    // The signature is checked before the size, so a file not starting like a PNG is reported as
    // not ours whatever its size.
    if (size < PngSignatureSize || std::memcmp(data, PngSignature, PngSignatureSize) != 0) {
        error = NotOurs();
        return false;
    }
    // The MiB shown is rounded down by integer division.
    if (size > MaxSceneFileSize) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist zu groß (höchstens %1 MiB)."),
                         {FileLiteral(std::to_string(MaxSceneFileSize / (1024 * 1024)))});
        return false;
    }
    std::optional<std::string_view> sceneText;
    bool ended = false;
    int32_t width = 0, height = 0;
    std::size_t pos = PngSignatureSize;
    // first is true only for the first chunk, which must be IHDR; the loop stops at IEND, and a
    // file of just the signature never enters it and counts as truncated.
    for (bool first = true; pos < size; first = false) {
        // Each chunk needs at least 12 bytes: length, type and CRC of 4 each.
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
        // Written as size - pos - 12 so no sum can overflow; the subtraction holds because at
        // least 12 bytes remain.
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
        // The CRC is read right after the data, which the length check above keeps inside the
        // buffer.
        if (Crc32(typeBytes, std::size_t{length} + 4) != BigEndian32(typeBytes + 4 + length)) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "die Prüfsumme des Blocks '%1' stimmt nicht."), {FileLiteral(std::string(type))});
            return false;
        }
        // IHDR must come first and nowhere else, with its fixed 13-byte body.
        if (first != (type == "IHDR") || (type == "IHDR" && length != 13)) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "der Bildkopf fehlt oder ist ungültig."));
            return false;
        }
        if (type == "IHDR") {
            // Width and height are IHDR's first two 4-byte fields; the mask keeps each
            // non-negative as int32_t.
            width = static_cast<int32_t>(BigEndian32(typeBytes + 4) & MaxChunkLength);
            height = static_cast<int32_t>(BigEndian32(typeBytes + 8) & MaxChunkLength);
        }
        // The limit holds for every text chunk, zTXt included, though only tEXt and iTXt can hold
        // the scene.
        if ((type == "tEXt" || type == "zTXt" || type == "iTXt") && length > MaxPngTextChunk) {
            error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei enthält einen zu großen Textblock (%1 Bytes, höchstens %2)."),
                             {FileLiteral(std::to_string(length)), FileLiteral(std::to_string(MaxPngTextChunk))});
            return false;
        }
        if (type == "tEXt" || type == "iTXt") {
            if (const auto text = SceneTextOf(type, body)) {
                // A second scene chunk is refused rather than one of them chosen.
                if (sceneText) {
                    error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "sie enthält mehr als eine Szene."));
                    return false;
                }
                sceneText = text;
            }
        }
        // After IEND, pos is the offset just past it; bytes beyond it are not read, and layout
        // records that offset.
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
    // A well-formed PNG without the scene gets its own message, apart from the one for a file that
    // is not a PNG.
    if (!sceneText) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist ein PNG-Bild, aber kein brovantik-Bild: die gespeicherte Szene fehlt."));
        return false;
    }
    // Parsing into a local record means record and layout change only on success; sceneText views
    // data, so it is read before returning.
    TSceneRecord read;
    if (!ParseSceneText(*sceneText, read, error)) return false;
    layout = {width, height, pos};
    record = read;
    return true;
}

}  // namespace brovantik
