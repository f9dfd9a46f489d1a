// SPDX-License-Identifier: GPL-3.0-or-later
#include "Projector.h"

#include "TranslatedText.h"

#include <algorithm>

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include "DialogZoom.h"
#include "MainWindow.h"
#include "ZoomSteps.h"

namespace brovantik {

namespace {

// "150 %" in German, "150%" in English.
QString PercentText(double zoom)
{
    // Rounds to whole percent: 1.25 gives 125.5, cut to 125, and the translation decides where the
    // percent sign goes.
    return QCoreApplication::translate("Projector", "%1 %").arg(static_cast<int>(zoom * 100 + 0.5));
}

}  // namespace

TProjector::TProjector(TMainWindow& form) : QObject(&form), form_(form)
{
    // Runs first, because the hooks, the menu connection below and the event filter all use the
    // menu and actions it creates.
    CreateActions();
    form_.installEventFilter(this);
    form_.Hooks.ZoomChanged.push_back([this] { ShowZoomChecked(); });
    form_.Hooks.LanguageChanged.push_back([this] {
        // The step entries have no translation key of their own, so their text is rebuilt from the
        // step kept in each action's data.
        for (QAction* action : steps_->actions()) action->setText(PercentText(action->data().toDouble()));
    });
    // By default this is the window's present screen; with no screen yet it returns an empty size,
    // so ClientArea gives zero and only the smallest step is offered.
    availableArea_ = [this] {
        const QScreen* screen = form_.screen();
        return screen ? screen->availableGeometry().size() : QSize();
    };
    // The entries are greyed again each time the menu opens, because the screen or the frame may
    // have changed since the last check.
    connect(zoomMenu_, &QMenu::aboutToShow, this, &TProjector::ShowStepsOffered);
    // The dialogs fit the same screen as the window.
    dialogs_ = new TDialogZoom(form_, [this] { return availableArea_(); });
}

void TProjector::SetAvailableArea(std::function<QSize()> area)
{
    availableArea_ = std::move(area);
    // Checks again at once, so a zoom too large for the new area falls back right away.
    ScreenChanged();
}

QSize TProjector::ClientArea() const
{
    // The frame is known once the window manager has framed the window.
    const QSize frame = form_.frameGeometry().size() - form_.size();
    // A negative frame counts as none, and the result never goes below zero, so an empty available
    // area gives an empty client area.
    const QSize area = availableArea_() - frame.expandedTo(QSize(0, 0));
    return area.expandedTo(QSize(0, 0));
}

bool TProjector::StepOffered(double step) const
{
    // Measures the window's layout at that step, not at the present zoom; step 1 is always
    // offered.
    return StepFits(step, &TMainWindow::LayoutSizeAt, ClientArea());
}

double TProjector::LargestOfferedStep() const
{
    return LargestStepThatFits(&TMainWindow::LayoutSizeAt, ClientArea());
}

void TProjector::ShowStepsOffered()
{
    for (QAction* action : steps_->actions()) action->setEnabled(StepOffered(action->data().toDouble()));
}

void TProjector::ScreenChanged()
{
    ShowStepsOffered();
    // Fitted to the window, the window's own resize fits it anew.
    if (FitToWindow()) return;
    const QSize layout = TMainWindow::LayoutSizeAt(form_.Zoom());
    const QSize area = ClientArea();
    // Only zooms above 1 fall back, because step 1 counts as fitting even when the layout is
    // larger than the area.
    if (form_.Zoom() > 1.0 && (layout.width() > area.width() || layout.height() > area.height()))
        ZoomTo(LargestOfferedStep());
}

// Follows the screen the window is on and that screen's size.
void TProjector::WatchScreen()
{
    // The native window may not exist before the first show, so this runs on Show and again
    // whenever the screen changes.
    QWindow* window = form_.windowHandle();
    if (window && window != watchedWindow_) {
        // The stored pointer keeps a second Show from adding a second connection to the same
        // window.
        watchedWindow_ = window;
        connect(window, &QWindow::screenChanged, this, [this] {
            WatchScreen();
            ScreenChanged();
        });
    }
    QScreen* screen = form_.screen();
    if (screen && screen != watchedScreen_) {
        // Removes the old screen's connections, so size changes on a screen the window has left no
        // longer trigger a check.
        if (watchedScreen_) disconnect(watchedScreen_, nullptr, this, nullptr);
        watchedScreen_ = screen;
        connect(screen, &QScreen::availableGeometryChanged, this, &TProjector::ScreenChanged);
    }
}

void TProjector::CentreWhenFilling()
{
    // The layout is centred while the window fills an area of its own size: when fitted or in full
    // screen.
    form_.SetLayoutCentred(FitToWindow() || form_.isFullScreen());
}

void TProjector::CreateActions()
{
    QMenu* options = form_.OptionsMenu;
    options->addSeparator();
    zoomMenu_ = options->addMenu(QString());
    SetTranslated(zoomMenu_, ttTitle, "Projector", QT_TRANSLATE_NOOP("Projector", "Zoom"));
    SetTranslated(zoomMenu_, ttAccessibleName, "Projector", QT_TRANSLATE_NOOP("Projector", "Zoom"));
    steps_ = new QActionGroup(this);
    // Between the steps (fitted to the window) no step is checked.
    steps_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (double step : ZoomSteps) {
        QAction* action = zoomMenu_->addAction(PercentText(step));
        action->setCheckable(true);
        action->setChecked(step == 1.0);
        action->setData(step);
        steps_->addAction(action);
        // Each entry captures its own step; ZoomTo still limits it to what fits.
        connect(action, &QAction::triggered, this, [this, step] { ZoomTo(step); });
    }
    zoomMenu_->addSeparator();

    // Shortcuts that work while the window is active, menu open or not.
    auto make = [this](QMenu* menu, const char* caption, const QList<QKeySequence>& keys) {
        auto* action = new QAction(this);
        SetTranslated(action, ttText, "Projector", caption);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        menu->addAction(action);
        form_.addAction(action);
        return action;
    };
    // Strg+Plus also where + needs Shift (Strg+=), and on the keypad.
    QAction* in = make(zoomMenu_, QT_TRANSLATE_NOOP("Projector", "Vergrößern"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)});
    connect(in, &QAction::triggered, this, &TProjector::ZoomIn);
    QAction* out = make(zoomMenu_, QT_TRANSLATE_NOOP("Projector", "Verkleinern"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Minus),
                         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))});
    connect(out, &QAction::triggered, this, &TProjector::ZoomOut);
    QAction* original = make(zoomMenu_, QT_TRANSLATE_NOOP("Projector", "Originalgröße"),
                             {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))});
    connect(original, &QAction::triggered, this, [this] { ZoomTo(1.0); });

    fitAction_ = make(options, QT_TRANSLATE_NOOP("Projector", "An Bildschirm anpassen"), {});
    fitAction_->setCheckable(true);
    SetTranslated(fitAction_, ttStatusTip, "Projector",
                  QT_TRANSLATE_NOOP("Projector", "Das ganze Fenster so groß zeigen, wie es auf den Bildschirm passt"));
    // Connected to toggled rather than triggered, so the unchecking in ZoomTo and calls to
    // SetFitToWindow also recentre; only switching it on fits at once.
    connect(fitAction_, &QAction::toggled, this, [this](bool on) {
        CentreWhenFilling();
        if (on) Fit();
    });
    fullScreenAction_ = make(options, QT_TRANSLATE_NOOP("Projector", "Vollbild"), {QKeySequence(Qt::Key_F11)});
    fullScreenAction_->setCheckable(true);
    SetTranslated(fullScreenAction_, ttStatusTip, "Projector",
                  QT_TRANSLATE_NOOP("Projector", "Das Fenster ohne Rahmen über den ganzen Bildschirm"));
    // Checking the action again inside SetFullScreen emits nothing, because the value is already
    // set.
    connect(fullScreenAction_, &QAction::toggled, this, [this](bool on) { SetFullScreen(on); });
}

