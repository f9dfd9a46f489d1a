// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneRecord.h"


#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ElectrodeKinds.h"
#include "Geometry.h"
#include "Seeding.h"
#include "SceneInputs.h"

namespace brovantik {

namespace {

// The limit on the whole text form, checked by ParseSceneText only after the "version=" prefix
// matched.
constexpr std::size_t MaxSceneText = 4096;
// Used only in messages. SceneText and ChargeList write negatives with std::to_string's ASCII '-',
// which is what ParseInt reads back.
constexpr char Minus[] = "\xE2\x88\x92";  // U+2212, the minus sign of the messages

// The reply for text that does not start with "version=".
TFileMessage NotOurs()
{
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist kein brovantik-Bild."));
}

// Wraps a detail message as the %1 of the damaged-scene sentence.
TFileMessage Damaged(const char* what, std::vector<TFileMessage> args = {})
{
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist beschädigt: %1"), {FileText(what, std::move(args))});
}

// The names of a choice's or switch's values a format knows, as a message
// lists them.
std::string Allowed(const TSceneInput& input, int32_t version)
{
    // Lists only the names whose SinceVersion is at most version, separated by ", ". With names a
    // (format 1) and b (format 2), version 1 gives "a".
    std::string list;
    for (const TInputValueName& n : input.ValueNames)
        if (n.SinceVersion <= version) list += (list.empty() ? "" : ", ") + std::string(n.Text);
    return list;
}

// The format that first knows a choice's value (1 for any other input).
int32_t VersionOfValue(const TSceneInput& input, int32_t value)
{
    // The SinceVersion of the first name carrying value. A value no name carries, or an input
    // without names, gives 1.
    for (const TInputValueName& n : input.ValueNames)
        if (n.Value == value) return n.SinceVersion;
    return 1;
}

std::string Number(int32_t value)
{
    // The value is widened to int64 before it is negated, so INT32_MIN becomes "−2147483648"
    // without overflow.
    return value < 0 ? Minus + std::to_string(-static_cast<int64_t>(value)) : std::to_string(value);
}

std::optional<int32_t> ParseInt(std::string_view text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be one int32 in decimal. "12x" leaves ptr short of end, "+3" and " 3"
    // are refused by from_chars, and values outside the int32 range give an error code.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool InRange(const char* key, int32_t value, int32_t low, int32_t high, TFileMessage& error)
{
    // Both bounds are inclusive. The message names the key and gives every number through Number.
    if (value >= low && value <= high) return true;
    error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: Wert %1 für '%2' außerhalb des Bereichs %3 … %4."),
                     {FileLiteral(Number(value)), FileLiteral(key), FileLiteral(Number(low)), FileLiteral(Number(high))});
    return false;
}

// The inputs in the order the text form writes them: those of format 1,
// then those format 2 added, each group in the declaration's order. An
// input without a key is no part of the file.
std::vector<const TSceneInput*> InFileOrder()
{
    // One pass per format from 1 to SceneFormatVersion. An input whose SinceVersion lies outside
    // that range never enters the order.
    std::vector<const TSceneInput*> order;
    for (int32_t version = 1; version <= SceneFormatVersion; ++version)
        for (const TSceneInput& input : SceneInputs())
            if (InFile(input) && input.SinceVersion == version) order.push_back(&input);
    return order;
}

const std::vector<const TSceneInput*>& FileOrder()
{
    // Built once, on the first call; both SceneText and ParseSceneText index by this order.
    static const std::vector<const TSceneInput*> order = InFileOrder();
    return order;
}

// A newer format only for what an older one cannot say: an input of that
// format away from its default. So older programs still read every scene
// they could draw.
int32_t VersionNeeded(const TSceneRecord& r)
{
    int32_t version = 1;
    for (const TSceneInput& input : SceneInputs()) {
        // Inputs not in the file, or whose group is off for this record, cannot raise the version.
        if (!InFile(input) || !GroupOn(input.Group, r)) continue;
        const bool set =
            input.Type == itPointCharges ? r.PointChargeCount > 0 : input.FromRecord(r) != input.Default;
        if (set) version = std::max(version, input.SinceVersion);
        // A choice raises the version to the format of its current value even when that value is
        // the default.
        if (input.Type == itChoice) version = std::max(version, VersionOfValue(input, input.FromRecord(r)));
    }
    return version;
}

std::string ChargeList(const TSceneRecord& r)
{
    std::string list;
    for (int32_t i = 0; i < r.PointChargeCount; ++i) {
        const TRecordCharge& c = r.PointCharges[i];
        if (i > 0) list += ";";
        // For example, charges (10, 20, +3) and (−5, 0, −2) give "10,20,3;-5,0,-2". No charges
        // give an empty string.
        list += std::to_string(c.X) + "," + std::to_string(c.Y) + "," + std::to_string(c.SignedUnits);
    }
    return list;
}

// "x,y,units;…" (empty for none); false if malformed or too many.
bool ParseChargeList(std::string_view text, TSceneRecord& r)
{
    // The count is reset first. After a false return r holds the charges parsed so far, and
    // ParseSceneText then discards its local record.
    r.PointChargeCount = 0;
    if (text.empty()) return true;
    std::size_t start = 0;
    for (;;) {
        // find returns npos for the last item; min clamps that to the end of the text.
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view item = text.substr(start, end - start);
        std::array<int32_t, 3> v{};
        std::size_t from = 0;
        for (int part = 0; part < 3; ++part) {
            // The first two parts end at a comma and the third takes the rest of the item.
            // "1,2,3,4" therefore gives "3,4", which ParseInt refuses. A trailing ';' leaves an
            // empty last item with no comma, which is also refused.
            const std::size_t comma = part < 2 ? item.find(',', from) : item.size();
            if (comma == std::string_view::npos) return false;
            const auto value = ParseInt(item.substr(from, comma - from));
            if (!value) return false;
            v[part] = *value;
            from = comma + 1;
        }
        // Checked before storing, so the array never overflows: item number MaxPointCharges + 1
        // makes the parse fail.
        if (r.PointChargeCount == MaxPointCharges) return false;
        r.PointCharges[r.PointChargeCount++] = {v[0], v[1], v[2]};
        // Only the last item reaches the end of the text; otherwise parsing continues after the
        // ';'.
        if (end == text.size()) return true;
        start = end + 1;
    }
}

}  // namespace

TSceneRecord RecordOfScene(const TScene& s)
{
    TSceneRecord r;
    // An optional group's inputs only while the scene has the group, so a
    // scene of the point-charge model keeps the record it always had.
    for (const TSceneInput& input : SceneInputs())
        if (InFile(input) && input.Get && input.ToRecord && GroupOn(input.Group, s)) input.ToRecord(r, input.Get(s));
    r.PointChargeCount = s.PointChargeCount;
    for (int32_t i = 0; i < s.PointChargeCount; ++i) {
        const TPointCharge& c = s.PointCharges[i];
        // Polarity is folded into the sign. Only cpNegative negates the units; any other polarity
        // keeps the positive sign.
        r.PointCharges[i] = {c.X, c.Y, c.Polarity == cpNegative ? -c.Units : c.Units};
    }
    // The record gets the lowest format that can hold it, as worked out by VersionNeeded.
    r.Version = VersionNeeded(r);
    return r;
}

void ApplyRecordToScene(const TSceneRecord& r, TScene& s)
{
    // Every input in the file is applied, whatever its group, so the scene takes the record's
    // defaults for a group the file did not give.
    for (const TSceneInput& input : SceneInputs())
        if (InFile(input) && input.Set && input.FromRecord) input.Set(s, input.FromRecord(r));
    s.PointChargeCount = r.PointChargeCount;
    for (int32_t i = 0; i < MaxPointCharges; ++i) {
        const TRecordCharge& c = r.PointCharges[i];
        TPointCharge& p = s.PointCharges[i];
        // Every slot is reset first, so slots past PointChargeCount hold no leftover charges. The
        // sign is then split into polarity and magnitude, and 0 units counts as positive.
        p = TPointCharge{};
        if (i >= r.PointChargeCount) continue;
        p.X = c.X;
        p.Y = c.Y;
        p.Polarity = c.SignedUnits < 0 ? cpNegative : cpPositive;
        p.Units = c.SignedUnits < 0 ? -c.SignedUnits : c.SignedUnits;
    }
    CheckGeometry(s);
    // The units are set again after CheckGeometry, so the record's values are what the scene holds
    // when UpdateDensity runs.
    s.LeftUnits = r.LeftUnits;
    s.RightUnits = r.RightUnits;
    UpdateDensity(s);
}

bool CheckSceneRecord(const TSceneRecord& r, std::string& error)
{
    TFileMessage message;
    const bool valid = CheckSceneRecord(r, message);
    if (!valid) error = GermanText(message);
    return valid;
}

bool CheckSceneRecord(const TSceneRecord& r, TFileMessage& error)
{
    // Checks run in a fixed order (version, choice values, charge count, each charge, integer
    // ranges) and stop at the first failure, whose message is left in error.
    if (r.Version < 1 || r.Version > SceneFormatVersion) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene hat die unbekannte Formatversion %1."), {FileLiteral(Number(r.Version))});
        return false;
    }
    for (const TSceneInput& input : SceneInputs()) {
        // Only itChoice inputs are checked here. A null ValueName means no name carries the stored
        // value.
        if (!InFile(input) || input.Type != itChoice || ValueName(input, input.FromRecord(r))) continue;
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: unbekannte Auswahl."));
        return false;
    }
    if (r.PointChargeCount < 0 || r.PointChargeCount > MaxPointCharges) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: höchstens %1 Punktladungen."),
                         {FileLiteral(Number(MaxPointCharges))});
        return false;
    }
    const TSceneInput& charges = *SceneInputWithKey("charges");
    for (int32_t i = 0; i < r.PointChargeCount; ++i) {
        const TRecordCharge& c = r.PointCharges[i];
        // The magnitude is taken in int64 so INT32_MIN negates safely, then clamped for InRange.
        // −2147483648 becomes 2147483647, which is still refused as out of range.
        const int64_t magnitude = c.SignedUnits < 0 ? -static_cast<int64_t>(c.SignedUnits) : c.SignedUnits;
        const int32_t units = static_cast<int32_t>(std::min<int64_t>(magnitude, INT32_MAX));
        const TInputRange reach = charges.Range;
        // X and Y share the range of the "charges" input; the units must lie within
        // PointChargeMinUnits … PointChargeMaxUnits.
        if (!InRange(charges.Key, c.X, reach.Low, reach.High, error) ||
            !InRange(charges.Key, c.Y, reach.Low, reach.High, error) ||
            !InRange(charges.Key, units, PointChargeMinUnits, PointChargeMaxUnits, error))
            return false;
    }
    for (const TSceneInput& input : SceneInputs()) {
        if (!InFile(input) || input.Type != itInteger) continue;
        // The allowed range depends on the left and right electrode kinds. Integers are checked
        // even when their group is off.
        const TInputRange range = RangeOf(input, r.LeftKind, r.RightKind);
        if (!InRange(input.Key, input.FromRecord(r), range.Low, range.High, error)) return false;
    }
    return true;
}

