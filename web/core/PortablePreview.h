// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview of a stored scene, on the calling thread: what the page
// shows while an electrode or a charge is dragged.
#pragma once

#include "Preview.h"
#include "SceneRecord.h"
#include "Sheet.h"

namespace brovantik {

// Brings pictures to the scene of record and traces the lines Start would
// trace now, for PaintPreview to paint over the pictures. Kept from one
// preview to the next, a sheet that no line is ever painted on redraws only
// the boxes of the pictures that moved, and shows what a fresh sheet would.
// A scene that cannot be traced (electrodes that overlap, nothing
// positive) has no lines.
TPreviewPicture PreviewOfScene(const TSceneRecord& record, TSheet& pictures);

}  // namespace brovantik
