// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderChecks.h"

#include <charconv>
#include <cstdint>

#include "Geometry.h"
#include "LineSources.h"
#include "SceneInputs.h"
#include "SceneRecord.h"

namespace brovantik {

namespace {

// A charge's centre as the declaration of the inputs states it.
TInputRange ChargeReach()
{
    // Reads the range of the declared input keyed "charges". ParseChargeOption bounds X and Y by
    // it, and BadChargeMessage prints the same bounds, so the check and its message follow the
    // declaration together.
    return SceneInputWithKey("charges")->Range;
}

// Parses exactly the characters from index from up to to as one int32_t. An empty span, a number
// outside int32_t, a leading '+' or any leftover character gives no value. For "12,-5,30" with
// from 3 and to 5 the result is -5.
std::optional<int32_t> WholeNumber(const std::string& text, std::size_t from, std::size_t to)
{
    int32_t value = 0;
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

}  // namespace

std::optional<TPointCharge> ParseChargeOption(const std::string& text)
{
    // Only the first two commas split the text. A third comma lands in the units part, which then
    // fails to parse, so "1,2,3,4" is refused.
    const std::size_t first = text.find(',');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = text.find(',', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const auto x = WholeNumber(text, 0, first);
    const auto y = WholeNumber(text, first + 1, second);
    const auto units = WholeNumber(text, second + 1, text.size());
    if (!x || !y || !units) return std::nullopt;
    auto within = [](int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; };
    const TInputRange reach = ChargeReach();
    // The units must lie in one of two mirrored bands, so anything between them fails both. A
    // value such as INT32_MIN fails both comparisons before it could ever be negated below.
    const bool positive = within(*units, PointChargeMinUnits, PointChargeMaxUnits);
    const bool negative = within(*units, -PointChargeMaxUnits, -PointChargeMinUnits);
    if (!within(*x, reach.Low, reach.High) || !within(*y, reach.Low, reach.High) || !(positive || negative))
        return std::nullopt;
    TPointCharge c;
    c.X = *x;
    c.Y = *y;
    // The sign moves into Polarity and Units keeps the magnitude. "-40,10,-25" becomes X -40, Y
    // 10, cpNegative and Units 25, provided -40 and 10 are within reach.
    c.Polarity = negative ? cpNegative : cpPositive;
    c.Units = negative ? -*units : *units;
    return c;
}

std::string BadChargeMessage(bool german, const std::string& text)
{
    const std::string low = std::to_string(ChargeReach().Low);
    const std::string high = std::to_string(ChargeReach().High);
    if (german)
        return "der Wert für --charge muss X,Y,LADUNG sein, X und Y von " + low + " bis " + high +
               ", LADUNG von 1 bis 100 (negativ: -1 bis -100): " + text;
    return "value for --charge must be X,Y,UNITS with X and Y from " + low + " to " + high +
           " and UNITS from 1 to 100 (negative: -1 to -100): " + text;
}

std::string TooManyChargesMessage(bool german)
{
    const std::string most = std::to_string(MaxPointCharges);
    return german ? "höchstens " + most + " Optionen --charge" : "at most " + most + " --charge options";
}

// Expects s.GeometryInvalid to be current, which is why ParseRenderOptions calls CheckGeometry
// first. An invalid geometry is reported as a point-charge overlap when PointChargesOverlap finds
// one, and as electrodes too close otherwise. Only a valid geometry goes on to the off-sheet
// check.
std::string SceneFault(const TScene& s, bool german)
{
    if (s.GeometryInvalid) {
        if (PointChargesOverlap(s))
            return german ? "ungültige Anordnung: eine Punktladung überlappt eine Elektrode, eine andere Punktladung "
                            "oder den Rand"
                          : "invalid geometry: a point charge overlaps an electrode, another point charge or the frame";
        return german ? "ungültige Anordnung: die Elektroden liegen zu dicht beieinander"
                      : "invalid geometry: the electrodes are too close";
    }
    // A negative index means no charge's lines start off the sheet. The message counts from 1, so
    // index 2 for a charge at (300,-10) reads "3 (300,-10)".
    const int32_t offSheet = ChargeStartingOffTheSheet(s);
    if (offSheet >= 0) {
        const TPointCharge& c = s.PointCharges[offSheet];
        const std::string which = std::to_string(offSheet + 1) + " (" + std::to_string(c.X) + "," +
                                  std::to_string(c.Y) + ")";
        return german ? "ungültige Anordnung: die Linien der Punktladung " + which +
                            " begännen auf oder hinter dem Rand; eine positive Punktladung braucht 7 Pixel Abstand "
                            "vom Rand"
                      : "invalid geometry: the lines of point charge " + which +
                            " would start on or beyond the frame; a positive point charge needs 7 pixels to the frame";
    }
    // An empty string means the scene is usable; callers test it with empty().
    return {};
}

// Chooses its words from the point charges alone. With any positive one among the first
// PointChargeCount entries, the message blames the density; with none, it says there is no
// positive electrode.
std::string NothingEmitsMessage(const TScene& s, bool german)
{
    bool positiveCharge = false;
    for (int32_t i = 0; i < s.PointChargeCount; ++i) positiveCharge |= s.PointCharges[i].Polarity == cpPositive;
    if (positiveCharge)
        return german ? "bei dieser Dichte gibt keine positive Ladung eine Linie (eine Punktladung gibt "
                        "round(0,4 · Dichte · Ladungseinheiten) Linien): mehr Ladung oder --updown höher"
                      : "no positive charge gives a line at this density (a point charge gives "
                        "round(0.4 · density · units) lines): more units or a higher --updown";
    return german ? "keine positive Elektrode, an der Linien beginnen könnten"
                  : "no positive electrode to start lines from";
}

}  // namespace brovantik
