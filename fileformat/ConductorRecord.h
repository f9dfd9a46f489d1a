// SPDX-License-Identifier: GPL-3.0-or-later
// The conductor model's keys in a scene's text form: "model=conductors",
// "radius-left" and "radius-right" (12 … 80), all three or none, in a
// format 2 record after its other keys. A scene of the point-charge model
// writes none of them, so its files stay byte for byte what they were; a
// program without the conductor model refuses a file with them as having
// an unknown key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FileMessage.h"
#include "SceneRecordFields.h"

namespace brovantik {

constexpr int32_t ConductorRecordVersion = 2;

// The format the record's conductor inputs need (1 for the point-charge model).
int32_t ConductorVersionNeeded(const TSceneRecord& record);

// The keys' lines, or nothing for the point-charge model.
std::string ConductorText(const TSceneRecord& record);

// The radii in range; false with the message otherwise.
bool CheckConductorRecord(const TSceneRecord& record, TFileMessage& error);

// The keys as a reader meets them.
class TConductorKeys {
public:
    // True when key is one of them (error is set when it comes twice).
    bool Take(std::string_view key, std::string_view value, TFileMessage& error);
    // All three or none; their values into the record.
    bool Apply(TSceneRecord& record, TFileMessage& error) const;

private:
    std::optional<std::string_view> values_[3];
};

}  // namespace brovantik
