// SPDX-License-Identifier: GPL-3.0-or-later
// Every value the user sets, declared once.
//
// Each entry names one input: its type, its range and default, its key in
// the scene file's text form and on the renderer's command line, and what
// depends on it. The file record, the text form and its checks, the
// renderer's options and every "does this picture depend on it" key loop
// over this table, so an input added here is saved, read, rendered and
// compared without another hand-written copy.
//
// Values are in the record's terms (SceneRecordFields.h): a choice is its
// enum value, a switch 0 or 1, a position the model coordinate its slider
// stands for (SliderCoordinates.h), units and the density their control's
// position. The point charges are the one list; their entry has no scalar
// value and the loops treat it on its own. A view drawn over a picture
// but never stored with it (Beschriftung) has no key: no loop of the file
// sees it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Scene.h"
#include "SceneRecordFields.h"

namespace brovantik {

enum TInputType { itChoice, itInteger, itSwitch, itPointCharges };

// What depends on an input. Each key of "has this picture to be made
// again" is built from the inputs that carry its flag.
enum TInputUse : unsigned {
    // A line traced ahead on another core: what bends it while the run
    // goes on (kinds, placed positions, the charges the run fixed) and
    // where the run's lines start (the start flags).
    iuTracedAhead = 1u << 0,
    // The potential and its equipotential lines.
    iuPotential = 1u << 1,
    // The live preview: everything the lines or their colours follow.
    iuPreview = 1u << 2,
    // An undo step: the scene as saved, without the views.
    iuUndo = 1u << 3,
};

// A height's range is the reach of its electrode's kind.
enum TRangeRule { rrFixed, rrLeftHeight, rrRightHeight };

// Inputs that a scene has only in a second field model. The keys of such
// a group are written only while the group is on (its first entry, the
// switch, away from its default) and are read all together or not at
// all, so every scene without it is saved as it was before the group
// existed. igEvery: in every scene.
enum TInputGroup { igEvery, igConductors };

struct TInputValueName {
    int32_t Value;
    const char* Text;
    // The file format that first knows the value (a value added to a key
    // an older format has: "none" for a kind).
    int32_t SinceVersion = 1;
};

struct TInputRange {
    int32_t Low = 0;
    int32_t High = 0;
};

// Where an input's lines stand in the renderer's --help: among the
// scene's options, or after the options naming the files written, beside
// the renderer's own options (a view drawn over the written picture only).
enum THelpPlace { hpSceneOptions, hpAfterOutputs };

// The views a request for a picture asks to be drawn over it. The record
// also keeps the first two with a saved picture; the labels it never
// keeps.
struct TPictureViews {
    bool Equipotentials = false;
    bool Arrows = false;
    bool Labels = false;
};

// A text in both languages of the command line.
struct TBilingual {
    const char* German = nullptr;
    const char* English = nullptr;
};

struct TSceneInput {
    const char* Name;  // as in the scene, for messages and tests
    TInputType Type;
    // A choice's or a switch's values and their names in the text form
    // and on the command line, in the order the help lists them.
    std::span<const TInputValueName> ValueNames;
    TRangeRule RangeRule;
    TInputRange Range;  // an integer's (rrFixed); a point charge's centre
    int32_t Default;
    // "key=value" in the file; null for a view the file never holds.
    const char* Key;
    const char* Option;  // --option on the renderer's command line
    // A switch given on the command line by its option alone.
    bool BareOption;
    // The file format that first knows the key.
    int32_t SinceVersion;
    unsigned Uses;
    // Its lines in the renderer's --help, after the option: one text per
    // language, continuation lines after a '\n'. Argument: the option's
    // value as the help names it; null for a choice's names or "N".
    TBilingual Help;
    TBilingual Argument;
    // The name of its undo step, a source text of UndoContext that the
    // window translates; null where the undo step names it by its value.
    const char* UndoName;
    // The value as the user set it; null for a view flag, which the
    // record (if it keeps the view) holds but the scene does not.
    int32_t (*Get)(const TScene&);
    void (*Set)(TScene&, int32_t);
    int32_t (*FromRecord)(const TSceneRecord&);
    void (*ToRecord)(TSceneRecord&, int32_t);
    // What a use reads of it where that is not the value as set: the
    // placed position, the units or charge a run took. Null: the value.
    long double (*Reading)(const TScene&, TInputUse);
    TInputGroup Group;
    // A view flag as a request for a picture holds it; null for the rest.
    int32_t (*FromViews)(const TPictureViews&) = nullptr;
    void (*ToViews)(TPictureViews&, int32_t) = nullptr;
    THelpPlace HelpPlace = hpSceneOptions;
};

// Whether the file (its text form and the record) holds the input.
inline bool InFile(const TSceneInput& input)
{
    return input.Key != nullptr;
}

// The translation context of the undo steps' names.
constexpr const char* UndoContext = "brovantik::SceneSteps";

// The inputs in the order of the text form's keys within one format and
// of the renderer's --help within one place (HelpPlace).
std::span<const TSceneInput> SceneInputs();
// The entry with this key; null if none has it (an entry without a key is
// never found).
const TSceneInput* SceneInputWithKey(const char* key);

// Whether a scene or a record has the group's inputs: always for
// igEvery, else while the group's switch is on.
bool GroupOn(TInputGroup group, const TScene& scene);
bool GroupOn(TInputGroup group, const TSceneRecord& record);

// An integer's range; a height's follows the kind of its electrode.
TInputRange RangeOf(const TSceneInput& input, TElectrodeKind leftKind, TElectrodeKind rightKind);
// The name of a choice's or switch's value; null if it has none.
const char* ValueName(const TSceneInput& input, int32_t value);

// What the inputs with one use's flag read of a scene. Equal keys: that
// use's picture stays as it is.
constexpr int32_t MaxInputKeyValues = 96;
struct TInputKey {
    int32_t Count = 0;
    std::array<long double, MaxInputKeyValues> Values{};
    friend bool operator==(const TInputKey& a, const TInputKey& b);
};
TInputKey InputKeyOf(const TScene& scene, TInputUse use);

}  // namespace brovantik
