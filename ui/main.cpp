/*
 * Runs the Qt application in the Fusion style, with the main form shown maximised.
 */
#include <QApplication>
#include <QStyleFactory>

#include "Unit1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    brovantik::TForm1 form1;
    form1.ShowMaximizedOnScreen();
    return QApplication::exec();
}
