// SPDX-License-Identifier: GPL-3.0-or-later
#include "InducedChargeMarks.h"

#include <algorithm>
#include <cmath>

namespace brovantik {

// The count is the smaller of two limits. The charge gives round(|charge| / mark's charge), and
// the outline gives floor(length / MinMarkSpacing). For example, a 95 pixel outline allows at most
// floor(9.5) = 9 marks however large the charge.
int32_t MarkCount(double absoluteCharge, double outlineLength)
{
    const double byCharge = std::round(absoluteCharge / (MarkUnits * ChargePerUnit));
    const double bySpace = std::floor(outlineLength / MinMarkSpacing);
    return static_cast<int32_t>(std::max(0.0, std::min(byCharge, bySpace)));
}

std::vector<TChargeMark> InducedChargeMarks(const TConductorSolution& s)
{
    std::vector<TChargeMark> marks;
    const std::size_t panels = s.Panels.size();
    // Panels are grouped by consecutive runs of the same Body, so each body's panels must lie
    // together in the list; otherwise the body would be counted as several bodies.
    for (std::size_t first = 0; first < panels;) {
        std::size_t last = first;
        double absolute = 0.0, length = 0.0;
        while (last < panels && s.Panels[last].Body == s.Panels[first].Body) {
            absolute += std::fabs(PanelCharge(s, last));
            length += s.Panels[last].Length;
            ++last;
        }
        const int32_t count = MarkCount(absolute, length);
        // Each mark stands for an equal share of the body's total magnitude; with no marks the
        // inner loop never runs.
        const double each = count > 0 ? absolute / count : 0.0;
        int32_t k = 0;
        double before = 0.0;
        for (std::size_t j = first; j < last && k < count; ++j) {
            const TLinePanel& p = s.Panels[j];
            const double charge = std::fabs(PanelCharge(s, j));
            for (; k < count; ++k) {
                // Mark k sits at the middle of its share. For example, with absolute 20 and count
                // 4, each is 5 and the targets are 2.5, 7.5, 12.5 and 17.5.
                const double target = (k + 0.5) * each;
                // A target past this panel's end moves on to the next panel with k unchanged, so
                // one panel may hold several marks or none.
                if (target > before + charge) break;
                // This is the fraction of the way from A to B where the running charge reaches the
                // target; a panel with no charge takes its middle.
                const double along = charge > 0.0 ? (target - before) / charge : 0.5;
                const TVec2 on = p.A + along * (p.B - p.A);
                // The sign comes from this panel's density, and the mark is pushed MarkOffset
                // along the panel's normal, off the outline.
                marks.push_back({on + MarkOffset * p.Normal, on, s.Density[j] < 0.0 ? cpNegative : cpPositive, p.Body});
            }
            before += charge;
        }
        first = last;
    }
    return marks;
}

}  // namespace brovantik
