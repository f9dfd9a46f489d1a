// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rooms.h"

#include "SceneControls.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

const char* const RoomsName = "brovantikRooms";

}  // namespace

TRooms::TRooms(TMainWindow& form) : QObject(&form)
{
    setObjectName(QString::fromLatin1(RoomsName));
}

TRooms& RoomsOf(const TMainWindow& form)
{
    // The window has no pointer to it; it is found among its children.
    auto* rooms = dynamic_cast<TRooms*>(form.findChild<QObject*>(QString::fromLatin1(RoomsName), Qt::FindDirectChildrenOnly));
    Q_ASSERT(rooms);
    return *rooms;
}

TSceneRecord CurrentRecord(const TMainWindow& form) { return CurrentRecord(form, *RoomsOf(form).Physics); }

void ApplyToControls(TMainWindow& form, const TSceneRecord& record)
{
    ApplyToControls(form, *RoomsOf(form).Physics, record);
}

}  // namespace brovantik
