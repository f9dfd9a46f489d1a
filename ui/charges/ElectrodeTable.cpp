// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElectrodeTable.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

#include "MainWindow.h"
#include "SceneKeys.h"
#include "TypedCell.h"

namespace brovantik {

namespace {

// The table is no Q_OBJECT: its texts name their context themselves.
QString Text(const char* source) { return QCoreApplication::translate("brovantik::TPointChargeDialog", source); }

// The caption that names one electrode in row names and in clamp and refusal texts; any side other
// than sdLeft is named as the right one.
QString SideName(TSide side)
{
    return side == sdLeft ? Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Linke Elektrode"))
                          : Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Rechte Elektrode"));
}

// In the order of the kind box: Platte, Kugel, keine.
QStringList KindNames()
{
    // Listed in the order of TElectrodeKind, so value(kind) picks the word for a kind and a box's
    // index is the kind itself.
    return {Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Platte")),
            Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Kugel")),
            Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "keine"))};
}

// In the order of the polarity box: positiv, negativ, neutral.
QStringList PolarityNames()
{
    return {Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "positiv")),
            Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "negativ")),
            Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "neutral"))};
}

// These checks keep a box index and an enum value interchangeable: Refill sets currentIndex
// straight from the enum and CellEdited casts currentIndex back to it, so reordering either enum
// stops the build instead of mixing up the boxes.
static_assert(ekPlate == 0 && ekSphere == 1 && ekNone == 2, "the kind box lists the kinds in their order");
static_assert(cpPositive == 0 && cpNegative == 1 && cpNeutral == 2, "the polarity box lists them in their order");

// The inverse of RowOf: row 0 is the left electrode, any other row the right one; CellEdited lets
// only rows 0 and 1 reach here.
TSide SideOfRow(int row) { return row == 0 ? sdLeft : sdRight; }

// A box's items in the language of the moment, its choice kept.
void SetItems(QComboBox& box, const QStringList& names)
{
    // Existing items are renamed in place rather than cleared and refilled, so the current index
    // survives a language change without a currentIndexChanged; only the first call, on an empty
    // box, adds items, and that first addItem moves the box to index 0 and emits the signal, which
    // is why callers set filling_ around it.
    for (int i = 0; i < names.size(); ++i)
        if (i < box.count()) box.setItemText(i, names[i]);
        else box.addItem(names[i]);
}

}  // namespace

// QStringList::value gives an empty string for an index beyond the list, so an unknown kind or
// polarity leaves its place empty instead of failing; x and y go through SignedNumber so a
// negative place reads with its minus sign.
QString ElectrodeRowName(TSide side, TElectrodeKind kind, TPolarity polarity, int units, int x, int y)
{
    return Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "%1, %2, %3, %4 Ladungseinheiten, x = %5, y = %6"))
        .arg(SideName(side), KindNames().value(kind), PolarityNames().value(polarity), QString::number(units),
             SignedNumber(x), SignedNumber(y));
}

