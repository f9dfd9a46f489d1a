// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet drag and Live-Feldlinien, as one extension of the window.
#pragma once

#include "Unit1.h"

namespace brovantik {

TFormExtension SheetDragAndLiveFieldLines();

}  // namespace brovantik
