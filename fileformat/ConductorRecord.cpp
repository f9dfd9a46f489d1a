// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConductorRecord.h"

#include <charconv>

namespace brovantik {

namespace {

// Indexed like TConductorKeys::values_: 0 is the model, 1 and 2 the left and right radius, so
// Keys[i + 1] names radius i.
constexpr const char* Keys[3] = {"model", "radius-left", "radius-right"};

TFileMessage Invalid(const char* what, std::vector<TFileMessage> args)
{
    return FileText(what, std::move(args));
}

}  // namespace

// A point-charge scene needs only format 1, so writing it never raises the file's version.
int32_t ConductorVersionNeeded(const TSceneRecord& r)
{
    return r.Conductors.Model == fmConductors ? ConductorRecordVersion : 1;
}

std::string ConductorText(const TSceneRecord& r)
{
    // Empty for the point-charge model, so its text gains no lines; radii 20 and 45 give
    // "model=conductors\nradius-left=20\nradius-right=45\n".
    if (r.Conductors.Model != fmConductors) return {};
    return std::string("model=conductors\n") + "radius-left=" + std::to_string(r.Conductors.LeftRadius) + "\n" +
           "radius-right=" + std::to_string(r.Conductors.RightRadius) + "\n";
}

bool CheckConductorRecord(const TSceneRecord& r, TFileMessage& error)
{
    // Any model other than the two known values is refused before the radii are looked at.
    if (r.Conductors.Model != fmCharges && r.Conductors.Model != fmConductors) {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: unbekannte Auswahl."));
        return false;
    }
    const int32_t radii[2] = {r.Conductors.LeftRadius, r.Conductors.RightRadius};
    // The radii are checked for either model and the first out of range stops the check; a left
    // radius of 90 would name 'radius-left' with the bounds CylinderRadiusMin and
    // CylinderRadiusMax.
    for (int i = 0; i < 2; ++i) {
        if (radii[i] >= CylinderRadiusMin && radii[i] <= CylinderRadiusMax) continue;
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: Wert %1 für '%2' außerhalb des Bereichs %3 … %4."),
                         {FileLiteral(std::to_string(radii[i])), FileLiteral(Keys[i + 1]),
                          FileLiteral(std::to_string(CylinderRadiusMin)), FileLiteral(std::to_string(CylinderRadiusMax))});
        return false;
    }
    return true;
}

bool TConductorKeys::Take(std::string_view key, std::string_view value, TFileMessage& error)
{
    // A key not among the three returns false, leaving it to the caller's other keys.
    for (int i = 0; i < 3; ++i) {
        if (key != Keys[i]) continue;
        // A repeat sets error yet still returns true and keeps the later value, so the caller must
        // look at error as well as the result.
        if (values_[i])
            error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist beschädigt: %1"),
                             {Invalid(QT_TRANSLATE_NOOP("FileMessages", "der Eintrag '%1' kommt mehrfach vor."),
                                      {FileLiteral(Keys[i])})});
        // Only the view is kept, so the text it points into must outlive Apply.
        values_[i] = value;
        return true;
    }
    return false;
}

bool TConductorKeys::Apply(TSceneRecord& r, TFileMessage& error) const
{
    // With none of the three the file left the keys out and the record's model stays as it was.
    if (!values_[0] && !values_[1] && !values_[2]) return true;
    // Missing keys are named in the order of Keys, so a file with only radius-right reports
    // 'model' first.
    for (int i = 0; i < 3; ++i) {
        if (values_[i]) continue;
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist beschädigt: %1"),
                         {Invalid(QT_TRANSLATE_NOOP("FileMessages", "der Eintrag '%1' fehlt."), {FileLiteral(Keys[i])})});
        return false;
    }
    // Only the exact lower-case words are accepted; "Conductors" is refused.
    if (*values_[0] != "conductors" && *values_[0] != "charges") {
        error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: Wert '%1' für '%2' ist keiner von %3."),
                         {FileLiteral(std::string(*values_[0])), FileLiteral(Keys[0]), FileLiteral("charges, conductors")});
        return false;
    }
    int32_t radii[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const std::string_view text = *values_[i + 1];
        // from_chars takes an optional leading minus but no plus or spaces, and the whole text
        // must be used: "12x" stops at 'x' and is refused, as is a value beyond int32_t's range.
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), radii[i]);
        if (failure != std::errc() || end != text.data() + text.size() || text.empty()) {
            error = FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Szene in der Datei ist ungültig: Wert '%1' für '%2' ist keine ganze Zahl."),
                             {FileLiteral(std::string(text)), FileLiteral(Keys[i + 1])});
            return false;
        }
    }
    // The record is written only after every check passed, so a failure leaves it untouched; the
    // radii's range is left to CheckConductorRecord.
    r.Conductors = {*values_[0] == "conductors" ? fmConductors : fmCharges, radii[0], radii[1]};
    return true;
}

}  // namespace brovantik
