// SPDX-License-Identifier: GPL-3.0-or-later
// The conductor model's inputs in a key of a scene's inputs (SceneInputs.h),
// for the views whose picture depends on them: the equipotential lines and
// the Live preview. They are not rows of the declared inputs yet, so each
// key that must follow them appends them.
#pragma once

#include "Scene.h"
#include "SceneInputs.h"

namespace brovantik {

// In the conductor model: appends the model and both cylinders' radii, so
// the key differs from any of the point-charge model's (which stay as they
// were) and changes with a radius. In the point-charge model: nothing.
void AppendConductorInputs(const TScene& scene, TInputKey& key);

}  // namespace brovantik
