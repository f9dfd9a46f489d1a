// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet as a Qt image, for the screen, the clipboard and PNG files.
#pragma once

#include <QImage>
#include <QString>

#include "Sheet.h"

namespace brovantik {

QImage SheetImage(const TSheet& sheet);     // the displayed sheet, a deep copy
QImage SnapshotImage(const TSheet& sheet);  // the snapshot, a deep copy
// A view of the live raster without copying; valid while the sheet lives.
QImage SheetView(const TSheet& sheet);
bool SaveSheetPng(const TSheet& sheet, const QString& path);
// Each pixel as a scale x scale block, without smoothing, colours
// unchanged: sharp in print and in enlarged files, whatever the viewer does.
QImage Enlarged(const QImage& image, int scale);

}  // namespace brovantik
