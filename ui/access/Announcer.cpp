// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>

#include "AccessibleControls.h"
#include "InterfaceLanguage.h"
#include "RunFaultText.h"
#include "MainWindow.h"
#include "UpDown.h"

namespace brovantik {

TAnnouncer::TAnnouncer(TMainWindow& form) : QWidget(&form), form_(form)
{
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();

    form.Hooks.RunStarting.push_back([this] { RunStarting(); });
    form.Hooks.RunEnded.push_back([this](TRunResult result) { RunEnded(result); });
    for (QScrollBar* bar : {form.PositionSlider(psLeftX), form.PositionSlider(psRightX), form.PositionSlider(psLeftY),
                            form.PositionSlider(psRightY), form.UnitsSlider(sdLeft), form.UnitsSlider(sdRight)}) {
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int position) {
            Follow(bar, QString::number(SliderValue(form_, bar, position)));
        });
    }
    form.DensityControl()->AfterClick = [this] { Follow(form_.DensityControl(), form_.DensityText()); };
    form.Hooks.Notice.push_back([this](const QString& text) { Announce(text); });
}

void TAnnouncer::Announce(const QString& text)
{
    text_ = text;
    ++count_;
    // Showing the notification again is what a screen reader reacts to.
    hide();
    show();
}

// A control with the focus speaks its own new value; one moved from
// elsewhere (a "0" button, the mouse on an arrow) is announced.
void TAnnouncer::Follow(QWidget* control, const QString& value)
{
    if (held_ || control->hasFocus() || form_.IntroShown() || !form_.isVisible()) return;
    Announce(QStringLiteral("%1: %2").arg(control->accessibleName(), value));
}

void TAnnouncer::RunStarting()
{
    Announce(QCoreApplication::translate("Announcer", "Start: %1 Linien werden gezeichnet").arg(form_.Scene().LineCount));
}

void TAnnouncer::RunEnded(int result)
{
    const TScene& s = form_.Scene();
    const auto run = static_cast<TRunResult>(result);
    if (IsFault(run)) Announce(QCoreApplication::translate("Announcer", "Rechenfehler: %1").arg(RunFaultText(run, InterfaceTranslator())));
    else if (run == rrRefused) Announce(QCoreApplication::translate("Announcer", "Keine Linien gezeichnet"));
    else if (s.AbortRun) Announce(QCoreApplication::translate("Announcer", "Abgebrochen"));
    else if (s.FinishRun) Announce(QCoreApplication::translate("Announcer", "Zeichnen beendet"));
    else Announce(QCoreApplication::translate("Announcer", "%1 Linien gezeichnet").arg(s.LineCount));
}

}  // namespace brovantik
