// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointChargeDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "MainWindow.h"

namespace brovantik {

namespace {

// The dialog is no Q_OBJECT: its texts name their context themselves.
QString Text(const char* source) { return QCoreApplication::translate("brovantik::TPointChargeDialog", source); }

enum TColumn { colX, colY, colPolarity, colUnits, ColumnCount };

// Negative numbers with the minus sign, as a screen reader says "minus".
QString Signed(int value)
{
    return value < 0 ? QString(QChar(0x2212)) + QString::number(-value) : QString::number(value);
}

}  // namespace

QString PointChargeRowName(int index, int x, int y, bool positive, int units)
{
    return QDialog::tr("Punktladung %1, %2, %3 Ladungseinheiten, x = %4, y = %5")
        .arg(index + 1)
        .arg(positive ? QDialog::tr("positiv") : QDialog::tr("negativ"))
        .arg(units)
        .arg(Signed(x), Signed(y));
}

TPointChargeDialog::TPointChargeDialog(TMainWindow& form, std::function<void()> addCharge)
    : QDialog(&form), form_(form)
{
    setObjectName(QStringLiteral("PointChargeDialog"));
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("PointChargeTable"));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    connect(table_, &QTableWidget::cellChanged, this, [this](int row, int column) { CellEdited(row, column); });

    add_ = new QPushButton(this);
    remove_ = new QPushButton(this);
    close_ = new QPushButton(this);
    auto* close = close_;
    SetTexts();
    connect(add_, &QPushButton::clicked, this, [addCharge] { addCharge(); });
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveCurrent(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    resize(520, 360);

    form.Hooks.SceneChanged.push_back([this] {
        if (isVisible()) Refill();
    });
    Refill();
}

void TPointChargeDialog::SetTexts()
{
    setWindowTitle(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Punktladungen")));
    setAccessibleName(Text(QT_TRANSLATE_NOOP("brovantik::TPointChargeDialog", "Punktladungen")));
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
        const int current = table_->currentRow();
        table_->setRowCount(0);
        Refill();
        if (current >= 0 && current < table_->rowCount()) table_->setCurrentCell(current, colX);
    }
    QDialog::changeEvent(event);
}

void TPointChargeDialog::Refill()
{
    // Nothing to do when the table shows the scene already: a cell being
    // edited keeps its editor.
    const int count = form_.PointChargeCount();
    bool same = table_->rowCount() == count;
    for (int i = 0; same && i < count; ++i) {
        const TPointCharge& c = form_.PointCharge(i);
        auto* polarity = qobject_cast<QComboBox*>(table_->cellWidget(i, colPolarity));
        auto* units = qobject_cast<QSpinBox*>(table_->cellWidget(i, colUnits));
        same = table_->item(i, colX) && table_->item(i, colX)->text().toInt() == c.X && table_->item(i, colY) &&
               table_->item(i, colY)->text().toInt() == c.Y && polarity &&
               polarity->currentIndex() == (c.Polarity == cpPositive ? 0 : 1) && units && units->value() == c.Units;
    }
    if (same) {
        remove_->setEnabled(count > 0);
        add_->setEnabled(count < MaxPointCharges);
        return;
    }
    filling_ = true;
    const int current = table_->currentRow();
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
        connect(polarity, &QComboBox::currentIndexChanged, this, [this, i] { CellEdited(i, colPolarity); });
        table_->setCellWidget(i, colPolarity, polarity);
        auto* units = new QSpinBox;
        units->setRange(PointChargeMinUnits, PointChargeMaxUnits);
        units->setValue(c.Units);
        units->setAccessibleName(name);
        connect(units, &QSpinBox::valueChanged, this, [this, i] { CellEdited(i, colUnits); });
        table_->setCellWidget(i, colUnits, units);
    }
    if (count > 0) table_->setCurrentCell(std::clamp(current, 0, count - 1), colX);
    remove_->setEnabled(count > 0);
    add_->setEnabled(count < MaxPointCharges);
    filling_ = false;
}

void TPointChargeDialog::CellEdited(int row, int)
{
    if (filling_ || row < 0 || row >= form_.PointChargeCount()) return;
    const TPointCharge& c = form_.PointCharge(row);
    bool okX = false, okY = false;
    const int x = table_->item(row, colX) ? table_->item(row, colX)->text().replace(QChar(0x2212), u'-').toInt(&okX) : 0;
    const int y = table_->item(row, colY) ? table_->item(row, colY)->text().replace(QChar(0x2212), u'-').toInt(&okY) : 0;
    auto* polarity = qobject_cast<QComboBox*>(table_->cellWidget(row, colPolarity));
    auto* units = qobject_cast<QSpinBox*>(table_->cellWidget(row, colUnits));
    // A cell that is not a number keeps the charge where it was.
    form_.SetPointCharge(row, okX ? x : c.X, okY ? y : c.Y,
                         polarity && polarity->currentIndex() == 1 ? cpNegative : cpPositive,
                         units ? units->value() : c.Units);
    Refill();
}

void TPointChargeDialog::RemoveCurrent()
{
    const int row = table_->currentRow();
    if (row < 0 || row >= form_.PointChargeCount()) return;
    form_.RemovePointCharge(row);
    Refill();
}

}  // namespace brovantik
