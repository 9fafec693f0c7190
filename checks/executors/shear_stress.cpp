#include "checks/executors/shear_stress.h"

namespace checks {

double MaxShearStressI(double /*a*/, double /*b*/, double Q, const sectiondata::SectionRecord& s,
                       const sectiondata::SectionProps& p, double /*slope*/) {
    return Q * p.Sx / (p.Ix * s.tw);
}

}  // namespace checks
