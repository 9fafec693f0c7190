#pragma once
// The design values of the project that a check run reads (the design-force
// rows, the element lengths and factors, the project's factors and the
// values of a load model) must be numbers: a NaN compares false with every
// bound, so a row that holds one would be skipped by the checks and a
// section could pass without it.
#include "project/entry_ranges.h"
#include "project/select_prof_data.h"

namespace checks {

// True when every design value is a finite number. Otherwise shows one box
// naming the value, its element and its row ("Проверки не выполняются: ...")
// and returns false; the command then stops before any run.
bool DesignValuesAreNumbers(const project::SelectProfData& d);

// The ranges of the project's factors that the window accepts and the engine
// checks again (a stored project or a caller may hold any value): γc, the
// factor of the working conditions (СП 16.13330.2017 table 1 gives 0.75 to
// 1.1; the range leaves room for the special cases of other codes), and γn,
// the reliability factor for responsibility (ГОСТ 27751 gives 0.8 to 1.2,
// more for special structures). A value outside is a typing slip, not a
// factor.
// One table with the window and the project reader.
inline constexpr double kGammaCMin = project::kGammaCRange.min;
inline constexpr double kGammaCMax = project::kGammaCRange.max;
inline constexpr double kGammaNMin = project::kGammaNRange.min;
inline constexpr double kGammaNMax = project::kGammaNRange.max;

// True when γc and γn lie within their ranges. Otherwise shows the box the
// window shows for a typed value out of range ("Заданное значение (...)
// выходит за рамки допустимого диапазона (...)", captioned with the field)
// and returns false; the command then stops before any run.
bool DesignFactorsInRange(const project::SelectProfData& d);

}  // namespace checks
