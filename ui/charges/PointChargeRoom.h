// SPDX-License-Identifier: GPL-3.0-or-later
// Point charges in the window, for the mouse, the keyboard and the screen
// reader. The sheet's right-click menu adds a charge at the pointer; a
// charge's own menu changes its polarity and units or removes it; Optionen
// adds one at a free place near the middle and opens the table of charges.
// The charge taken last is selected (a ring shows it while the sheet has
// the focus) and Entf removes it. The table also lists the electrodes.
// The room also holds "Linien aus jeder
// positiven Ladung", "Beschriftung" and, for scenes of point charges
// alone, "Links keine Elektrode" and "Rechts keine Elektrode". Every change goes through the
// window's point-charge operations, so it is a scene change like any other.
#pragma once

#include <array>
#include <memory>

#include <QList>
#include <QObject>
#include <QPoint>

#include "FormControls.h"
#include "HookList.h"
#include "StatusReporting.h"

class QAction;
class QMenu;

namespace brovantik {

class TMainWindow;
class TSheetDrag;
class TPhysicsOverlays;
class IAnnouncer;
class IStatusLine;
class TChargeLabels;
class TSelectionRing;
class TPointChargeDialog;

class TPointChargeRoom final : public QObject {
public:
    // status: the window's status line, for what the room reports there.
    TPointChargeRoom(TMainWindow& form, TSheetDrag& drag, TPhysicsOverlays& physics, IAnnouncer& announcer,
                     IStatusLine& status);
    IStatusLine& StatusLine() const { return status_; }
    ~TPointChargeRoom() override;

    // The selected charge's index, or -1.
    int Selected() const;
    void Select(int index);
    // Entf with a charge selected while the sheet has the focus: removes it.
    bool RemoveSelected();

    // Adds a charge at a free place near the middle ("Punktladung
    // hinzufügen"); its index, or -1 when there are twelve.
    int AddNearMiddle(bool positive = true);
    // Adds at a sheet pixel, as the sheet menu does.
    int AddAt(QPoint sheetPixel, bool positive);

    bool LabelsShown() const;
    void SetLabelsShown(bool shown);
    const TChargeLabels& Labels() const { return *labels_; }

    QAction* AddAction() const { return addAction_; }
    QAction* TableAction() const { return tableAction_; }
    QAction* EveryPositiveAction() const { return everyPositiveAction_; }
    // "Links keine Elektrode", "Rechts keine Elektrode": the side's kind
    // "keine", and back to the kind it had before.
    QAction* NoElectrodeAction(TSide side) const { return noElectrode_[side]; }
    QAction* LabelsAction() const { return labelsAction_; }
    QAction* AddPositiveHereAction() const { return addPositiveHere_; }
    QAction* AddNegativeHereAction() const { return addNegativeHere_; }
    // The menu of one charge, opened by a right click on it.
    QMenu* ChargeMenu() const { return chargeMenu_; }
    // Opens the charge menu of a charge, as a right click on it does.
    void OpenChargeMenu(int index);
    // The table of charges and electrodes; made when first opened.
    TPointChargeDialog& Dialog();
    void OpenDialog();
    // Shortcuts that work in the table's dialog as in the window (undo and
    // redo), handed over by whoever owns them.
    void AddDialogShortcuts(const QList<QAction*>& actions);
    // A value typed into the table is about to be taken, and again once it
    // has been: each typed value is a step of its own.
    THookList<> ValueTyped;
    // What the user is told when a typed value was kept at the end of its
    // range or not taken: the cell's tooltip says it, and this puts it on
    // the status line, which reads it out.
    void TellKept(const TStatusWords& words);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A new charge at a point in model coordinates, selected and announced.
    int AddAtModelPoint(QPoint at, bool positive);
    void CreateActions();
    void CreateChargeMenu();
    void CreateNoElectrodeActions(QMenu& options);
    void AskUnits(int index);
    void SceneChanged();
    void Announce(const QString& text);

    TMainWindow& form_;
    TSheetDrag& drag_;
    TPhysicsOverlays& physics_;
    IAnnouncer* announcer_ = nullptr;
    IStatusLine& status_;
    std::unique_ptr<TChargeLabels> labels_;
    std::unique_ptr<TSelectionRing> ring_;
    TPointChargeDialog* dialog_ = nullptr;
    QList<QAction*> dialogShortcuts_;
    // The entries the room added to the menus, each reached again by name.
    QAction* addAction_ = nullptr;
    QAction* tableAction_ = nullptr;
    QAction* everyPositiveAction_ = nullptr;
    std::array<QAction*, 2> noElectrode_{};
    std::array<TElectrodeKind, 2> kindBeforeNone_{ekPlate, ekPlate};
    QAction* labelsAction_ = nullptr;
    QAction* addPositiveHere_ = nullptr;
    QAction* addNegativeHere_ = nullptr;
    QMenu* chargeMenu_ = nullptr;
    QAction* chargePositive_ = nullptr;
    QAction* chargeNegative_ = nullptr;
    int menuCharge_ = -1;
    int countSeen_ = 0;
};

}  // namespace brovantik
