// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortablePreview.h"

#include <string>

#include "PortableRun.h"
#include "ScenePictures.h"
#include "StartRules.h"

namespace brovantik {

TPreviewPicture PreviewOfScene(const TSceneRecord& record, TSheet& pictures)
{
    TScene scene;
    std::string reason;
    const bool traceable = SceneOfRecord(record, scene, reason);
    DrawScene(scene, pictures);
    if (!traceable) return {};
    PrepareRun(scene);
    // One thread: the page's worker has no others, and the lines do not
    // depend on how many trace them.
    return TracePreview(scene, 1);
}

}  // namespace brovantik
