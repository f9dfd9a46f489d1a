// SPDX-License-Identifier: GPL-3.0-or-later
// window-shot OUT.png: the main window after "Weiter" and one complete run
// of the initial scene, drawn without a screen (offscreen platform), for
// the README.
#include <cstdio>

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>

#include "Extensions.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window-shot OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    brovantik::RegisterWindowExtensions();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    brovantik::TForm1 form;
    form.resize(1020, 722);
    form.show();
    QApplication::processEvents();
    form.Button9->click();
    form.Button1->click();
    QApplication::processEvents();
    if (!form.grab(QRect(0, 0, 1020, 722)).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "window-shot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
