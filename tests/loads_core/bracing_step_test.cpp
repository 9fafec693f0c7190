// The least bracing step of a beam against the element table's rule lef ≥
// L/10: whatever the binary fractions make of a length typed to the mm and
// of its tenth, the step shown as the least is taken, a step a mm shorter
// is refused, and a step typed as the exact tenth is taken.
#include "loads/model/bracing_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using loads::BelowTenthOfLength;
using loads::LeastStepOfLength;

// Every length the window takes, typed to the mm (0.100 ... 100.000 m): its
// least step is its tenth rounded up to the mm, never more, taken as the
// step it is; 1 mm less is refused. 4.03 m: 4030.0000000000005 mm / 10 =
// 403.00000000000006 mm against 0.403 m = 403 mm, taken.
TEST(BracingStep, TheLeastStepOfEveryLengthIsTakenAndAMillimetreLessIsNot) {
    int failures = 0;
    for (int mm = 100; mm <= 100000 && failures < 5; ++mm) {
        const double length =
            std::stod(std::to_string(mm / 1000) + "." + std::to_string(1000 + mm % 1000).substr(1));
        const double least = LeastStepOfLength(length);
        const double tenthMm = mm / 10.0;  // exact in decimal: mm/10 with one decimal
        const bool fits = std::fabs(least * 1000 - std::ceil(tenthMm - 1e-9)) < 1e-6 &&
                          !BelowTenthOfLength(least * 1000, length * 1000) &&
                          BelowTenthOfLength((least - 0.001) * 1000, length * 1000);
        if (!fits) {
            ++failures;
            ADD_FAILURE() << "length " << length << " m, least step " << least << " m";
        }
    }
}

// A step typed as the exact tenth of a length typed to the mm (4.03 m:
// "0.403"; 4.035 m: "0.4035") is taken; 6 m: 0.6 m is exactly L/10, as
// the element table takes lef 0.6 on 6 m, and 0.599 m is refused.
TEST(BracingStep, TheTenthTypedIsTaken) {
    for (int mm = 100; mm <= 100000; ++mm) {
        const std::string length =
            std::to_string(mm / 1000) + "." + std::to_string(1000 + mm % 1000).substr(1);
        const std::string tenth =
            std::to_string(mm / 10000) + "." + std::to_string(10000 + mm % 10000).substr(1);
        if (BelowTenthOfLength(std::stod(tenth) * 1000, std::stod(length) * 1000)) {
            ADD_FAILURE() << length << " m, " << tenth << " m";
            break;
        }
    }
    EXPECT_FALSE(BelowTenthOfLength(0.6 * 1000, 6 * 1000.0));
    EXPECT_TRUE(BelowTenthOfLength(0.599 * 1000, 6 * 1000.0));
    EXPECT_EQ(LeastStepOfLength(20.0 / 3), 0.667) << "666.67 mm up to the mm";
}

}  // namespace
