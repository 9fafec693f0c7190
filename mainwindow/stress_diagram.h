#pragma once
// The normal stresses of the two extreme fibres of a section under N and My.
#include <optional>

#include "sectiondata/section_record.h"

namespace mainwindow {

struct FibreStresses {
    double top = 0;     // MPa, upper fibre (outer face of flange 1)
    double bottom = 0;  // MPa, lower fibre
};

// σ = N/A ∓ My·y/I with N in kN and My in kN*m: the upper fibre lies y0
// above the centroid, the lower one H - y0 below it. None for a section
// without area or second moment (or with values that are no numbers).
std::optional<FibreStresses> ExtremeFibreStresses(const sectiondata::SectionProps& p, double N, double My);

}  // namespace mainwindow
