#pragma once
// The sheet assortment of ГОСТ 19903-74* to which the plates of a designed
// welded I-section and the added plate of a composed section are rounded.
// All sizes in mm.
//
// Lists: 0 the full list of thicknesses, 1 the reduced list, 2 a short list
// whose every thickness carries its own allowed widths.
#include <span>

namespace sectiondata {

inline constexpr int kPlateListFull = 0;
inline constexpr int kPlateListReduced = 1;
inline constexpr int kPlateListWithWidths = 2;

// The thicknesses of a list, ascending (any list but 1 and 2 gives list 0).
std::span<const double> PlateThicknessList(int list);
// The allowed widths of row `row` of list 2 (one row per thickness of list 2,
// ascending); an index outside the rows gives an empty span.
std::span<const double> PlateWidthRow(int row);

// The first thickness of the list within 0.01 of t or above it; the list's
// last thickness when none is (a thickness above the list is clamped to it).
// Any list but 1 and 2 is taken as list 0.
double RoundToPlateThickness(double t, int list);

// Lists 0 and 1: b rounded up to a multiple of `step`. List 2: the first
// width within 0.01 of b or above it in the row of the thickness that t
// rounds to (the last row when t lies above every thickness); the row's
// largest width when b lies above it.
double RoundToPlateWidth(double t, double b, double step, int list);

// The largest width allowed for a plate of thickness t: 1e6 (no limit) for
// lists 0 and 1, the last width of t's row for list 2.
double MaxPlateWidth(double t, int list);

}  // namespace sectiondata