// Two fixed rows, one per side: x and y are plain items the view edits as text and reports through
// cellChanged, while kind, polarity and units are cell widgets with their own signals.
TElectrodeTable::TElectrodeTable(TMainWindow& form, QWidget* parent, std::function<void(const QString&)> told,
                                 std::function<void()> typed)
    : QTableWidget(2, ColumnCount, parent), form_(form), told_(std::move(told)), typed_(std::move(typed))
{
    setObjectName(QStringLiteral("ElectrodeTable"));
    // The places share what is left beside the boxes, whose captions
    // ("Ladungseinheiten") are never cut.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int column : {ecKind, ecPolarity, ecUnits})
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // One whole row selected at a time; with no scroll bars, AdjustToContents and a fixed vertical
    // policy, the table takes the height of its two rows instead of scrolling.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next widget instead of walking cell by cell.
    setTabKeyNavigation(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Guards against any signal the new widgets emit while they are made being taken as an edit.
    filling_ = true;
    for (TSide side : {sdLeft, sdRight}) {
        const int row = RowOf(side);
        setVerticalHeaderItem(row, new QTableWidgetItem);
        for (int column : {ecX, ecY}) setItem(row, column, new QTableWidgetItem);
        auto* kind = new QComboBox;
        kind->setObjectName(side == sdLeft ? QStringLiteral("LeftKindCell") : QStringLiteral("RightKindCell"));
        // The lambdas capture the row, not the side; CellEdited turns it back into a side with
        // SideOfRow.
        connect(kind, &QComboBox::currentIndexChanged, this, [this, row] { CellEdited(row, ecKind); });
        setCellWidget(row, ecKind, kind);
        auto* polarity = new QComboBox;
        polarity->setObjectName(side == sdLeft ? QStringLiteral("LeftPolarityCell")
                                               : QStringLiteral("RightPolarityCell"));
        connect(polarity, &QComboBox::currentIndexChanged, this, [this, row] { CellEdited(row, ecPolarity); });
        setCellWidget(row, ecPolarity, polarity);
        auto* units = new QSpinBox;
        units->setObjectName(side == sdLeft ? QStringLiteral("LeftUnitsCell") : QStringLiteral("RightUnitsCell"));
        // A typed number is taken whole, at Enter or when the box is left;
        // the arrows step it as the slider's keys do.
        units->setKeyboardTracking(false);
        if (const QLineEdit* line = units->findChild<QLineEdit*>()) LeaveSceneKeysToWindow(*units, *line);
        connect(units, &QSpinBox::valueChanged, this, [this, row] { CellEdited(row, ecUnits); });
        setCellWidget(row, ecUnits, units);
    }
    filling_ = false;
    // Connected only after the rows exist, so setting up the x and y items fires no edit; later
    // setText calls in Refill are kept out by filling_.
    connect(this, &QTableWidget::cellChanged, this, [this](int row, int column) { CellEdited(row, column); });
    // Fills the still empty boxes with their items, then Refill sets every cell from the scene.
    SetTexts();
}

// filling_ is set because the first SetItems on an empty box emits currentIndexChanged, which
// would otherwise write index 0 back to the scene as a kind or polarity.
void TElectrodeTable::SetTexts()
{
    filling_ = true;
    setAccessibleName(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Elektroden")));
    setHorizontalHeaderLabels({Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "x")),
                               Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "y")),
                               Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Art")),
                               Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Polarität")),
                               Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Ladungseinheiten"))});
    for (TSide side : {sdLeft, sdRight}) {
        const int row = RowOf(side);
        verticalHeaderItem(row)->setText(side == sdLeft ? Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "links"))
                                                        : Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "rechts")));
        SetItems(*static_cast<QComboBox*>(cellWidget(row, ecKind)), KindNames());
        SetItems(*static_cast<QComboBox*>(cellWidget(row, ecPolarity)), PolarityNames());
    }
    // Cleared before Refill, which keeps and restores the flag itself.
    filling_ = false;
    // The notes were written in the old language: the cells speak the new
    // one, so they go; the next clamp is told in the new words.
    notes_.clear();
    // The boxes may have just received their items, so their indices are set from the scene here.
    Refill();
}

// One of four sliders, chosen by side and by axis (height means y).
TPositionSlider TElectrodeTable::SliderOf(TSide side, bool height) const
{
    if (height) return side == sdLeft ? psLeftY : psRightY;
    return side == sdLeft ? psLeftX : psRightX;
}

// Kind and polarity come from the scene, units and places from the window's sliders, so the table
// shows what the controls show; every write is compared first so an unchanged cell is left alone,
// its open editor kept and no signal sent.
void TElectrodeTable::Refill()
{
    const TScene& s = form_.Scene();
    // Kept and restored rather than set false, so a Refill nested inside another filling step does
    // not end it early.
    const bool wasFilling = filling_;
    filling_ = true;
    for (TSide side : {sdLeft, sdRight}) {
        const int row = RowOf(side);
        const TElectrodeKind kind = side == sdLeft ? s.LeftKind : s.RightKind;
        const TPolarity polarity = side == sdLeft ? s.LeftPolarity : s.RightPolarity;
        const QScrollBar* unitsSlider = form_.UnitsSlider(side);
        // A place is the slider's value turned into a model coordinate, the same conversion
        // PlaceTyped uses.
        const int x = CoordinateOfSlider(SliderOf(side, false), form_.PositionSlider(SliderOf(side, false))->value());
        const int y = CoordinateOfSlider(SliderOf(side, true), form_.PositionSlider(SliderOf(side, true))->value());
        // The same name goes on the row header, both place cells and all three boxes, so the
        // screen reader speaks the whole electrode from whichever cell has focus.
        const QString name = ElectrodeRowName(side, kind, polarity, unitsSlider->value(), x, y);
        if (verticalHeaderItem(row)->data(Qt::AccessibleTextRole).toString() != name)
            verticalHeaderItem(row)->setData(Qt::AccessibleTextRole, name);
        for (int column : {ecX, ecY}) {
            QTableWidgetItem* cell = item(row, column);
            const int value = column == ecX ? x : y;
            const QString shown = QString::number(value);
            if (cell->text() != shown) cell->setText(shown);
            // A note stays while the cell shows the value it explains.
            const auto note = notes_.find({row, column});
            // For example, 450 typed and kept at 300 leaves a note bound to 300: the tooltip stays
            // while the cell shows 300, and once the slider moves on to 290 the note is erased and
            // the tooltip emptied.
            if (note != notes_.end() && note->second.second != value) notes_.erase(note);
            const auto kept = notes_.find({row, column});
            const QString tip = kept != notes_.end() ? kept->second.first : QString();
            if (cell->toolTip() != tip) cell->setToolTip(tip);
            if (cell->data(Qt::AccessibleTextRole).toString() != name) cell->setData(Qt::AccessibleTextRole, name);
        }
        auto* kindBox = static_cast<QComboBox*>(cellWidget(row, ecKind));
        if (kindBox->currentIndex() != kind) kindBox->setCurrentIndex(kind);
        auto* polarityBox = static_cast<QComboBox*>(cellWidget(row, ecPolarity));
        if (polarityBox->currentIndex() != polarity) polarityBox->setCurrentIndex(polarity);
        auto* units = static_cast<QSpinBox*>(cellWidget(row, ecUnits));
        // The spin box mirrors the slider's range, set before the value so the value is not first
        // clamped to a stale range.
        if (units->minimum() != unitsSlider->minimum() || units->maximum() != unitsSlider->maximum())
            units->setRange(unitsSlider->minimum(), unitsSlider->maximum());
        if (units->value() != unitsSlider->value()) units->setValue(unitsSlider->value());
        for (QWidget* box : {static_cast<QWidget*>(kindBox), static_cast<QWidget*>(polarityBox),
                             static_cast<QWidget*>(units)})
            if (box->accessibleName() != name) box->setAccessibleName(name);
    }
    filling_ = wasFilling;
}

