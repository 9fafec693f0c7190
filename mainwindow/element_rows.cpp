#include "mainwindow/element_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "loads/model/bracing_step.h"
#include "platform/core/number_text.h"
#include "project/entry_ranges.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"

namespace mainwindow {
namespace {

using project::kMaxElements;
using project::kMaxRsuRows;
using project::SelectProfData;

bool ValidElement(int element) {
    return element >= 0 && element < kMaxElements;
}

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// Copies element `from` over element `to`, rows and all.
void CopyElement(SelectProfData& d, int from, int to) {
    const std::size_t f = At(from), t = At(to);
    d.L[t] = d.L[f];
    d.lef_XZ[t] = d.lef_XZ[f];
    d.lef_XY[t] = d.lef_XY[f];
    d.mu_XZ[t] = d.mu_XZ[f];
    d.mu_XY[t] = d.mu_XY[f];
    d.l_c[t] = d.l_c[f];
    d.RsuCount[t] = d.RsuCount[f];
    d.Rsu[t] = d.Rsu[f];
    d.qz[t] = d.qz[f];
    d.ModelRsuX[t] = d.ModelRsuX[f];
}

void CopyRow(SelectProfData& d, int element, int from, int to) {
    const std::size_t e = At(element), f = At(from), t = At(to);
    d.Rsu[e][t] = d.Rsu[e][f];
    d.qz[e][t] = d.qz[e][f];
    d.ModelRsuX[e][t] = d.ModelRsuX[e][f];
}

int CountedRows(const SelectProfData& d, int element) {
    return std::clamp(d.RsuCount[At(element)], 0, kMaxRsuRows);
}

}  // namespace

void ClearElement(SelectProfData& d, int element) {
    if (!ValidElement(element)) return;
    const std::size_t e = At(element);
    d.L[e] = d.lef_XZ[e] = d.lef_XY[e] = d.mu_XZ[e] = d.mu_XY[e] = d.l_c[e] = 0;
    d.RsuCount[e] = 0;
    d.Rsu[e] = {};
    d.qz[e] = {};
    d.ModelRsuX[e] = {};
}

void RemoveElement(SelectProfData& d, int element) {
    const int count = std::clamp(d.ElementCount, 0, kMaxElements);
    if (element < 0 || element >= count) return;
    for (int i = element; i + 1 < count; ++i) CopyElement(d, i + 1, i);
    ClearElement(d, count - 1);
    d.ElementCount = count - 1;
}

void ClearRsuRow(SelectProfData& d, int element, int row) {
    if (!ValidElement(element) || row < 0 || row >= kMaxRsuRows) return;
    d.Rsu[At(element)][At(row)] = {};
    d.qz[At(element)][At(row)] = 0;
    d.ModelRsuX[At(element)][At(row)] = 0;
}

void RemoveRsuRow(SelectProfData& d, int element, int row) {
    if (!ValidElement(element)) return;
    const int count = CountedRows(d, element);
    if (row < 0 || row >= count) return;
    for (int r = row; r + 1 < count; ++r) CopyRow(d, element, r + 1, r);
    ClearRsuRow(d, element, count - 1);
    d.RsuCount[At(element)] = count - 1;
}

void ReduceToDistributedLoads(SelectProfData& d) {
    for (int e = 0; e < kMaxElements; ++e) {
        const int count = CountedRows(d, e);
        int kept = 0;
        for (int r = 0; r < count; ++r) {
            if (d.qz[At(e)][At(r)] == 0) continue;
            if (kept != r) CopyRow(d, e, r, kept);
            d.Rsu[At(e)][At(kept)] = {};
            ++kept;
        }
        for (int r = kept; r < count; ++r) ClearRsuRow(d, e, r);
        d.RsuCount[At(e)] = kept;
    }
}

double KeptLengthMm(double metres) {
    if (!std::isfinite(metres)) return metres * 1000;
    // The text the cell shows, read back as the table reads a cell.
    std::string text = common::FormatFixedTrimmed(metres, 7, 3);
    std::replace(text.begin(), text.end(), ',', '.');
    std::erase(text, ' ');
    int error = 0;
    const double shown = common::EvaluateExpression(text, &error);
    return (error == 0 ? shown : metres) * 1000;
}

int CheckElementLengths(SelectProfData& d, bool muMode, std::string* message) {
    const int count = std::clamp(d.ElementCount, 0, kMaxElements);
    const bool beamModel = d.RsuSource == project::kRsuBeamModel;
    for (int i = 0; i < count; ++i) {
        const std::size_t e = At(i);
        const char* fault = nullptr;
        bool stepTooShort = false;
        if (d.L[e] <= 0) {
            fault = " - значение длины L задано равным нулю";
        } else if (muMode) {
            if (d.mu_XZ[e] <= 0)
                fault = " - значение коэффициента расчетной длины μ_XZ задано равным нулю";
            else if (d.mu_XY[e] <= 0)
                fault = " - значение коэффициента расчетной длины μ_XY задано равным нулю";
        } else {
            // The effective length may not be shorter than a tenth of the
            // element; an lef typed as L/10 is taken whatever the binary
            // fractions make of the two (4.03 m and 0.403 m).
            if (d.lef_XZ[e] <= 0)
                fault = " - значение расчетной длины lef_XZ задано равным нулю";
            else if (loads::BelowTenthOfLength(d.lef_XZ[e], d.L[e]))
                fault = " - значение расчетной длины lef_XZ задано менее L/10";
            else if (d.lef_XY[e] <= 0)
                fault = " - значение расчетной длины lef_XY задано равным нулю";
            else if (loads::BelowTenthOfLength(d.lef_XY[e], d.L[e])) {
                fault = " - значение расчетной длины lef_XY задано менее L/10";
                stepTooShort = beamModel;
            }
        }
        // The beam model's lef_XY is its bracing step, typed on its page
        // «Раскрепления» (whose «Принять» refuses a step below L/10: a
        // project of an earlier build may hold one); the table takes no entry
        // on the model's road, so the message says where it is changed.
        std::string where;
        if (stepTooShort) {
            const char* const kBeamStepField = project::kBeamStepXYRange.field;
            const auto metres = [](double mm) { return platform::FormatGeneral(mm / 1000); };
            where = std::string(": шаг раскрепления в расчетной модели балки (поле \"") + kBeamStepField +
                    "\", " + metres(d.lef_XY[e]) + " м) меньше L/10 балки длиной " + metres(d.L[e]) +
                    " м, наименьший шаг " + platform::FormatGeneral(loads::LeastStepOfLength(d.L[e] / 1000)) +
                    " м";
        }
        // The compressed flange is restrained at the element's ends at least.
        // A model's step is typed in the model, whose field the check names:
        // on a model's road the table takes no entry.
        if (fault == nullptr && d.RsuSource == project::kRsuTyped && d.SectionKind != project::kSectionTube &&
            d.l_c[e] > d.L[e] + 1e-3)
            fault = " - значение шага раскрепления сжатого пояса l_с* больше длины элемента L";
        if (fault != nullptr) {
            *message = "Элемент №" + std::to_string(i + 1) + fault + where;
            return 1;
        }
        if (muMode) {
            d.lef_XZ[e] = KeptLengthMm(d.mu_XZ[e] * d.L[e] / 1000);
            d.lef_XY[e] = KeptLengthMm(d.mu_XY[e] * d.L[e] / 1000);
        }
        d.mu_XZ[e] = d.lef_XZ[e] / d.L[e];
        d.mu_XY[e] = d.lef_XY[e] / d.L[e];
    }
    return 0;
}

int CheckRsuRows(const SelectProfData& d, int element, std::string* message) {
    if (!ValidElement(element)) return 0;
    const std::size_t e = At(element);
    const int count = CountedRows(d, element);
    for (int r = 0; r < count; ++r) {
        const auto& f = d.Rsu[e][At(r)];
        const double q = d.qz[e][At(r)];
        const bool mainZero =
            f[project::kRsuN] == 0 && f[project::kRsuMy] == 0 && f[project::kRsuQz] == 0 && q == 0;
        const char* fault = nullptr;
        if (mainZero && f[project::kRsuMz] == 0 && f[project::kRsuQy] == 0)
            fault = ". Значения всех усилий заданы равными нулю";
        else if (mainZero)
            fault = ". Одно из значений N, My или Qz должно быть задано не равным нулю";
        if (fault != nullptr) {
            *message = "Элемент №" + std::to_string(element + 1) + ", РСУ №" + std::to_string(r + 1) + fault;
            return 1;
        }
    }
    return 0;
}

}  // namespace mainwindow
