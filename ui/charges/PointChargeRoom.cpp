// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointChargeRoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QInputDialog>
#include <QEvent>
#include <QMenu>

#include "Announcing.h"
#include "ChargeLabels.h"
#include "FreePlace.h"
#include "PhysicsOverlays.h"
#include "PointChargeDialog.h"
#include "SelectionRing.h"
#include "SheetCoordinates.h"
#include "SheetDrag.h"
#include "SheetView.h"
#include "TranslatedText.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// The room is no Q_OBJECT: its texts name their context themselves.
const char Context[] = "brovantik::TPointChargeRoom";
// Translates under the room's fixed context, which is the same context string that every
// QT_TRANSLATE_NOOP in this file marks its sources with.
QString Text(const char* source) { return QCoreApplication::translate(Context, source); }

// A text of a menu entry or menu, set again at every switch of language.
template <typename T> T* Kept(T* target, TTextRole role, const char* source)
{
    // SetTranslated keeps the source so the text can be set again in a new language. Returning the
    // target lets an action be made, captioned and stored in one expression.
    SetTranslated(target, role, Context, source);
    return target;
}

// "Ladung …": the units of one charge asked for, in the language of the
// moment, also when it changes while the question is open.
class TUnitsQuestion final : public QInputDialog {
public:
    TUnitsQuestion(QWidget& parent, int index) : QInputDialog(&parent), index_(index)
    {
        // AskUnits makes a new question each time. Deleting it on close keeps closed questions
        // from piling up under the window.
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("PointChargeUnitsDialog"));
        SetTexts();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // Sets the title and label again on a language switch, then lets QInputDialog handle the
        // event as usual.
        if (event->type() == QEvent::LanguageChange) SetTexts();
        QInputDialog::changeEvent(event);
    }

private:
    void SetTexts()
    {
        setWindowTitle(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Ladung")));
        // index_ counts from 0 and the text from 1: index 0 asks about Punktladung 1.
        setLabelText(
            Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Ladungseinheiten der Punktladung %1 (1 … 100):"))
                .arg(index_ + 1));
    }

    int index_;
};

// A menu entry whose caption follows the language.
QAction* Entry(QMenu& menu, const char* source)
{
    // Starts with an empty caption; Kept fills it in and keeps it following the language.
    return Kept(menu.addAction(QString()), ttText, source);
}

// A new charge carries as many units as the dialog offers first.
constexpr int NewChargeUnits = 50;

// The sheet's sheet pixel (column, row) as a model point.
QPoint ModelPointOf(QPoint pixel) { return {ModelXOfColumn(pixel.x()), ModelYOfRow(pixel.y())}; }

}  // namespace

TPointChargeRoom::TPointChargeRoom(TMainWindow& form, TSheetDrag& drag, TPhysicsOverlays& physics,
                                   IAnnouncer& announcer, IStatusLine& status)
    : QObject(&form), form_(form), drag_(drag), physics_(physics), announcer_(&announcer), status_(status),
      labels_(std::make_unique<TChargeLabels>(form)), ring_(std::make_unique<TSelectionRing>(form))
{
    // The room owns the labels and the ring through unique_ptr; the sheet only holds them as
    // overlays to paint.
    form.SheetWidget->AddOverlay(labels_.get());
    form.SheetWidget->AddOverlay(ring_.get());
    CreateActions();
    CreateChargeMenu();
    // Taking a charge by drag selects it, which is the same selection that Entf and the ring use.
    drag.ChargeTaken.push_back([this](int index) {
        Select(index);
        // The ring shows while the sheet has the focus; taking a charge
        // gives it the focus, as a click on any control does.
        form_.SheetWidget->setFocus(Qt::MouseFocusReason);
    });
    // Entf reaches RemoveSelected, whose false says nothing was removed.
    form.Hooks.DeleteKey = [this] { return RemoveSelected(); };
    form.Hooks.SceneChanged.push_back([this] { SceneChanged(); });
    physics.SheetMenuAt = [this](QPoint at) {
        const TScene& s = form_.Scene();
        // Searched from the last charge down, so where charges overlap, the one with the highest
        // index gets the menu.
        for (int i = s.PointChargeCount - 1; i >= 0; --i) {
            const TPointCharge& c = s.PointCharges[i];
            // at is a sheet pixel, so the charge's model place is turned into a column and row
            // before measuring.
            const int dx = at.x() - ColumnOfModelX(c.X), dy = at.y() - RowOfModelY(c.Y);
            // A hit lies within 8 sheet pixels, compared squared. dx = 5, dy = 6 gives 61 ≤ 64 and
            // opens the menu; dx = 6, dy = 6 gives 72 and does not.
            if (dx * dx + dy * dy <= 8 * 8) {
                OpenChargeMenu(i);
                return true;
            }
        }
        return false;
    };
    // Lets eventFilter see the sheet's focus changes, which show and hide the ring.
    form.SheetWidget->installEventFilter(this);
    // Sets the entries' enabling and checks for the scene as it already is.
    SceneChanged();
}

