// SPDX-License-Identifier: GPL-3.0-or-later
// A short German description of the scene for screen readers.
#pragma once

#include <QString>

#include "Scene.h"

namespace brovantik {

// "Links: positive Platte bei x = -100, y = 0. Rechts: …"
QString SceneDescription(const TScene& scene);

}  // namespace brovantik
