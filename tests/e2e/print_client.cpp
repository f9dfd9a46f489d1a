// SPDX-License-Identifier: GPL-3.0-or-later
// The window's printing, driven from a script against a real print queue.
//
//   print_client print QUEUE PICTURE.png CAPTION.txt
//       traces a scene in the window, prints it to QUEUE through Qt's print
//       support as "Drucken…" does, and writes the picture and the caption
//       that the page must show; exit 1 with the window's message when the
//       print failed.
//   print_client compare PAGE.png PICTURE.png
//       exit 0 when the topmost thing on the rendered page is the picture,
//       as wide as the page allows, each sheet pixel's centre in its colour.
#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "Examples.h"
#include "Extensions.h"
#include "PrintSheet.h"
#include "Rooms.h"
#include "SceneControls.h"
#include "MainWindow.h"
#include "Worksheet.h"

using namespace brovantik;

namespace {

int Print(const QString& queue, const QString& picturePath, const QString& captionPath)
{
    if (!QPrinterInfo::availablePrinterNames().contains(queue)) {
        std::fprintf(stderr, "print_client: the print service does not offer %s\n", qPrintable(queue));
        return 1;
    }
    TMainWindow form;
    form.show();
    form.ContinueButton->click();
    ApplyToControls(form, Examples()[3].Scene);
    form.StartButton->click();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    printer.setDocName(QStringLiteral("brovantik Feldlinienbild"));
    const QDate date(2026, 12, 16);
    QString failure;
    if (!RoomsOf(form).Worksheet->PrintTo(printer, date, &failure)) {
        std::fprintf(stderr, "print_client: %s\n", qPrintable(failure));
        return 1;
    }
    QFile caption(captionPath);
    if (!RoomsOf(form).Worksheet->Picture().save(picturePath, "PNG") || !caption.open(QIODevice::WriteOnly)) return 1;
    caption.write(PrintCaption(CurrentRecord(form), date).toUtf8());
    return 0;
}

int Compare(const QString& pagePath, const QString& picturePath)
{
    const QImage page = QImage(pagePath).convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage(picturePath).convertToFormat(QImage::Format_RGB32);
    if (page.isNull() || picture.isNull()) return 1;
    const QRgb white = qRgb(255, 255, 255);
    QRect box;
    for (int y = 0; y < page.height() && box.isNull(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != white) {
                int right = page.width() - 1;
                while (page.pixel(right, y) == white) --right;
                box = QRect(QPoint(x, y), QPoint(right, y));
                break;
            }
    if (box.width() < page.width() / 2) {
        std::fprintf(stderr, "print_client: no picture across the page\n");
        return 1;
    }
    // Each sheet pixel covers a block of several page pixels; its centre is
    // away from the block's edges, where the rasteriser blends.
    const double side = box.width();
    long different = 0;
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            const int x = box.left() + static_cast<int>((column + 0.5) * side / picture.width());
            const int y = box.top() + static_cast<int>((row + 0.5) * side / picture.height());
            if (y >= page.height() || page.pixel(x, y) != picture.pixel(column, row)) ++different;
        }
    if (different != 0) {
        std::fprintf(stderr, "print_client: %ld of the picture's pixels differ on the page\n", different);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterWindowExtensions();
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("print")) return Print(args[2], args[3], args[4]);
    if (args.size() == 4 && args[1] == QLatin1String("compare")) return Compare(args[2], args[3]);
    std::fprintf(stderr, "usage: print_client print QUEUE PICTURE CAPTION | compare PAGE PICTURE\n");
    return 2;
}
