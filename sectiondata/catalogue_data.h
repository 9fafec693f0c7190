#pragma once
// The compiled-in figures of the catalogue, in the units of the standards'
// tables: dimensions in mm, A in cm², mass in kg/m, I in cm⁴, W and S in
// cm³; radii of gyration of the rolled series in mm, of the tubes in cm.
// Written by tools/make_catalogue_tables.py (catalogue_data_rolled.cpp,
// catalogue_data_tubes.cpp); TStandartProfil converts them on loading.
#include <array>
#include <cstddef>
#include <span>

namespace sectiondata::catalogue {

// One rolled I-beam of ГОСТ Р 57837-2017 (or of its continuation): the
// designation (UTF-8) and the 14 values h, b, tw, tf, A, mass, Ix, Wx, Sx,
// ix, Iy, Wy, iy, r.
struct RolledRow {
    const char* designation;
    std::array<double, 14> v;
};

// Rows of I-beam series `code` in table order; empty for a series without
// published rows (the ТУ 24107-016-00186269-2021 series 0..5) and for codes
// that are no I-beam series.
std::span<const RolledRow> RolledSeriesRows(int code);

// A tube series: `count` rows of `columns` values, row after row.
struct TubeSeriesTable {
    const double* values = nullptr;
    std::size_t count = 0;
    int columns = 0;
    const double* Row(std::size_t i) const { return values + i * static_cast<std::size_t>(columns); }
};

// Tube series 8 (square), 9 (rectangular), 10 (round); empty for other codes.
TubeSeriesTable TubeSeriesRows(int code);

}  // namespace sectiondata::catalogue
