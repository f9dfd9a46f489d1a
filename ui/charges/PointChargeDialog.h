// SPDX-License-Identifier: GPL-3.0-or-later
// "Ladungen und Elektroden …": the two electrodes (x, y, kind, polarity,
// units) and the point charges (x, y, polarity, units) as two tables, for
// the keyboard and the screen reader. Every cell edits its body at once
// through the window's operations, a charge's row can be removed and one
// added; both tables follow every other change of the scene, undo and redo
// among them, which work here as in the window. A place typed beyond what
// the body can take is kept at the nearest end, and the cell's tooltip and
// the status say to what. Each row is named for the screen reader as a
// whole, e.g. "Punktladung 2, positiv, 50 Ladungseinheiten, x = 30, y = −40".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include <QDialog>

#include "StatusReporting.h"

class QLabel;
class QTableWidget;
class QPushButton;

namespace brovantik {

class TMainWindow;
class TElectrodeTable;

// The words for one charge, as the screen reader speaks its row.
QString PointChargeRowName(int index, int x, int y, bool positive, int units);

class TPointChargeDialog final : public QDialog {
public:
    // told: a clamped value or a refused text, in words; typed: a typed
    // value is about to be taken, and again once it has been.
    TPointChargeDialog(TMainWindow& form, std::function<void()> addCharge, std::function<void(const TStatusWords&)> told,
                       std::function<void()> typed);
    // Shows the electrodes and the charges as the scene has them now.
    void Refill();
    // The point charges' table.
    QTableWidget* Table() const { return table_; }
    TElectrodeTable* Electrodes() const { return electrodes_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* RemoveButton() const { return remove_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    // The charges' cells' tooltips from their notes.
    void ShowNotes();
    void CellEdited(int row, int column);
    // The place typed into a charge's x or y cell; none when it is no number.
    std::optional<int> TypedPlace(int row, int column);
    void RemoveCurrent();

    TMainWindow& form_;
    std::function<void(const TStatusWords&)> told_;
    std::function<void()> typed_;
    // A cell's note (why it shows another value than the one typed), kept
    // while the cell shows that value.
    std::map<std::pair<int, int>, std::pair<QString, int>> notes_;
    // The widgets the dialog made and reaches again; a list like every room's.
    TElectrodeTable* electrodes_ = nullptr;
    QLabel* electrodesLabel_ = nullptr;
    QLabel* chargesLabel_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* close_ = nullptr;
    bool filling_ = false;
};

}  // namespace brovantik
