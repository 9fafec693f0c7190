#include "sectiondata/perforation_opening.h"

#include <cmath>

#include "sectiondata/common/numeric.h"

namespace sectiondata {

double PerforationHalfHeight(double k, double parentHeight) {
    return common::RoundTo(k * parentHeight / 3, 0) - 1;
}

PerforationOpening PerforationOpeningOf(double k, double alphaDegrees, double parentHeight) {
    constexpr double kDegreesPerRadian = 57.29577951308232;
    const double alpha = alphaDegrees / kDegreesPerRadian;
    PerforationOpening o;
    o.e = k * parentHeight / 3;
    o.c = PerforationHalfHeight(k, parentHeight);
    o.slope = common::RoundTo(o.e / std::tan(alpha), 0);
    o.edge = common::RoundTo(o.e / std::sin(alpha), 0) + 2;
    o.pitch = 2 * (o.edge + o.slope);
    return o;
}

}  // namespace sectiondata
