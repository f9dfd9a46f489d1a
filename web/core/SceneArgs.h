// SPDX-License-Identifier: GPL-3.0-or-later
// A scene given as key=value words with the keys of the scene record's
// text form ("left=sphere", "lx=-120", "charges=0,40,30"): the initial
// scene with those values changed, checked by the record's strict reader.
#pragma once

#include <string>
#include <vector>

#include "SceneRecord.h"

namespace brovantik {

bool RecordOfArgs(const std::vector<std::string>& keyValues, TSceneRecord& record, std::string& error);

}  // namespace brovantik
