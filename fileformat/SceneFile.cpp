#include "SceneFile.h"

namespace brovantik {

bool ReadSceneBytes(const uint8_t*, std::size_t, TSceneRecord&, std::string& error)
{
    error = "noch nicht verfügbar";
    return false;
}

bool ReadSceneFile(const QString&, TSceneRecord&, std::string& error, QImage*)
{
    error = "noch nicht verfügbar";
    return false;
}

}  // namespace brovantik
