#pragma once
// Which checks of each numbered list apply to a section family: the perform
// flags that the result pages, the check run and the report share.
#include <string_view>

namespace checks {

// The applicability of the checks of element kind `elementKind` (0..4) for
// the project's section kind (0 rolled, 1 tube, 2 welded, 3 perforated,
// 4 composed) and series (a round tube is series 10): character j is '1'
// when check j of the kind's list applies. A composed beam under bending
// takes the checks of the rolled and welded I-beams (the perforated web's
// own checks do not apply to it).
std::string_view CheckApplicability(int elementKind, int sectionKind, int series);

// The applicability of the weld checks of a section kind (the list of
// WeldListNumber); empty when the kind has no weld list.
std::string_view WeldApplicability(int sectionKind, int composedKind);

}  // namespace checks
