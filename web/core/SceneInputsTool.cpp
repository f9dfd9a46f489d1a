// SPDX-License-Identifier: GPL-3.0-or-later
// brovantik-scene-inputs: writes the declaration of the scene's inputs as
// JSON to standard output. The web build runs it (as WebAssembly, in node)
// and puts its answer beside the page.
#include <cstdio>

#include "SceneInputsJson.h"

int main()
{
    const std::string json = brovantik::SceneInputsJson();
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