TPointChargeRoom::~TPointChargeRoom() = default;

void TPointChargeRoom::CreateActions()
{
    QMenu& options = *form_.OptionsMenu;
    addAction_ = Entry(options, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Punktladung hinzufügen"));
    Kept(addAction_, ttStatusTip,
         QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom",
                           "Eine positive Punktladung an einer freien Stelle nahe der Mitte"));
    connect(addAction_, &QAction::triggered, this, [this] { AddNearMiddle(); });
    tableAction_ = Entry(options, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Ladungen und Elektroden …"));
    Kept(tableAction_, ttStatusTip,
         QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom",
                           "Die Elektroden und alle Punktladungen als Tabelle: Ort, Art, Polarität, Ladung"));
    connect(tableAction_, &QAction::triggered, this, [this] { OpenDialog(); });
    everyPositiveAction_ =
        Entry(options, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Linien aus jeder positiven Ladung"));
    everyPositiveAction_->setCheckable(true);
    Kept(everyPositiveAction_, ttStatusTip,
         QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Auch die zweite positive Elektrode sendet Feldlinien aus"));
    // toggled also fires when SceneChanged checks this entry to match the scene, handing the
    // scene's own value back to the window.
    connect(everyPositiveAction_, &QAction::toggled, this, [this](bool on) { form_.SetLinesFromEveryPositive(on); });
    CreateNoElectrodeActions(options);

    // One action serves the Optionen menu, the window and the sheet menu, so its check and
    // shortcut are shared by all three.
    labelsAction_ = Kept(new QAction(this), ttText, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Beschriftung"));
    labelsAction_->setCheckable(true);
    labelsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    labelsAction_->setShortcutContext(Qt::WindowShortcut);
    Kept(labelsAction_, ttStatusTip,
         QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom",
                           "Vorzeichen und Ladungseinheiten an jedem geladenen Körper"));
    connect(labelsAction_, &QAction::toggled, this, [this](bool on) {
        labels_->SetShown(on);
        form_.SheetWidget->OverlaysChanged();
    });
    options.addAction(labelsAction_);
    // Added to the window as well, so Ctrl+B fires with WindowShortcut context while no menu is
    // open.
    form_.addAction(labelsAction_);
    options.addSeparator();

    QMenu& sheet = *physics_.SheetMenu();
    sheet.addSeparator();
    addPositiveHere_ = Entry(sheet, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Positive Punktladung hier"));
    connect(addPositiveHere_, &QAction::triggered, this, [this] { AddAt(physics_.SheetMenuPoint(), true); });
    addNegativeHere_ = Entry(sheet, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Negative Punktladung hier"));
    connect(addNegativeHere_, &QAction::triggered, this, [this] { AddAt(physics_.SheetMenuPoint(), false); });
    sheet.addAction(labelsAction_);
}

// The kind panels have no room for a third radio at the table's layout:
// "keine" is chosen here, and its radio shows in the panel while chosen.
void TPointChargeRoom::CreateNoElectrodeActions(QMenu& options)
{
    for (TSide side : {sdLeft, sdRight}) {
        QAction* action = Entry(options, side == sdLeft
                                             ? QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Links keine Elektrode")
                                             : QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Rechts keine Elektrode"));
        action->setCheckable(true);
        Kept(action, ttStatusTip,
             side == sdLeft ? QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom",
                                                "Die linke Elektrode weglassen: nicht gezeichnet, ohne Feld")
                            : QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom",
                                                "Die rechte Elektrode weglassen: nicht gezeichnet, ohne Feld"));
        // triggered comes only from the user, with none as the new check state. A side already at
        // ekNone leaves the remembered kind alone, so unchecking restores the last real kind, or
        // ekPlate if none was seen.
        connect(action, &QAction::triggered, this, [this, side](bool none) {
            const TScene& s = form_.Scene();
            const TElectrodeKind kind = side == sdLeft ? s.LeftKind : s.RightKind;
            if (none && kind != ekNone) kindBeforeNone_[side] = kind;
            form_.SetKind(side, none ? ekNone : kindBeforeNone_[side]);
        });
        noElectrode_[side] = action;
    }
}

void TPointChargeRoom::CreateChargeMenu()
{
    chargeMenu_ = new QMenu(&form_);
    Kept(chargeMenu_, ttTitle, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Punktladung"));
    Kept(chargeMenu_, ttAccessibleName, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Punktladung"));
    // The group makes positiv and negativ exclusive, so only one of them is checked at a time.
    auto* group = new QActionGroup(this);
    chargePositive_ = Entry(*chargeMenu_, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "positiv"));
    chargeNegative_ = Entry(*chargeMenu_, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "negativ"));
    for (QAction* a : {chargePositive_, chargeNegative_}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    // One menu serves every charge, and menuCharge_ says which charge its entries act on. The
    // index is checked again because the scene can change while the menu is open.
    auto setPolarity = [this](TPolarity polarity) {
        if (menuCharge_ < 0 || menuCharge_ >= form_.PointChargeCount()) return;
        const TPointCharge c = form_.PointCharge(menuCharge_);
        // Keeps place and units and changes only the polarity, through the window's operation.
        form_.SetPointCharge(menuCharge_, c.X, c.Y, polarity, c.Units);
    };
    connect(chargePositive_, &QAction::triggered, this, [setPolarity] { setPolarity(cpPositive); });
    connect(chargeNegative_, &QAction::triggered, this, [setPolarity] { setPolarity(cpNegative); });
    chargeMenu_->addSeparator();
    QAction* units = Entry(*chargeMenu_, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Ladung …"));
    connect(units, &QAction::triggered, this, [this] { AskUnits(menuCharge_); });
    QAction* remove = Entry(*chargeMenu_, QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Entfernen"));
    connect(remove, &QAction::triggered, this, [this] {
        if (menuCharge_ < 0 || menuCharge_ >= form_.PointChargeCount()) return;
        form_.RemovePointCharge(menuCharge_);
        // Announces the number counted from 1: a menuCharge_ of 2 reads as Punktladung 3.
        Announce(
            Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Punktladung %1 entfernt")).arg(menuCharge_ + 1));
    });
}

void TPointChargeRoom::OpenChargeMenu(int index)
{
    if (index < 0 || index >= form_.PointChargeCount()) return;
    // Remembered before the popup, because the entries act on menuCharge_ later.
    menuCharge_ = index;
    Select(index);
    const TPointCharge& c = form_.PointCharge(index);
    // The checks are set from this charge on every opening, since the same menu serves every
    // charge.
    chargePositive_->setChecked(c.Polarity == cpPositive);
    chargeNegative_->setChecked(c.Polarity == cpNegative);
    // popup, never exec: a run goes on while the menu is open.
    const QPoint pixel(ColumnOfModelX(c.X), RowOfModelY(c.Y));
    // The charge's model place becomes a sheet pixel, then a point in the view, then a screen
    // point for the popup.
    chargeMenu_->popup(form_.SheetWidget->mapToGlobal(form_.SheetWidget->ViewPointOf(pixel)));
}

void TPointChargeRoom::AskUnits(int index)
{
    if (index < 0 || index >= form_.PointChargeCount()) return;
    // open(), not exec(): no event loop of its own beside a run.
    auto* ask = new TUnitsQuestion(form_, index);
    ask->setInputMode(QInputDialog::IntInput);
    // The input keeps the answer within the units' range and starts at the charge's current units.
    ask->setIntRange(PointChargeMinUnits, PointChargeMaxUnits);
    ask->setIntValue(form_.PointCharge(index).Units);
    // index is captured when the question is asked. Charges removed in the meantime can leave it
    // past the end, and then the answer is dropped.
    connect(ask, &QInputDialog::intValueSelected, this, [this, index](int units) {
        if (index >= form_.PointChargeCount()) return;
        const TPointCharge c = form_.PointCharge(index);
        form_.SetPointCharge(index, c.X, c.Y, c.Polarity, units);
    });
    ask->open();
}

int TPointChargeRoom::Selected() const { return ring_->Selected(); }

void TPointChargeRoom::Select(int index)
{
    ring_->Select(index);
    form_.SheetWidget->OverlaysChanged();
}

bool TPointChargeRoom::RemoveSelected()
{
    const int index = ring_->Selected();
    // Acts only while the sheet has the focus, so Entf pressed elsewhere removes nothing; false
    // when nothing was removed.
    if (index < 0 || index >= form_.PointChargeCount() || !form_.SheetWidget->hasFocus()) return false;
    // The selection is cleared before the removal, so the scene change that follows finds no ring
    // on a removed or shifted index.
    ring_->Select(-1);
    form_.RemovePointCharge(index);
    Announce(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeRoom", "Punktladung %1 entfernt")).arg(index + 1));
    return true;
}

int TPointChargeRoom::AddNearMiddle(bool positive)
{
    // FreePlaceNearMiddle picks the model point from the scene as it is now.
    return AddAtModelPoint(FreePlaceNearMiddle(form_.Scene()), positive);
}

int TPointChargeRoom::AddAt(QPoint sheetPixel, bool positive)
{
    // The pixel is turned into model coordinates first, so both ways of adding meet in
    // AddAtModelPoint.
    return AddAtModelPoint(ModelPointOf(sheetPixel), positive);
}

int TPointChargeRoom::AddAtModelPoint(QPoint at, bool positive)
{
    // A negative index means no charge was added; then nothing is selected or announced.
    const int index = form_.AddPointCharge(at.x(), at.y(), positive ? cpPositive : cpNegative, NewChargeUnits);
    if (index >= 0) {
        Select(index);
        // Read back from the window, so the announcement gives the place and units the scene now
        // holds.
        const TPointCharge& c = form_.PointCharge(index);
        Announce(PointChargeRowName(index, c.X, c.Y, positive, c.Units));
    }
    return index;
}

bool TPointChargeRoom::LabelsShown() const { return labelsAction_->isChecked(); }
void TPointChargeRoom::SetLabelsShown(bool shown) { labelsAction_->setChecked(shown); }

TPointChargeDialog& TPointChargeRoom::Dialog()
{
    // Made on first use only; every later call returns the same dialog.
    if (!dialog_) {
        dialog_ = new TPointChargeDialog(
            form_, [this] { AddNearMiddle(); }, [this](const QString& text) { TellKept(text); },
            [this] {
                // Each call runs every ValueTyped hook in turn; the dialog calls this before and
                // after taking a typed value.
                for (const auto& hook : ValueTyped) hook();
            });
        // Shortcuts handed over before the dialog existed are added here, and AddDialogShortcuts
        // adds later ones directly, so either order of calls works.
        dialog_->addActions(dialogShortcuts_);
    }
    return *dialog_;
}

void TPointChargeRoom::AddDialogShortcuts(const QList<QAction*>& actions)
{
    dialogShortcuts_ += actions;
    if (dialog_) dialog_->addActions(actions);
}

void TPointChargeRoom::TellKept(const QString& text) { Announce(text); }

void TPointChargeRoom::OpenDialog()
{
    TPointChargeDialog& dialog = Dialog();
    // Refilled before showing, so the tables match the scene even if it changed while the dialog
    // was hidden.
    dialog.Refill();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void TPointChargeRoom::SceneChanged()
{
    // Until the window's intro is closed, every entry below stays disabled.
    const bool reachable = form_.IntroClosed();
    const int count = form_.PointChargeCount();
    for (QAction* a : {addAction_, addPositiveHere_, addNegativeHere_})
        a->setEnabled(reachable && count < MaxPointCharges);
    for (QAction* a : {tableAction_, everyPositiveAction_, labelsAction_}) a->setEnabled(reachable);
    // setChecked emits toggled, which hands this same value back to the window.
    if (everyPositiveAction_->isChecked() != form_.Scene().LinesFromEveryPositive)
        everyPositiveAction_->setChecked(form_.Scene().LinesFromEveryPositive);
    for (TSide side : {sdLeft, sdRight}) {
        // Whoever chose "keine" (this menu, the table, undo), unchecking it
        // brings back the kind the side had last.
        const TElectrodeKind kind = side == sdLeft ? form_.Scene().LeftKind : form_.Scene().RightKind;
        // Remembers any real kind, whoever set it, so unchecking keine later restores it.
        if (kind != ekNone) kindBeforeNone_[side] = kind;
        noElectrode_[side]->setEnabled(reachable);
        // setChecked emits toggled, not triggered, so matching the check to the scene sets no kind
        // again.
        noElectrode_[side]->setChecked((side == sdLeft ? form_.Scene().LeftKind : form_.Scene().RightKind) == ekNone);
    }
    // A removed charge takes its selection with it; the others keep theirs.
    if (ring_->Selected() >= count) ring_->Select(-1);
    // Repaints when the count changed or labels are shown, since labels follow each charge's units
    // and polarity.
    if (count != countSeen_ || labels_->Shown()) form_.SheetWidget->OverlaysChanged();
    countSeen_ = count;
}

bool TPointChargeRoom::eventFilter(QObject* watched, QEvent* event)
{
    // The ring comes and goes with the sheet's focus.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && ring_->Selected() >= 0)
        form_.SheetWidget->OverlaysChanged();
    // Only watches: the event goes on to the sheet unchanged.
    return QObject::eventFilter(watched, event);
}

void TPointChargeRoom::Announce(const QString& text)
{
    // announcer_ is a pointer and is checked before each use.
    if (announcer_) announcer_->Announce(text);
}

}  // namespace brovantik
