#pragma once
// What the result pages are built from, as plain functions: which checks of
// each list apply to a section kind, and the sizes of the pictures of a beam
// with a perforated web.
#include <string_view>

#include "sectiondata/section_record.h"

namespace mainwindow {

// The applicability of the checks of element kind `elementKind` (0..4) for
// the project's section kind (0 rolled, 1 tube, 2 welded, 3 perforated,
// 4 composed) and series (a round tube is series 10): character j is '1'
// when check j of the kind's list applies. A composed beam under bending
// takes the checks of the rolled and welded I-beams (the perforated web's
// own checks do not apply to it).
std::string_view CheckApplicability(int elementKind, int sectionKind, int series);

// The applicability of the weld checks of a section kind (the list of
// checks::WeldListNumber); empty when the kind has no weld list.
std::string_view WeldApplicability(int sectionKind, int composedKind);

// Sizes of the pictures of a beam whose web was cut along a broken line at
// angle alfa (degrees) and welded back with expansion ratio k, for a parent
// section of total height h (mm).
struct PerforationSizes {
    double c = 0;   // RoundTo(k h / 3, 0) - 1
    double dx = 0;  // RoundTo((k h / 3) / tan alfa, 0)
    double s = 0;   // RoundTo((k h / 3) / sin alfa, 0) + 2
    double w = 0;   // 2 (s + dx)
    double p = 0;   // s + dx, at least 250
};
PerforationSizes PerforationPictureSizes(double h, double alfa, double k);

}  // namespace mainwindow
