// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as a picture file stores it: every choice and position a user
// can set, in the window's own terms, and its text form.
//
// Positions are model coordinates, exactly as the renderer's options take
// them: LeftX -200 … 0, RightX 0 … 200, LeftY and RightY with up positive,
// within ±137 for a plate and ±300 for a sphere. The window's sliders hold
// the same numbers (LeftXSlider = LeftX + 200, LeftYSlider = -LeftY, …).
//
// Text form: one "key=value" line per field, LF-terminated, in a fixed
// order, the format version first. The keys and values are the renderer's
// option names and values, so a stored scene reads like its command line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "FileMessage.h"
#include "Scene.h"
#include "SceneRecordFields.h"

namespace brovantik {

// The format this build writes and the newest it reads. A scene without
// point charges and without lines from every positive body is written in
// format 1, as it always was; the others need format 2, which adds the keys
// "charges" (the list "x,y,units;…", negative units for a negative charge)
// and "all-positive".
constexpr int32_t SceneFormatVersion = 2;

// The record of a scene's controls and choices (overlay flags off; the
// caller sets them).
TSceneRecord RecordOfScene(const TScene& scene);

// Sets the scene's controls and choices as the window's controls would
// hold them, then the values derived from them: positions (CheckGeometry),
// units and density. The record must be valid (CheckSceneRecord).
void ApplyRecordToScene(const TSceneRecord& record, TScene& scene);

// True when every value is in range; otherwise false with a one-line
// message naming the key and its range (in German as a std::string).
bool CheckSceneRecord(const TSceneRecord& record, TFileMessage& error);
bool CheckSceneRecord(const TSceneRecord& record, std::string& error);

std::string SceneText(const TSceneRecord& record);

// Strict: the version line first, then exactly the known keys once each,
// every value in range. Unknown or repeated keys, a missing key, a newer
// version and any malformed line are refused with a one-line message (in
// German as a std::string); record is left unchanged then.
bool ParseSceneText(std::string_view text, TSceneRecord& record, TFileMessage& error);
bool ParseSceneText(std::string_view text, TSceneRecord& record, std::string& error);

// The scene in words, for the people who look at a saved or printed
// picture: "Links: positive Platte bei x = −100, y = 0, 100
// Ladungseinheiten; Rechts: …; Dichte 1; …", as a message of marked
// phrases, so that the caller's language can put it into words.
TFileMessage SceneDescription(const TSceneRecord& record);
// The same in words, UTF-8, one line; German unless words say otherwise.
std::string DescribeScene(const TSceneRecord& record, const TFileWords& words = {});

}  // namespace brovantik
