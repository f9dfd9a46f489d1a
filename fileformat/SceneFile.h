// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a picture file written by the program: a PNG or an SVG, told
// apart by their first bytes, not by the file name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QImage>
#include <QString>

#include "SceneRecord.h"

namespace brovantik {

// The scene stored in data; false with a one-line message (in German as a
// std::string).
bool ReadSceneBytes(const uint8_t* data, std::size_t size, TSceneRecord& record, TFileMessage& error);
bool ReadSceneBytes(const uint8_t* data, std::size_t size, TSceneRecord& record, std::string& error);

// The scene stored in the file at path. When image is given and the file
// is a PNG, it also receives the decoded picture; for an SVG it is left
// null.
bool ReadSceneFile(const QString& path, TSceneRecord& record, TFileMessage& error, QImage* image = nullptr);
bool ReadSceneFile(const QString& path, TSceneRecord& record, std::string& error, QImage* image = nullptr);

}  // namespace brovantik
