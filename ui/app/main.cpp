#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "Extensions.h"
#include "GermanQtTexts.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    brovantik::RegisterWindowExtensions();
    brovantik::InstallGermanQtTexts();
    QGuiApplication::setDesktopFileName(QStringLiteral("brovantik"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brovantik")));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    brovantik::TForm1 form1;
    form1.ShowMaximizedOnScreen();
    return QApplication::exec();
}
