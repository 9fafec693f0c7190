// The row of the loaded series nearest to a section by one criterion.
// Series 11 begins: 10Б1 (h 100, b 55, A 1032, Ix 1710100, Wx 34200),
// 12Б1 (117.6, 64, 1103, 2573600, 43800), 12Б2 (120, 64, 1321, ...),
// 14Б1 (137.4, 73, 1339), 14Б2 (140, 73, 1643), 16Б1 (157, 82, 1618), ...
#include <gtest/gtest.h>

#include "sectiondata/nearest_rows.h"
#include "sectiondata/standart_profil.h"

namespace {

using namespace sectiondata;

struct NearestCase {
    const char* what;
    int criterion;
    double H, A, Ix, y0, b1, tw, t1;
    int expected;
};

TEST(CatalogueNearest, EachCriterionPicksItsRow) {
    const NearestCase cases[] = {
        {"height closest", 0, 118, 1, 0, 0, 0, 0, 0, 1},
        {"height below every row", 0, 10, 1, 0, 0, 0, 0, 0, 0},
        {"flange width, tie keeps the earlier row", 1, 1, 1, 0, 0, 64, 0, 0, 1},
        {"web thickness", 2, 1, 1, 0, 0, 0, 4.1, 0, 0},
        {"flange thickness", 3, 1, 1, 0, 0, 0, 0, 6.3, 2},
        {"area equal to a row's", 4, 1, 1618, 0, 0, 0, 0, 0, 5},
        {"area: the least not below, not the next in order", 4, 1, 1620, 0, 0, 0, 0, 0, 4},
        {"area within 1e-6 above a row counts as equal", 4, 1, 1618 + 5e-7, 0, 0, 0, 0, 0, 5},
        {"area above every row", 4, 1, 1e9, 0, 0, 0, 0, 0, 0},
        {"Ix equal", 6, 1, 1, 1710100, 0, 0, 0, 0, 0},
        {"Ix just above row 0", 6, 1, 1, 1710101, 0, 0, 0, 0, 1},
        {"Wx = Ix / y0 above row 0", 7, 1, 1, 1710100, 50, 0, 0, 0, 1},
        {"Wx below row 0", 7, 1, 1, 1710100, 50.01, 0, 0, 0, 0},
        {"criterion 5 is no column", 5, 1, 1032, 1710100, 50, 55, 4.1, 5.7, 0},
        {"criterion 8 is no column", 8, 1, 1032, 1710100, 50, 55, 4.1, 5.7, 0},
        {"no height", 4, 0, 1618, 0, 0, 0, 0, 0, 0},
        {"no area", 4, 1, 0, 0, 0, 0, 0, 0, 0},
    };
    TStandartProfil c;
    c.SetProfil(11);
    for (const NearestCase& k : cases) {
        SCOPED_TRACE(k.what);
        SectionRecord s;
        s.filled = 1;
        s.b1 = k.b1;
        s.tw = k.tw;
        s.t1 = k.t1;
        SectionProps p;
        p.H = k.H;
        p.A = k.A;
        p.Ix = k.Ix;
        p.y0 = k.y0;
        EXPECT_EQ(FindNearestRow(c, s, p, k.criterion), k.expected);
    }
}

TEST(CatalogueNearest, NothingToCompareGivesRowZero) {
    SectionProps p;
    p.H = 200;
    p.A = 5000;
    SectionRecord unfilled;
    TStandartProfil c;
    c.SetProfil(11);
    EXPECT_EQ(FindNearestRow(c, unfilled, p, 4), 0);

    SectionRecord s;
    s.filled = 1;
    TStandartProfil empty;
    empty.SetProfil(1);  // a series without rows
    EXPECT_EQ(FindNearestRow(empty, s, p, 4), 0);
    TStandartProfil tubes;
    tubes.SetProfil_Tube(8);  // tube sizes are no rolled rows
    EXPECT_EQ(FindNearestRow(tubes, s, p, 0), 0);
}

// With the properties computed from the record: a welded I-section of a web
// 300 x 6 and flanges 150 x 10 has A = 1800 + 2·1500 = 4800 mm²; the least
// area of series 11 not below it is 35Б1 (52.68 cm², row 20).
TEST(CatalogueNearest, ProfileAndTeeComputeTheSectionsProperties) {
    TStandartProfil c;
    c.SetProfil(11);
    SectionRecord welded;
    welded.group = welded.index = -1;
    welded.tw = 6;
    welded.hw = 300;
    welded.b1 = welded.b2 = 150;
    welded.t1 = welded.t2 = 10;
    welded.kind = 1;
    welded.filled = 1;
    EXPECT_EQ(FindNearestProfile(c, welded, 4), 20);
    EXPECT_EQ(FindNearestProfile(c, welded, 5), 0);
    // A rolled row is its own nearest row by area.
    SectionRecord rolled;
    ASSERT_EQ(c.SetSectionFromRow(rolled, 5), 0);
    EXPECT_EQ(FindNearestProfile(c, rolled, 4), 5);
    // Not filled: nothing is computed (no box) and the result is 0.
    SectionRecord unfilled = welded;
    unfilled.filled = 0;
    EXPECT_EQ(FindNearestProfile(c, unfilled, 4), 0);

    // The tee cut from 12Б2 (row 2 of series 35) by its web thickness 4.4 mm.
    TStandartProfil tees;
    tees.SetProfil(35);
    SectionRecord tee;
    ASSERT_EQ(tees.SetSectionFromRow(tee, 2), 0);
    EXPECT_EQ(FindNearestTee(tees, 7, tee, 2), 2);
    EXPECT_EQ(FindNearestTee(tees, 7, unfilled, 2), 0);
}

}  // namespace
