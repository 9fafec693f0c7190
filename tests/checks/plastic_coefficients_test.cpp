// Plastic coefficients (СП 16.13330.2017 table Е.1), the α table of bent
// webs and the interpolation routines.
#include "checks/coefficients/plastic_coefficients.h"

#include <gtest/gtest.h>

#include "tests/checks/welded_i_section.h"

namespace {

using namespace checks;
using sectiondata::SectionRecord;

// The plates of a section: web tw x hw, flanges b1 x t1 and b2 x t2.
SectionRecord Plates(double tw, double hw, double b1, double t1, double b2, double t2) {
    return checks_testing::WeldedPlates(tw, hw, b1, t1, b2, t2);
}

TEST(PlasticCoefficients, TableE1) {
    struct Case {
        int plane, type;
        SectionRecord s;
        double n, c1, c2;
    };
    const Case cases[] = {
        // Af/Aw = 2000/4000 = 0.5: cx = 1.12.
        {0, 1, Plates(10, 400, 200, 10, 200, 10), 1.5, 1.12, 1.47},
        // Af,max/Aw = 1, Af,min = Af,max/2: cx = 1.07 + 0.5*(1.28 - 1.07)/0.5 = 1.28, n = 2.
        {0, 1, Plates(10, 400, 200, 20, 200, 10), 2.0, 1.28, 1.47},
        // Af,min/Af,max = 1000/4000 = 0.25 lies beyond the table, which ends at
        // 0.5: the row of 0.5 holds (Af,max/Aw = 1: cx = 1.28, n = 2), never
        // the extrapolated n = 2.25, cx = 1.385.
        {0, 1, Plates(10, 400, 200, 20, 100, 10), 2.0, 1.28, 1.47},
        // Plane of the flanges, Aw/(Af1 + Af2) = 4000/4000 = 1: cy = 1.12.
        {1, 1, Plates(10, 400, 200, 10, 200, 10), 3.0, 1.47, 1.12},
        {0, 2, Plates(6, 200, 0, 0, 0, 0), 1.5, 1.12, 1.12},
        // Rectangular tube 200 (height) x 100 (width), wall 6: r = 100*6/(2*200*6) = 0.25.
        {0, 3, Plates(100, 200, 6, 6, 0, 0), 1.5, 1.19, 1.07},
        {1, 3, Plates(100, 200, 6, 6, 0, 0), 1.5, 1.07, 1.19},  // r = 200*6/(2*100*6) = 1
        // 250 x 150 x 6 between the keys, r = 150*6/(2*250*6) = 0.3, and the same
        // tube turned (r = 1/(4*0.3) = 0.8333): for the plane of the 250 mm walls
        // the c_x column gives 1.19 - 0.2*0.07 = 1.176, the c_y column read at
        // Af/Aw 0.8333 of the turned tube 1.12 + 0.6667*0.07 = 1.1667: the
        // smaller, 1.167, either way up (it was 1.176 upright and 1.167 turned);
        // the other plane min(1.12 - 0.6667*0.05, 1.07 + 0.2*0.05) = 1.08.
        {0, 3, Plates(150, 250, 6, 6, 0, 0), 1.5, 1.167, 1.08},
        {0, 3, Plates(250, 150, 6, 6, 0, 0), 1.5, 1.08, 1.167},
        {0, 4, Plates(6, 200, 0, 0, 0, 0), 1.5, 1.26, 1.26},
        {0, 7, Plates(10, 400, 200, 10, 0, 0), 3.0, 1.5, 1.5},
    };
    for (const auto& c : cases) {
        double n = 0, c1 = 0, c2 = 0;
        Fun_cx_cy_n(c.plane, c.type, c.s, n, c1, c2);
        SCOPED_TRACE(testing::Message() << "type " << c.type << " plane " << c.plane);
        EXPECT_NEAR(n, c.n, 1e-12);
        EXPECT_NEAR(c1, c.c1, 1e-12);
        EXPECT_NEAR(c2, c.c2, 1e-12);
    }
}

TEST(AlphaTable, InterpolatesAndHoldsAtTheEdges) {
    // Below the first column, between rows 0 and 0.5: 0.24 - 0.4*(0.24 - 0.203).
    EXPECT_NEAR(Fun_alpha_tab(2.0, 0.2), 0.2252, 1e-12);
    EXPECT_NEAR(Fun_alpha_tab(6, 1), 0.032, 1e-12);
    EXPECT_NEAR(Fun_alpha_tab(3, 0.5), 0.197, 1e-12);
    // Between the columns 3 and 3.5 on row 0.6: (0.181 + 0.172)/2.
    EXPECT_NEAR(Fun_alpha_tab(3.25, 0.6), 0.1765, 1e-12);
}

TEST(Interpolation, TwoPointsAndTable) {
    EXPECT_EQ(InterpolateBetween(10, 20, 1, 3, 25), 4);  // extrapolates: b + (b - a)/2
    EXPECT_EQ(InterpolateBetween(5, 5, 7, 9, 100), 7);
    const double table[] = {1, 2, 3,  //
                            4, 5, 6};
    const double rows[] = {0, 10};
    const double cols[] = {0, 1, 2};
    EXPECT_EQ(Interpolate2D(table, 2, 3, rows, cols, 2, 10), 6);   // last keys: last element
    EXPECT_EQ(Interpolate2D(table, 2, 3, rows, cols, 1, 0), 2);    // on a key
    EXPECT_EQ(Interpolate2D(table, 2, 3, rows, cols, -5, -5), 1);  // held below
    EXPECT_EQ(Interpolate2D(table, 2, 3, rows, cols, 0.5, 5), 3);  // (1.5 + 4.5)/2
    EXPECT_EQ(Interpolate2D(table, 2, 3, rows, cols, 9, 99), 6);   // held above
}

}  // namespace
