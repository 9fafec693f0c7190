#include "loads/model/own_weight_lines.h"

#include <algorithm>
#include <utility>

namespace loads {

void KeepUpperEnvelope(std::vector<OwnWeightLine>& lines) {
    // Lines of one slope (a combination without the own weight, a value the
    // own weight leaves as it is): the highest, the first of equal ones.
    if (std::all_of(lines.begin(), lines.end(),
                    [&](const OwnWeightLine& l) { return l.vg == lines.front().vg; })) {
        const auto highest =
            std::max_element(lines.begin(), lines.end(), [](const OwnWeightLine& a, const OwnWeightLine& b) {
                if (a.v0 != b.v0) return a.v0 < b.v0;
                if (a.combination != b.combination) return a.combination > b.combination;
                return a.point > b.point;
            });
        if (highest != lines.end()) lines = {*highest};
        return;
    }
    // By slope; of equal slopes the highest first, of equal lines the first
    // combination and point.
    std::sort(lines.begin(), lines.end(), [](const OwnWeightLine& a, const OwnWeightLine& b) {
        if (a.vg != b.vg) return a.vg < b.vg;
        if (a.v0 != b.v0) return a.v0 > b.v0;
        if (a.combination != b.combination) return a.combination < b.combination;
        return a.point < b.point;
    });
    std::vector<OwnWeightLine> kept;
    for (const OwnWeightLine& l : lines) {
        if (!kept.empty() && kept.back().vg == l.vg) continue;  // no higher than the one kept
        // With slopes a < b < l, b is the largest nowhere when l overtakes
        // a no later than b does: (l0 − a0)(b' − a') ≥ (b0 − a0)(l' − a').
        while (kept.size() >= 2) {
            const OwnWeightLine& a = kept[kept.size() - 2];
            const OwnWeightLine& b = kept.back();
            if ((l.v0 - a.v0) * (b.vg - a.vg) < (b.v0 - a.v0) * (l.vg - a.vg)) break;
            kept.pop_back();
        }
        kept.push_back(l);
    }
    lines = std::move(kept);
}

OwnWeightLine LargestAt(const std::vector<OwnWeightLine>& lines, double g) {
    OwnWeightLine best;
    bool found = false;
    // The lines lie in ascending vg: of equal values the first stays.
    for (const OwnWeightLine& l : lines) {
        if (found && !(l.v0 + g * l.vg > best.v0 + g * best.vg)) continue;
        best = l;
        found = true;
    }
    return best;
}

}  // namespace loads
