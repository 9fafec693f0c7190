#pragma once
// The row of the loaded rolled series nearest to a given section by one
// criterion. The section frames use it when the user switches to another
// series, to pick the row of the new series closest to the section shown.
#include "sectiondata/section_record.h"
#include "sectiondata/standart_profil.h"

namespace sectiondata {

// Criteria: the column numbers of the catalogue's rolled table.
enum NearestCriterion : int {
    kNearestHeight = 0,       // |H - h|
    kNearestFlangeWidth = 1,  // |b1 - b|
    kNearestWebThickness = 2,
    kNearestFlangeThickness = 3,
    kNearestArea = 4,  // least row area not below A (within 1e-6)
    kNearestIx = 6,    // least row Ix not below Ix
    kNearestWx = 7,    // least row Wx not below Ix / y0
};

// The scan itself, over properties the caller has computed for s. 0 when s
// is not filled, p has no H or A, the series is empty or the criterion is
// not one of the above.
int FindNearestRow(const TStandartProfil& catalogue, const SectionRecord& s, const SectionProps& p,
                   int criterion);

// The row of the loaded series nearest to the I-section s (its properties
// as Get_param_sect gives them).
int FindNearestProfile(const TStandartProfil& catalogue, const SectionRecord& s, int criterion);

// The same for a section of kind code `kind` (properties as
// Get_param_sect_comm gives them); the section frames pass 7 (tee).
int FindNearestTee(const TStandartProfil& catalogue, int kind, const SectionRecord& s, int criterion);

}  // namespace sectiondata
