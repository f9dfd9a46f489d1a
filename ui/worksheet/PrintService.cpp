// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintService.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QPrinter>

namespace brovantik {

QString PrintServiceRefusal(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat) return {};
    // libcups keeps the status of the last request per thread; the page
    // was just handed over on this one.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
    return QCoreApplication::translate("PrintService", "Der Druckdienst hat den Auftrag nicht angenommen: %1")
        .arg(QString::fromUtf8(cupsLastErrorString()));
}

}  // namespace brovantik
