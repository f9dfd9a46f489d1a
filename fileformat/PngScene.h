// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures that carry their scene.
//
// The picture's pixels are written by Qt's PNG writer exactly as the sheet
// is saved without a scene; the scene goes into text chunks inserted right
// after the header: a tEXt chunk "brovantik-scene" holding SceneText, and
// an iTXt chunk "Description" holding DescribeScene for people, in the
// language of the words given (German unless told otherwise).
//
// Reading never trusts an image library: it walks the chunk structure
// itself (signature, lengths within the file, CRC of every chunk, IEND,
// size limits) and takes the scene from the brovantik-scene chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "PngChunks.h"
#include "SceneRecord.h"

namespace brovantik {

// The PNG bytes of image, each pixel as a scale x scale block (1 … 8, no
// smoothing), with the scene in its text chunks. Empty on failure.
QByteArray ScenePngBytes(const QImage& image, const TSceneRecord& record, int scale = 1,
                         const TFileWords& words = {});

// Writes ScenePngBytes to path; false with a message on failure (in
// German as a std::string).
bool WriteScenePng(const QString& path, const QImage& image, const TSceneRecord& record, int scale,
                   TFileMessage& error, const TFileWords& words = {});
bool WriteScenePng(const QString& path, const QImage& image, const TSceneRecord& record, int scale,
                   std::string& error);

// The scene of a PNG file's bytes. When image is given and the scene was
// read, it also receives the decoded picture (RGB32).
bool ReadScenePng(const uint8_t* data, std::size_t size, TSceneRecord& record, TFileMessage& error,
                  QImage* image = nullptr);
bool ReadScenePng(const uint8_t* data, std::size_t size, TSceneRecord& record, std::string& error,
                  QImage* image = nullptr);

}  // namespace brovantik
