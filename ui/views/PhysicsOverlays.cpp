// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsOverlays.h"

#include "ToggleAction.h"
#include "TranslatedText.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "ArrowOverlay.h"
#include "EquipotentialOverlay.h"
#include "FieldProbe.h"
#include "SheetView.h"
#include "SlowMotion.h"
#include "StrongLines.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// A filter that hands the sheet's context-menu requests, by mouse or by
// the menu key, to a function.
class TContextMenuFilter final : public QObject {
public:
    TContextMenuFilter(QObject* parent, std::function<void(QContextMenuEvent*)> open)
        : QObject(parent), open_(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every other event passes on unchanged.
        if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
        open_(static_cast<QContextMenuEvent*>(event));
        // Consumed, so the sheet does not handle its own context menu as well.
        return true;
    }

private:
    std::function<void(QContextMenuEvent*)> open_;
};

}  // namespace

TPhysicsOverlays::TPhysicsOverlays(TMainWindow& form)
    : QObject(&form), form_(form), equipotentials_(std::make_unique<TEquipotentialOverlay>(form)),
      arrows_(std::make_unique<TArrowOverlay>(form)), probe_(std::make_unique<TFieldProbe>(form)),
      slowMotion_(std::make_unique<TSlowMotion>(form)), strongLines_(std::make_unique<TStrongLines>(form))
{
    // Bottom to top: the strong field lines, equipotential lines, arrows,
    // the pen, the probe.
    form.SheetWidget->AddOverlay(strongLines_.get());
    form.SheetWidget->AddOverlay(equipotentials_.get());
    form.SheetWidget->AddOverlay(arrows_.get());
    form.SheetWidget->AddOverlay(slowMotion_.get());
    form.SheetWidget->AddOverlay(probe_.get());
    // The actions must exist before CreateSheetMenu, which adds them to the sheet menu.
    CreateActions();
    CreateSheetMenu();
    AttachHooks();
    // Sets the entries' enabled state for the intro panel from the start.
    SceneChanged();
}

// The window's widgets are gone by now (they were created before this
// object); only what this object owns is ended here.
TPhysicsOverlays::~TPhysicsOverlays() = default;

void TPhysicsOverlays::CreateActions()
{
    auto make = [this](const char* caption, const char* description, QKeySequence keys, auto apply) {
        QAction* action = MakeToggleAction(this, "PhysicsOverlays", caption, description, keys);
        // toggled fires both for user clicks and for the Set… methods below, so each way reaches
        // the overlay.
        connect(action, &QAction::toggled, this, apply);
        form_.OptionsMenu->addAction(action);
        // The shortcut works while the window is active, menu open or not.
        form_.addAction(action);
        return action;
    };
    equipotentialsAction_ = make(QT_TRANSLATE_NOOP("PhysicsOverlays", "Äquipotentiallinien"),
                                 QT_TRANSLATE_NOOP("PhysicsOverlays", "Linien gleichen Potentials zeigen"),
                                 QKeySequence(Qt::CTRL | Qt::Key_E),
                                 [this](bool on) { equipotentials_->SetShown(on); });
    arrowsAction_ = make(QT_TRANSLATE_NOOP("PhysicsOverlays", "Richtungspfeile"),
                         QT_TRANSLATE_NOOP("PhysicsOverlays", "Pfeile von plus nach minus auf den Feldlinien"),
                         QKeySequence(Qt::CTRL | Qt::Key_R), [this](bool on) { arrows_->SetShown(on); });
    probeAction_ = make(QT_TRANSLATE_NOOP("PhysicsOverlays", "Feldsonde"),
                        QT_TRANSLATE_NOOP("PhysicsOverlays", "Feldstärke, Potential und Spannung an der Zeichenfläche messen"),
                        QKeySequence(Qt::CTRL | Qt::Key_F), [this](bool on) { probe_->SetOn(on); });
    slowMotionAction_ = make(QT_TRANSLATE_NOOP("PhysicsOverlays", "Zeitlupe"),
                             QT_TRANSLATE_NOOP("PhysicsOverlays", "Linien langsam zeichnen, mit Stift und Kraftpfeil"),
                             QKeySequence(Qt::CTRL | Qt::Key_L), [this](bool on) { slowMotion_->SetOn(on); });
    // Turned on by the user, the probe takes the keyboard focus, so the
    // arrow keys move it at once.
    connect(probeAction_, &QAction::triggered, this, [this](bool on) {
        if (on) form_.SheetWidget->setFocus(Qt::ShortcutFocusReason);
    });
    CreateStrongLineActions();
    form_.OptionsMenu->addSeparator();
}

