// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneInputs.h"

#include <cstring>
#include <iterator>
#include <type_traits>

#include "ElectrodeKinds.h"
#include "Seeding.h"
#include "SliderCoordinates.h"

namespace brovantik {

namespace {

// "none": a side without an electrode, known from format 3 on.
constexpr TInputValueName KindNames[] = {{ekPlate, "plate"}, {ekSphere, "sphere"}, {ekNone, "none", 3}};
// Polarity names for the text form and the command line; with no SinceVersion given, each is known
// from format 1.
constexpr TInputValueName PolarityNames[] = {{cpPositive, "pos"}, {cpNegative, "neg"}, {cpNeutral, "neu"}};
constexpr TInputValueName StartNames[] = {
    {soLeftInner, "li"}, {soLeftOuter, "lo"}, {soRightInner, "ri"}, {soRightOuter, "ro"}};
// The background names are digits, not words; Choice derives this input's range from the count,
// giving 0 … 2.
constexpr TInputValueName BackgroundNames[] = {{bgLight, "1"}, {bgMedium, "2"}, {bgDark, "3"}};
// Value is the stored integer and Text its name; 1 stands before 0 because the help lists the
// values in table order.
constexpr TInputValueName SwitchNames[] = {{1, "1"}, {0, "0"}};
// Names of the two field models; the FieldModel entry below, the switch of the conductor group,
// uses these.
constexpr TInputValueName ModelNames[] = {{fmCharges, "charges"}, {fmConductors, "conductors"}};

// The flags of all four keys, for inputs that the traced lines, the potential, the preview and
// undo all depend on.
constexpr unsigned AllUses = iuTracedAhead | iuPotential | iuPreview | iuUndo;

// A field of the scene or the record that holds the value as it is.
template <auto Field>
int32_t Read(const auto& owner)
{
    // owner is deduced, so one instantiation serves both TScene and TSceneRecord; enum and bool
    // fields come out as their integer value.
    return static_cast<int32_t>(owner.*Field);
}

template <auto Field>
void Write(auto& owner, int32_t value)
{
    // owner.*Field is an lvalue, so decltype gives a reference; remove_reference_t yields the
    // field's own type for the cast back. No range check happens here.
    owner.*Field = static_cast<std::remove_reference_t<decltype(owner.*Field)>>(value);
}

// A field of the conductor model's inputs, in the scene or the record.
template <auto Field>
int32_t ReadConductor(const auto& owner)
{
    // Both the scene and the record hold the conductor inputs in a member named Conductors, so
    // these accessors serve as Get/Set and as FromRecord/ToRecord alike.
    return static_cast<int32_t>(owner.Conductors.*Field);
}

template <auto Field>
void WriteConductor(auto& owner, int32_t value)
{
    // Writes back through Conductors, cast to the member's own type as Write does.
    owner.Conductors.*Field = static_cast<std::remove_reference_t<decltype(owner.Conductors.*Field)>>(value);
}

// A slider that stands for a coordinate: the value is the coordinate.
template <TPositionSlider Slider, auto Position>
int32_t ReadCoordinate(const TScene& s)
{
    // The scene stores the slider position; Get reports the model coordinate that position stands
    // for, which is the record's term.
    return CoordinateOfSlider(Slider, s.Controls.*Position);
}

template <TPositionSlider Slider, auto Position>
void WriteCoordinate(TScene& s, int32_t coordinate)
{
    // The inverse: a coordinate from a file or the command line becomes the slider position that
    // stands for it.
    s.Controls.*Position = SliderForCoordinate(Slider, coordinate);
}

template <auto Position>
int32_t ReadControl(const TScene& s)
{
    // Units and density are kept in the record as their control's raw position, so no conversion
    // happens here.
    return s.Controls.*Position;
}

template <auto Position>
void WriteControl(TScene& s, int32_t position)
{
    // Stores the position unchanged; the range check is left to the callers that use RangeOf.
    s.Controls.*Position = position;
}

// The electrode where the geometry check placed it, for the field and the
// potential; its slider for the preview and undo.
template <TPositionSlider Slider, auto Position, auto Placed>
long double PositionReading(const TScene& s, TInputUse use)
{
    // The traced and potential keys read the placed coordinate, so a slider move changes them only
    // once the placed field itself changes.
    if (use == iuTracedAhead || use == iuPotential) return s.*Placed;
    // Preview and undo follow the slider, converted to its coordinate, so every slider move
    // changes their keys.
    return ReadCoordinate<Slider, Position>(s);
}

// A run's lines follow the charge it took at its start; the potential the
// units the window took; the preview and undo the slider.
template <auto Position, auto Units, auto Charge>
long double UnitsReading(const TScene& s, TInputUse use)
{
    // A running trace keeps the charge it fixed at its start, so its key compares that charge.
    if (use == iuTracedAhead) return s.*Charge;
    // The potential compares the units the window took, not the slider.
    if (use == iuPotential) return s.*Units;
    // Preview and undo compare the slider position as set.
    return s.Controls.*Position;
}

template <auto Polarity, auto Charge>
long double PolarityReading(const TScene& s, TInputUse use)
{
    // During a run the sign that bends the lines is the charge fixed at the start.
    if (use == iuTracedAhead) return s.*Charge;
    // Every other use reads the polarity as the user set it.
    return s.*Polarity;
}

// A run's lines start where its start flags say.
long double StartReading(const TScene& s, TInputUse use)
{
    // Outside a run, the chosen start option is what counts.
    if (use != iuTracedAhead) return s.StartOption;
    // Each flag gets its own bit, so every combination of flags is a distinct number; left plate
    // plus right sphere gives 1 + 8 = 9.
    return (s.StartLeftPlate ? 1 : 0) + (s.StartRightPlate ? 2 : 0) + (s.StartLeftSphere ? 4 : 0) +
           (s.StartRightSphere ? 8 : 0);
}

// A cylinder's radius counts only in the conductor model; in the
// point-charge model nothing reads it.
template <auto Radius>
long double RadiusReading(const TScene& s, TInputUse)
{
    // In the point-charge model a radius reads as 0 for every use, so changing it there alters no
    // key.
    return s.Conductors.Model == fmConductors ? s.Conductors.*Radius : 0;
}

// The conductor model's radii: from format 2 on, and only in that model.
template <auto Radius>
constexpr TSceneInput CylinderRadius(const char* name, const char* key, TBilingual help, const char* undoName)
{
    // The range is CylinderRadiusMin … CylinderRadiusMax with the minimum as default, and the key
    // doubles as the option. Group igConductors means the radius is written only while the model
    // switch is on. The same Conductors accessors fill Get/Set and FromRecord/ToRecord.
    return {.Name = name, .Type = itInteger, .ValueNames = {}, .RangeRule = rrFixed,
            .Range = {CylinderRadiusMin, CylinderRadiusMax}, .Default = CylinderRadiusMin, .Key = key, .Option = key,
            .BareOption = false, .SinceVersion = 2, .Uses = AllUses, .Help = help, .Argument = {},
            .UndoName = undoName, .Get = ReadConductor<Radius>, .Set = WriteConductor<Radius>,
            .FromRecord = ReadConductor<Radius>, .ToRecord = WriteConductor<Radius>,
            .Reading = RadiusReading<Radius>, .Group = igConductors};
}

// The view flags are not in the scene: the record keeps those saved with
// a picture; Beschriftung, which no file keeps, has no key and no field
// of the record.
template <auto View, auto RecordField = nullptr>
constexpr TSceneInput ViewFlag(const char* name, const char* key, const char* option, TBilingual help,
                               THelpPlace place = hpSceneOptions)
{
    // Uses is 0, so InputKeyOf never reads a view flag, which matters because Get is null. The
    // value lives in TPictureViews, reached through FromViews/ToViews. BareOption lets the option
    // alone turn the flag on.
    TSceneInput flag{.Name = name, .Type = itSwitch, .ValueNames = SwitchNames, .RangeRule = rrFixed,
                     .Range = {0, 1}, .Default = 0, .Key = key, .Option = option, .BareOption = true,
                     .SinceVersion = 1, .Uses = 0, .Help = help, .Argument = {}, .UndoName = nullptr,
                     .Get = nullptr, .Set = nullptr, .FromRecord = nullptr, .ToRecord = nullptr,
                     .Reading = nullptr, .Group = igEvery, .FromViews = Read<View>, .ToViews = Write<View>,
                     .HelpPlace = place};
    // Only a view that the record keeps gets record accessors; Labels passes none, and together
    // with its null key InFile reports it as outside the file.
    if constexpr (RecordField != nullptr) {
        flag.FromRecord = Read<RecordField>;
        flag.ToRecord = Write<RecordField>;
    }
    // The struct is filled in two steps so the record accessors can stay null, which an
    // initializer that cannot test RecordField could not do.
    return flag;
}

template <auto Field, auto RecordField>
constexpr TSceneInput Choice(const char* name, std::span<const TInputValueName> names, int32_t defaultValue,
                             const char* key, unsigned uses, TBilingual help, const char* undoName,
                             long double (*reading)(const TScene&, TInputUse) = nullptr, TInputType type = itChoice)
{
    // The range runs from 0 to one less than the number of names; StartNames' four entries give
    // {0, 3}. Get/Set act on the scene field and FromRecord/ToRecord on the record field. The type
    // parameter lets GrayScale reuse this as a switch.
    return {.Name = name, .Type = type, .ValueNames = names, .RangeRule = rrFixed,
            .Range = {0, static_cast<int32_t>(names.size()) - 1}, .Default = defaultValue, .Key = key, .Option = key,
            .BareOption = false, .SinceVersion = 1, .Uses = uses, .Help = help, .Argument = {},
            .UndoName = undoName, .Get = Read<Field>, .Set = Write<Field>,
            .FromRecord = Read<RecordField>, .ToRecord = Write<RecordField>, .Reading = reading, .Group = igEvery};
}

template <TPositionSlider Slider, auto Position, auto Placed, auto RecordField>
constexpr TSceneInput Coordinate(const char* name, TRangeRule rule, TInputRange range, int32_t defaultValue,
                                 const char* key, TBilingual help, const char* undoName)
{
    // rule lets the heights take rrLeftHeight/rrRightHeight with an empty Range, which RangeOf
    // replaces by the kind's reach. Reading picks the placed or the slider coordinate per use.
    return {.Name = name, .Type = itInteger, .ValueNames = {}, .RangeRule = rule, .Range = range,
            .Default = defaultValue, .Key = key, .Option = key, .BareOption = false, .SinceVersion = 1,
            .Uses = AllUses, .Help = help, .Argument = {}, .UndoName = undoName,
            .Get = ReadCoordinate<Slider, Position>, .Set = WriteCoordinate<Slider, Position>,
            .FromRecord = Read<RecordField>, .ToRecord = Write<RecordField>,
            .Reading = PositionReading<Slider, Position, Placed>, .Group = igEvery};
}

template <auto Position, auto Units, auto Charge, auto RecordField>
constexpr TSceneInput ChargeUnits(const char* name, const char* key, TBilingual help, const char* undoName)
{
    // Units take 25 … 100 with default 100. Get/Set move the raw slider position, while Reading
    // serves the run's charge or the window's units.
    return {.Name = name, .Type = itInteger, .ValueNames = {}, .RangeRule = rrFixed, .Range = {25, 100},
            .Default = 100, .Key = key, .Option = key, .BareOption = false, .SinceVersion = 1, .Uses = AllUses,
            .Help = help, .Argument = {}, .UndoName = undoName, .Get = ReadControl<Position>, .Set = WriteControl<Position>, .FromRecord = Read<RecordField>,
            .ToRecord = Write<RecordField>, .Reading = UnitsReading<Position, Units, Charge>, .Group = igEvery};
}

// The undo steps' names are source texts that the window translates; the
// marker lets the translation tools find them here. The model has no Qt,
// so it is defined as Qt defines it: the text itself.
#define QT_TRANSLATE_NOOP(context, text) text

// The table order is the order of the text form's keys and of the help. GroupSwitch takes a
// group's first entry as its switch, so FieldModel must stay ahead of the two radius entries.
const TSceneInput Inputs[] = {
    Choice<&TScene::LeftKind, &TSceneRecord::LeftKind>(
        "LeftKind", KindNames, ekPlate, "left", AllUses,
        {"linke Elektrode: Platte, Kugel oder none\n(keine: nicht gezeichnet, ohne Feld) (plate)",
         "left electrode: plate, sphere or none (none:\nnot drawn, no field) (plate)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Linke Elektrode: %1")),
    Choice<&TScene::RightKind, &TSceneRecord::RightKind>(
        "RightKind", KindNames, ekPlate, "right", AllUses,
        {"rechte Elektrode: ebenso, auch none (plate)", "right electrode: the same, none too (plate)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Rechte Elektrode: %1")),
    Choice<&TScene::LeftPolarity, &TSceneRecord::LeftPolarity>(
        "LeftPolarity", PolarityNames, cpPositive, "lpol", AllUses,
        {"linke Ladung: positiv, negativ, neutral (pos)", "left charge: positive, negative, neutral (pos)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Linke Elektrode: %1"),
        PolarityReading<&TScene::LeftPolarity, &TScene::LeftCharge>),
    Choice<&TScene::RightPolarity, &TSceneRecord::RightPolarity>(
        "RightPolarity", PolarityNames, cpNegative, "rpol", AllUses,
        {"rechte Ladung: positiv, negativ, neutral (neg)", "right charge: positive, negative, neutral (neg)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Rechte Elektrode: %1"),
        PolarityReading<&TScene::RightPolarity, &TScene::RightCharge>),
    Coordinate<psLeftX, &TControlInputs::LeftXSliderPosition, &TScene::LeftX, &TSceneRecord::LeftX>(
        "LeftX", rrFixed, {-200, 0}, -100, "lx",
        {"linke Elektrode waagrecht, −200 … 0 (−100)", "left electrode across, -200..0 (-100)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Linke Elektrode verschoben")),
    Coordinate<psRightX, &TControlInputs::RightXSliderPosition, &TScene::RightX, &TSceneRecord::RightX>(
        "RightX", rrFixed, {0, 200}, 100, "rx",
        {"rechte Elektrode waagrecht, 0 … 200 (100)", "right electrode across, 0..200 (100)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Rechte Elektrode verschoben")),
    Coordinate<psLeftY, &TControlInputs::LeftYSliderPosition, &TScene::LeftY, &TSceneRecord::LeftY>(
        "LeftY", rrLeftHeight, {}, 0, "ly",
        {"linke Elektrode senkrecht, oben positiv:\n−137 … 137 für eine Platte, −300 … 300 für\neine Kugel (0)",
         "left electrode height, up is positive: -137..137\nfor a plate, -300..300 for a sphere (0)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Linke Elektrode verschoben")),
    Coordinate<psRightY, &TControlInputs::RightYSliderPosition, &TScene::RightY, &TSceneRecord::RightY>(
        "RightY", rrRightHeight, {}, 0, "ry",
        {"rechte Elektrode senkrecht, ebenso (0)", "right electrode height, the same (0)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Rechte Elektrode verschoben")),
    ChargeUnits<&TControlInputs::LeftChargeSliderPosition, &TScene::LeftUnits, &TScene::LeftCharge,
                &TSceneRecord::LeftUnits>(
        "LeftUnits", "lunits", {"Ladungseinheiten links, 25 … 100 (100)", "charge units on the left, 25..100 (100)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Ladung links")),
    ChargeUnits<&TControlInputs::RightChargeSliderPosition, &TScene::RightUnits, &TScene::RightCharge,
                &TSceneRecord::RightUnits>(
        "RightUnits", "runits",
        {"Ladungseinheiten rechts, 25 … 100 (100)", "charge units on the right, 25..100 (100)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Ladung rechts")),
    // The undo step names the start by where lines start (SceneSteps).
    Choice<&TScene::StartOption, &TSceneRecord::StartOption>(
        "StartOption", StartNames, soLeftInner, "start", iuTracedAhead | iuPreview | iuUndo,
        {"Start der Linien: links innen, links außen,\nrechts innen, rechts außen (die erste mögliche)",
         "where lines start: left inner, left outer,\nright inner, right outer (the first offered)"},
        nullptr, StartReading),
    // The up-down's positions, one for each density of the table.
    {.Name = "Density", .Type = itInteger, .ValueNames = {}, .RangeRule = rrFixed,
     .Range = {1, static_cast<int32_t>(std::size(DensityTable))}, .Default = 3,
     .Key = "updown", .Option = "updown", .BareOption = false, .SinceVersion = 1, .Uses = iuPreview | iuUndo,
     .Help = {"Dichte, Stufe 1 … 6 für 0,25 0,5 1 2 3 4 (3)", "density, position 1..6 for 0.25 0.5 1 2 3 4 (3)"},
     .Argument = {}, .UndoName = QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Dichte"),
     .Get = ReadControl<&TControlInputs::DensityUpDownPosition>,
     .Set = WriteControl<&TControlInputs::DensityUpDownPosition>, .FromRecord = Read<&TSceneRecord::DensityPosition>,
     .ToRecord = Write<&TSceneRecord::DensityPosition>, .Reading = nullptr, .Group = igEvery},
    Choice<&TScene::GrayScale, &TSceneRecord::GrayScale>(
        "GrayScale", SwitchNames, 1, "gray", iuPreview | iuUndo,
        {"Graustufen ja oder nein (1)", "grey levels on or off (1)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Graustufen"), nullptr, itSwitch),
    Choice<&TScene::Background, &TSceneRecord::Background>(
        "Background", BackgroundNames, bgLight, "bg", iuPreview | iuUndo,
        {"Hintergrund hell, grau oder dunkel (1)", "background light, grey or dark (1)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Hintergrund")),
    // The undo steps name what became of a charge (SceneSteps).
    {.Name = "PointCharges", .Type = itPointCharges, .ValueNames = {}, .RangeRule = rrFixed,
     .Range = {-PointChargeReach, PointChargeReach}, .Default = 0, .Key = "charges", .Option = "charge",
     .BareOption = false, .SinceVersion = 2, .Uses = AllUses,
     .Help = {"eine Punktladung bei x, y (−333 … 333) mit\n1 … 100 Ladungseinheiten, negativ mit −1 … −100;\n"
              "bis zu 12-mal (keine)",
              "a point charge at x, y (-333..333) with 1..100\ncharge units, negative with -1..-100; up to\n"
              "12 times (none)"},
     .Argument = {"X,Y,LADUNG", "X,Y,UNITS"}, .UndoName = nullptr, .Get = nullptr, .Set = nullptr,
     .FromRecord = nullptr, .ToRecord = nullptr, .Reading = nullptr, .Group = igEvery},
    {.Name = "LinesFromEveryPositive", .Type = itSwitch, .ValueNames = SwitchNames, .RangeRule = rrFixed,
     .Range = {0, 1}, .Default = 0, .Key = "all-positive", .Option = "all-positive", .BareOption = true,
     .SinceVersion = 2, .Uses = iuPreview | iuUndo,
     .Help = {"Linien aus jeder positiven Ladung, auch aus der\nzweiten positiven Elektrode",
              "lines from every positive charge, the second\npositive electrode included"},
     .Argument = {}, .UndoName = QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Linien aus jeder positiven Ladung"),
     .Get = Read<&TScene::LinesFromEveryPositive>, .Set = Write<&TScene::LinesFromEveryPositive>,
     .FromRecord = Read<&TSceneRecord::AllPositive>, .ToRecord = Write<&TSceneRecord::AllPositive>,
     .Reading = nullptr, .Group = igEvery},
    ViewFlag<&TPictureViews::Equipotentials, &TSceneRecord::Equipotentials>(
        "Equipotentials", "equipotentials", "equipotentials",
        {"Äquipotentiallinien über dem Bild", "equipotential lines over the picture"}),
    ViewFlag<&TPictureViews::Arrows, &TSceneRecord::Arrows>(
        "Arrows", "arrows", "arrows", {"Richtungspfeile entlang der Linien", "direction arrows along the lines"}),
    // Beschriftung is drawn over the written picture only, as the window
    // saves it while shown; a labelled and an unlabelled picture of one
    // scene store the same record. Its help stands after the written files.
    ViewFlag<&TPictureViews::Labels>("Labels", nullptr, "labels",
                                     {"Beschriftung: jede geladene Elektrode und Ladung\n"
                                      "mit Vorzeichen und Ladungseinheiten (\"+50\")",
                                      "Beschriftung: every charged body with its sign\nand charge units (\"+50\")"},
                                     hpAfterOutputs),
    // The second field model. Its switch leads its group: a scene of the
    // point-charge model has none of the three keys.
    {.Name = "FieldModel", .Type = itChoice, .ValueNames = ModelNames, .RangeRule = rrFixed, .Range = {0, 1},
     .Default = fmCharges, .Key = "model", .Option = "model", .BareOption = false, .SinceVersion = 2,
     .Uses = AllUses,
     .Help = {"Modell: Punktladungen oder Leiter im Querschnitt\n(Platten als leitende Streifen, Kugeln als\n"
              "leitende Zylinder, Punktladungen als\nLinienladungen; auf einem Kern) (charges)",
              "model: point charges or conductors in\ncross-section (plates as conducting strips,\n"
              "spheres as conducting cylinders, point charges\nas line charges; traced on one core) (charges)"},
     .Argument = {}, .UndoName = QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Modell: %1"),
     .Get = ReadConductor<&TConductorInputs::Model>, .Set = WriteConductor<&TConductorInputs::Model>,
     .FromRecord = ReadConductor<&TConductorInputs::Model>, .ToRecord = WriteConductor<&TConductorInputs::Model>,
     .Reading = nullptr, .Group = igConductors},
    CylinderRadius<&TConductorInputs::LeftRadius>(
        "LeftRadius", "radius-left",
        {"Radius des linken Zylinders im Leitermodell,\n12 … 80 (12)",
         "radius of the left cylinder in the conductor\nmodel, 12..80 (12)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Radius links")),
    CylinderRadius<&TConductorInputs::RightRadius>(
        "RightRadius", "radius-right",
        {"Radius des rechten Zylinders, ebenso (12)", "radius of the right cylinder, likewise (12)"},
        QT_TRANSLATE_NOOP("brovantik::SceneSteps", "Radius rechts")),
};

#undef QT_TRANSLATE_NOOP

// A point charge as each use reads it: the run its weight, the others
// its units.
void AddPointCharges(const TScene& s, TInputUse use, TInputKey& key)
{
    // The count comes first, so lists of different lengths never produce equal keys by running
    // into the next values.
    key.Values[key.Count++] = s.PointChargeCount;
    for (int32_t i = 0; i < s.PointChargeCount; ++i) {
        const TPointCharge& c = s.PointCharges[i];
        key.Values[key.Count++] = c.X;
        key.Values[key.Count++] = c.Y;
        key.Values[key.Count++] = c.Polarity;
        // Each charge adds four values: x, y, polarity, and either the charge fixed for the run or
        // its units.
        key.Values[key.Count++] = use == iuTracedAhead ? c.Charge : c.Units;
    }
}

}  // namespace

std::span<const TSceneInput> SceneInputs()
{
    // The span refers to the static table, so it stays valid for the whole program.
    return Inputs;
}

const TSceneInput* SceneInputWithKey(const char* key)
{
    // InFile is checked before strcmp, so a null Key, as the Labels entry has, is never compared;
    // the first match in table order is returned.
    for (const TSceneInput& input : Inputs)
        if (InFile(input) && std::strcmp(input.Key, key) == 0) return &input;
    return nullptr;
}

namespace {

// The switch of a group: its first entry.
const TSceneInput* GroupSwitch(TInputGroup group)
{
    // igEvery has no switch; the null return makes GroupOn report it as on.
    if (group == igEvery) return nullptr;
    // The first entry of the group in table order is its switch: FieldModel for igConductors.
    for (const TSceneInput& input : Inputs)
        if (input.Group == group) return &input;
    return nullptr;
}

}  // namespace

bool GroupOn(TInputGroup group, const TScene& scene)
{
    const TSceneInput* on = GroupSwitch(group);
    // A group is on while its switch differs from the default; a scene with fmConductors turns
    // igConductors on, while fmCharges leaves it off.
    return !on || on->Get(scene) != on->Default;
}

bool GroupOn(TInputGroup group, const TSceneRecord& record)
{
    const TSceneInput* on = GroupSwitch(group);
    // The same test on a record lets a file's reader and writer decide without building a scene.
    return !on || on->FromRecord(record) != on->Default;
}

TInputRange RangeOf(const TSceneInput& input, TElectrodeKind leftKind, TElectrodeKind rightKind)
{
    switch (input.RangeRule) {
    // Integers with a fixed rule use their declared range unchanged.
    case rrFixed: return input.Range;
    // The reach comes from the left electrode's kind; as the LeftY help states, this gives −137 …
    // 137 for a plate and −300 … 300 for a sphere.
    case rrLeftHeight: return {-KindTraits(leftKind).HeightReach, KindTraits(leftKind).HeightReach};
    // The right height follows the right electrode's kind in the same way.
    case rrRightHeight: return {-KindTraits(rightKind).HeightReach, KindTraits(rightKind).HeightReach};
    }
    // Reached only for a rule value outside the three cases; it falls back to the declared range.
    return input.Range;
}

const char* ValueName(const TSceneInput& input, int32_t value)
{
    // This is a linear search by value; an integer entry has an empty ValueNames span and so gets
    // null.
    for (const TInputValueName& n : input.ValueNames)
        if (n.Value == value) return n.Text;
    return nullptr;
}

bool operator==(const TInputKey& a, const TInputKey& b)
{
    // Counts are compared first; after that only the first Count values are, so slots past the end
    // play no part.
    if (a.Count != b.Count) return false;
    for (int32_t i = 0; i < a.Count; ++i)
        if (a.Values[i] != b.Values[i]) return false;
    return true;
}

TInputKey InputKeyOf(const TScene& s, TInputUse use)
{
    // The key starts with Count 0; the scalar inputs and the point-charge list append in table
    // order.
    TInputKey key;
    for (const TSceneInput& input : Inputs) {
        // Inputs without this use's flag are skipped; this is also what keeps the view flags, with
        // Uses 0 and null Get, out.
        if (!(input.Uses & use)) continue;
        // The point-charge entry has neither Get nor Reading and adds a variable-length run of
        // values.
        if (input.Type == itPointCharges)
            AddPointCharges(s, use, key);
        else
            key.Values[key.Count++] = input.Reading ? input.Reading(s, use) : input.Get(s);
    }
    // The result is compared with operator== against the key stored for the last picture of this
    // use.
    return key;
}

}  // namespace brovantik
