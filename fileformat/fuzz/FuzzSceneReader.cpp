// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the scene readers: whatever the bytes, reading a
// PNG or SVG scene and parsing a scene text either succeed with a record
// that is valid and survives its own text unchanged, or fail with a
// message and leave the record as it was. Never a crash, a hang, a read
// out of bounds or a leak.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QImage>

#include "PngScene.h"
#include "SceneFile.h"
#include "SceneRecord.h"

namespace {

using namespace brovantik;

TSceneRecord Sentinel()
{
    TSceneRecord r;
    r.LeftUnits = 42;
    r.Arrows = true;
    return r;
}

void CheckOutcome(bool read, const TSceneRecord& record, const std::string& error)
{
    if (read) {
        std::string problem;
        TSceneRecord again;
        if (!CheckSceneRecord(record, problem) || !ParseSceneText(SceneText(record), again, problem) ||
            !(again == record))
            std::abort();
    } else if (error.empty() || !(record == Sentinel())) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        TSceneRecord record = Sentinel();
        std::string error;
        CheckOutcome(ReadSceneBytes(data, size, record, error), record, error);
    }
    {
        TSceneRecord record = Sentinel();
        std::string error;
        QImage image;
        const bool read = ReadScenePng(data, size, record, error, &image);
        CheckOutcome(read, record, error);
        if (read && (image.isNull() || image.width() > 680 * MaxPngScale || image.height() > 680 * MaxPngScale))
            std::abort();
        if (!read && !image.isNull()) std::abort();
    }
    {
        TSceneRecord record = Sentinel();
        std::string error;
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        CheckOutcome(ParseSceneText(text, record, error), record, error);
    }
    return 0;
}
