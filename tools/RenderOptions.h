// SPDX-License-Identifier: GPL-3.0-or-later
// Command line of brovantik-render: a scene described by options, checked
// the way the window's controls would check it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "HelpLanguage.h"
#include "Scene.h"
#include "SceneInputs.h"
#include "SceneRecord.h"

class QTranslator;

namespace brovantik {

struct TRenderRequest {
    // --help or --version: that text instead of a picture.
    enum TAnswer { raPicture, raHelp, raVersion };
    TAnswer Answer = raPicture;
    TScene Scene;
    std::string OutPath;
    std::string SvgPath;  // --svg: the vector picture as well (or instead of --out)
    bool Stats = false;
    // --threads: threads tracing the exact run; 0 is all cores, 1 the
    // run on this thread alone. The picture is the same with any number.
    int Threads = 0;
    // --preview: the live preview's picture instead of the exact run's.
    bool Preview = false;
    // --equipotentials, --arrows: overlays painted over the written picture
    // (the traced raster itself stays as it is); --labels: Beschriftung
    // over it, as the window saves it with Beschriftung shown (not a part
    // of the stored scene).
    TPictureViews Views;
    // --scene: the record read from a saved picture, before the other
    // options changed the scene; the overlay flags come from here.
    std::optional<TSceneRecord> StoredScene;
};

// Fills request from argv; on a problem returns false with a one-line
// message in error, in language (a saved file's reason through translator,
// German without one).
bool ParseRenderOptions(const std::vector<std::string>& args, TRenderRequest& request, std::string& error,
                        THelpLanguage language = hlEnglish, const QTranslator* translator = nullptr);

}  // namespace brovantik
