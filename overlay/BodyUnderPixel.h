// SPDX-License-Identifier: GPL-3.0-or-later
// The body whose picture covers a sheet pixel, in either field model: in
// the conductor model a cylinder is the disc of its own radius, larger
// than a sphere's picture.
#pragma once

#include <cstdint>
#include <optional>

#include "Geometry.h"
#include "Scene.h"

namespace brovantik {

// As BodyAt (Geometry.h): a point charge first, then the electrodes, then
// the frame's outline.
std::optional<TBodyRef> BodyUnderPixel(const TScene& scene, int32_t column, int32_t row);

}  // namespace brovantik
