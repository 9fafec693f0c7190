#pragma once
// Keeps, per position of a kind's check list, the largest utilisation factor
// over the design rows and the element of the row that gave it: a factor is
// replaced only by a strictly larger one, so of equal factors the earlier
// row stays. Also finds the governing design row of the run.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "checks/check_records.h"
#include "checks/executors/executor.h"

namespace checks {

class FactorKeeper {
  public:
    // Positions 0..count-1 start as not computed (-1, element -1).
    FactorKeeper(const CheckInput& input, ExecutorResults& results, ExecutorElements& elements,
                 std::array<std::int32_t, kMaxChecksPerKind>& rows)
        : input_(input), results_(results), elements_(elements), rows_(rows), count_(ResultCount(input)) {
        MarkResultsNotComputed(input, results, elements);
    }

    bool Perform(int k) const { return k < count_ && input_.perform[static_cast<std::size_t>(k)] == 1; }
    int Count() const { return count_; }
    double Result(int k) const { return results_[static_cast<std::size_t>(k)]; }

    // True when u replaces the factor of position k: it is strictly larger,
    // or it is no finite number. A factor that is no number is kept (so
    // that the run can never count as passed) and flagged: the run ends as
    // aborted.
    bool Rises(int k, double u) {
        if (!std::isfinite(u)) {
            nonFinite_ = true;
            return true;
        }
        offers_.Offer(k, row_, u);
        return u > results_[static_cast<std::size_t>(k)];
    }
    // The design row whose factors are offered next (-1: none, as for the
    // welds checked over every row at once): a factor that is replaced
    // records it as the row of its position, for the report.
    void SetRow(int row) { row_ = row; }
    void Replace(int k, double u, int element) {
        results_[static_cast<std::size_t>(k)] = u;
        elements_[static_cast<std::size_t>(k)] = element;
        if (row_ >= 0) {
            rows_[static_cast<std::size_t>(k)] = row_;
            recorded_[static_cast<std::size_t>(k)] = true;
        }
    }
    // Rises and Replace in one; true when u was taken.
    bool Enter(int k, double u, int element) {
        if (!Rises(k, u)) return false;
        Replace(k, u, element);
        return true;
    }
    bool NonFinite() const { return nonFinite_; }

    // After each row: the row governs when one of the factors of the list
    // rises above every factor seen so far (starting from 0); Governing()
    // takes it only where no position recorded the row of its factor.
    void TrackGoverning(int row) {
        for (int k = 0; k < count_; ++k) {
            const double r = results_[static_cast<std::size_t>(k)];
            if (r > runningMax_) {
                runningMax_ = r;
                governing_ = row;
            }
        }
        if (governing_ < 0) governing_ = row;  // nothing above 0 yet: the first row of the kind
    }
    // The governing row: the row of the largest factor of every check of
    // the list (a check of a pass before the row loop that tracks the rows
    // counts with its own row; a check every row gives alike names none);
    // -1 when no row was tracked.
    int Governing() const {
        return GoverningRowOfFactors(results_, rows_, recorded_, count_, governing_, &offers_);
    }

  private:
    const CheckInput& input_;
    ExecutorResults& results_;
    ExecutorElements& elements_;
    std::array<std::int32_t, kMaxChecksPerKind>& rows_;
    int count_;
    int row_ = -1;
    RowsRecorded recorded_{};
    RowOffers offers_;
    double runningMax_ = 0;
    int governing_ = -1;
    bool nonFinite_ = false;
};

}  // namespace checks
