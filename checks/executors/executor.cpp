/*
 * Shared helpers of the executors: the number of list positions a run fills, the not-computed
 * marking of those positions, and the choice of the governing design row. RowOffers notes, per
 * list position, the first factor and its row and whether later rows gave another row or another
 * value. GoverningRowOfFactors then consults it to pass over positions that every row gave alike,
 * so every offer of a run should be made before the governing row is asked for.
 */
#include "checks/executors/executor.h"

#include <algorithm>
#include <cmath>

namespace checks {

int ResultCount(const CheckInput& input) {
    // A negative count gives 0, so MarkResultsNotComputed then leaves every position as it was.
    return std::clamp(input.check_count, 0, kMaxChecksPerKind);
}

void MarkResultsNotComputed(const CheckInput& input, ExecutorResults& results, ExecutorElements& elements) {
    const int count = ResultCount(input);
    for (int k = 0; k < count; ++k) {
        results[static_cast<std::size_t>(k)] = -1.0;
        elements[static_cast<std::size_t>(k)] = -1;
    }
}

void RowOffers::Offer(int k, int row, double u) {
    if (k < 0 || k >= kMaxChecksPerKind || row < 0 || !std::isfinite(u)) return;
    Offers& o = offers_[static_cast<std::size_t>(k)];
    // Only the first offer is stored; every later offer is compared with it, not with the one
    // before.
    if (o.firstRow < 0) {
        o.first = u;
        o.firstRow = row;
        return;
    }
    if (row != o.firstRow) o.severalRows = true;
    // The same computation from the same values gives the same bits; a
    // rounding residue of another order of terms is the same factor too.
    if (std::fabs(u - o.first) > 1e-12 * std::max(1.0, std::fabs(o.first))) o.differs = true;
}

bool RowOffers::SameForEveryRow(int k) const {
    if (k < 0 || k >= kMaxChecksPerKind) return false;
    const Offers& o = offers_[static_cast<std::size_t>(k)];
    return o.severalRows && !o.differs;
}

int GoverningRowOfFactors(const ExecutorResults& results,
                          const std::array<std::int32_t, kMaxChecksPerKind>& rows,
                          const RowsRecorded& recorded, int count, int fallback, const RowOffers* offers) {
    // One pass over positions 0..count-1; positions with no recorded row, a negative row, or a
    // negative or non-finite factor never govern.
    const auto largest = [&](bool rowDependentOnly) {
        int governing = -1;
        double top = 0;
        for (int k = 0; k < std::min(count, kMaxChecksPerKind); ++k) {
            const std::size_t ki = static_cast<std::size_t>(k);
            const double u = results[ki];
            if (!recorded[ki] || rows[ki] < 0 || !std::isfinite(u) || u < 0) continue;
            if (rowDependentOnly && offers && offers->SameForEveryRow(k)) continue;
            // Of equal factors the lower row number wins: 0.8 at row 5 and 0.8 at row 2 give row
            // 2.
            if (governing < 0 || u > top || (u == top && rows[ki] < governing)) {
                top = u;
                governing = rows[ki];
            }
        }
        return governing;
    };
    int governing = largest(true);
    // Only when every recorded position was the same for every row do those positions govern; if
    // none recorded a row, the fallback is returned.
    if (governing < 0) governing = largest(false);
    return governing >= 0 ? governing : fallback;
}

}  // namespace checks
