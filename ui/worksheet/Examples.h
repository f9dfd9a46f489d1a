// SPDX-License-Identifier: GPL-3.0-or-later
// Ready-made arrangements for the lesson: each is a scene a user could set
// by hand. An example sets the electrodes, the start and the density; the
// shading, the background and the overlays stay as the user chose them.
#pragma once

#include <vector>

#include <QString>

#include "SceneRecord.h"

namespace brovantik {

struct TExample {
    const char* Source;  // the menu caption as written, in German
    TSceneRecord Scene;
    // The caption in the interface's language now.
    QString Name() const;
};

// In the order the menu lists them.
const std::vector<TExample>& Examples();

// example's arrangement with the display choices of current.
TSceneRecord WithDisplayOf(const TSceneRecord& example, const TSceneRecord& current);

}  // namespace brovantik
