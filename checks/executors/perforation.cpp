#include "checks/executors/perforation.h"

#include "sectiondata/common/numeric.h"
#include "sectiondata/perforation_opening.h"

namespace checks {

using common::RoundTo;

double PerforationHeight(double k, const sectiondata::SectionRecord& s) {
    return sectiondata::PerforationHalfHeight(k, s.hw + s.t1 + s.t2);
}

void PerforationGeometry(CheckInput& input, const sectiondata::SectionRecord& s) {
    const double k = input.perforation_k;
    const double h = s.hw + s.t1 + s.t2;
    const sectiondata::PerforationOpening o =
        sectiondata::PerforationOpeningOf(k, input.perforation_angle, h);
    const double c = o.c;
    const double slope = o.slope;
    const double edge = o.edge;
    input.perforation_c = c;
    input.perforation_s = slope;
    input.perforation_e = edge;
    for (int g = 0; g < 3; ++g) {
        input.holes_diameter[static_cast<std::size_t>(g)] = 0;
        input.holes_first[static_cast<std::size_t>(g)] = 0;
        input.holes_pitch[static_cast<std::size_t>(g)] = 0;
        input.holes_count[static_cast<std::size_t>(g)] = 0;
    }
    input.holes_diameter[3] = 2 * c;
    input.holes_first[3] = RoundTo(k * h - 2 * c, 0);
    input.holes_pitch[3] = o.pitch;
    input.holes_count[3] = 1;
}

}  // namespace checks