std::string SceneText(const TSceneRecord& r)
{
    // The record's version is raised when its contents need a newer format, and never lowered.
    const int32_t version = std::max(r.Version, VersionNeeded(r));
    std::string text = "version=" + std::to_string(version) + "\n";
    for (const TSceneInput* input : FileOrder()) {
        // Keys of a newer format than the one written, and keys of groups that are off, are left
        // out. Reading then accepts their absence.
        if (input->SinceVersion > version || !GroupOn(input->Group, r)) continue;
        std::string value;
        switch (input->Type) {
        case itChoice:
        case itSwitch: {
            const char* name = ValueName(*input, input->FromRecord(r));
            // A value that no name carries is written as "?".
            value = name ? name : "?";
            break;
        }
        case itInteger: value = std::to_string(input->FromRecord(r)); break;
        case itPointCharges: value = ChargeList(r); break;
        }
        // The parentheses make the first + a std::string operation; Key + "=" alone would add two
        // pointers.
        text += input->Key + ("=" + value) + "\n";
    }
    return text;
}

bool ParseSceneText(std::string_view text, TSceneRecord& record, std::string& error)
{
    TFileMessage message;
    const bool parsed = ParseSceneText(text, record, message);
    if (!parsed) error = GermanText(message);
    return parsed;
}