void TProjector::ZoomIn()
{
    // Stops at the largest step that fits the screen.
    const double next = NextZoomStep(form_.Zoom());
    // At the top NextZoomStep returns the zoom itself, so the comparison stops there; a next step
    // that is not offered leaves the zoom unchanged.
    if (next > form_.Zoom() && StepOffered(next)) ZoomTo(next);
}

void TProjector::ZoomOut()
{
    // From a fitted zoom below 1, such as 0.8, the previous step is the smallest one, 1.0, so
    // zooming out then enlarges the window.
    ZoomTo(PreviousZoomStep(form_.Zoom()));
}

void TProjector::ZoomTo(double zoom)
{
    // A zoom chosen by hand ends fitting to the window.
    fitAction_->setChecked(false);
    // A step too large is cut down: 3.0, when only up to 2.0 fits, becomes 2.0.
    if (!StepOffered(zoom)) zoom = std::min(zoom, LargestOfferedStep());
    form_.SetZoom(zoom);
    // Runs here as well as from the ZoomChanged hook, so the entries match the zoom even when it
    // stayed the same, for example after a click on the entry already checked.
    ShowZoomChecked();
}

void TProjector::SetFitToWindow(bool on)
{
    // The change goes through toggled, which sets the centring and, when switched on, fits at
    // once.
    fitAction_->setChecked(on);
}

bool TProjector::FitToWindow() const
{
    return fitAction_->isChecked();
}

void TProjector::Fit()
{
    // The result is not bound to the steps: a 1000×700 layout in a 1500×1200 window gives min(1.5,
    // 1.71) = 1.5.
    form_.SetZoom(FitZoom(TMainWindow::LayoutSize(), form_.size()));
}

void TProjector::SetFullScreen(bool on)
{
    fullScreenAction_->setChecked(on);
    // Checking the action above re-enters this method through toggled; this comparison keeps the
    // window state from being set twice.
    if (on == form_.isFullScreen()) return;
    if (on) {
        // wasMaximized_ starts as true, so leaving a full screen that was not entered here returns
        // the window to maximised.
        wasMaximized_ = form_.isMaximized();
        form_.showFullScreen();
    } else if (wasMaximized_) {
        form_.showMaximized();
    } else {
        form_.showNormal();
    }
}

bool TProjector::FullScreen() const
{
    return fullScreenAction_->isChecked();
}

void TProjector::ShowZoomChecked()
{
    // A step's entry is checked while the window shows exactly that step.
    const double zoom = form_.Zoom();
    QAction* shown = nullptr;
    for (QAction* action : steps_->actions())
        if (action->data().toDouble() == zoom) shown = action;
    if (shown) shown->setChecked(true);
    else if (QAction* checked = steps_->checkedAction()) checked->setChecked(false);
}

bool TProjector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_) {
        // Each resize fits the zoom again while fitting is on, including the resize that
        // maximising or full screen brings.
        if (event->type() == QEvent::Resize && FitToWindow()) Fit();
        // The window manager may leave full screen on its own.
        if (event->type() == QEvent::WindowStateChange) {
            // Taken from the window state, so the pass that toggled makes into SetFullScreen finds
            // the two equal and changes nothing.
            fullScreenAction_->setChecked(form_.isFullScreen());
            CentreWhenFilling();
        }
        if (event->type() == QEvent::Show) {
            // The native window and its screen exist from the first show, so watching starts here.
            WatchScreen();
            ShowStepsOffered();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brovantik
