// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveSupport.h"

#include "LiveFieldLines.h"
#include "SheetDrag.h"

namespace brovantik {

TFormExtension SheetDragAndLiveFieldLines()
{
    TFormExtension e;
    // The drag is made first because the live field lines are handed *form.Drag.
    e.Attach = [](TForm1& form) {
        form.Drag = new TSheetDrag(form);
        form.Live = new TLiveFieldLines(form, *form.Drag);
    };
    return e;
}

}  // namespace brovantik
