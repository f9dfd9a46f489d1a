// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderOptions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>

#include <QString>

#include "ElectrodeKinds.h"
#include "Geometry.h"
#include "FileMessageText.h"
#include "SceneFile.h"
#include "SliderCoordinates.h"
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

template <class T>
std::optional<T> Lookup(const std::map<std::string, T>& names, const std::string& text)
{
    const auto it = names.find(text);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

const std::map<std::string, TElectrodeKind> Kinds{{"plate", ekPlate}, {"sphere", ekSphere}};
const std::map<std::string, TPolarity> Polarities{{"pos", cpPositive}, {"neg", cpNegative}, {"neu", cpNeutral}};
const std::map<std::string, TStartOption> Starts{
    {"li", soLeftInner}, {"lo", soLeftOuter}, {"ri", soRightInner}, {"ro", soRightOuter}};
const std::map<std::string, TBackground> Backgrounds{{"1", bgLight}, {"2", bgMedium}, {"3", bgDark}};
const std::map<std::string, bool> Switches{{"1", true}, {"0", false}};
const std::map<std::string, TFieldModel> Models{{"charges", fmCharges}, {"conductors", fmConductors}};

// "X,Y,UNITS", negative units for a negative charge.
bool ParseCharges(const std::vector<std::string>& texts, TScene& s, std::string& error)
{
    if (texts.size() > static_cast<size_t>(MaxPointCharges)) {
        error = "at most " + std::to_string(MaxPointCharges) + " --charge options";
        return false;
    }
    s.PointChargeCount = 0;
    for (const std::string& text : texts) {
        std::optional<int32_t> parts[3];
        size_t from = 0;
        for (int part = 0; part < 3; ++part) {
            const size_t comma = part < 2 ? text.find(',', from) : text.size();
            if (comma == std::string::npos) break;
            parts[part] = ParseInt(text.substr(from, comma - from));
            from = comma + 1;
        }
        const bool ok = parts[0] && parts[1] && parts[2] && std::abs(*parts[0]) <= PointChargeReach &&
                        std::abs(*parts[1]) <= PointChargeReach && *parts[2] != 0 &&
                        std::abs(*parts[2]) <= PointChargeMaxUnits && *parts[2] != INT32_MIN;
        if (!ok) {
            error = "value for --charge must be X,Y,UNITS with X and Y from -" + std::to_string(PointChargeReach) +
                    " to " + std::to_string(PointChargeReach) + " and UNITS from 1 to 100 (negative: -1 to -100): " +
                    text;
            return false;
        }
        TPointCharge& c = s.PointCharges[s.PointChargeCount++];
        c = TPointCharge{};
        c.X = *parts[0];
        c.Y = *parts[1];
        c.Polarity = *parts[2] < 0 ? cpNegative : cpPositive;
        c.Units = std::abs(*parts[2]);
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
        if (name == "--all-positive") {
            s.LinesFromEveryPositive = true;
            continue;
        }
        if (name == "--charge") {
            if (i + 1 >= args.size()) {
                error = "option --charge needs a value";
                return false;
            }
            charges.push_back(args[++i]);
            continue;
        }
        if (name == "--equipotentials" || name == "--arrows") {
            (name == "--arrows" ? request.Arrows : request.Equipotentials) = true;
            continue;
        }
        static const char* const valued[] = {"--left", "--right", "--lpol", "--rpol", "--lx", "--rx",
                                             "--ly", "--ry", "--lunits", "--runits", "--start", "--updown",
                                             "--gray", "--bg", "--out", "--scene", "--svg", "--threads",
                                             "--model", "--radius-left", "--radius-right"};
        bool known = false;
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

    auto choice = [&](const char* name, const auto& names, auto& field) {
        const auto it = values.find(name);
        if (it == values.end()) return true;
        const auto value = Lookup(names, it->second);
        if (!value) {
            error = say(std::string("ungültiger Wert für ") + name + ": " + it->second,
                        std::string("invalid value for ") + name + ": " + it->second);
            return false;
        }
        field = *value;
        return true;
    };
    if (!choice("--left", Kinds, s.LeftKind) || !choice("--right", Kinds, s.RightKind) ||
        !choice("--lpol", Polarities, s.LeftPolarity) || !choice("--rpol", Polarities, s.RightPolarity) ||
        !choice("--gray", Switches, s.GrayScale) || !choice("--bg", Backgrounds, s.Background) ||
        !choice("--model", Models, s.Conductors.Model))
        return false;

    // Numbers in model units, each within what its slider can reach.
    auto number = [&](const char* name, int32_t low, int32_t high, auto assign) {
        const auto it = values.find(name);
        if (it == values.end()) return true;
        const auto value = ParseInt(it->second);
        if (!value || *value < low || *value > high) {
            error = say(std::string("der Wert für ") + name + " muss eine ganze Zahl von " + std::to_string(low) +
                            " bis " + std::to_string(high) + " sein: " + it->second,
                        std::string("value for ") + name + " must be a whole number from " + std::to_string(low) +
                            " to " + std::to_string(high) + ": " + it->second);
            return false;
        }
        assign(*value);
        return true;
    };
    const int32_t leftReach = KindTraits(s.LeftKind).HeightReach;
    const int32_t rightReach = KindTraits(s.RightKind).HeightReach;
    TControlInputs& c = s.Controls;
    // A stored sphere height beyond a plate's reach, when --left/--right
    // makes it a plate: clamped, as the window's slider does.
    auto clamp = [](int32_t& position, int32_t reach) { position = std::clamp(position, -reach, reach); };
    clamp(c.LeftYSliderPosition, leftReach);
    clamp(c.RightYSliderPosition, rightReach);
    if (!number("--lx", -200, 0, [&](int32_t v) { c.LeftXSliderPosition = SliderForCoordinate(psLeftX, v); }) ||
        !number("--rx", 0, 200, [&](int32_t v) { c.RightXSliderPosition = SliderForCoordinate(psRightX, v); }) ||
        !number("--ly", -leftReach, leftReach, [&](int32_t v) { c.LeftYSliderPosition = SliderForCoordinate(psLeftY, v); }) ||
        !number("--ry", -rightReach, rightReach, [&](int32_t v) { c.RightYSliderPosition = SliderForCoordinate(psRightY, v); }) ||
        !number("--lunits", 25, 100, [&](int32_t v) { c.LeftChargeSliderPosition = v; }) ||
        !number("--runits", 25, 100, [&](int32_t v) { c.RightChargeSliderPosition = v; }) ||
        !number("--updown", 1, 6, [&](int32_t v) { c.DensityUpDownPosition = v; }) ||
        !number("--threads", 1, 1024, [&](int32_t v) { request.Threads = v; }) ||
        !number("--radius-left", CylinderRadiusMin, CylinderRadiusMax,
                [&](int32_t v) { s.Conductors.LeftRadius = v; }) ||
        !number("--radius-right", CylinderRadiusMin, CylinderRadiusMax,
                [&](int32_t v) { s.Conductors.RightRadius = v; }))
        return false;
    if (request.Preview && s.Conductors.Model == fmConductors) {
        error = say("--preview gibt es im Leitermodell nicht", "--preview is not offered in the conductor model");
        return false;
    }

    // Point charges given on the command line replace the stored ones.
    if (!charges.empty() && !ParseCharges(charges, s, error)) return false;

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
    if (s.GeometryInvalid) {
        error = PointChargesOverlap(s)
                    ? say("ungültige Anordnung: eine Punktladung überlappt eine Elektrode, eine andere Punktladung "
                          "oder den Rand",
                          "invalid geometry: a point charge overlaps an electrode, another point charge or the frame")
                    : say("ungültige Anordnung: die Elektroden liegen zu dicht beieinander",
                          "invalid geometry: the electrodes are too close");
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
            error = say("keine positive Elektrode, an der Linien beginnen könnten",
                        "no positive electrode to start lines from");
            return false;
        }
    } else {
        if (!choice("--start", Starts, s.StartOption)) return false;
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
