// SPDX-License-Identifier: GPL-3.0-or-later
// The charge boxes and the density box take a typed value: at Enter or
// when the box loses the focus, the value goes through the box's slider or
// up-down, so that control's own handler runs as if it had been moved
// there. A box the user has not typed into is never read. A text that is
// no value of the control puts the shown value back, with a hint in the
// box's tooltip and for the screen reader.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QLocale>
#include <QToolTip>

#include <iterator>

#include "SceneKeys.h"
#include "Seeding.h"
#include "TypedValues.h"
#include "MainWindow.h"
#include "UpDown.h"

namespace brovantik {

namespace {

const char* const PlainToolTip = "brovantikPlainToolTip";

}  // namespace

void TMainWindow::ConnectTypedValues()
{
    for (QLineEdit* box : {LeftUnitsEdit, RightUnitsEdit, DensityEdit}) {
        LeaveSceneKeysToWindow(*box, *box);
        connect(box, &QLineEdit::editingFinished, this, [this, box] { TypedValueEntered(box); });
    }
}

void TMainWindow::TypedValueEntered(QLineEdit* box)
{
    // Untouched, the box is not read: it shows what the program wrote.
    if (!box->isModified()) return;
    const QString typedText = box->text().trimmed();
    if (!box->property(PlainToolTip).isValid()) box->setProperty(PlainToolTip, box->toolTip());
    const bool density = box == DensityEdit;
    QScrollBar* slider = box == LeftUnitsEdit ? LeftChargeSlider : RightChargeSlider;
    const TTypedValue typed = density ? TypedDensity(box->text())
                                      : TypedUnits(box->text(), slider->minimum(), slider->maximum());
    if (typed.Taken) {
        box->setToolTip(box->property(PlainToolTip).toString());
        if (density) SetDensityPosition(typed.Position);
        else slider->setValue(typed.Position);
    }
    // Also when the value was taken at a range's end that the control
    // already had, or not taken at all: the box shows the control's value.
    if (density) DensityEdit->setText(QLocale::system().toString(scene_.Density, 'g', QLocale::FloatingPointShortest));
    else box->setText(QString::number(slider->value()));
    const char* const name = density ? QT_TRANSLATE_NOOP("brovantik::TMainWindow", "Dichte")
                             : box == LeftUnitsEdit ? QT_TRANSLATE_NOOP("brovantik::TMainWindow", "Ladung links")
                                                    : QT_TRANSLATE_NOOP("brovantik::TMainWindow", "Ladung rechts");
    if (typed.Taken) {
        // Beyond the range the value is taken at its end, and the user
        // learns which.
        if (typed.Clamped) {
            const double lowest = density ? DensityTable[0] : slider->minimum();
            const double highest = density ? DensityTable[std::size(DensityTable) - 1] : slider->maximum();
            const double taken = density ? scene_.Density : slider->value();
            const TStatusWords words = [name, typedText, lowest, highest, taken] {
                const QLocale numbers;
                return QCoreApplication::translate("brovantik::TMainWindow", "%1: %2 liegt außerhalb von %3 bis %4; %5 eingestellt.")
                    .arg(QCoreApplication::translate("brovantik::TMainWindow", name), typedText, numbers.toString(lowest),
                         numbers.toString(highest), numbers.toString(taken));
            };
            for (const auto& notice : Hooks.Notice) notice(words);
        }
        return;
    }

    const int minimum = slider->minimum(), maximum = slider->maximum();
    const TStatusWords hint = [density, minimum, maximum] {
        return density ? QCoreApplication::translate("brovantik::TMainWindow", "Dichte: 0,25, 0,5, 1, 2, 3 oder 4")
                       : QCoreApplication::translate("brovantik::TMainWindow", "Ladung: ganze Zahl von %1 bis %2")
                             .arg(minimum)
                             .arg(maximum);
    };
    box->setToolTip(hint());
    if (box->isVisible()) QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), hint(), box);
    for (const auto& notice : Hooks.Notice) notice(hint);
}

}  // namespace brovantik
