// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngScene.h"

#include <cstring>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include "SafeFile.h"
#include "SheetImage.h"

namespace brovantik {

// Encodes the picture with Qt's PNG writer into memory, enlarged by scale when scale is above 1.
// It then checks that the bytes begin with the PNG signature and an IHDR chunk, and inserts the
// text chunks from SceneTextChunks directly behind that header. Every failure returns an empty
// array, which WriteScenePng treats as the single sign of failure.
QByteArray ScenePngBytes(const QImage& image, const TSceneRecord& record, int scale, const TFileWords& words)
{
    // A null image, or a scale outside 1 … MaxPngScale (1 … 8), is refused before anything is
    // encoded.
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
    if (static_cast<std::size_t>(png.size()) < PngSignatureSize + IhdrChunkSize ||
        std::memcmp(png.constData(), PngSignature, PngSignatureSize) != 0 ||
        std::memcmp(png.constData() + PngSignatureSize + 4, "IHDR", 4) != 0)
        return {};
    const QByteArray chunks = QByteArray::fromStdString(SceneTextChunks(record, words));
    // The header ends at 8 + 12 + 13 = 33 bytes: the signature, then the IHDR chunk made of
    // length, type, 13 data bytes and CRC. Inserting at that offset puts the scene chunks
    // immediately after IHDR.
    png.insert(static_cast<qsizetype>(PngSignatureSize + IhdrChunkSize), chunks);
    return png;
}

bool WriteScenePng(const QString& path, const QImage& image, const TSceneRecord& record, int scale,
                   std::string& error)
{
    TFileMessage message;
    // Forwards to the TFileMessage overload with its default words and turns a failure into German
    // text.
    const bool written = WriteScenePng(path, image, record, scale, message);
    if (!written) error = GermanText(message);
    return written;
}

bool WriteScenePng(const QString& path, const QImage& image, const TSceneRecord& record, int scale,
                   TFileMessage& error, const TFileWords& words)
{
    // An empty result covers a null image, a bad scale, an encoding failure and output without a
    // leading IHDR alike, so they all share one message.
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

// The chunks are parsed into a local record. The caller's record is assigned only at the end, so
// it stays unchanged on every failure, including a picture that will not decode.
bool ReadScenePng(const uint8_t* data, std::size_t size, TSceneRecord& record, TFileMessage& error, QImage* image)
{
    TSceneRecord read;
    TPngLayout layout;
    if (!ReadPngSceneChunks(data, size, read, layout, error)) return false;
    if (image) {
        QImage decoded;
        // Width and height come from the walk and are bounded by MaxPngImageSide (680 × 8 = 5440)
        // before Qt sees any byte. Qt is given only the bytes up to layout.End, just after IEND,
        // so anything after IEND is never decoded.
        if (layout.Width < 1 || layout.Height < 1 || layout.Width > MaxPngImageSide ||
            layout.Height > MaxPngImageSide || !decoded.loadFromData(data, static_cast<int>(layout.End), "PNG")) {
            error = UnreadablePngImage();
            return false;
        }
        *image = decoded.convertToFormat(QImage::Format_RGB32);
    }
    record = read;
    return true;
}

}  // namespace brovantik
