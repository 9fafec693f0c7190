#pragma once
// What the element table takes of a rack's region: the design forces of a
// rack are taken over one element per region, with the region's length as
// L and μ·l of its two planes as lef_XZ and lef_XY. The rack's «Принять»
// and the project reader hold a region to what the table then takes: a
// region the rack accepted and the table refused left the project's
// elements refused and every later save refused with them.
#include <string>

namespace loads {

// The element table's lengths (m): an element and its effective lengths
// 0.01 to 1000 m, an effective length no shorter than a tenth of its
// element (lef ≥ L/10, whatever its μ), a factor μ at most 1000.
inline constexpr double kLeastTableLength = 0.01;
inline constexpr double kMostTableLength = 1000;
inline constexpr double kLeastRegionMu = 0.1;
inline constexpr double kMostTableMu = 1000;

// The length of a region (m) as the element table takes it: the rise
// between two tops rounded to a nanometre, and a rise the rack takes as its
// least (0.01 m less its margin kRegionRiseMargin) that least. Tops typed 3
// and 3.01 m rise 0.00999999999999979 m in binary, which the rack takes and
// a table of lengths from 0.01 m refused.
double RegionLengthTaken(double rise);

// The effective length (mm) of a region `length` m long with the factor
// mu, as the take-over writes it: the length taken times μ.
double RegionEffectiveLengthMm(double length, double mu);

// Whether the element table takes the factor mu of a region `length` m
// long: μ from 0.1 (lef ≥ l/10) to 1000, and lef = μ·l from 0.01 to 1000 m.
bool RegionMuHolds(double mu, double length);

// The range of μ that RegionMuHolds takes for a region, each bound rounded
// inwards to 0.01 so that a bound shown is taken: 0.1 to 1000/l (0.10 to
// 333.33 for 3 m), from 0.01/l for a region below 0.1 m (1.00 for 1 cm),
// to 1000 for a region below 1 m.
struct MuBounds {
    double min;
    double max;
};
MuBounds RegionMuBounds(double length);

// Why: "расчетная длина μ·l участка длиной 3 м должна быть от 0.01 до 1000 м
// и не менее l/10", the length as the table takes it.
std::string RegionMuRule(double length);

}  // namespace loads
