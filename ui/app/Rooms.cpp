// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rooms.h"

#include <map>

#include "SceneControls.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// The rooms of every window alive, entered where they are made: the window
// itself holds no pointer to them.
std::map<const TMainWindow*, TRooms*>& RoomsMade()
{
    static std::map<const TMainWindow*, TRooms*> made;
    return made;
}

}  // namespace

TRooms::TRooms(TMainWindow& form) : QObject(&form), form_(form)
{
    RoomsMade()[&form] = this;
}

TRooms::~TRooms() { RoomsMade().erase(&form_); }

TRooms& RoomsOf(const TMainWindow& form)
{
    const auto rooms = RoomsMade().find(&form);
    Q_ASSERT(rooms != RoomsMade().end());
    return *rooms->second;
}

TSceneRecord CurrentRecord(const TMainWindow& form) { return CurrentRecord(form, *RoomsOf(form).Physics); }

void ApplyToControls(TMainWindow& form, const TSceneRecord& record)
{
    ApplyToControls(form, *RoomsOf(form).Physics, record);
}

}  // namespace brovantik