bool ParseSceneText(std::string_view text, TSceneRecord& record, TFileMessage& error)
{
    constexpr std::string_view versionKey = "version=";
    // The prefix is tested before the length, so any text that is not a scene gets the "not ours"
    // message, however long it is.
    if (text.substr(0, versionKey.size()) != versionKey) {
        error = NotOurs();
        return false;
    }
    if (text.size() > MaxSceneText) {
        error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "die Szene ist mit %1 Zeichen zu lang (höchstens %2)."),
                        {FileLiteral(std::to_string(text.size())), FileLiteral(std::to_string(MaxSceneText))});
        return false;
    }
    // Cannot be empty here, since the prefix matched. Requiring a final '\n' catches a cut-off
    // text, and it also guarantees that find in the loop below always finds a line end.
    if (text.back() != '\n') {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist unvollständig (abgeschnitten)."));
        return false;
    }

    TSceneRecord r;
    const std::vector<const TSceneInput*>& keys = FileOrder();
    std::vector<std::optional<std::string_view>> values(keys.size());
    auto known = [&](std::size_t k) { return keys[k]->SinceVersion <= r.Version; };
    std::size_t lineStart = 0;
    int lineNumber = 0;
    while (lineStart < text.size()) {
        const std::size_t lineEnd = text.find('\n', lineStart);
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ++lineNumber;
        for (const char c : line) {
            // Only printable ASCII 0x20 … 0x7E is allowed, so a tab or the '\r' of a CRLF line
            // ending makes the text damaged.
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
                error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "Zeile %1 enthält ein ungültiges Zeichen."),
                                {FileLiteral(std::to_string(lineNumber))});
                return false;
            }
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "Zeile %1 hat kein '='."), {FileLiteral(std::to_string(lineNumber))});
            return false;
        }
        const std::string_view key = line.substr(0, eq);
        const std::string_view value = line.substr(eq + 1);
        if (lineNumber == 1) {
            const auto version = ParseInt(value);
            // "version=0" or "version=abc" count as damaged. A number above SceneFormatVersion
            // gets the separate message about a newer program.
            if (!version || *version < 1) {
                error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "ungültige Formatversion '%1'."), {FileLiteral(std::string(value))});
                return false;
            }
            if (*version > SceneFormatVersion) {
                error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei wurde mit einer neueren Version von brovantik gespeichert "
                                           "(Format %1; diese Version liest Format %2)."),
                                 {FileLiteral(std::to_string(*version)),
                                  FileLiteral(std::to_string(SceneFormatVersion))});
                return false;
            }
            r.Version = *version;
            continue;
        }
        std::size_t index = keys.size();
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (known(k) && key == keys[k]->Key) index = k;
        if (index == keys.size()) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "unbekannter Eintrag '%1'."), {FileLiteral(std::string(key))});
            return false;
        }
        // The first occurrence of a key is kept in values; a second one is refused.
        if (values[index]) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "der Eintrag '%1' kommt mehrfach vor."), {FileLiteral(std::string(key))});
            return false;
        }
        values[index] = value;
    }
    // An optional group's keys come all together or not at all.
    auto groupGiven = [&](TInputGroup group) {
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (keys[k]->Group == group && values[k]) return true;
        return false;
    };
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // Keys of group igEvery are always required. A key of an optional group is required as
        // soon as any key of that group was given, so a group is either complete or absent.
        if (known(k) && !values[k] && (keys[k]->Group == igEvery || groupGiven(keys[k]->Group))) {
            error = Damaged(QT_TRANSLATE_NOOP("FileMessages", "der Eintrag '%1' fehlt."), {FileLiteral(keys[k]->Key)});
            return false;
        }
    }

    // The values are converted only after every line was accepted. A missing optional group leaves
    // the record's defaults.
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (!known(k) || !values[k]) continue;
        const TSceneInput& input = *keys[k];
        const std::string_view value = *values[k];
        switch (input.Type) {
        case itChoice:
        case itSwitch: {
            const TInputValueName* named = nullptr;
            for (const TInputValueName& n : input.ValueNames)
                if (value == n.Text && n.SinceVersion <= r.Version) named = &n;
            if (!named) {
                error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: Wert '%1' für '%2' ist keiner von %3."),
                                 {FileLiteral(std::string(value)), FileLiteral(input.Key), FileLiteral(Allowed(input, r.Version))});
                return false;
            }
            input.ToRecord(r, named->Value);
            break;
        }
        case itInteger: {
            const auto number = ParseInt(value);
            if (!number) {
                error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: Wert '%1' für '%2' ist keine ganze Zahl."),
                                 {FileLiteral(std::string(value)), FileLiteral(input.Key)});
                return false;
            }
            input.ToRecord(r, *number);
            break;
        }
        case itPointCharges:
            if (!ParseChargeList(value, r)) {
                error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: Wert '%1' für 'charges' "
                                                                   "ist keine Liste x,y,Ladung;… von höchstens %2 Punktladungen."),
                                 {FileLiteral(std::string(value)), FileLiteral(Number(MaxPointCharges))});
                return false;
            }
            break;
        }
    }
    // The assembled record gets the same range checks as any other. The caller's record is
    // replaced only after every step passed.
    if (!CheckSceneRecord(r, error)) return false;
    record = r;
    return true;
}

