/*
 * Renders the sheet through SnapshotImage and puts the result on the system clipboard's main
 * clipboard mode, replacing what was there.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "SheetImage.h"

namespace brovantik {

void PutSnapshotOnClipboard(const TSheet& sheet)
{
    QGuiApplication::clipboard()->setImage(SnapshotImage(sheet), QClipboard::Clipboard);
}

}  // namespace brovantik
