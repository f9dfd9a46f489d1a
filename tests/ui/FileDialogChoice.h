// SPDX-License-Identifier: GPL-3.0-or-later
// A file chosen in the worksheet's save or open dialog, as the user
// chooses it: the menu entry, the file typed in, OK.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QString>

#include "Worksheet.h"

namespace brovantik {

// False if the entry showed no file dialog. What the choice brought up
// next (a question, a message) is the worksheet's open dialog then.
[[nodiscard]] inline bool ChooseFileThrough(TWorksheet& sheet, QAction* entry, const QString& path)
{
    entry->trigger();
    auto* dialog = qobject_cast<QFileDialog*>(sheet.OpenDialog());
    if (!dialog) return false;
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();
    return true;
}

}  // namespace brovantik
