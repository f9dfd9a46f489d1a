#include "PngScene.h"

namespace brovantik {

QByteArray ScenePngBytes(const QImage&, const TSceneRecord&, int)
{
    return {};
}

bool WriteScenePng(const QString&, const QImage&, const TSceneRecord&, int, std::string& error)
{
    error = "noch nicht verfügbar";
    return false;
}

bool ReadScenePng(const uint8_t*, std::size_t, TSceneRecord&, std::string& error, QImage*)
{
    error = "noch nicht verfügbar";
    return false;
}

}  // namespace brovantik
