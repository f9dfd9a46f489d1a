// Command line of brovantik-render: a scene described by options, checked
// the way the window's controls would check it.
#pragma once

#include <string>
#include <vector>

#include "Scene.h"

namespace brovantik {

struct TRenderRequest {
    TScene Scene;
    std::string OutPath;
    bool Stats = false;
};

// Fills request from argv; on a problem returns false with a one-line
// message in error.
bool ParseRenderOptions(const std::vector<std::string>& args, TRenderRequest& request, std::string& error);

}  // namespace brovantik
