// SPDX-License-Identifier: GPL-3.0-or-later
// The two electrodes as rows of the table "Ladungen und Elektroden": x, y,
// kind (Platte, Kugel, keine), polarity and units. Every cell sets its
// value through the window's named operations, as its slider or radio
// does, so the rules, Live, undo and the screen reader follow as after a
// slider change; a place beyond the slider's reach is kept at its end and
// the cell's tooltip and the status say to what. The rows follow every
// other change of the scene while the table is shown.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include <QTableWidget>

#include "FormControls.h"

namespace brovantik {

class TMainWindow;

// The words for one electrode, as the screen reader speaks its row.
QString ElectrodeRowName(TSide side, TElectrodeKind kind, TPolarity polarity, int units, int x, int y);

class TElectrodeTable final : public QTableWidget {
public:
    enum TColumn { ecX, ecY, ecKind, ecPolarity, ecUnits, ColumnCount };

    // told: a clamped value or a refused text, in words; typed: a typed
    // value is about to be taken, and again once it has been.
    TElectrodeTable(TMainWindow& form, QWidget* parent, std::function<void(const QString&)> told,
                    std::function<void()> typed);

    // Shows the electrodes as the scene has them now; a cell being edited
    // keeps its editor while its value stays.
    void Refill();
    // Headers and boxes in the language of the moment.
    void SetTexts();
    static int RowOf(TSide side) { return side == sdLeft ? 0 : 1; }

private:
    void CellEdited(int row, int column);
    void PlaceTyped(TSide side, bool height);
    void Note(int row, int column, const QString& text, int shownValue);
    TPositionSlider SliderOf(TSide side, bool height) const;

    TMainWindow& form_;
    std::function<void(const QString&)> told_;
    std::function<void()> typed_;
    // A cell's note (why it shows another value than the one typed), kept
    // while the cell shows that value.
    std::map<std::pair<int, int>, std::pair<QString, int>> notes_;
    bool filling_ = false;
};

}  // namespace brovantik
