#pragma once
// The common signature of the executors: one run per element kind, with the
// record and the input of the run, a result code, one utilisation factor per
// check position of the kind's list and the 0-based element where it occurs.
//
// Status of an executor: 0 when the run went through (the factors are in the
// results); kStatusNotVerified when the checks of the kind are not part of
// the program yet (the factors stay -1); kStatusInputFault when a fault of
// the input ended the run after its box (the driver returns it as it stands,
// so that the command stops); any other value when the run ended early (a
// steel lookup, a refused section or a guard about the section), which the
// driver takes as an aborted run.
#include <array>
#include <cstdint>

#include "checks/check_records.h"

namespace checks {

using ExecutorResults = std::array<double, kMaxResults>;
using ExecutorElements = std::array<std::int32_t, kMaxResults>;

// The result code an executor leaves at the end of a run.
inline constexpr std::int32_t kExecutorDoneCode = 100;

// The number of list positions a run fills: the kind's check count, held
// within the result array and the list capacity.
int ResultCount(const CheckInput& input);

// Results and elements of positions 0..count-1 := -1 (not computed).
void MarkResultsNotComputed(const CheckInput& input, ExecutorResults& results, ExecutorElements& elements);

// Per position of a kind's list: whether the run recorded the design row
// whose forces gave the position its factor.
using RowsRecorded = std::array<bool, kMaxChecksPerKind>;

// The factors the design rows offered each position of a kind's list in a
// run: whether every row that offered one gave the same (a slenderness of a
// member of one element, the slenderness of its web), which then names no
// row of its own.
class RowOffers {
  public:
    // Row `row` (from 0; -1: none, as the welds checked over every row at
    // once) offered factor u to position k.
    void Offer(int k, int row, double u);
    // Two or more rows offered position k, every one the same factor.
    bool SameForEveryRow(int k) const;

  private:
    struct Offers {
        double first = 0;
        int firstRow = -1;
        bool severalRows = false;
        bool differs = false;
    };
    std::array<Offers, kMaxChecksPerKind> offers_{};
};

// The governing design row of a kind's run: the row whose factor is the
// largest of every position 0..count-1 that recorded its row in this run
// (of equal factors the earlier row), whichever check and plane gave it;
// `fallback` where no position recorded one. With `offers`, a position that
// every row gave the same factor names no row: the largest of the others
// governs, and such positions only where no other recorded its row.
int GoverningRowOfFactors(const ExecutorResults& results,
                          const std::array<std::int32_t, kMaxChecksPerKind>& rows,
                          const RowsRecorded& recorded, int count, int fallback,
                          const RowOffers* offers = nullptr);

}  // namespace checks