void TPhysicsOverlays::CreateStrongLineActions()
{
    strongLinesAction_ =
        MakeToggleAction(this, "PhysicsOverlays", QT_TRANSLATE_NOOP("PhysicsOverlays", "Kräftige Linien"),
                         QT_TRANSLATE_NOOP("PhysicsOverlays", "Feldlinien breit und glatt zeichnen, für Beamer und Druck"),
                         QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(strongLinesAction_, &QAction::toggled, this, [this](bool on) { strongLines_->SetShown(on); });
    form_.OptionsMenu->addAction(strongLinesAction_);
    form_.addAction(strongLinesAction_);

    lineWidthMenu_ = form_.OptionsMenu->addMenu(QString());
    SetTranslated(lineWidthMenu_, ttTitle, "PhysicsOverlays", QT_TRANSLATE_NOOP("PhysicsOverlays", "Linienbreite"));
    SetTranslated(lineWidthMenu_, ttAccessibleName, "PhysicsOverlays", QT_TRANSLATE_NOOP("PhysicsOverlays", "Linienbreite"));
    auto* group = new QActionGroup(this);
    const std::pair<const char*, TStrongLineWidth> widths[] = {{QT_TRANSLATE_NOOP("PhysicsOverlays", "fein"), lwFine},
                                                                {QT_TRANSLATE_NOOP("PhysicsOverlays", "mittel"), lwMedium},
                                                                {QT_TRANSLATE_NOOP("PhysicsOverlays", "kräftig"), lwBold}};
    for (const auto& [caption, width] : widths) {
        QAction* action = lineWidthMenu_->addAction(QString());
        SetTranslated(action, ttText, "PhysicsOverlays", caption);
        action->setCheckable(true);
        // Checks the entry matching the width the strong lines start with.
        action->setChecked(width == strongLines_->Width());
        group->addAction(action);
        widthActions_.append(action);
        // The width is copied into the capture, since a structured binding cannot be captured by
        // name before C++20.
        connect(action, &QAction::triggered, this, [this, width = width] { strongLines_->SetWidth(width); });
    }
}

void TPhysicsOverlays::CreateSheetMenu()
{
    sheetMenu_ = new QMenu(&form_);
    SetTranslated(sheetMenu_, ttTitle, "PhysicsOverlays", QT_TRANSLATE_NOOP("PhysicsOverlays", "Zeichenfläche"));
    SetTranslated(sheetMenu_, ttAccessibleName, "PhysicsOverlays", QT_TRANSLATE_NOOP("PhysicsOverlays", "Zeichenfläche"));
    sheetMenu_->addAction(equipotentialsAction_);
    sheetMenu_->addAction(arrowsAction_);
    sheetMenu_->addAction(probeAction_);
    sheetMenu_->addAction(slowMotionAction_);
    sheetMenu_->addSeparator();
    pinHereAction_ = sheetMenu_->addAction(QString());
    SetTranslated(pinHereAction_, ttText, "PhysicsOverlays", QT_TRANSLATE_NOOP("PhysicsOverlays", "Festpunkt hier setzen"));
    SetTranslated(pinHereAction_, ttStatusTip, "PhysicsOverlays",
                  QT_TRANSLATE_NOOP("PhysicsOverlays", "Spannung zwischen diesem Punkt und der Sonde zeigen"));
    connect(pinHereAction_, &QAction::triggered, this, [this] { probe_->PinAt(menuPoint_, true); });
    unpinAction_ = sheetMenu_->addAction(QString());
    SetTranslated(unpinAction_, ttText, "PhysicsOverlays", QT_TRANSLATE_NOOP("PhysicsOverlays", "Festpunkt lösen"));
    connect(unpinAction_, &QAction::triggered, this, [this] { probe_->Unpin(true); });

    // The filter is a child of this object and is deleted with it.
    form_.SheetWidget->installEventFilter(new TContextMenuFilter(this, [this](QContextMenuEvent* event) {
        // From the menu key the menu opens at the probe cross.
        const bool atProbe = event->reason() == QContextMenuEvent::Keyboard && probe_->HasPoint();
        // From the mouse, the menu point is the pixel under the pointer.
        const QPoint at = atProbe ? probe_->Point() : form_.SheetWidget->SheetPixelAt(event->pos());
        OpenSheetMenu(at);
    }));
}

void TPhysicsOverlays::OpenSheetMenu(const QPoint& at)
{
    // Stored first, so "Festpunkt hier setzen" pins this pixel even when it is chosen later.
    menuPoint_ = at;
    if (SheetMenuAt && SheetMenuAt(at)) return;
    // The pin entries act on the probe, so they are enabled only while it is on; unpinning needs a
    // pin as well.
    pinHereAction_->setEnabled(probe_->On());
    unpinAction_->setEnabled(probe_->On() && probe_->HasPin());
    // popup, never exec: no event loop of its own, so a run goes on.
    sheetMenu_->popup(form_.SheetWidget->mapToGlobal(form_.SheetWidget->ViewPointOf(at)));
}

void TPhysicsOverlays::AttachHooks()
{
    // The arrows are placed again at most once per pass of the event loop.
    auto* arrowsLater = new QTimer(this);
    arrowsLater->setSingleShot(true);
    arrowsLater->setInterval(0);
    connect(arrowsLater, &QTimer::timeout, this, [this] { arrows_->Update(); });

    form_.Hooks.SceneChanged.push_back([this, arrowsLater] {
        SceneChanged();
        if (arrows_->Shown() && !arrowsLater->isActive()) arrowsLater->start();
    });
    form_.Hooks.RunStarting.push_back([this] { slowMotion_->RunStarting(); });
    // After a run the arrows are updated at once, not deferred.
    form_.Hooks.RunEnded.push_back([this](TRunResult) {
        slowMotion_->RunEnded();
        arrows_->Update();
    });
    // The tracer asks slow motion how to pace each step.
    form_.Hooks.StepPacer = [this] { return slowMotion_->Pace(); };
}

void TPhysicsOverlays::SceneChanged()
{
    // Under the intro panel only "Weiter" can be reached, by click or key.
    const bool reachable = form_.IntroClosed();
    // The shortcuts go too, since disabled actions do not fire their shortcuts.
    for (QAction* action : {equipotentialsAction_, arrowsAction_, probeAction_, slowMotionAction_, strongLinesAction_})
        action->setEnabled(reachable);
    equipotentials_->SceneChanged();
    probe_->SceneChanged();
}

// The checked state of each entry is the view's state; setting it emits toggled, which switches
// the overlay, and setting the same value emits nothing.
bool TPhysicsOverlays::EquipotentialsShown() const { return equipotentialsAction_->isChecked(); }
void TPhysicsOverlays::SetEquipotentialsShown(bool shown) { equipotentialsAction_->setChecked(shown); }
bool TPhysicsOverlays::ArrowsShown() const { return arrowsAction_->isChecked(); }
void TPhysicsOverlays::SetArrowsShown(bool shown) { arrowsAction_->setChecked(shown); }
bool TPhysicsOverlays::ProbeOn() const { return probeAction_->isChecked(); }
void TPhysicsOverlays::SetProbeOn(bool on) { probeAction_->setChecked(on); }
bool TPhysicsOverlays::SlowMotionOn() const { return slowMotionAction_->isChecked(); }
void TPhysicsOverlays::SetSlowMotionOn(bool on) { slowMotionAction_->setChecked(on); }

bool TPhysicsOverlays::StrongLinesShown() const { return strongLinesAction_->isChecked(); }
void TPhysicsOverlays::SetStrongLinesShown(bool shown) { strongLinesAction_->setChecked(shown); }
int TPhysicsOverlays::StrongLineWidth() const { return strongLines_->Width(); }

void TPhysicsOverlays::SetStrongLineWidth(int sheetPixels)
{
    // Widths outside the three entries are ignored.
    if (sheetPixels < lwFine || sheetPixels > lwBold) return;
    // The entries are in fine, medium, bold order: 2 triggers widthActions_[1], "mittel".
    // trigger() checks it in its exclusive group and calls SetWidth.
    widthActions_[sheetPixels - 1]->trigger();
}

void TPhysicsOverlays::SetSlowMotionSpeed(double pixelsPerSecond)
{
    // Passed on without checks; TSlowMotion decides what a value means.
    slowMotion_->SetPixelsPerSecond(pixelsPerSecond);
}

}  // namespace brovantik
