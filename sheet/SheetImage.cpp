#include "SheetImage.h"

namespace brovantik {

namespace {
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

}  // namespace brovantik
