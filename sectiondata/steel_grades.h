#pragma once
// The compiled-in table of steel grades: one row per grade key, with the
// thickness ranges and the resistances of each range.
#include <array>
#include <span>
#include <string>

#include "sectiondata/steels.h"

namespace sectiondata {

struct SteelResistances {
    double Ryn;
    double Run;
    double Ry;
    double Ru;
};

struct SteelGradeRanges {
    int count;
    std::array<double, kSteelMaxRanges + 1> bounds;
    std::array<SteelResistances, kSteelMaxRanges> values;
};

struct SteelGradeRow {
    std::string key;  // CP1251 bytes
    const SteelGradeRanges* ranges;
};

// All rows in table order; built once.
std::span<const SteelGradeRow> SteelGradeTable();

}  // namespace sectiondata
