// The window's optional extensions, created once the window's own controls,
// handlers and names are in place. Each one is off until the user turns it
// on, and adds its entries to the Optionen menu in the order created here.
#include "PhysicsOverlays.h"
#include "Unit1.h"
#include "Worksheet.h"

namespace brovantik {

void TForm1::AttachExtensions()
{
    Physics = new TPhysicsOverlays(*this);
    Worksheet = new TWorksheet(*this);
}

}  // namespace brovantik
