// SPDX-License-Identifier: GPL-3.0-or-later
// "Punktladungen …": the point charges as a table of x, y, polarity and
// units, for the keyboard and the screen reader. Every cell edits the
// charge of its row at once through the window's operations, a row can be
// removed and one added; the table follows every other change of the scene.
// Each row is named for the screen reader as a whole, e.g. "Punktladung 2,
// positiv, 50 Ladungseinheiten, x = 30, y = −40".
#pragma once

#include <QDialog>

class QTableWidget;
class QPushButton;

namespace brovantik {

class TMainWindow;

// The words for one charge, as the screen reader speaks its row.
QString PointChargeRowName(int index, int x, int y, bool positive, int units);

class TPointChargeDialog final : public QDialog {
public:
    TPointChargeDialog(TMainWindow& form, std::function<void()> addCharge);
    // Shows the charges as the scene has them now.
    void Refill();
    QTableWidget* Table() const { return table_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* RemoveButton() const { return remove_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    void CellEdited(int row, int column);
    void RemoveCurrent();

    TMainWindow& form_;
    QTableWidget* table_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* close_ = nullptr;
    bool filling_ = false;
};

}  // namespace brovantik
