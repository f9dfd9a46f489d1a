// SPDX-License-Identifier: GPL-3.0-or-later
// The intro picture: the JPEG bytes compiled into the program, and a small
// decoder that turns them into RGB pixels. Plain C++ and libjpeg, no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brovantik {

struct TDecodedImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgb;  // Width * Height * 3 bytes, row by row, no padding
};

// The largest width or height DecodeJpeg accepts.
constexpr int MaxDecodedSide = 8192;

// Decodes a JPEG held in memory into 8-bit RGB; grayscale pictures come out
// with three equal components. Returns false, with libjpeg's message in
// error and out left empty, for empty input, data libjpeg cannot decode,
// data it can only decode by guessing (a truncated file, corrupt entropy
// data: anything libjpeg warns about) and sides beyond MaxDecodedSide.
// Never ends the process and never leaves libjpeg's memory behind.
bool DecodeJpeg(const uint8_t* data, size_t size, TDecodedImage& out, std::string& error);

// The bytes of resources/intro.jpg (German) as they were at build time.
std::span<const uint8_t> IntroJpeg();
// The same picture at twice the size (resources/intro-large.jpg), for
// zoomed windows and dense screens.
std::span<const uint8_t> IntroJpegLarge();
// The picture with English words (resources/intro-en.jpg), and at twice
// the size (resources/intro-en-large.jpg).
std::span<const uint8_t> IntroJpegEnglish();
std::span<const uint8_t> IntroJpegEnglishLarge();

}  // namespace brovantik
