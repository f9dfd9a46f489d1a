// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderOptions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <optional>

#include <QString>

#include "ElectrodeKinds.h"
#include "RenderChecks.h"
#include "Geometry.h"
#include "FileMessageText.h"
#include "SceneFile.h"
#include "SceneInputs.h"
#include "StartRules.h"

namespace brovantik {

namespace {

std::optional<int32_t> ParseInt(const std::string& text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The value a choice's or switch's name stands for.
std::optional<int32_t> Lookup(const TSceneInput& input, const std::string& text)
{
    for (const TInputValueName& n : input.ValueNames)
        if (text == n.Text) return n.Value;
    return std::nullopt;
}

std::string OptionOf(const TSceneInput& input)
{
    return std::string("--") + input.Option;
}

// The input a command-line option sets; null for the renderer's own.
const TSceneInput* InputOfOption(const std::string& name)
{
    for (const TSceneInput& input : SceneInputs())
        if (name == OptionOf(input)) return &input;
    return nullptr;
}

// The --charge options replace the scene's point charges.
bool ParseCharges(const std::vector<std::string>& texts, TScene& s, std::string& error, bool german)
{
    if (texts.size() > static_cast<size_t>(MaxPointCharges)) {
        error = TooManyChargesMessage(german);
        return false;
    }
    s.PointChargeCount = 0;
    for (const std::string& text : texts) {
        const std::optional<TPointCharge> charge = ParseChargeOption(text);
        if (!charge) {
            error = BadChargeMessage(german, text);
            return false;
        }
        s.PointCharges[s.PointChargeCount++] = *charge;
    }
    return true;
}

}  // namespace

bool ParseRenderOptions(const std::vector<std::string>& args, TRenderRequest& request, std::string& error,
                        THelpLanguage language, const QTranslator* translator)
{
    // The renderer's own words in both languages; the file layer's through
    // the translation.
    const bool german = language == hlGerman;
    auto say = [german](std::string de, std::string en) { return german ? de : en; };
    TScene& s = request.Scene;
    std::map<std::string, std::string> values;
    std::vector<std::string> charges;  // --charge, in the order given
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h" || name == "--version") {
            // Answered at once: nothing else on the command line matters.
            request.Answer = name == "--version" ? TRenderRequest::raVersion : TRenderRequest::raHelp;
            return true;
        }
        if (name == "--stats" || name == "--preview") {
            (name == "--stats" ? request.Stats : request.Preview) = true;
            continue;
        }
        const TSceneInput* input = InputOfOption(name);
        if (input && input->BareOption) {
            // A view flag is the request's; a switch of the scene is set at
            // once, so a stored scene read later has the last word.
            if (input->Set)
                input->Set(s, 1);
            else
                input->ToViews(request.Views, 1);
            continue;
        }
        if (input && input->Type == itPointCharges) {
            if (i + 1 >= args.size()) {
                error = say("die Option --charge braucht einen Wert", "option --charge needs a value");
                return false;
            }
            charges.push_back(args[++i]);
            continue;
        }
        static const char* const valued[] = {"--out", "--scene", "--svg", "--threads"};
        bool known = input != nullptr;
        for (const char* v : valued) known = known || name == v;
        if (!known) {
            error = say("unbekannte Option: " + name + " (brovantik-render --help nennt die Optionen)",
                        "unknown option: " + name + " (brovantik-render --help lists the options)");
            return false;
        }
        if (i + 1 >= args.size()) {
            error = say("die Option " + name + " braucht einen Wert", "option " + name + " needs a value");
            return false;
        }
        values[name] = args[++i];
    }

    // A saved picture's scene first; every other option given changes it,
    // wherever it stands on the command line.
    const auto stored = values.find("--scene");
    if (stored != values.end()) {
        TSceneRecord record;
        TFileMessage readError;
        if (!ReadSceneFile(QString::fromStdString(stored->second), record, readError)) {
            error = "--scene " + stored->second + ": " + FileMessageText(readError, translator).toStdString();
            return false;
        }
        ApplyRecordToScene(record, s);
        request.StoredScene = record;
    }
    // What the file alone says is wrong with its scene carries the file's
    // name, as every other problem with the file does.
    const TScene storedScene = s;
    auto fromFile = [&](const std::string& message, const std::string& storedMessage) {
        if (request.StoredScene && !storedMessage.empty() && storedMessage == message)
            return "--scene " + stored->second + ": " + message;
        return message;
    };

