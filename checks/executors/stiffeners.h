#pragma once
// Transverse stiffeners of a web, СП 16.13330.2017 п. 7.3.3 and 8.5.9: a web
// of conditional slenderness λ̄w >= 2.3 is stiffened with a step of at most
// 3 hef; the projecting width and the thickness of a stiffener follow from
// the web height and the steel.
#include "checks/check_records.h"

namespace checks {

// The conditional web slenderness from which stiffeners are required.
inline constexpr double kStiffenedWebSlenderness = 2.3;

// The stiffener step of an element of length L (mm) with the effective web
// height hwEf: the element is divided into n = ceil(L / (3 hwEf)) equal
// fields (at least one) and the field length is taken to whole hundreds of
// mm.
double StiffenerStepForElement(double L, double hwEf);

// The projecting width a stiffener needs, mm: hef/20 + 50 one-sided
// (arrangement 0), hef/30 + 40 paired (any other arrangement).
double RequiredStiffenerWidth(double hwEf, int arrangement);

// The stiffeners to advise: step limit RoundTo(2.5 hw, 0), the required width
// and the thickness 2 b sqrt(Ry/E).
StiffenerGroup AdvisedStiffeners(double hw, double hwEf, int arrangement, double Ry, double E);

}  // namespace checks
