// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortablePng.h"

#include <algorithm>

#include "PngChunks.h"

namespace brovantik {

namespace {

// A stored block's length field is 16 bits, so each block carries at most 65535 bytes; 200,000 raw
// bytes become blocks of 65535, 65535, 65535 and 3,395.
constexpr std::size_t MaxStoredBlock = 65535;

void AppendBigEndian32(std::string& out, uint32_t value)
{
    // The most significant byte comes first, as PNG lengths and sizes and the zlib trailer
    // require.
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

uint32_t Adler32(const std::string& data)
{
    // Both sums are reduced modulo 65521 after every byte, so neither grows past 16 bits and
    // nothing overflows; empty data gives 1.
    uint32_t a = 1, b = 0;
    for (const char c : data) {
        a = (a + static_cast<uint8_t>(c)) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

// A zlib stream of stored blocks: no compression, so nothing to get wrong.
std::string StoredZlib(const std::string& raw)
{
    // These header bytes mean deflate with a 32K window; 0x7801 is 31 × 991, which the zlib check
    // requires.
    std::string out("\x78\x01", 2);
    std::size_t pos = 0;
    // The loop is a do-while so that empty input still writes one final, empty block, since a
    // deflate stream needs a last block.
    do {
        const std::size_t n = std::min(MaxStoredBlock, raw.size() - pos);
        const bool last = pos + n == raw.size();
        // The first byte holds the last-block bit and the stored type 00; stored blocks stay
        // byte-aligned, so a whole byte serves.
        out.push_back(last ? '\x01' : '\x00');
        const uint16_t len = static_cast<uint16_t>(n);
        const uint16_t nlen = static_cast<uint16_t>(~len);
        // LEN and its one's complement NLEN are little-endian, unlike the big-endian Adler
        // trailer.
        out.push_back(static_cast<char>(len & 0xFF));
        out.push_back(static_cast<char>(len >> 8));
        out.push_back(static_cast<char>(nlen & 0xFF));
        out.push_back(static_cast<char>(nlen >> 8));
        out.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    // The checksum covers the uncompressed rows, filter bytes included.
    AppendBigEndian32(out, Adler32(raw));
    return out;
}

}  // namespace

std::string PortableScenePng(const uint32_t* pixels, int32_t width, int32_t height, const TSceneRecord& record,
                             const TFileWords& words)
{
    std::string header;
    AppendBigEndian32(header, static_cast<uint32_t>(width));
    AppendBigEndian32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace

    std::string raw;
    // Each row takes one filter byte plus three bytes per pixel: 1 + 3 × width.
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    for (int32_t row = 0; row < height; ++row) {
        raw.push_back('\0');  // no filter
        for (int32_t column = 0; column < width; ++column) {
            const uint32_t p = pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(column)];
            // The top byte (alpha, 0xFF) is dropped; only red, green and blue are written.
            raw.push_back(static_cast<char>((p >> 16) & 0xFF));
            raw.push_back(static_cast<char>((p >> 8) & 0xFF));
            raw.push_back(static_cast<char>(p & 0xFF));
        }
    }
    std::string png(reinterpret_cast<const char*>(PngSignature), PngSignatureSize);
    png += PngChunk("IHDR", header);
    // The scene's text chunks go before IDAT, right after the header.
    png += SceneTextChunks(record, words);
    png += PngChunk("IDAT", StoredZlib(raw));
    png += PngChunk("IEND", "");
    return png;
}

}  // namespace brovantik
