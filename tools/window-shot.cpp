// SPDX-License-Identifier: GPL-3.0-or-later
// window-shot [--zoom PERCENT] [--strong-lines] OUT.png: the main window
// after "Weiter" and one complete run of the initial scene, drawn without a
// screen (offscreen platform), for the README; at a zoom, the whole window
// zoomed, as on a projector.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>

#include "Extensions.h"
#include "Rooms.h"
#include "PhysicsOverlays.h"
#include "MainWindow.h"

int main(int argc, char** argv)
{
    double zoom = 1.0;
    bool strongLines = false;
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) zoom = std::atof(argv[++i]) / 100.0;
        else if (std::strcmp(argv[i], "--strong-lines") == 0) strongLines = true;
        else if (!out) out = argv[i];
        else out = nullptr, i = argc;
    }
    if (!out || !(zoom >= 0.5 && zoom <= 4.0)) {
        std::fprintf(stderr, "usage: window-shot [--zoom PERCENT] [--strong-lines] OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    brovantik::RegisterWindowExtensions();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    brovantik::TMainWindow form;
    const QSize size = (QSizeF(brovantik::TMainWindow::LayoutSize()) * zoom).toSize();
    form.resize(size);
    form.SetZoom(zoom);
    form.show();
    QApplication::processEvents();
    form.ContinueButton->click();
    if (strongLines) RoomsOf(form).Physics->SetStrongLinesShown(true);
    form.StartButton->click();
    QApplication::processEvents();
    if (!form.grab(QRect(QPoint(0, 0), size)).save(QString::fromLocal8Bit(out), "PNG")) {
        std::fprintf(stderr, "window-shot: cannot write %s\n", out);
        return 1;
    }
    return 0;
}