namespace {

// The joins read the same in every language. They are not marked for
// translation, so a translator has no entry for them and leaves them as
// they stand.
TFileMessage Joined(const char* join, TFileMessage first, TFileMessage second)
{
    // An empty first part yields second alone, so the first part added to a description carries no
    // leading separator.
    return first.Empty() ? second : FileText(join, {std::move(first), std::move(second)});
}

const char* BodyName(TElectrodeKind kind, TPolarity polarity)
{
    switch (kind) {
    case ekPlate:
        switch (polarity) {
        case cpPositive: return QT_TRANSLATE_NOOP("FileMessages", "positive Platte");
        case cpNegative: return QT_TRANSLATE_NOOP("FileMessages", "negative Platte");
        case cpNeutral: return QT_TRANSLATE_NOOP("FileMessages", "neutrale Platte");
        }
        break;
    case ekSphere:
        switch (polarity) {
        case cpPositive: return QT_TRANSLATE_NOOP("FileMessages", "positive Kugel");
        case cpNegative: return QT_TRANSLATE_NOOP("FileMessages", "negative Kugel");
        case cpNeutral: return QT_TRANSLATE_NOOP("FileMessages", "neutrale Kugel");
        }
        break;
    case ekNone: return QT_TRANSLATE_NOOP("FileMessages", "keine Elektrode");
    }
    // Reached only for a kind or polarity outside the cases listed above.
    return "?";
}

// In the conductor model a sphere is a long cylinder of its own radius.
TFileMessage CylinderName(TPolarity polarity, int32_t radius)
{
    const char* name = polarity == cpPositive   ? QT_TRANSLATE_NOOP("FileMessages", "positiver Zylinder")
                       : polarity == cpNegative ? QT_TRANSLATE_NOOP("FileMessages", "negativer Zylinder")
                                                : QT_TRANSLATE_NOOP("FileMessages", "neutraler Zylinder");
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "%1 (Radius %2)"),
                    {FileText(name), FileLiteral(std::to_string(radius))});
}

