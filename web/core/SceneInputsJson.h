// SPDX-License-Identifier: GPL-3.0-or-later
// The declaration of the scene's inputs (model/SceneInputs.h) as JSON, for
// the web page: it builds its controls, its initial scene and the scene
// record's text form from it instead of a copy of its own.
#pragma once

#include <string>

namespace brovantik {

std::string SceneInputsJson();

}  // namespace brovantik
