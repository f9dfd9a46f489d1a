// SPDX-License-Identifier: GPL-3.0-or-later
// The plain part of PNG pictures that carry their scene: the chunk
// structure, its CRC, the text chunks that hold the scene and the strict
// walk that finds them. No image library is involved, so the web page
// builds it as the desktop does; PngScene adds the pixels through Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FileMessage.h"
#include "SceneRecord.h"

namespace brovantik {

constexpr char PngSceneKeyword[] = "brovantik-scene";
constexpr int MaxPngScale = 8;
// A text chunk (tEXt, zTXt, iTXt) longer than this is refused.
constexpr std::size_t MaxPngTextChunk = 65536;
// A PNG file larger than this is refused before it is read.
constexpr std::size_t MaxSceneFileSize = 64u * 1024u * 1024u;
constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t PngSignatureSize = sizeof PngSignature;
constexpr std::size_t IhdrChunkSize = 12 + 13;
constexpr int32_t MaxPngImageSide = 680 * MaxPngScale;

uint32_t Crc32(const uint8_t* data, std::size_t size);

// One chunk: length, type, data, CRC.
std::string PngChunk(const char type[4], std::string_view data);

// The chunks that go right after the header: the scene's text form in a
// tEXt chunk, and its description for people in an iTXt chunk in the
// language of the words.
std::string SceneTextChunks(const TSceneRecord& record, const TFileWords& words);

// What the walk found besides the scene.
struct TPngLayout {
    int32_t Width = 0;
    int32_t Height = 0;
    std::size_t End = 0;  // just after IEND
};

// Walks the chunks (signature, lengths within the file, CRC of every
// chunk, the header first, IEND, size limits) and reads the scene from the
// one brovantik-scene chunk. On failure error says why; record is left
// unchanged.
bool ReadPngSceneChunks(const uint8_t* data, std::size_t size, TSceneRecord& record, TPngLayout& layout,
                        TFileMessage& error);

// The refusal of a picture that cannot be decoded.
TFileMessage UnreadablePngImage();

}  // namespace brovantik
