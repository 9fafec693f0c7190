#pragma once
// The largest shear stress of an I-section web, at its neutral axis,
// СП 16.13330.2017 п. 8.2.1 formula (42): τ = Q S / (I tw).
#include "sectiondata/section_record.h"

namespace checks {

// τ in MPa for the shear force Q (N): S the static moment of the half
// section and I the major second moment of `p`, tw the web of `s`. a and b
// (further forces of the caller) enter only with a sloped inner flange face;
// every caller passes the slope 0.
double MaxShearStressI(double a, double b, double Q, const sectiondata::SectionRecord& s,
                       const sectiondata::SectionProps& p, double slope);

}  // namespace checks
