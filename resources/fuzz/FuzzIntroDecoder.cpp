// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the JPEG decoder: whatever the bytes, DecodeJpeg
// returns (true with a consistent picture, or false with a message), never
// crashes, never ends the process and never leaks.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "IntroPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    brovantik::TDecodedImage image;
    std::string error;
    if (brovantik::DecodeJpeg(data, size, image, error)) {
        if (image.Width <= 0 || image.Height <= 0 || image.Width > brovantik::MaxDecodedSide ||
            image.Height > brovantik::MaxDecodedSide ||
            image.Rgb.size() != static_cast<size_t>(image.Width) * image.Height * 3)
            std::abort();
    } else if (error.empty() || !image.Rgb.empty()) {
        std::abort();
    }
    return 0;
}
