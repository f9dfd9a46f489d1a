// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet as a PNG file that carries its scene, without an image library:
// 8-bit RGB rows in stored (uncompressed) deflate blocks, the scene's text
// chunks right after the header as the desktop writes them. The web page
// and the portable renderer write the same bytes for the same pixels.
#pragma once

#include <cstdint>
#include <string>

#include "FileMessage.h"
#include "SceneRecord.h"

namespace brovantik {

// pixels: width x height as 0xFFRRGGBB, row by row (TSheet::Bits).
std::string PortableScenePng(const uint32_t* pixels, int32_t width, int32_t height, const TSceneRecord& record,
                             const TFileWords& words = {});

}  // namespace brovantik
