// SPDX-License-Identifier: GPL-3.0-or-later
// CRC-32 of PNG chunks, bit by bit: independent of the table the writer
// uses, so a test that checks or forges a chunk does not trust the code
// under test.
#pragma once

#include <cstdint>

#include <QByteArray>

namespace brovantik::testkit {

inline uint32_t BitwiseCrc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace brovantik::testkit