// cylinder: the radius of a sphere in the conductor model, else 0.
TFileMessage Side(bool left, TElectrodeKind kind, TPolarity polarity, int32_t x, int32_t y, int32_t units,
                  int32_t cylinder = 0)
{
    // A sphere is named as a cylinder only when a radius is passed, which SceneDescription does
    // only in the conductor model. A plate keeps its body name.
    const TFileMessage body =
        cylinder > 0 && kind == ekSphere ? CylinderName(polarity, cylinder) : FileText(BodyName(kind, polarity));
    // An absent electrode gets no position, and a neutral one gets no charge units.
    const TFileMessage place =
        kind == ekNone ? body
        : polarity == cpNeutral
            ? FileText(QT_TRANSLATE_NOOP("FileMessages", "%1 bei x = %2, y = %3"),
                       {body, FileLiteral(Number(x)), FileLiteral(Number(y))})
            : FileText(QT_TRANSLATE_NOOP("FileMessages", "%1 bei x = %2, y = %3, %4 Ladungseinheiten"),
                       {body, FileLiteral(Number(x)), FileLiteral(Number(y)), FileLiteral(std::to_string(units))});
    return FileText(left ? QT_TRANSLATE_NOOP("FileMessages", "Links: %1") : QT_TRANSLATE_NOOP("FileMessages", "Rechts: %1"),
                    {place});
}

