#include "sectiondata/plates.h"

#include <gtest/gtest.h>

using namespace sectiondata;

TEST(PlateAssortment, ListsHoldTheSheetThicknesses) {
    // ГОСТ 19903-74*: the full list steps by 0.5 mm up to 26 mm, then coarser to 160 mm.
    const auto full = PlateThicknessList(0);
    ASSERT_EQ(full.size(), 90u);
    EXPECT_EQ(full.front(), 4);
    EXPECT_EQ(full[44], 26);  // 4 + 44 * 0.5
    EXPECT_EQ(full[45], 27);
    EXPECT_EQ(full.back(), 160);
    for (std::size_t i = 1; i < full.size(); ++i) EXPECT_LT(full[i - 1], full[i]) << i;
    const auto reduced = PlateThicknessList(1);
    ASSERT_EQ(reduced.size(), 26u);
    EXPECT_EQ(reduced.front(), 4);
    EXPECT_EQ(reduced.back(), 160);
    for (std::size_t i = 1; i < reduced.size(); ++i) EXPECT_LT(reduced[i - 1], reduced[i]) << i;
    ASSERT_EQ(PlateThicknessList(2).size(), 10u);
    EXPECT_EQ(PlateThicknessList(7).size(), 90u);  // an unknown list reads as the full one
    for (int row = 0; row < 10; ++row) {
        const auto widths = PlateWidthRow(row);
        ASSERT_EQ(widths.size(), 6u);
        for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_LE(widths[i - 1], widths[i]) << row;
    }
    EXPECT_TRUE(PlateWidthRow(10).empty());
    EXPECT_TRUE(PlateWidthRow(-1).empty());
}

TEST(PlateAssortment, RoundingEdgeCases) {
    struct ThicknessCase {
        double t;
        int list;
        double expected;
    };
    const ThicknessCase thicknesses[] = {
        {8.2, 0, 8.5}, {8.2, 1, 10},  {8.2, 2, 10},  {8.005, 0, 8},  {8.005, 1, 8},
        {8.0, 0, 8},   {7.995, 2, 8}, {170, 0, 160}, {170, 1, 160},  {170, 2, 30},
        {3, 0, 4},     {3, 2, 5},     {0, 1, 4},     {26.3, 0, 27},  {95.5, 0, 100},
        {41, 1, 42},   {160, 1, 160}, {8.2, 5, 8.5}, {8.2, -1, 8.5}, {24.1, 2, 30},
    };
    for (const ThicknessCase& c : thicknesses)
        EXPECT_EQ(RoundToPlateThickness(c.t, c.list), c.expected) << c.t << " list " << c.list;

    struct WidthCase {
        double t;
        double b;
        double step;
        int list;
        double expected;
    };
    const WidthCase widths[] = {
        {11, 210, 0, 2, 250},  // row 12 mm: 150, 200, 250, ...
        {11, 320, 0, 2, 300},  // above the row: its largest width
        {12, 200, 0, 2, 200},  // an allowed width stays
        {12, 200.005, 0, 2, 200}, {20, 400, 0, 2, 420},  {4, 100, 0, 2, 150},  // below the first thickness:
                                                                               // row 5 mm
        {40, 260, 0, 2, 300},  // above the last thickness: row 30 mm
        {40, 500, 0, 2, 420},     {11, 210, 10, 0, 210}, {11, 210, 25, 0, 225}, {11, 211, 10, 1, 220},
    };
    for (const WidthCase& c : widths)
        EXPECT_EQ(RoundToPlateWidth(c.t, c.b, c.step, c.list), c.expected)
            << "t " << c.t << " b " << c.b << " list " << c.list;

    EXPECT_EQ(MaxPlateWidth(20, 2), 420);
    EXPECT_EQ(MaxPlateWidth(4, 2), 150);
    EXPECT_EQ(MaxPlateWidth(7.5, 2), 250);  // row 8 mm
    EXPECT_EQ(MaxPlateWidth(50, 2), 420);
    EXPECT_EQ(MaxPlateWidth(20, 1), 1e6);
    EXPECT_EQ(MaxPlateWidth(20, 0), 1e6);
}
