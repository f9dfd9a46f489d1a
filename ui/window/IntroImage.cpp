// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntroImage.h"

#include <string>

#include "IntroPicture.h"

namespace brovantik {

namespace {

// Decodes the packed RGB pixels into an RGB888 image; any decode failure gives a null image, and
// the error text is dropped.
QImage Decode(std::span<const uint8_t> jpeg)
{
    TDecodedImage decoded;
    std::string error;
    if (!DecodeJpeg(jpeg.data(), jpeg.size(), decoded, error)) return {};
    QImage image(decoded.Width, decoded.Height, QImage::Format_RGB888);
    // Row by row because QImage pads each scan line to four bytes: width 5 packs 15 bytes per row
    // but takes 16.
    for (int row = 0; row < decoded.Height; ++row)
        std::copy_n(decoded.Rgb.data() + static_cast<size_t>(row) * decoded.Width * 3, decoded.Width * 3,
                    image.scanLine(row));
    return image;
}

}  // namespace

QImage DecodeIntroImage(TInterfaceLanguage language)
{
    switch (language) {
    case ilGerman: return Decode(IntroJpeg());
    case ilEnglish: return Decode(IntroJpegEnglish());
    }
    // A language outside both cases gives a null image, as a failed decode does.
    return {};
}

QImage DecodeLargeIntroImage(TInterfaceLanguage language)
{
    switch (language) {
    case ilGerman: return Decode(IntroJpegLarge());
    case ilEnglish: return Decode(IntroJpegEnglishLarge());
    }
    return {};
}

}  // namespace brovantik
