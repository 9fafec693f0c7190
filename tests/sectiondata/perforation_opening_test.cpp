// The openings of a perforated web, by hand from the cut depth e = k h / 3:
// c = RoundTo(e) - 1, slope = RoundTo(e / tan α), edge = RoundTo(e / sin α) + 2,
// pitch = 2 (edge + slope).
#include "sectiondata/perforation_opening.h"

#include <gtest/gtest.h>

namespace {

struct OpeningCase {
    double k, alpha, h;
    double c, slope, edge, pitch;
};

// H0 300, k 1.5, 60°: e = 150; 150 / tan 60° = 86.60 -> 87; 150 / sin 60° = 173.21 -> 173 + 2.
// H0 400, k 1.5, 45°: e = 200; 200 / tan 45° = 200; 200 / sin 45° = 282.84 -> 283 + 2.
// H0 200, k 1.2, 70°: e = 80; 80 / 2.7475 = 29.12 -> 29; 80 / 0.93969 = 85.13 -> 85 + 2.
const OpeningCase kCases[] = {
    {1.5, 60, 300, 149, 87, 175, 524},
    {1.5, 45, 400, 199, 200, 285, 970},
    {1.2, 70, 200, 79, 29, 87, 232},
};

TEST(PerforationOpening, SizesOfTheOpeningByHand) {
    for (const OpeningCase& t : kCases) {
        SCOPED_TRACE(testing::Message() << "k " << t.k << " alpha " << t.alpha << " h " << t.h);
        const sectiondata::PerforationOpening o = sectiondata::PerforationOpeningOf(t.k, t.alpha, t.h);
        EXPECT_DOUBLE_EQ(o.e, t.k * t.h / 3);
        EXPECT_EQ(o.c, t.c);
        EXPECT_EQ(o.slope, t.slope);
        EXPECT_EQ(o.edge, t.edge);
        EXPECT_EQ(o.pitch, t.pitch);
        EXPECT_EQ(sectiondata::PerforationHalfHeight(t.k, t.h), t.c);
    }
}

}  // namespace
