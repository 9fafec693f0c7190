#include "loads/model/deflection_lines.h"

#include <algorithm>
#include <utility>

namespace loads {

void KeepUpperEnvelope(std::vector<DeflectionLine>& lines) {
    // By slope; of equal slopes the highest first, of equal lines the first
    // combination.
    std::sort(lines.begin(), lines.end(), [](const DeflectionLine& a, const DeflectionLine& b) {
        if (a.fg != b.fg) return a.fg < b.fg;
        if (a.f0 != b.f0) return a.f0 > b.f0;
        return a.combination < b.combination;
    });
    std::vector<DeflectionLine> kept;
    for (const DeflectionLine& l : lines) {
        if (!kept.empty() && kept.back().fg == l.fg) continue;  // no higher than the one kept
        // With slopes a < b < l, b is the largest nowhere when l overtakes
        // a no later than b does: (l0 − a0)(b' − a') ≥ (b0 − a0)(l' − a').
        while (kept.size() >= 2) {
            const DeflectionLine& a = kept[kept.size() - 2];
            const DeflectionLine& b = kept.back();
            if ((l.f0 - a.f0) * (b.fg - a.fg) < (b.f0 - a.f0) * (l.fg - a.fg)) break;
            kept.pop_back();
        }
        kept.push_back(l);
    }
    lines = std::move(kept);
}

DeflectionLine LargestDeflection(const DeflectionSpan& span, double g) {
    DeflectionLine best;
    bool found = false;
    // The lines lie in ascending fg: of equal values the first stays.
    for (const DeflectionLine& l : span.lines) {
        if (found && !(l.f0 + g * l.fg > best.f0 + g * best.fg)) continue;
        best = l;
        found = true;
    }
    return best;
}

}  // namespace loads
