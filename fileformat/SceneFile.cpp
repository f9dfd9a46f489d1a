// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneFile.h"

#include <cstring>


#include "PngScene.h"
#include "SafeFile.h"
#include "SvgScene.h"

namespace brovantik {

namespace {

// Skips an optional UTF-8 byte-order mark (EF BB BF) and any leading spaces, tabs and line breaks,
// then requires '<'. Empty input, or input that is only whitespace, gives false.
bool LooksLikeXml(const uint8_t* data, std::size_t size)
{
    std::size_t i = 0;
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) i = 3;
    while (i < size && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) ++i;
    return i < size && data[i] == '<';
}

}  // namespace

bool ReadSceneBytes(const uint8_t* data, std::size_t size, TSceneRecord& record, std::string& error)
{
    TFileMessage message;
    const bool read = ReadSceneBytes(data, size, record, message);
    if (!read) error = GermanText(message);
    return read;
}

bool ReadSceneFile(const QString& path, TSceneRecord& record, std::string& error, QImage* image)
{
    TFileMessage message;
    const bool read = ReadSceneFile(path, record, message, image);
    if (!read) error = GermanText(message);
    return read;
}

bool ReadSceneBytes(const uint8_t* data, std::size_t size, TSceneRecord& record, TFileMessage& error)
{
    // At least 8 bytes whose first four match the start of the PNG signature go to the PNG reader;
    // the full signature is checked there. No picture is decoded on this path.
    if (size >= 8 && std::memcmp(data, "\x89PNG", 4) == 0) return ReadScenePng(data, size, record, error);
    if (LooksLikeXml(data, size)) return ReadSceneSvg(data, size, record, error);
    error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist kein brovantik-Bild."));
    return false;
}

// Reads the file through ReadRegularFile, which accepts only a regular file of at most
// MaxSceneFileSize (64 MiB), and then picks the reader by content.
bool ReadSceneFile(const QString& path, TSceneRecord& record, TFileMessage& error, QImage* image)
{
    QByteArray bytes;
    if (!ReadRegularFile(path, MaxSceneFileSize, bytes, error)) return false;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const auto size = static_cast<std::size_t>(bytes.size());
    // Cleared only after the file was read, so an SVG leaves it null. A failed PNG read also
    // leaves it null, because ReadScenePng assigns the picture only on success.
    if (image) *image = QImage();
    // PNG is handled here so the picture can be passed along. Everything else falls through
    // ReadSceneBytes, whose PNG test fails again and which then tries XML.
    if (size >= 8 && std::memcmp(data, "\x89PNG", 4) == 0) return ReadScenePng(data, size, record, error, image);
    return ReadSceneBytes(data, size, record, error);
}

}  // namespace brovantik