    auto choice = [&](const TSceneInput& input) {
        const std::string name = OptionOf(input);
        const auto it = values.find(name);
        if (it == values.end()) return true;
        const auto value = Lookup(input, it->second);
        if (!value) {
            error = say(std::string("ungültiger Wert für ") + name + ": " + it->second,
                        std::string("invalid value for ") + name + ": " + it->second);
            return false;
        }
        input.Set(s, *value);
        return true;
    };
    // The start is offered or not only once the rest is known; see below.
    const TSceneInput* const startInput = SceneInputWithKey("start");
    for (const TSceneInput& input : SceneInputs())
        if (!input.ValueNames.empty() && !input.BareOption && &input != startInput && !choice(input)) return false;

    // Numbers in model units, each within what its slider can reach.
    auto number = [&](const std::string& name, TInputRange range, auto assign) {
        const auto it = values.find(name);
        if (it == values.end()) return true;
        const auto value = ParseInt(it->second);
        if (!value || *value < range.Low || *value > range.High) {
            const std::string low = std::to_string(range.Low);
            const std::string high = std::to_string(range.High);
            error = say(std::string("der Wert für ") + name + " muss eine ganze Zahl von " + low + " bis " + high +
                            " sein: " + it->second,
                        std::string("value for ") + name + " must be a whole number from " + low + " to " + high +
                            ": " + it->second);
            return false;
        }
        assign(*value);
        return true;
    };
    TControlInputs& c = s.Controls;
    // A stored sphere height beyond a plate's reach, when --left/--right
    // makes it a plate: clamped, as the window's slider does.
    auto clamp = [](int32_t& position, int32_t reach) { position = std::clamp(position, -reach, reach); };
    clamp(c.LeftYSliderPosition, KindTraits(s.LeftKind).HeightReach);
    clamp(c.RightYSliderPosition, KindTraits(s.RightKind).HeightReach);
    for (const TSceneInput& input : SceneInputs()) {
        if (input.Type != itInteger) continue;
        const TInputRange range = RangeOf(input, s.LeftKind, s.RightKind);
        if (!number(OptionOf(input), range, [&](int32_t v) { input.Set(s, v); })) return false;
    }
    if (!number("--threads", {1, 1024}, [&](int32_t v) { request.Threads = v; })) return false;

    // Point charges given on the command line replace the stored ones.
    if (!charges.empty() && !ParseCharges(charges, s, error, german)) return false;

    const auto out = values.find("--out");
    const auto svg = values.find("--svg");
    if (svg != values.end() && svg->second.empty()) {
        error = say("--svg DATEI.svg fehlt", "missing --svg FILE.svg");
        return false;
    }
    if ((out == values.end() && svg == values.end()) || (out != values.end() && out->second.empty())) {
        error = say("--out DATEI.png fehlt", "missing --out FILE.png");
        return false;
    }
    if (out != values.end()) request.OutPath = out->second;
    if (svg != values.end()) request.SvgPath = svg->second;

    CheckGeometry(s);
    const std::string fault = SceneFault(s, german);
    if (!fault.empty()) {
        error = fromFile(fault, SceneFault(storedScene, german));
        return false;
    }
    const auto start = values.find("--start");
    if (start == values.end() && request.StoredScene && StartOptionOffered(s, s.StartOption)) {
        // The stored start, while the options leave it offered.
    } else if (start == values.end()) {
        const auto option = DefaultStartOption(s);
        if (option) {
            s.StartOption = *option;
        } else if (OnlyElectrodes(s) || !CanEmit(s)) {
            const bool storedEmits = CanEmit(storedScene) || DefaultStartOption(storedScene);
            error = fromFile(NothingEmitsMessage(s, german), storedEmits ? "" : NothingEmitsMessage(storedScene, german));
            return false;
        }
    } else {
        if (!choice(*startInput)) return false;
        if (!StartOptionOffered(s, s.StartOption)) {
            error = say("der Start " + start->second + " wird nicht angeboten: Linien beginnen nur an der Innenseite "
                        "einer positiven Elektrode oder an der Außenseite einer positiven Platte",
                        "start option " + start->second + " is not offered: lines start only on the inner side of a "
                        "positive electrode or the outer side of a positive plate");
            return false;
        }
    }
    return true;
}

}  // namespace brovantik
