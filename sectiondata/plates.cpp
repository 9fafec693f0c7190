#include "sectiondata/plates.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "sectiondata/common/numeric.h"

namespace sectiondata {
namespace {

// Full list of ГОСТ 19903-74*: 4 to 26 by 0.5, then the coarser steps.
constexpr std::array<double, 90> kFullList = {
    4,  4.5,  5,  5.5,  6,  6.5,  7,   7.5,  8,   8.5,  9,   9.5,  10,  10.5, 11,  11.5, 12,  12.5,
    13, 13.5, 14, 14.5, 15, 15.5, 16,  16.5, 17,  17.5, 18,  18.5, 19,  19.5, 20,  20.5, 21,  21.5,
    22, 22.5, 23, 23.5, 24, 24.5, 25,  25.5, 26,  27,   28,  29,   30,  31,   32,  34,   36,  38,
    40, 42,   45, 48,   50, 52,   55,  58,   60,  62,   65,  68,   70,  72,   75,  78,   80,  82,
    85, 87,   90, 92,   95, 100,  105, 110,  115, 120,  125, 130,  135, 140,  145, 150,  155, 160};

constexpr std::array<double, 26> kReducedList = {4,  5,  6,  8,  10, 12, 14, 16, 18, 20,  22,  25,  28,
                                                 30, 32, 36, 40, 42, 45, 50, 60, 80, 100, 120, 140, 160};

constexpr std::array<double, 10> kWidthListThicknesses = {5, 6, 7, 8, 10, 12, 16, 20, 24, 30};

// Allowed widths per thickness of list 2, row by row as kWidthListThicknesses.
constexpr std::array<std::array<double, 6>, 10> kWidthRows = {{
    {150, 150, 150, 150, 150, 150},
    {150, 180, 180, 180, 180, 180},
    {150, 180, 200, 200, 200, 200},
    {150, 180, 200, 250, 250, 250},
    {180, 200, 250, 300, 300, 300},
    {150, 200, 250, 300, 300, 300},
    {150, 180, 200, 250, 300, 350},
    {180, 200, 250, 300, 350, 420},
    {200, 250, 300, 350, 420, 420},
    {250, 300, 350, 420, 420, 420},
}};

// The first entry within 0.01 of x or above it; the last entry when none is.
std::size_t FirstAtOrAbove(std::span<const double> entries, double x) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::fabs(entries[i] - x) < 0.01 || entries[i] >= x) return i;
    }
    return entries.size() - 1;
}

std::size_t WidthRowFor(double t) {
    return FirstAtOrAbove(kWidthListThicknesses, t);
}

}  // namespace

std::span<const double> PlateThicknessList(int list) {
    if (list == kPlateListReduced) return kReducedList;
    if (list == kPlateListWithWidths) return kWidthListThicknesses;
    return kFullList;
}

std::span<const double> PlateWidthRow(int row) {
    if (row < 0 || row >= static_cast<int>(kWidthRows.size())) return {};
    return kWidthRows[static_cast<std::size_t>(row)];
}

double RoundToPlateThickness(double t, int list) {
    const std::span<const double> entries = PlateThicknessList(list);
    return entries[FirstAtOrAbove(entries, t)];
}

double RoundToPlateWidth(double t, double b, double step, int list) {
    if (list != kPlateListWithWidths) return common::RoundUpToStep(b, step);
    const std::span<const double> row = kWidthRows[WidthRowFor(t)];
    return row[FirstAtOrAbove(row, b)];
}

double MaxPlateWidth(double t, int list) {
    if (list != kPlateListWithWidths) return 1e6;
    return kWidthRows[WidthRowFor(t)].back();
}

}  // namespace sectiondata