// Where lines start: the side, and for a plate its face.
TFileMessage StartPlace(bool left, bool plate, bool outer)
{
    // plate is the OuterStart trait of the starting side's kind: only then are the inner and outer
    // faces told apart.
    if (!plate) return FileText(left ? QT_TRANSLATE_NOOP("FileMessages", "links") : QT_TRANSLATE_NOOP("FileMessages", "rechts"));
    if (left)
        return FileText(outer ? QT_TRANSLATE_NOOP("FileMessages", "links außen") : QT_TRANSLATE_NOOP("FileMessages", "links innen"));
    return FileText(outer ? QT_TRANSLATE_NOOP("FileMessages", "rechts außen") : QT_TRANSLATE_NOOP("FileMessages", "rechts innen"));
}

TFileMessage Density(int32_t position)
{
    // Positions 1 and 2 are the translated fractions. Any other position shows position − 2, so 3
    // gives "1" and 6 gives "4".
    switch (position) {
    //: the line density 0.25, with the language's decimal sign
    case 1: return FileText(QT_TRANSLATE_NOOP("FileMessages", "0,25"));
    //: the line density 0.5, with the language's decimal sign
    case 2: return FileText(QT_TRANSLATE_NOOP("FileMessages", "0,5"));
    default: return FileLiteral(std::to_string(position - 2));
    }
}

}  // namespace

