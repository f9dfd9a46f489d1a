// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneInputsJson.h"

#include <cstdio>
#include <iterator>

#include "ElectrodeKinds.h"
#include "SceneInputs.h"
#include "SceneRecord.h"
#include "Seeding.h"

namespace brovantik {

namespace {

std::string Quoted(const char* text)
{
    if (!text) return "null";
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        if (*c == '"' || *c == '\\') {
            out += '\\';
            out += *c;
        } else if (*c == '\n') {
            out += "\\n";
        } else {
            out += *c;
        }
    }
    return out + "\"";
}

const char* TypeName(TInputType type)
{
    switch (type) {
    case itChoice: return "choice";
    case itInteger: return "integer";
    case itSwitch: return "switch";
    case itPointCharges: return "pointCharges";
    }
    return "?";
}

const char* RangeRuleName(TRangeRule rule)
{
    switch (rule) {
    case rrFixed: return "fixed";
    case rrLeftHeight: return "leftHeight";
    case rrRightHeight: return "rightHeight";
    }
    return "?";
}

// The default as the text form writes it: a value's name or a number.
std::string DefaultText(const TSceneInput& input)
{
    if (input.Type == itPointCharges) return "\"\"";
    if (input.Type == itInteger) return "\"" + std::to_string(input.Default) + "\"";
    return Quoted(ValueName(input, input.Default));
}

std::string InputJson(const TSceneInput& input)
{
    std::string json = "{\"name\":" + Quoted(input.Name) + ",\"key\":" + Quoted(input.Key) +
                       ",\"type\":\"" + TypeName(input.Type) + "\",\"values\":[";
    for (std::size_t i = 0; i < input.ValueNames.size(); ++i) {
        const TInputValueName& value = input.ValueNames[i];
        json += (i ? "," : "") + std::string("{\"name\":") + Quoted(value.Text) +
                ",\"since\":" + std::to_string(value.SinceVersion) + "}";
    }
    json += "],\"rangeRule\":\"" + std::string(RangeRuleName(input.RangeRule)) + "\",\"range\":[" +
            std::to_string(input.Range.Low) + "," + std::to_string(input.Range.High) + "]";
    json += ",\"default\":" + DefaultText(input) + ",\"since\":" + std::to_string(input.SinceVersion);
    // A view flag is in the record only; the scene has no value for it.
    json += ",\"view\":" + std::string(input.Get || input.Type == itPointCharges ? "false" : "true");
    // A group's inputs count only while its first input is away from its
    // default (the conductor model's radii beside its switch).
    json += ",\"group\":\"" + std::string(input.Group == igEvery ? "every" : "conductors") + "\"";
    json += ",\"undoName\":" + Quoted(input.UndoName);
    json += ",\"help\":{\"de\":" + Quoted(input.Help.German) + ",\"en\":" + Quoted(input.Help.English) + "}}";
    return json;
}

}  // namespace

std::string SceneInputsJson()
{
    std::string json = "{\"format\":" + std::to_string(SceneFormatVersion);
    json += ",\"maxPointCharges\":" + std::to_string(MaxPointCharges);
    json += ",\"pointChargeReach\":" + std::to_string(PointChargeReach);
    json += ",\"pointChargeUnits\":[" + std::to_string(PointChargeMinUnits) + "," +
            std::to_string(PointChargeMaxUnits) + "],\"newPointChargeUnits\":" +
            std::to_string(TRecordCharge{}.SignedUnits);
    // How far a height reaches for each kind, by the kind's name.
    json += ",\"heightReach\":{";
    const TSceneInput* kinds = SceneInputWithKey("left");
    for (std::size_t i = 0; kinds && i < kinds->ValueNames.size(); ++i) {
        const TInputValueName& kind = kinds->ValueNames[i];
        json += (i ? "," : "") + Quoted(kind.Text) + ":" +
                std::to_string(KindTraits(static_cast<TElectrodeKind>(kind.Value)).HeightReach);
    }
    json += "},\"densities\":[";
    for (std::size_t i = 0; i < std::size(DensityTable); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", DensityTable[i]);
        json += (i ? "," : "") + std::string(number);
    }
    json += "],\"inputs\":[";
    bool first = true;
    // The page keeps a scene as its record text: an input the file never
    // holds (Beschriftung) is not the page's.
    for (const TSceneInput& input : SceneInputs()) {
        if (!InFile(input)) continue;
        json += (first ? "" : ",") + InputJson(input);
        first = false;
    }
    return json + "]}\n";
}

}  // namespace brovantik
