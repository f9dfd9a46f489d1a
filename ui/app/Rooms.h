// SPDX-License-Identifier: GPL-3.0-or-later
// The extensions made for one window, which the program hands to each other
// when it makes them; the window itself knows none of them. A child of the
// window, so it lives exactly as long as the window does.
#pragma once

#include <QObject>

#include "SceneRecord.h"

namespace brovantik {

class TMainWindow;
class TAnnouncer;
class TStatusLine;
class TPhysicsOverlays;
class TWorksheet;
class TSheetDrag;
class TLiveFieldLines;
class TProjector;
class TSceneUndo;
class TPointChargeRoom;

struct TRooms final : QObject {
    explicit TRooms(TMainWindow& form);
    ~TRooms() override;

    // Speaks for the drag, the point charges and undo.
    TAnnouncer* Announcer = nullptr;
    // Says what was saved, why Start is off, what a typed value became and
    // what a run drew, for the worksheet and the point charges.
    TStatusLine* Status = nullptr;
    TPhysicsOverlays* Physics = nullptr;
    TWorksheet* Worksheet = nullptr;
    TSheetDrag* Drag = nullptr;
    TLiveFieldLines* Live = nullptr;
    TProjector* Projector = nullptr;
    TSceneUndo* Undo = nullptr;
    TPointChargeRoom* Charges = nullptr;

private:
    const TMainWindow& form_;
};

// The rooms made for a window after RegisterWindowExtensions(), as they
// were entered when they were made (for the startup scene, the remembered
// choices, the tests and the tools).
TRooms& RoomsOf(const TMainWindow& form);

// The scene record of the controls and the views of this window, and the
// controls and views set from a record (see SceneControls.h).
TSceneRecord CurrentRecord(const TMainWindow& form);
void ApplyToControls(TMainWindow& form, const TSceneRecord& record);

}  // namespace brovantik
