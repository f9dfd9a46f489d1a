// SPDX-License-Identifier: GPL-3.0-or-later
// The bodies of a scene in words, in the interface's language: which ones
// overlap (Start's reason while it is off) and which one a point lies on
// (the field probe).
#pragma once

#include <QString>

#include "Geometry.h"
#include "Scene.h"

namespace brovantik {

// "Die Elektroden überlappen." when they overlap each other, then one
// sentence per overlap of a point charge: "Punktladung 2 überlappt die
// linke Platte.", "… Punktladung 1.", "Punktladung 3 berührt den Rand.".
QString OverlapReasons(const TScene& scene);

// "auf der linken Platte", "in der rechten Kugel", "in Punktladung 3"; in
// the conductor model "in der linken Platte", "im rechten Zylinder".
QString PlaceOnBody(const TScene& scene, const TBodyRef& body);

}  // namespace brovantik
