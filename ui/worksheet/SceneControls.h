// SPDX-License-Identifier: GPL-3.0-or-later
// A scene as the controls show it, and the way back: every control set to
// a stored scene the way a user would set it, so that each control's own
// handler applies the rules.
#pragma once

#include <QString>

#include "SceneRecord.h"

namespace brovantik {

class TMainWindow;
class TPhysicsOverlays;

// What the window's controls show now, with the overlays that are shown.
TSceneRecord CurrentRecord(const TMainWindow& form, const TPhysicsOverlays& physics);

// Why the controls cannot take record, in German; empty when they can.
// Beyond the ranges, a start must be one the controls offer.
QString ControlsRefuse(const TSceneRecord& record);

// Sets every control as a user would: kinds, polarities, positions, charges,
// point charges, the switch for lines from every positive body, start, density, shading, background, overlays, then clears the sheet.
// Only for a record ControlsRefuse accepts, and while no run is in progress.
void ApplyToControls(TMainWindow& form, TPhysicsOverlays& physics, const TSceneRecord& record);

}  // namespace brovantik
