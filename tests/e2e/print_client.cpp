// SPDX-License-Identifier: GPL-3.0-or-later
// The window's printing, driven from a script against a real print queue.
//
//   print_client print QUEUE PICTURE.png CAPTION.txt
//       traces a scene in the window, prints it to QUEUE through Qt's print
//       support as "Drucken…" does, and writes the picture and the caption
//       that the page must show; exit 1 with the window's message when the
//       print failed.
//   print_client print QUEUE PICTURE.png CAPTION.txt labels
//       the same with Beschriftung shown: PICTURE.png is the picture under
//       the labels, and PICTURE.png.labels lists each label's box and its
//       body's centre in sheet pixels ("left top width height x y").
//   print_client compare PAGE.png PICTURE.png [LABELS]
//       exit 0 when the topmost thing on the rendered page is the picture,
//       as wide as the page allows, each sheet pixel's centre in its colour;
//       with LABELS, each label's box and its body's sign hold ink of their
//       own and every other pixel is the picture's.
#include <cmath>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "ChargeLabelPainter.h"
#include "Examples.h"
#include "PointChargeRoom.h"
#include "Extensions.h"
#include "PrintSheet.h"
#include "Rooms.h"
#include "SceneControls.h"
#include "MainWindow.h"
#include "Worksheet.h"

using namespace brovantik;

namespace {

struct TLabelArea {
    QRectF Box;
    QPointF Body;
};

std::vector<TLabelArea> ReadLabels(const QString& path)
{
    std::vector<TLabelArea> areas;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return areas;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> v = line.split(' ');
        if (v.size() != 6) continue;
        areas.push_back({QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble()),
                         QPointF(v[4].toDouble(), v[5].toDouble())});
    }
    return areas;
}

// The label whose box (with a pixel to spare) or body's sign covers the
// sheet point, or -1.
int LabelAt(const std::vector<TLabelArea>& areas, QPointF point)
{
    for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
        const TLabelArea& a = areas[static_cast<std::size_t>(i)];
        if (a.Box.adjusted(-1, -1, 1, 1).contains(point)) return i;
        if (std::abs(point.x() - a.Body.x()) < 7 && std::abs(point.y() - a.Body.y()) < 8) return i;
    }
    return -1;
}

int Print(const QString& queue, const QString& picturePath, const QString& captionPath, bool labelled)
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
    const QImage plain = RoomsOf(form).Worksheet->Picture();
    if (labelled) {
        RoomsOf(form).Charges->SetLabelsShown(true);
        QFile boxes(picturePath + QStringLiteral(".labels"));
        if (!boxes.open(QIODevice::WriteOnly)) return 1;
        for (const TChargeLabel& l : ChargeLabelsOf(form.Scene(), form.Sheet()))
            boxes.write(QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                            .arg(l.Left).arg(l.Top).arg(l.Width).arg(l.Height).arg(l.BodyX).arg(l.BodyY)
                            .toUtf8());
    }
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
    if (!plain.save(picturePath, "PNG") || !caption.open(QIODevice::WriteOnly)) return 1;
    caption.write(PrintCaption(CurrentRecord(form), date).toUtf8());
    return 0;
}

int Compare(const QString& pagePath, const QString& picturePath, const QString& labelsPath)
{
    const std::vector<TLabelArea> labels = ReadLabels(labelsPath);
    if (!labelsPath.isEmpty() && labels.empty()) {
        std::fprintf(stderr, "print_client: no labels in %s\n", qPrintable(labelsPath));
        return 1;
    }
    std::vector<long> ink(labels.size(), 0);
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
            const bool same = y < page.height() && page.pixel(x, y) == picture.pixel(column, row);
            if (const int label = LabelAt(labels, QPointF(column + 0.5, row + 0.5)); label >= 0) {
                if (!same) ++ink[static_cast<std::size_t>(label)];
                continue;
            }
            if (!same) ++different;
        }
    for (std::size_t i = 0; i < ink.size(); ++i)
        if (ink[i] < 20) {
            std::fprintf(stderr, "print_client: label %zu is not on the page\n", i + 1);
            return 1;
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
    if ((args.size() == 5 || (args.size() == 6 && args[5] == QLatin1String("labels"))) &&
        args[1] == QLatin1String("print"))
        return Print(args[2], args[3], args[4], args.size() == 6);
    if ((args.size() == 4 || args.size() == 5) && args[1] == QLatin1String("compare"))
        return Compare(args[2], args[3], args.size() == 5 ? args[4] : QString());
    std::fprintf(stderr, "usage: print_client print QUEUE PICTURE CAPTION [labels] | compare PAGE PICTURE [LABELS]\n");
    return 2;
}
