// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the declaration of the scene's inputs: every entry round-trips
// through the file's text form (or, without a key, stays out of it), the
// renderer's options and an undo step, and moves exactly the keys it
// declares. A new entry is covered here without a new line of this test.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>

#include "Field.h"
#include "Geometry.h"
#include "Potential.h"
#include "RenderHelp.h"
#include "RenderOptions.h"
#include "SceneInputs.h"
#include "SceneRecord.h"
#include "SceneSteps.h"
#include "StartRules.h"
#include "Tracer.h"

namespace brovantik {
namespace {

constexpr TInputUse AllUses[] = {iuTracedAhead, iuPotential, iuPreview, iuUndo};

const char* UseName(TInputUse use)
{
    switch (use) {
    case iuTracedAhead: return "lines traced ahead";
    case iuPotential: return "potential";
    case iuPreview: return "preview";
    case iuUndo: return "undo";
    }
    return "?";
}

// The scene as a run started now would hold it: placed, units and charges
// taken, start flags set.
TScene Settled(TScene s)
{
    CheckGeometry(s);
    PrepareRun(s);
    SetCharges(s, ModeForKinds(s));
    return s;
}

// A scene with one point charge, so that changes of the charges' list
// show as changes of a charge and not only of their count.
TScene Base()
{
    TScene s;
    s.PointChargeCount = 1;
    s.PointCharges[0].X = 0;
    s.PointCharges[0].Y = 200;
    s.PointCharges[0].Units = 50;
    return Settled(s);
}

// The entry that switches an optional group on: its first.
const TSceneInput& SwitchOf(TInputGroup group)
{
    for (const TSceneInput& input : brovantik::SceneInputs())
        if (input.Group == group) return input;
    return brovantik::SceneInputs()[0];
}

// The scene with an optional group switched on.
TScene WithGroup(TScene s, TInputGroup group)
{
    if (group == igEvery) return s;
    const TSceneInput& on = SwitchOf(group);
    for (const TInputValueName& n : on.ValueNames)
        if (n.Value != on.Default) {
            on.Set(s, n.Value);
            break;
        }
    return Settled(s);
}

// The base scene in which an input is saved: an optional group's switch
// is changed from the base itself (off), its other inputs with it on.
TScene BaseFor(const TSceneInput& input)
{
    if (input.Group == igEvery || &SwitchOf(input.Group) == &input) return Base();
    return WithGroup(Base(), input.Group);
}

// A value other than the default that the input can take in the base
// scene.
int32_t OtherValue(const TSceneInput& input, const TScene& s)
{
    const int32_t now = input.Get ? input.Get(s) : input.Default;
    for (const TInputValueName& n : input.ValueNames)
        if (n.Value != now) return n.Value;
    const TInputRange range = RangeOf(input, s.LeftKind, s.RightKind);
    return now == range.Low ? range.High : range.Low;
}

// Every other value of a choice or switch, an integer's ends, in the
// base scene; for the point charges the one charge moved by a pixel each
// way, made heavier, made negative. None for a view flag, which only the
// record holds.
std::vector<TScene> Changed(const TSceneInput& input)
{
    const TScene base = BaseFor(input);
    std::vector<TScene> changed;
    if (input.Type == itPointCharges) {
        changed.assign(4, base);
        changed[0].PointCharges[0].X += 1;
        changed[1].PointCharges[0].Y += 1;
        changed[2].PointCharges[0].Units += 1;
        changed[3].PointCharges[0].Polarity = cpNegative;
    } else if (input.Set) {
        std::vector<int32_t> values;
        for (const TInputValueName& n : input.ValueNames) values.push_back(n.Value);
        if (values.empty()) {
            const TInputRange range = RangeOf(input, base.LeftKind, base.RightKind);
            values = {range.Low, range.High};
        }
        for (const int32_t value : values) {
            if (value == input.Get(base)) continue;
            TScene s = base;
            input.Set(s, value);
            changed.push_back(s);
        }
    }
    for (TScene& s : changed) s = Settled(s);
    return changed;
}

// The renderer's command line for one value of an input.
std::vector<std::string> OptionsFor(const TSceneInput& input, int32_t value)
{
    std::vector<std::string> args;
    const std::string option = std::string("--") + input.Option;
    if (input.BareOption) {
        if (value) args.push_back(option);
    } else if (input.ValueNames.empty()) {
        args = {option, std::to_string(value)};
    } else {
        args = {option, ValueName(input, value)};
    }
    // Both electrodes positive, so that every polarity and start the
    // option names leaves a start offered; the option itself comes last
    // and wins.
    args.insert(args.begin(), {"--lpol", "pos", "--rpol", "pos"});
    args.insert(args.end(), {"--out", "unused.png"});
    return args;
}

// What the renderer makes of one value of an input given on its command
// line.
TRenderRequest RequestFor(const TSceneInput& input, int32_t value)
{
    TRenderRequest request;
    std::string error;
    EXPECT_TRUE(ParseRenderOptions(OptionsFor(input, value), request, error)) << input.Name << ": " << error;
    return request;
}

class SceneInputs : public ::testing::TestWithParam<int> {
protected:
    const TSceneInput& Input() const { return brovantik::SceneInputs()[GetParam()]; }
};

TEST_P(SceneInputs, round_trips_through_the_text_form)
{
    const TSceneInput& input = Input();
    if (!InFile(input)) return;  // stays_out_of_the_file_without_a_key
    TSceneRecord record;
    if (input.Get) {
        record = RecordOfScene(Changed(input)[0]);
    } else if (input.Type == itPointCharges) {
        record = RecordOfScene(Changed(input)[0]);
    } else {
        input.ToRecord(record, OtherValue(input, BaseFor(input)));
    }
    ASSERT_NE(record, TSceneRecord{}) << input.Name << " does not reach the record";
    const std::string text = SceneText(record);
    EXPECT_NE(text.find(std::string("\n") + input.Key + "="), std::string::npos) << text;
    TSceneRecord read;
    std::string error;
    ASSERT_TRUE(ParseSceneText(text, read, error)) << error;
    EXPECT_EQ(read, record);
    if (!input.Get) return;
    TScene applied;
    ApplyRecordToScene(read, applied);
    EXPECT_EQ(input.Get(applied), input.FromRecord(record)) << input.Name;
}

TEST_P(SceneInputs, is_refused_in_the_text_form_when_missing)
{
    const TSceneInput& input = Input();
    if (!InFile(input)) return;  // stays_out_of_the_file_without_a_key
    TSceneRecord record = RecordOfScene(WithGroup(Base(), input.Group));
    record.Version = SceneFormatVersion;
    std::string text = SceneText(record);
    const std::size_t at = text.find(std::string("\n") + input.Key + "=");
    ASSERT_NE(at, std::string::npos);
    text.erase(at + 1, text.find('\n', at + 1) - at);
    TSceneRecord read;
    std::string error;
    EXPECT_FALSE(ParseSceneText(text, read, error));
    EXPECT_NE(error.find(std::string("'") + input.Key + "'"), std::string::npos) << error;
}

TEST_P(SceneInputs, is_taken_from_the_renderers_options)
{
    const TSceneInput& input = Input();
    TRenderRequest request;
    std::string error;
    if (input.Type == itPointCharges) {
        ASSERT_TRUE(ParseRenderOptions({"--charge", "-20,150,-7", "--out", "unused.png"}, request, error)) << error;
        ASSERT_EQ(request.Scene.PointChargeCount, 1);
        EXPECT_EQ(request.Scene.PointCharges[0].X, -20);
        EXPECT_EQ(request.Scene.PointCharges[0].Y, 150);
        EXPECT_EQ(request.Scene.PointCharges[0].Units, 7);
        EXPECT_EQ(request.Scene.PointCharges[0].Polarity, cpNegative);
        return;
    }
    const int32_t value = OtherValue(input, BaseFor(input));
    ASSERT_TRUE(ParseRenderOptions(OptionsFor(input, value), request, error)) << error;
    if (input.Get) {
        EXPECT_EQ(input.Get(request.Scene), value) << input.Name;
        return;
    }
    ASSERT_NE(input.FromViews, nullptr) << input.Name << " is neither in the scene nor a view";
    EXPECT_EQ(input.FromViews(request.Views), value) << input.Name;
    if (input.FromRecord) {
        TSceneRecord views;
        views.Equipotentials = request.Views.Equipotentials;
        views.Arrows = request.Views.Arrows;
        EXPECT_EQ(input.FromRecord(views), value) << input.Name;
    }
    // Without its option the view is off; with it no other view is on and
    // the scene is the one without it.
    const TRenderRequest plain = RequestFor(input, input.Default);
    EXPECT_EQ(input.FromViews(plain.Views), input.Default) << input.Name;
    for (const TSceneInput& other : brovantik::SceneInputs())
        if (&other != &input && other.FromViews) {
            EXPECT_EQ(other.FromViews(request.Views), other.FromViews(plain.Views))
                << input.Name << " sets " << other.Name;
        }
    EXPECT_EQ(RecordOfScene(request.Scene), RecordOfScene(plain.Scene)) << input.Name;
}

// A view that no file keeps: it has no key, no field of the record or the
// scene, and no undo step; a file naming it is refused, and the renderer's
// scene with it is saved as the one without it.
TEST_P(SceneInputs, stays_out_of_the_file_without_a_key)
{
    const TSceneInput& input = Input();
    if (InFile(input)) {
        const std::string text = SceneText(RecordOfScene(WithGroup(Base(), input.Group)));
        EXPECT_NE(text.find(std::string("\n") + input.Key + "="), std::string::npos) << input.Name;
        return;
    }
    EXPECT_EQ(input.FromRecord, nullptr) << input.Name << " reaches the record";
    EXPECT_EQ(input.ToRecord, nullptr) << input.Name << " reaches the record";
    EXPECT_EQ(input.Get, nullptr) << input.Name << " is in the scene";
    EXPECT_EQ(input.Set, nullptr) << input.Name << " is in the scene";
    EXPECT_EQ(input.UndoName, nullptr) << input.Name;
    EXPECT_EQ(SceneInputWithKey(input.Option), nullptr) << input.Name;
    const TRenderRequest with = RequestFor(input, OtherValue(input, Base()));
    const TRenderRequest without = RequestFor(input, input.Default);
    const std::string text = SceneText(RecordOfScene(with.Scene));
    EXPECT_EQ(text, SceneText(RecordOfScene(without.Scene))) << input.Name;
    const char* named = ValueName(input, OtherValue(input, Base()));
    const std::string value = named ? named : std::to_string(OtherValue(input, Base()));
    for (const std::string& key : {std::string(input.Option), std::string(input.Name)}) {
        EXPECT_EQ(text.find("\n" + key + "="), std::string::npos) << text;
        TSceneRecord read;
        std::string error;
        EXPECT_FALSE(ParseSceneText(text + key + "=" + value + "\n", read, error)) << key << " is read from a file";
        EXPECT_NE(error.find("'" + key + "'"), std::string::npos) << error;
    }
}

TEST_P(SceneInputs, is_named_in_an_undo_step_when_undo_follows_it)
{
    const TSceneInput& input = Input();
    if (!(input.Uses & iuUndo)) {
        if (!input.ToRecord) {
            // Not in the record at all, which is what undo compares.
            const TSceneRecord with = RecordOfScene(RequestFor(input, OtherValue(input, Base())).Scene);
            const TSceneRecord without = RecordOfScene(RequestFor(input, input.Default).Scene);
            EXPECT_EQ(SceneOf(with), SceneOf(without)) << input.Name << " is a view, not the scene";
            return;
        }
        TSceneRecord after;
        input.ToRecord(after, OtherValue(input, Base()));
        EXPECT_EQ(SceneOf(after), SceneOf(TSceneRecord{})) << input.Name << " is a view, not the scene";
        return;
    }
    const TSceneRecord before = SceneOf(RecordOfScene(BaseFor(input)));
    for (const TScene& changed : Changed(input)) {
        const TStepKind step = StepBetween(before, SceneOf(RecordOfScene(changed)));
        EXPECT_NE(step.Key, skOther) << input.Name;
        EXPECT_NE(step.Key, skWholeScene) << input.Name;
        EXPECT_FALSE(step.Name().isEmpty()) << input.Name;
        // Where the declaration names the step, that is its name; a place
        // for the value (%1) holds what became of it.
        if (!input.UndoName) continue;
        const QString declared = QCoreApplication::translate(UndoContext, input.UndoName);
        EXPECT_TRUE(step.Name().startsWith(declared.section(QStringLiteral("%1"), 0, 0)))
            << input.Name << ": " << step.Name().toStdString();
    }
}

// A key it does not declare never moves; one it declares moves for some
// of its changes (not every change moves every key: inner and outer start
// on one plate start the run's lines on the same side).
TEST_P(SceneInputs, moves_exactly_the_keys_it_declares)
{
    const TSceneInput& input = Input();
    const TScene base = BaseFor(input);
    const std::vector<TScene> changes = Changed(input);
    if (!input.Set && input.Type != itPointCharges) {
        EXPECT_EQ(input.Uses, 0u) << input.Name << " is not in the scene, so nothing can follow it";
        // A view asked for on the renderer's command line leaves every key.
        const TScene with = Settled(RequestFor(input, OtherValue(input, base)).Scene);
        const TScene without = Settled(RequestFor(input, input.Default).Scene);
        for (const TInputUse use : AllUses)
            EXPECT_TRUE(InputKeyOf(with, use) == InputKeyOf(without, use)) << input.Name << ", " << UseName(use);
        EXPECT_TRUE(PotentialKeyOf(with) == PotentialKeyOf(without)) << input.Name;
        return;
    }
    ASSERT_FALSE(changes.empty());
    for (const TInputUse use : AllUses) {
        bool movedOnce = false;
        for (const TScene& changed : changes) {
            const bool moved = !(InputKeyOf(changed, use) == InputKeyOf(base, use));
            movedOnce = movedOnce || moved;
            if (!(input.Uses & use)) {
                EXPECT_FALSE(moved) << input.Name << " moves the key of the " << UseName(use);
            }
        }
        if (input.Uses & use) {
            EXPECT_TRUE(movedOnce) << input.Name << " never moves the key of the " << UseName(use);
        }
    }
    for (const TScene& changed : changes)
        EXPECT_EQ(!(PotentialKeyOf(changed) == PotentialKeyOf(base)), (input.Uses & iuPotential) != 0) << input.Name;
}

TEST_P(SceneInputs, is_listed_in_the_renderers_help)
{
    const TSceneInput& input = Input();
    for (const THelpLanguage language : {hlGerman, hlEnglish}) {
        const std::string help = RenderHelp(language);
        const std::string_view text = language == hlGerman ? input.Help.German : input.Help.English;
        const std::string firstLine(text.substr(0, text.find('\n')));
        const std::size_t at = help.find(std::string("      --") + input.Option + " ");
        ASSERT_NE(at, std::string::npos) << input.Option;
        // The options end with the help's own; the examples follow.
        const std::size_t optionsEnd = help.find("\n\n", help.find("      --version "));
        EXPECT_GT(help.find(std::string("      --") + input.Option + " ", at + 1), optionsEnd)
            << input.Option << " is listed twice";
        // The scene's options stand before the renderer's own; a view of the
        // written picture only after the files it is written to.
        if (input.HelpPlace == hpSceneOptions) {
            EXPECT_LT(at, help.find("      --scene ")) << input.Option;
        } else {
            EXPECT_GT(at, help.find("      --svg ")) << input.Option;
            EXPECT_LT(at, help.find("      --preview ")) << input.Option;
        }
        // An option too long for the column has its text on the next line.
        const std::size_t column = help[at + 28] == ' ' ? at + 29 : help.find('\n', at) + 1 + 29;
        EXPECT_EQ(help.substr(column, firstLine.size()), firstLine) << input.Option;
    }
}

// The options the help names, in its order, from the first line of a
// given option to the end of the options.
std::vector<std::string> HelpOptionsFrom(const std::string& help, const std::string& first)
{
    std::vector<std::string> options;
    const std::size_t end = help.find("\n\n", help.find("      --version "));
    for (std::size_t at = help.find("      --" + first + " "); at < end; at = help.find('\n', at) + 1) {
        if (help.compare(at, 8, "      --") != 0 && help.compare(at, 8, "  -h, --") != 0) continue;
        const std::size_t name = at + 8;
        options.push_back(help.substr(name, help.find_first_of(" \n", name) - name));
    }
    return options;
}

// The renderer's own options keep their place after the scene's, and a
// view of the written picture alone stands among them where it always
// stood, whatever the declaration's order.
TEST(RendererHelp, lists_its_own_options_in_their_order)
{
    const std::vector<std::string> expected = {"scene",   "out",     "svg",  "labels", "preview",
                                               "stats",   "threads", "help", "version"};
    for (const THelpLanguage language : {hlGerman, hlEnglish})
        EXPECT_EQ(HelpOptionsFrom(RenderHelp(language), "scene"), expected) << RenderHelp(language);
}

// What the physics says, whatever the declaration says: the potential and
// the field the tracer sums at a few points off every charge.
constexpr double SamplePoints[][2] = {{-250.5, 120.5}, {37.5, -75.5}, {180.5, 260.5}, {0.5, -300.5}, {-90.5, 0.5}};

std::vector<double> PotentialSamples(const TScene& s)
{
    std::vector<double> samples;
    for (const auto& p : SamplePoints) samples.push_back(PotentialAt(s, p[0], p[1]));
    return samples;
}

std::vector<long double> FieldSamples(const TScene& s)
{
    std::vector<long double> samples;
    for (const auto& p : SamplePoints) {
        const TProbeSample sample = SampleProbe(s, p[0], p[1]);
        samples.insert(samples.end(), {sample.Field.X, sample.Field.Y});
    }
    return samples;
}

// A change the physics or the record sees moves the key that follows it,
// so an input whose flag is missing is caught here.
TEST_P(SceneInputs, moves_the_key_of_whatever_its_change_changes)
{
    const TSceneInput& input = Input();
    const TScene base = BaseFor(input);
    for (const TScene& changed : Changed(input)) {
        auto moved = [&](TInputUse use) { return !(InputKeyOf(changed, use) == InputKeyOf(base, use)); };
        if (PotentialSamples(changed) != PotentialSamples(base)) {
            EXPECT_TRUE(moved(iuPotential)) << input.Name << " changes the potential";
        }
        if (FieldSamples(changed) != FieldSamples(base)) {
            EXPECT_TRUE(moved(iuTracedAhead)) << input.Name << " changes the field that bends the lines";
        }
        if (SceneOf(RecordOfScene(changed)) != SceneOf(RecordOfScene(base))) {
            EXPECT_TRUE(moved(iuUndo)) << input.Name << " changes the saved scene";
            EXPECT_TRUE(moved(iuPreview)) << input.Name << " changes the scene the preview shows";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryInput, SceneInputs,
                         ::testing::Range(0, static_cast<int>(brovantik::SceneInputs().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = brovantik::SceneInputs()[info.param].Name;
                             return name;
                         });

// An optional group is in a file only while it is on: off, none of its
// keys is written and its inputs do not reach the record, so the scene is
// saved as before the group existed; on, every key is written.
TEST(SceneInputGroups, are_saved_only_while_on)
{
    for (const TInputGroup group : {igConductors}) {
        const TScene off = Base();
        const TScene on = WithGroup(Base(), group);
        ASSERT_FALSE(GroupOn(group, off));
        ASSERT_TRUE(GroupOn(group, on));
        ASSERT_TRUE(GroupOn(group, RecordOfScene(on)));
        const std::string offText = SceneText(RecordOfScene(off));
        const std::string onText = SceneText(RecordOfScene(on));
        for (const TSceneInput& input : brovantik::SceneInputs()) {
            if (input.Group != group) continue;
            EXPECT_EQ(offText.find(std::string("\n") + input.Key + "="), std::string::npos) << offText;
            EXPECT_NE(onText.find(std::string("\n") + input.Key + "="), std::string::npos) << onText;
            if (&input == &SwitchOf(group) || input.Type != itInteger) continue;
            // A value set while the group is off stays out of the record.
            TScene changed = off;
            input.Set(changed, OtherValue(input, off));
            EXPECT_EQ(RecordOfScene(changed), RecordOfScene(off)) << input.Name;
            EXPECT_EQ(SceneText(RecordOfScene(changed)), offText) << input.Name;
        }
        TSceneRecord read;
        std::string error;
        ASSERT_TRUE(ParseSceneText(offText, read, error)) << error;
        EXPECT_EQ(read, RecordOfScene(off));
        ASSERT_TRUE(ParseSceneText(onText, read, error)) << error;
        EXPECT_EQ(read, RecordOfScene(on));
    }
}

// What a run and the tracer keep for themselves is no input: none of it
// makes any picture new.
TEST(SceneOutsideTheInputs, moves_no_key)
{
    const std::vector<std::pair<const char*, std::function<void(TScene&)>>> changes = {
        {"LineCount", [](TScene& s) { s.LineCount += 7; }},
        {"LineIndex", [](TScene& s) { s.LineIndex += 3; }},
        {"StopLine", [](TScene& s) { s.StopLine = !s.StopLine; }},
        {"AbortRun", [](TScene& s) { s.AbortRun = !s.AbortRun; }},
        {"FinishRun", [](TScene& s) { s.FinishRun = !s.FinishRun; }},
        {"Probe", [](TScene& s) { s.Probe = {12.5L, -3.25L}; }},
        {"Field", [](TScene& s) { s.Field = {1.5L, 2.5L}; }},
        {"HalfField", [](TScene& s) { s.HalfField = {-1.5L, 0.5L}; }},
        {"StepParam", [](TScene& s) { s.StepParam = 0.75L; }},
        {"PathSum", [](TScene& s) { s.PathSum = 99.0L; }},
        {"PlateTopY", [](TScene& s) { s.PlateTopY = 199.0L; }},
        {"an unused point charge", [](TScene& s) { s.PointCharges[5].X = 40; }},
    };
    const TScene base = Base();
    for (const auto& [name, change] : changes) {
        TScene changed = base;
        change(changed);
        for (const TInputUse use : AllUses)
            EXPECT_TRUE(InputKeyOf(changed, use) == InputKeyOf(base, use)) << name << ", " << UseName(use);
        EXPECT_EQ(RecordOfScene(changed), RecordOfScene(base)) << name;
    }
}

}  // namespace
}  // namespace brovantik
