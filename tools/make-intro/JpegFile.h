// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture as a baseline JPEG file.
#pragma once

#include <string>

#include <QImage>

namespace brovantik {

// Three components (YCbCr, no chroma subsampling, so coloured text keeps
// sharp edges), sequential baseline coding, the given quality (1 … 100).
bool WriteBaselineJpeg(const QImage& image, const std::string& path, int quality, std::string& error);

}  // namespace brovantik
