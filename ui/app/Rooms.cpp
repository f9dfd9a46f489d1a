// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rooms.h"

#include "SceneControls.h"
#include "Unit1.h"

namespace brovantik {

namespace {

const char* const RoomsName = "brovantikRooms";

}  // namespace

TRooms::TRooms(TForm1& form) : QObject(&form)
{
    setObjectName(QString::fromLatin1(RoomsName));
}

TRooms& RoomsOf(const TForm1& form)
{
    // The window has no pointer to it; it is found among its children.
    auto* rooms = dynamic_cast<TRooms*>(form.findChild<QObject*>(QString::fromLatin1(RoomsName), Qt::FindDirectChildrenOnly));
    Q_ASSERT(rooms);
    return *rooms;
}

TSceneRecord CurrentRecord(const TForm1& form) { return CurrentRecord(form, *RoomsOf(form).Physics); }

void ApplyToControls(TForm1& form, const TSceneRecord& record)
{
    ApplyToControls(form, *RoomsOf(form).Physics, record);
}

}  // namespace brovantik