void TElectrodeTable::CellEdited(int row, int column)
{
    // Ignores every change made while filling and any row outside the two electrode rows.
    if (filling_ || row < 0 || row > 1) return;
    const TSide side = SideOfRow(row);
    switch (column) {
    case ecX: PlaceTyped(side, false); break;
    case ecY: PlaceTyped(side, true); break;
    case ecKind: {
        const int kind = static_cast<QComboBox*>(cellWidget(row, ecKind))->currentIndex();
        // currentIndex is -1 on an empty box; only an index naming a kind is passed on.
        if (kind >= ekPlate && kind <= ekNone) form_.SetKind(side, static_cast<TElectrodeKind>(kind));
        break;
    }
    case ecPolarity: {
        const int polarity = static_cast<QComboBox*>(cellWidget(row, ecPolarity))->currentIndex();
        if (polarity >= cpPositive && polarity <= cpNeutral) form_.SetPolarity(side, static_cast<TPolarity>(polarity));
        break;
    }
    case ecUnits: form_.SetUnits(side, static_cast<QSpinBox*>(cellWidget(row, ecUnits))->value()); break;
    default: break;
    }
    // The table is filled again from the window afterwards, so a cell shows the value the window
    // holds, which may differ from the one chosen.
    Refill();
}

void TElectrodeTable::PlaceTyped(TSide side, bool height)
{
    const int row = RowOf(side);
    const int column = height ? ecY : ecX;
    const TPositionSlider slider = SliderOf(side, height);
    QScrollBar* bar = form_.PositionSlider(slider);
    // The slider's reach in coordinates; a height's runs downwards.
    const int ends[] = {CoordinateOfSlider(slider, bar->minimum()), CoordinateOfSlider(slider, bar->maximum())};
    const int low = std::min(ends[0], ends[1]);
    const int high = std::max(ends[0], ends[1]);
    const QString axis = height ? QStringLiteral("y") : QStringLiteral("x");
    // Empty, nothing for text that is not a whole number; the cell keeps the current place, and
    // the note is tied to that value so its tooltip stays once Refill has written the place back.
    const std::optional<int> typed = TypedWhole(item(row, column)->text());
    const int now = CoordinateOfSlider(slider, bar->value());
    if (!typed) {
        const QString hint = NotWholeText(SideName(side), axis, low, high);
        Note(row, column, hint, now);
        told_(hint);
        return;
    }
    // For example, 450 typed on a reach of -300 to 300 is kept at 300; if the slider already
    // stands at 300 nothing moves, but the note still explains why 300 is shown.
    const int kept = std::clamp(*typed, low, high);
    // An unchanged place neither moves the slider nor calls typed_, so no empty step is recorded.
    if (kept != now) {
        // As a hand on the slider: taken hold of (the picture cleared),
        // moved, let go; one step of its own.
        typed_();
        form_.TakeHoldOf(bar);
        // SliderForCoordinate turns the kept coordinate back into the slider's own scale.
        form_.SetPosition(slider, SliderForCoordinate(slider, kept));
        typed_();
    }
    if (kept != *typed) {
        const QString text = ClampedText(SideName(side), axis, *typed, low, high, kept);
        Note(row, column, text, kept);
        told_(text);
    } else {
        // A value taken exactly as typed removes any older note on this cell.
        notes_.erase({row, column});
    }
}

// Overwrites an earlier note on the same cell; shownValue is the value the note explains and keeps
// it alive for.
void TElectrodeTable::Note(int row, int column, const QString& text, int shownValue)
{
    notes_[{row, column}] = {text, shownValue};
}

}  // namespace brovantik
