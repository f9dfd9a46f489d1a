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
    // Invisible to the mouse and the keyboard and of zero size, it exists only for the
    // Notification interface the factory gives it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();

    form.Hooks.RunStarting.push_back([this] { RunStarting(); });
    form.Hooks.RunEnded.push_back([this](TRunResult result) { RunEnded(result); });
    // Each of the six sliders announces its accessible value on change, through Follow's filters.
    for (QScrollBar* bar : {form.PositionSlider(psLeftX), form.PositionSlider(psRightX), form.PositionSlider(psLeftY),
                            form.PositionSlider(psRightY), form.UnitsSlider(sdLeft), form.UnitsSlider(sdRight)}) {
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int position) {
            Follow(bar, QString::number(SliderValue(form_, bar, position)));
        });
    }
    // Density changes are reported through AfterClick, with the text the window shows for the
    // density.
    form.DensityControl()->AfterClick = [this] { Follow(form_.DensityControl(), form_.DensityText()); };
    form.Hooks.Notice.push_back([this](const TStatusWords& words) { Announce(words()); });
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
    // Silent too while follow-ups are held, while the intro is up and while the window is hidden.
    if (held_ || control->hasFocus() || form_.IntroShown() || !form_.isVisible()) return;
    // Reads as the control's accessible name and its value, for example "Dichte: 0.5".
    Announce(QStringLiteral("%1: %2").arg(control->accessibleName(), value));
}

TStatusWords RunStartWords(const TScene& scene)
{
    const int lines = scene.LineCount;
    // The count is taken now; the words are translated only when called, in the language of that
    // moment.
    return [lines] { return QCoreApplication::translate("Announcer", "Start: %1 Linien werden gezeichnet").arg(lines); };
}

// Checked in this order: a fault, a refusal, an abort, a finish, else the count. A run with both
// AbortRun and FinishRun set reads "Abgebrochen".
TStatusWords RunEndWords(const TScene& scene, TRunResult run)
{
    if (IsFault(run))
        return [run] { return QCoreApplication::translate("Announcer", "Rechenfehler: %1").arg(RunFaultText(run, InterfaceTranslator())); };
    if (run == rrRefused) return [] { return QCoreApplication::translate("Announcer", "Keine Linien gezeichnet"); };
    if (scene.AbortRun) return [] { return QCoreApplication::translate("Announcer", "Abgebrochen"); };
    if (scene.FinishRun) return [] { return QCoreApplication::translate("Announcer", "Zeichnen beendet"); };
    const int lines = scene.LineCount;
    return [lines] { return QCoreApplication::translate("Announcer", "%1 Linien gezeichnet").arg(lines); };
}

void TAnnouncer::RunStarting() { Announce(RunStartWords(form_.Scene())()); }

void TAnnouncer::RunEnded(TRunResult result) { Announce(RunEndWords(form_.Scene(), result)()); }

}  // namespace brovantik
