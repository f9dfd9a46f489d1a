#include "SvgScene.h"

namespace brovantik {

std::string SceneSvg(const TSheet&, const TTracedPaths&, const TSceneRecord&, const TSvgOverlays&)
{
    return {};
}

bool WriteSceneSvg(const QString&, const TSheet&, const TTracedPaths&, const TSceneRecord&, const TSvgOverlays&,
                   std::string& error)
{
    error = "noch nicht verfügbar";
    return false;
}

bool ReadSceneSvg(const uint8_t*, std::size_t, TSceneRecord&, std::string& error)
{
    error = "noch nicht verfügbar";
    return false;
}

}  // namespace brovantik
