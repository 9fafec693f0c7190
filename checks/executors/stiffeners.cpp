#include "checks/executors/stiffeners.h"

#include <algorithm>
#include <cmath>

#include "sectiondata/common/numeric.h"

namespace checks {

using common::RoundTo;

double StiffenerStepForElement(double L, double hwEf) {
    const double fields = std::max(std::ceil(L / (3 * hwEf)), 1.0);
    return RoundTo(std::floor(L / fields), -2);
}

double RequiredStiffenerWidth(double hwEf, int arrangement) {
    return arrangement == 0 ? hwEf / 20 + 50 : hwEf / 30 + 40;
}

StiffenerGroup AdvisedStiffeners(double hw, double hwEf, int arrangement, double Ry, double E) {
    StiffenerGroup g;
    g.step = RoundTo(2.5 * hw, 0);
    g.width = RequiredStiffenerWidth(hwEf, arrangement);
    g.thickness = 2 * g.width * std::sqrt(Ry / E);
    return g;
}

}  // namespace checks
