#pragma once
// The design values of the project that a check run reads (the design-force
// rows, the element lengths and factors, the project's factors and the
// values of a load model) must be numbers: a NaN compares false with every
// bound, so a row that holds one would be skipped by the checks and a
// section could pass without it.
#include "project/select_prof_data.h"

namespace checks {

// True when every design value is a finite number. Otherwise shows one box
// naming the value, its element and its row ("Проверки не выполняются: ...")
// and returns false; the command then stops before any run.
bool DesignValuesAreNumbers(const project::SelectProfData& d);

}  // namespace checks
