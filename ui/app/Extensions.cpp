// SPDX-License-Identifier: GPL-3.0-or-later
// The window's optional extensions, in the order they attach. Each one is
// off until the user turns it on, and adds its entries to the Optionen menu
// in this order.
#include "Extensions.h"

#include "AccessSupport.h"
#include "LiveSupport.h"
#include "PhysicsOverlays.h"
#include "Projector.h"
#include "Unit1.h"
#include "Worksheet.h"

namespace brovantik {

void RegisterWindowExtensions()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    TForm1::RegisterExtension(KeyboardAndScreenReaderSupport());
    TForm1::RegisterExtension({nullptr, [](TForm1& form) { form.Physics = new TPhysicsOverlays(form); }});
    TForm1::RegisterExtension({nullptr, [](TForm1& form) { form.Worksheet = new TWorksheet(form); }});
    TForm1::RegisterExtension(SheetDragAndLiveFieldLines());
    TForm1::RegisterExtension({nullptr, [](TForm1& form) { form.Projector = new TProjector(form); }});
}

}  // namespace brovantik
