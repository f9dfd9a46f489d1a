// Puts the sheet's snapshot on the system clipboard as an image, replacing
// what was there; on X11 it is offered as image/png and image/bmp, among
// others, so desktop programs can paste it.
#pragma once

#include "Sheet.h"

namespace brovantik {

void PutSnapshotOnClipboard(const TSheet& sheet);

}  // namespace brovantik
