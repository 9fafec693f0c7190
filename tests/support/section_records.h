#pragma once
// Section records built from their plates for the tests.
#include "sectiondata/section_record.h"

namespace testing_support {

// A section of web tw x hw between flange 1 (b1 x t1) and flange 2 (b2 x
// t2), mm; no series (group -1).
inline sectiondata::SectionRecord PlateSection(double tw, double hw, double b1, double t1, double b2, double t2) {
    sectiondata::SectionRecord s;
    s.tw = tw;
    s.hw = hw;
    s.b1 = b1;
    s.t1 = t1;
    s.b2 = b2;
    s.t2 = t2;
    s.group = -1;
    return s;
}

}  // namespace testing_support
