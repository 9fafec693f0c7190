#include "loads/model/rack_regions.h"

#include <algorithm>
#include <cmath>

#include "loads/model/load_records.h"
#include "platform/core/number_text.h"

namespace loads {

double RegionLengthTaken(double rise) {
    if (!std::isfinite(rise)) return rise;
    const double rounded = std::round(rise * 1e9) / 1e9;
    // A rise the rack takes as its least within its margin is the least.
    if (rounded < kLeastRegionRise && rise >= kLeastRegionRise - kRegionRiseMargin) return kLeastRegionRise;
    return rounded;
}

double RegionEffectiveLengthMm(double length, double mu) {
    return RegionLengthTaken(length) * mu * 1000;
}

bool RegionMuHolds(double mu, double length) {
    if (!(mu >= kLeastRegionMu && mu <= kMostTableMu)) return false;
    // The effective length in m as the table reads it: the take-over's mm
    // shown in m.
    const double lef = RegionEffectiveLengthMm(length, mu) / 1000;
    return lef >= kLeastTableLength && lef <= kMostTableLength;
}

MuBounds RegionMuBounds(double length) {
    const double l = RegionLengthTaken(length);
    if (!(l > 0) || !std::isfinite(l)) return {kLeastRegionMu, kMostTableMu};
    const double least = std::max(kLeastRegionMu, kLeastTableLength / l);
    const double most = std::min(kMostTableMu, kMostTableLength / l);
    // Rounded inwards to 0.01; a bound the binary fractions put a hair
    // outside is moved in by one more step. The steps are bounded: a
    // region of the table's lengths has a range of μ wider than 0.02.
    double min = std::ceil(least * 100) / 100;
    double max = std::floor(most * 100) / 100;
    for (int i = 0; i < 2 && !RegionMuHolds(min, length); ++i) min += 0.01;
    for (int i = 0; i < 2 && !RegionMuHolds(max, length); ++i) max -= 0.01;
    return {min, max};
}

std::string RegionMuRule(double length) {
    return "расчетная длина μ·l участка длиной " + platform::FormatGeneral(RegionLengthTaken(length)) +
           " м должна быть от " + platform::FormatGeneral(kLeastTableLength) + " до " +
           platform::FormatGeneral(kMostTableLength) + " м и не менее l/10";
}

}  // namespace loads
