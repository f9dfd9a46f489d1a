// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetImage.h"

namespace brovantik {

namespace {
// Builds a read-only image over the buffer without copying it. Each row is SheetSize * 4 = 2720
// bytes, since every pixel is one 32-bit word, so the image is only usable while that buffer
// lives.
QImage Wrap(const uint32_t* bits)
{
    return QImage(reinterpret_cast<const uchar*>(bits), SheetSize, SheetSize, SheetSize * 4, QImage::Format_RGB32);
}
}  // namespace

QImage SheetView(const TSheet& sheet)
{
    return Wrap(sheet.Bits());
}

QImage SheetImage(const TSheet& sheet)
{
    // copy() gives the image its own pixels, so later painting on the sheet, or its destruction,
    // leaves the result unchanged.
    return Wrap(sheet.Bits()).copy();
}

QImage SnapshotImage(const TSheet& sheet)
{
    return Wrap(sheet.SnapshotBits()).copy();
}

bool SaveSheetPng(const TSheet& sheet, const QString& path)
{
    return SheetView(sheet).save(path, "PNG");
}

QImage Enlarged(const QImage& image, int scale)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage big(source.width() * scale, source.height() * scale, QImage::Format_RGB32);
    for (int row = 0; row < big.height(); ++row) {
        // Nearest neighbour by integer division: with scale 3, output row 7 and column 5 both read
        // source index 2.
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row / scale));
        auto* out = reinterpret_cast<QRgb*>(big.scanLine(row));
        for (int column = 0; column < big.width(); ++column) out[column] = in[column / scale];
    }
    return big;
}

}  // namespace brovantik
