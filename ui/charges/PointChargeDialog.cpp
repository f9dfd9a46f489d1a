// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointChargeDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ElectrodeTable.h"
#include "MainWindow.h"
#include "SceneKeys.h"
#include "TypedCell.h"

namespace brovantik {

namespace {

// The dialog is no Q_OBJECT: its texts name their context themselves.
QString Text(const char* source) { return QCoreApplication::translate("brovantik::TPointChargeDialog", source); }

// Columns of the point charge table; its polarity box has two items only, positive at index 0 and
// negative at 1, unlike the electrode table's three.
enum TColumn { colX, colY, colPolarity, colUnits, ColumnCount };

// Negative numbers with the minus sign, as a screen reader says "minus".
QString Signed(int value) { return SignedNumber(value); }

// Numbered from one for the reader: index 0 is "Punktladung 1".
QString ChargeName(int index)
{
    return Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Punktladung %1")).arg(index + 1);
}

}  // namespace

// Numbered from one like ChargeName; for example index 2, x 40, y 30, positive, 5 units reads
// "Punktladung 3, positiv, 5 Ladungseinheiten, x = 40, y = 30".
QString PointChargeRowName(int index, int x, int y, bool positive, int units)
{
    return QDialog::tr("Punktladung %1, %2, %3 Ladungseinheiten, x = %4, y = %5")
        .arg(index + 1)
        .arg(positive ? QDialog::tr("positiv") : QDialog::tr("negativ"))
        .arg(units)
        .arg(Signed(x), Signed(y));
}

TPointChargeDialog::TPointChargeDialog(TMainWindow& form, std::function<void()> addCharge,
                                       std::function<void(const QString&)> told, std::function<void()> typed)
    : QDialog(&form), form_(form), told_(std::move(told)), typed_(std::move(typed))
{
    setObjectName(QStringLiteral("PointChargeDialog"));
    // The electrode table gets the same told and typed callbacks, so its clamps and typed steps
    // are reported exactly as the charges' are.
    electrodes_ = new TElectrodeTable(form, this, told_, typed_);
    electrodesLabel_ = new QLabel(this);
    // The buddies let the mnemonics in "&Elektroden" and "&Punktladungen" move focus to their
    // tables.
    electrodesLabel_->setBuddy(electrodes_);
    chargesLabel_ = new QLabel(this);
    table_ = new QTableWidget(0, ColumnCount, this);
    chargesLabel_->setBuddy(table_);
    table_->setObjectName(QStringLiteral("PointChargeTable"));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    // Only x and y are items, so cellChanged reports place edits; polarity and units report
    // through their own box signals made in Refill.
    connect(table_, &QTableWidget::cellChanged, this, [this](int row, int column) { CellEdited(row, column); });

    add_ = new QPushButton(this);
    remove_ = new QPushButton(this);
    close_ = new QPushButton(this);
    auto* close = close_;
    // Enter takes a typed value in a cell; it never presses a button.
    for (QPushButton* button : {add_, remove_, close_}) button->setAutoDefault(false);
    // Needs every label, table and button made, since it writes to each of them.
    SetTexts();
    // The dialog adds no charge itself: the caller's addCharge does, and the SceneChanged hook
    // below brings in the new row.
    connect(add_, &QPushButton::clicked, this, [addCharge] { addCharge(); });
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveCurrent(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(electrodesLabel_);
    layout->addWidget(electrodes_);
    layout->addSpacing(6);
    layout->addWidget(chargesLabel_);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    resize(620, 480);

    // While the dialog is hidden a scene change leaves the table as it is.
    form.Hooks.SceneChanged.push_back([this] {
        if (isVisible()) Refill();
    });
    Refill();
}

// The per-row polarity boxes are not renamed here; they get the new words only when changeEvent
// rebuilds the rows.
void TPointChargeDialog::SetTexts()
{
    setWindowTitle(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Ladungen und Elektroden")));
    setAccessibleName(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Ladungen und Elektroden")));
    electrodesLabel_->setText(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "&Elektroden")));
    chargesLabel_->setText(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "&Punktladungen")));
    electrodes_->SetTexts();
    table_->setAccessibleName(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Punktladungen")));
    table_->setHorizontalHeaderLabels({Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "x")),
                                       Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "y")),
                                       Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Polarität")),
                                       Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Ladungseinheiten"))});
    add_->setText(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Hinzufügen")));
    remove_->setText(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Entfernen")));
    close_->setText(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Schließen")));
}

void TPointChargeDialog::changeEvent(QEvent* event)
{
    // The rows' names and the polarity boxes are made anew in the new
    // language; the row being edited stays the current one.
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        notes_.clear();
        // The current row is remembered before emptying the table; with zero rows Refill finds
        // every row different and builds them all anew, with polarity boxes in the new language.
        const int current = table_->currentRow();
        table_->setRowCount(0);
        Refill();
        if (current >= 0 && current < table_->rowCount()) table_->setCurrentCell(current, colX);
    }
    QDialog::changeEvent(event);
}

// Compares the table with the scene row by row; when all match only the tooltips and buttons are
// brought up to date, otherwise every row is built again.
void TPointChargeDialog::Refill()
{
    electrodes_->Refill();
    // Nothing to do when the table shows the scene already: a cell being
    // edited keeps its editor.
    const int count = form_.PointChargeCount();
    // A note belongs to a charge by its row: rows move when one goes.
    if (table_->rowCount() != count) notes_.clear();
    bool same = table_->rowCount() == count;
    for (int i = 0; same && i < count; ++i) {
        const TPointCharge& c = form_.PointCharge(i);
        auto* polarity = qobject_cast<QComboBox*>(table_->cellWidget(i, colPolarity));
        auto* units = qobject_cast<QSpinBox*>(table_->cellWidget(i, colUnits));
        // The text as the table writes it: a place typed as " 30" or "+30"
        // is shown as the charge has it.
        same = table_->item(i, colX) && table_->item(i, colX)->text() == QString::number(c.X) &&
               table_->item(i, colY) && table_->item(i, colY)->text() == QString::number(c.Y) && polarity &&
               polarity->currentIndex() == (c.Polarity == cpPositive ? 0 : 1) && units && units->value() == c.Units;
    }
    if (same) {
        ShowNotes();
        remove_->setEnabled(count > 0);
        add_->setEnabled(count < MaxPointCharges);
        return;
    }
    // setItem and the new boxes emit cellChanged and valueChanged while rows are built; filling_
    // keeps CellEdited from writing those back.
    filling_ = true;
    const int current = table_->currentRow();
    // Existing rows are kept; setItem and setCellWidget replace their contents, and Qt deletes a
    // replaced cell widget.
    table_->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const TPointCharge& c = form_.PointCharge(i);
        const QString name = PointChargeRowName(i, c.X, c.Y, c.Polarity == cpPositive, c.Units);
        auto* header = new QTableWidgetItem(QString::number(i + 1));
        header->setData(Qt::AccessibleTextRole, name);
        table_->setVerticalHeaderItem(i, header);
        for (int column : {colX, colY}) {
            auto* item = new QTableWidgetItem(QString::number(column == colX ? c.X : c.Y));
            item->setData(Qt::AccessibleTextRole, name);
            table_->setItem(i, column, item);
        }
        auto* polarity = new QComboBox;
        polarity->addItems({Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "positiv")),
                            Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "negativ"))});
        polarity->setCurrentIndex(c.Polarity == cpPositive ? 0 : 1);
        polarity->setAccessibleName(name);
        // The lambda captures the row index; any change of the rows leads to a rebuild, which
        // connects new boxes with their own index.
        connect(polarity, &QComboBox::currentIndexChanged, this, [this, i] { CellEdited(i, colPolarity); });
        table_->setCellWidget(i, colPolarity, polarity);
        auto* units = new QSpinBox;
        units->setRange(PointChargeMinUnits, PointChargeMaxUnits);
        units->setValue(c.Units);
        units->setAccessibleName(name);
        if (const QLineEdit* line = units->findChild<QLineEdit*>()) LeaveSceneKeysToWindow(*units, *line);
        connect(units, &QSpinBox::valueChanged, this, [this, i] { CellEdited(i, colUnits); });
        table_->setCellWidget(i, colUnits, units);
    }
    // The row that was current stays current as far as it still exists: current 4 with 3 rows left
    // gives row 2, and no current row (-1) gives row 0.
    if (count > 0) table_->setCurrentCell(std::clamp(current, 0, count - 1), colX);
    ShowNotes();
    remove_->setEnabled(count > 0);
    // Adding stops at MaxPointCharges and removing needs at least one charge.
    add_->setEnabled(count < MaxPointCharges);
    filling_ = false;
}

