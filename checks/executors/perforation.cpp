#include "checks/executors/perforation.h"

#include <cmath>

#include "sectiondata/common/numeric.h"

namespace checks {

using common::RoundTo;

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
}

double PerforationHeight(double k, const sectiondata::SectionRecord& s) {
    const double h = s.hw + s.t1 + s.t2;
    return RoundTo(k * h / 3, 0) - 1;
}

void PerforationGeometry(CheckInput& input, const sectiondata::SectionRecord& s) {
    const double k = input.perforation_k;
    const double alpha = input.perforation_angle / kDegreesPerRadian;
    const double h = s.hw + s.t1 + s.t2;
    const double third = k * h / 3;
    const double c = PerforationHeight(k, s);
    const double slope = RoundTo(third / std::tan(alpha), 0);
    const double edge = RoundTo(third / std::sin(alpha), 0) + 2;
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
    input.holes_pitch[3] = 2 * (edge + slope);
    input.holes_count[3] = 1;
}

}  // namespace checks
