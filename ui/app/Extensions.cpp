// SPDX-License-Identifier: GPL-3.0-or-later
// The window's optional extensions, in the order they attach. Each one is
// off until the user turns it on, and adds its entries to the Optionen menu
// in this order.
#include "Extensions.h"

#include "AccessSupport.h"
#include "Announcer.h"
#include "LiveFieldLines.h"
#include "PhysicsOverlays.h"
#include "PointChargeRoom.h"
#include "Projector.h"
#include "Rooms.h"
#include "SceneUndo.h"
#include "SheetDrag.h"
#include "StatusLine.h"
#include "MainWindow.h"
#include "Worksheet.h"

namespace brovantik {

void RegisterWindowExtensions()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    TMainWindow::RegisterExtension(KeyboardAndScreenReaderSupport());
    // The rooms know each other only through what is handed to them here.
    TMainWindow::RegisterExtension({nullptr, [](TMainWindow& form) {
        auto* rooms = new TRooms(form);
        // First, right after the screen reader's support, as it follows a
        // run's start and end before the rooms do.
        rooms->Announcer = new TAnnouncer(form);
        // Right after it, as it shows what the announcer says of a run.
        rooms->Status = new TStatusLine(form, *rooms->Announcer);
        rooms->Physics = new TPhysicsOverlays(form);
        rooms->Worksheet = new TWorksheet(form, *rooms->Physics, *rooms->Status);
        rooms->Drag = new TSheetDrag(form, *rooms->Announcer);
        // Before Live, whose entry ends the sheet's menu.
        rooms->Charges = new TPointChargeRoom(form, *rooms->Drag, *rooms->Physics, *rooms->Announcer, *rooms->Status);
        // A worksheet carries Beschriftung while it is shown.
        rooms->Worksheet->LabelsShown = [charges = rooms->Charges] { return charges->LabelsShown(); };
        rooms->Live = new TLiveFieldLines(form, *rooms->Drag, *rooms->Physics);
        rooms->Projector = new TProjector(form);
        // Last: every change the others make is a step it sees.
        rooms->Undo = new TSceneUndo(form, *rooms->Physics, *rooms->Worksheet, *rooms->Drag, rooms->Live->Action(),
                                     *rooms->Announcer);
        // The table of charges and electrodes: a typed value is a step of
        // its own, and undo and redo work while it has the focus.
        rooms->Charges->ValueTyped.push_back([undo = rooms->Undo] { undo->CloseStep(); });
        rooms->Charges->AddDialogShortcuts({rooms->Undo->UndoAction(), rooms->Undo->RedoAction()});
    }});
}

}  // namespace brovantik