TFileMessage SceneDescription(const TSceneRecord& r)
{
    // The conductor model is named first: every body after it is one of
    // its conductors. The point-charge model's words are as they were.
    const bool conductors = r.Conductors.Model == fmConductors;
    // The point-charge model starts with an empty text, so its first part, the left side, opens
    // the description without a separator.
    TFileMessage text =
        conductors ? FileText(QT_TRANSLATE_NOOP("FileMessages", "Modell: Leiter im Querschnitt")) : TFileMessage{};
    auto add = [&text](TFileMessage part) { text = Joined("%1; %2", std::move(text), std::move(part)); };
    add(Side(true, r.LeftKind, r.LeftPolarity, r.LeftX, r.LeftY, r.LeftUnits, conductors ? r.Conductors.LeftRadius : 0));
    add(Side(false, r.RightKind, r.RightPolarity, r.RightX, r.RightY, r.RightUnits,
             conductors ? r.Conductors.RightRadius : 0));
    const bool leftPositive = IsPresent(r.LeftKind) && r.LeftPolarity == cpPositive;
    const bool rightPositive = IsPresent(r.RightKind) && r.RightPolarity == cpPositive;
    // The conductor model starts lines wherever a surface is positive.
    if ((leftPositive || rightPositive) && !conductors) {
        // Only the two left options pick the left side; every other StartOption means the right
        // side.
        const bool left = r.StartOption == soLeftInner || r.StartOption == soLeftOuter;
        const bool outer = r.StartOption == soLeftOuter || r.StartOption == soRightOuter;
        const bool plate = KindTraits(left ? r.LeftKind : r.RightKind).OuterStart;
        const TFileMessage start = StartPlace(left, plate, outer);
        // With lines from every positive body the other positive electrode
        // starts lines too, a plate from its inner face.
        if (r.AllPositive && (left ? rightPositive : leftPositive)) {
            const bool otherPlate = KindTraits(left ? r.RightKind : r.LeftKind).OuterStart;
            add(FileText(QT_TRANSLATE_NOOP("FileMessages", "Start: %1 und %2"),
                         {start, StartPlace(!left, otherPlate, false)}));
        } else {
            add(FileText(QT_TRANSLATE_NOOP("FileMessages", "Start: %1"), {start}));
        }
    }
    // Positions outside 1 … 6 leave the density out.
    if (r.DensityPosition >= 1 && r.DensityPosition <= 6)
        add(FileText(QT_TRANSLATE_NOOP("FileMessages", "Dichte %1"), {Density(r.DensityPosition)}));
    add(FileText(r.GrayScale ? QT_TRANSLATE_NOOP("FileMessages", "Graustufen ja")
                             : QT_TRANSLATE_NOOP("FileMessages", "Graustufen nein")));
    // Shown one-based: the first background value reads "Hintergrund 1".
    add(FileText(QT_TRANSLATE_NOOP("FileMessages", "Hintergrund %1"),
                 {FileLiteral(std::to_string(static_cast<int>(r.Background) + 1))}));
    TFileMessage charges;
    for (int32_t i = 0; i < r.PointChargeCount; ++i) {
        const TRecordCharge& c = r.PointCharges[i];
        // Taken in int64 so that INT32_MIN negates without overflow.
        const int64_t units = c.SignedUnits < 0 ? -static_cast<int64_t>(c.SignedUnits) : c.SignedUnits;
        charges = Joined("%1, %2", std::move(charges),
                         FileText(c.SignedUnits < 0 ? QT_TRANSLATE_NOOP("FileMessages", "negativ %1 bei x = %2, y = %3")
                                                    : QT_TRANSLATE_NOOP("FileMessages", "positiv %1 bei x = %2, y = %3"),
                                  {FileLiteral(std::to_string(units)), FileLiteral(Number(c.X)), FileLiteral(Number(c.Y))}));
    }
    if (!charges.Empty()) add(FileText(QT_TRANSLATE_NOOP("FileMessages", "Punktladungen: %1"), {charges}));
    if (r.AllPositive) add(FileText(QT_TRANSLATE_NOOP("FileMessages", "Linien aus jeder positiven Ladung")));
    if (r.Equipotentials) add(FileText(QT_TRANSLATE_NOOP("FileMessages", "Äquipotentiallinien")));
    if (r.Arrows) add(FileText(QT_TRANSLATE_NOOP("FileMessages", "Richtungspfeile")));
    return text;
}

std::string DescribeScene(const TSceneRecord& record, const TFileWords& words)
{
    // The words turn the language-neutral message into text in their language.
    return words(SceneDescription(record));
}

}  // namespace brovantik