void TPointChargeDialog::ShowNotes()
{
    const bool wasFilling = filling_;
    filling_ = true;
    // Only rows that both the table and the scene have; a cell without an item is skipped.
    for (int row = 0; row < table_->rowCount() && row < form_.PointChargeCount(); ++row) {
        const TPointCharge& c = form_.PointCharge(row);
        for (int column : {colX, colY}) {
            QTableWidgetItem* cell = table_->item(row, column);
            if (!cell) continue;
            // A note stays while the cell shows the value it explains.
            const auto note = notes_.find({row, column});
            if (note != notes_.end() && note->second.second != (column == colX ? c.X : c.Y)) notes_.erase(note);
            const auto kept = notes_.find({row, column});
            const QString tip = kept != notes_.end() ? kept->second.first : QString();
            if (cell->toolTip() != tip) cell->setToolTip(tip);
        }
    }
    filling_ = wasFilling;
}

std::optional<int> TPointChargeDialog::TypedPlace(int row, int column)
{
    const QTableWidgetItem* cell = table_->item(row, column);
    return cell ? TypedWhole(cell->text()) : std::nullopt;
}

// Both boxes are read on every edit, so a change of any one cell writes place, polarity and units
// of the charge together.
void TPointChargeDialog::CellEdited(int row, int column)
{
    if (filling_ || row < 0 || row >= form_.PointChargeCount()) return;
    const TPointCharge c = form_.PointCharge(row);
    auto* polarity = qobject_cast<QComboBox*>(table_->cellWidget(row, colPolarity));
    auto* units = qobject_cast<QSpinBox*>(table_->cellWidget(row, colUnits));
    // Index 1 means negative; index 0, a missing box or no choice gives positive.
    const TPolarity newPolarity = polarity && polarity->currentIndex() == 1 ? cpNegative : cpPositive;
    const int newUnits = units ? units->value() : c.Units;
    const bool place = column == colX || column == colY;
    // A polarity or units change is written directly, with no typed_ calls around it.
    if (!place) {
        form_.SetPointCharge(row, c.X, c.Y, newPolarity, newUnits);
        Refill();
        return;
    }
    const QString axis = column == colX ? QStringLiteral("x") : QStringLiteral("y");
    // The reach only words the hints; the place is kept within it by the window's SetPointCharge,
    // and what it kept is read back below.
    const int low = -TMainWindow::ChargeReach, high = TMainWindow::ChargeReach;
    const std::optional<int> typed = TypedPlace(row, column);
    if (!typed) {
        // A cell that is not a number keeps the charge where it was.
        const QString hint = NotWholeText(ChargeName(row), axis, low, high);
        // The note is bound to the old place, so its tooltip stays once the cell shows that place
        // again.
        notes_[{row, column}] = {hint, column == colX ? c.X : c.Y};
        // Shown again in place: the row stays, and with it the editor the
        // view is closing.
        filling_ = true;
        // filling_ keeps this setText from firing CellEdited again while the old place is written
        // back.
        table_->item(row, column)->setText(QString::number(column == colX ? c.X : c.Y));
        filling_ = false;
        Refill();
        told_(hint);
        return;
    }
    // A typed place is a step of its own, as a typed value in the window.
    typed_();
    form_.SetPointCharge(row, column == colX ? *typed : c.X, column == colY ? *typed : c.Y, newPolarity, newUnits);
    typed_();
    // When the window holds a value other than the one typed, the cell gets a note tied to the
    // kept value and the status says why.
    const int kept = column == colX ? form_.PointCharge(row).X : form_.PointCharge(row).Y;
    if (kept != *typed) {
        const QString text = ClampedText(ChargeName(row), axis, *typed, low, high, kept);
        notes_[{row, column}] = {text, kept};
        Refill();
        told_(text);
        return;
    }
    // A place taken exactly as typed clears any older note on the cell.
    notes_.erase({row, column});
    Refill();
}

void TPointChargeDialog::RemoveCurrent()
{
    const int row = table_->currentRow();
    // With no current row, or a row the scene no longer has, nothing is removed; after a removal
    // the count differs, so Refill clears the notes and builds the rows again.
    if (row < 0 || row >= form_.PointChargeCount()) return;
    form_.RemovePointCharge(row);
    Refill();
}

}  // namespace brovantik
