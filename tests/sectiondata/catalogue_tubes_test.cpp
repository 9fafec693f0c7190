// The tube half of the catalogue: sizes and walls, rows as section records,
// and lookups that must not reach another size's or another load's rows.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "sectiondata/standart_profil.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using sectiondata::SectionRecord;
using sectiondata::TStandartProfil;
using testing_support::ScriptedMessageBoxes;

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

class CatalogueTubes : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = platform::DecimalSeparator();
        platform::SetDecimalSeparator('.');
    }
    void TearDown() override { platform::SetDecimalSeparator(saved_); }

    static std::unique_ptr<TStandartProfil> Loaded(int series) {
        auto c = std::make_unique<TStandartProfil>();
        c->SetProfil_Tube(series);
        return c;
    }
    static int SizeIndex(const TStandartProfil& c, const std::string& name) {
        for (int k = 0; k < c.Count; ++k)
            if (c.Names[k] == name) return k;
        return -1;
    }
    static int RowOf(const TStandartProfil& c, double h, double b, double t) {
        for (int i = 0; i < c.TubeCount; ++i) {
            const auto& r = c.TubeTable[i];
            if (c.KeyColumns == 2 && r[0] == h && r[1] == b && r[2] == t) return i;
            if (c.KeyColumns == 1 && r[0] == h && r[1] == t) return i;
        }
        return -1;
    }

  private:
    char saved_ = '.';
};

// Sizes and rows of the transcribed tables (square up to 400x400,
// rectangular 50x25..500x300, round D up to 530).
TEST_F(CatalogueTubes, LoadsEverySeriesWithItsSizes) {
    struct Case {
        int series, sizes, rows, keyColumns;
        const char* first;
        const char* last;
    };
    const Case cases[] = {{8, 17, 243, 2, "40*40", "400*400"},
                          {9, 60, 648, 2, "50*25", "500*300"},
                          {10, 35, 366, 1, "42", "530"}};
    ScriptedMessageBoxes boxes;
    TStandartProfil c;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.series);
        c.SetProfil_Tube(k.series);
        int count = -1;
        const std::string* names = c.GetNames(count);
        EXPECT_EQ(count, k.sizes);
        EXPECT_EQ(c.TubeCount, k.rows);
        EXPECT_EQ(c.Series, k.series);
        EXPECT_EQ(c.TubeSeries, k.series);
        EXPECT_EQ(c.KeyColumns, k.keyColumns);
        EXPECT_EQ(names[0], k.first);
        EXPECT_EQ(names[count - 1], k.last);
    }
    EXPECT_GE(SizeIndex(c, "193.7"), 0);
    EXPECT_GE(SizeIndex(c, "406.4"), 0);
}

TEST_F(CatalogueTubes, SizeNamesUseTheUsersDecimalSeparator) {
    platform::SetDecimalSeparator(',');
    auto c = Loaded(10);
    const int k = SizeIndex(*c, "193,7");
    ASSERT_GE(k, 0);
    int walls = 0;
    ASSERT_NE(c->GetTubeThicknesses(k, walls), nullptr);
    EXPECT_GT(walls, 0);
    ASSERT_NE(c->SetParamProfil_Tube(k, 0), nullptr);
    EXPECT_DOUBLE_EQ(c->SetParamProfil_Tube(k, 0)[0], 193.7);
}

TEST_F(CatalogueTubes, InvalidCodesShowTheirBoxAndLeaveNoTubes) {
    for (int code : {7, 11, 21, 29, -1}) {
        SCOPED_TRACE(code);
        auto c = Loaded(8);
        ScriptedMessageBoxes boxes;
        boxes.Expect("Ошибочный тип стандартного профиля трубы: " + std::to_string(code), "SetProfil_Tube",
                     kErrorBox);
        c->SetProfil_Tube(code);
        EXPECT_EQ(c->Count, 0);
        EXPECT_EQ(c->Series, code);
        EXPECT_EQ(c->GetTubeRow(0), nullptr);
        EXPECT_EQ(c->SetParamProfil_Tube(0, 0), nullptr);
        int size = -5, step = -5;
        EXPECT_EQ(c->FindTubeSizeAndStep(0, size, step), 1);
        EXPECT_EQ(size, -5);
    }
}

// Rows after loading, in mm, mm², mm³, mm⁴. Figures of the tables: square
// 40x40x2 prints A 2.94, mass 2.31, I 6.94; W = 2·6.94/4 = 3.47 cm³,
// i = √(6.94/2.94) = 1.536 cm, A/perimeter = 293.7/(128 + 8π) ≈ 1.918 mm.
// Square 400x400x20: A 286.8, mass 225.1, I 66587: W = 3329.35 cm³,
// i = √(66587/286.8) = 15.237 cm; the geometric A 286.832 cm² over the
// perimeter 1120 + 120π: 19.161 mm. Rectangular 50x25x3: A 3.91, mass 3.07,
// Ix 11.17, Iy 3.65: Wx = 4.468, Wy = 2.92 cm³, ix = 1.690, iy = 0.966 cm;
// 2.798 mm. Round tubes from the annulus: 42x3: A = π/4(42² - 36²) = 367.57 mm²,
// I = π/64(42⁴ - 36⁴) = 70298 mm⁴; printed 3.676, 2.885, 7.03, 3.347, 1.383,
// 2.786; 530x18: 289.529, 227.28, 94990.181, 3584.535, 18.113, 17.389.
TEST_F(CatalogueTubes, SampleRowsInTheUnitsOfTheCalculations) {
    struct Case {
        int series;
        double h, b, t;
        std::vector<double> expected;
        std::vector<double> tolerance;
    };
    const Case cases[] = {
        {8,
         40,
         40,
         2,
         {40, 40, 2, 4, 32, 294, 2.31, 69400, 3470, 15.36, 1.918},
         {0, 0, 0, 0, 0, 1e-9, 1e-9, 1e-6, 1e-6, 0.005, 0.0005}},
        {8,
         400,
         400,
         20,
         {400, 400, 20, 60, 280, 28680, 225.1, 665870000, 3329350, 152.37, 19.161},
         {0, 0, 0, 0, 0, 1e-9, 1e-9, 1e-3, 1e-3, 0.005, 0.0005}},
        {9,
         50,
         25,
         3,
         {50, 25, 3, 6, 38, 13, 391, 3.07, 111700, 4468, 16.90, 36500, 2920, 9.66, 2.798},
         {0, 0, 0, 0, 0, 0, 1e-9, 1e-9, 1e-6, 1e-6, 0.005, 1e-6, 1e-6, 0.005, 0.0005}},
        {10,
         42,
         0,
         3,
         {42, 3, 367.6, 2.885, 70300, 3347, 13.83, 2.786},
         {0, 0, 1e-9, 1e-9, 1e-6, 1e-6, 1e-9, 1e-9}},
        {10,
         530,
         0,
         18,
         {530, 18, 28952.9, 227.28, 949901810, 3584535, 181.13, 17.389},
         {0, 0, 1e-6, 1e-9, 1e-3, 1e-3, 1e-9, 1e-9}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.series) + ": " + std::to_string(k.h));
        auto c = Loaded(k.series);
        const int row = RowOf(*c, k.h, k.b, k.t);
        ASSERT_GE(row, 0);
        const double* r = c->GetTubeRow(row);
        ASSERT_NE(r, nullptr);
        for (std::size_t col = 0; col < k.expected.size(); ++col)
            EXPECT_NEAR(r[col], k.expected[col], k.tolerance[col]) << "column " << col;
    }
}

// Every row maps to its size and wall step and back, and its wall is the
// step-th entry of its size's wall list.
TEST_F(CatalogueTubes, RowSizeAndStepRoundTripOverEveryRow) {
    for (int series : {8, 9, 10}) {
        SCOPED_TRACE(series);
        auto c = Loaded(series);
        for (int row = 0; row < c->TubeCount; ++row) {
            int size = -1, step = -1;
            ASSERT_EQ(c->FindTubeSizeAndStep(row, size, step), 0) << row;
            EXPECT_EQ(c->FindTubeRowIndex(size, step), row);
            EXPECT_EQ(c->SetParamProfil_Tube(size, step), c->TubeTable[row].data());
            EXPECT_EQ(c->GetTubeRow(row), c->TubeTable[row].data());
            EXPECT_EQ(c->Names[size], TStandartProfil::TubeSizeName(series, c->TubeTable[row].data()));
            int walls = 0;
            const double* t = c->GetTubeThicknesses(size, walls);
            ASSERT_NE(t, nullptr);
            ASSERT_LT(step, walls);
            EXPECT_EQ(t[step], c->TubeTable[row][c->KeyColumns]);
        }
    }
}

TEST_F(CatalogueTubes, WallListsFollowTheTableOrder) {
    auto sq = Loaded(8);
    int n = 0;
    const double* t = sq->GetTubeThicknesses(0, n);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::vector<double>(t, t + n), (std::vector<double>{2, 2.5, 3, 3.5, 4}));

    auto rect = Loaded(9);
    const int k = SizeIndex(*rect, "140*100");
    ASSERT_GE(k, 0);
    t = rect->GetTubeThicknesses(k, n);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::vector<double>(t, t + n), (std::vector<double>{4, 4.5, 5, 6, 6.5, 7}));
}

// Size and wall indices come from project files and lists: one past a size's
// walls never gives the next size's first tube, and nothing past the table.
TEST_F(CatalogueTubes, IndicesOutsideASizeOrTheSeriesAreRefused) {
    auto c = Loaded(8);
    int walls = 0;
    ASSERT_NE(c->GetTubeThicknesses(0, walls), nullptr);
    ASSERT_EQ(walls, 5);
    const int last = c->Count - 1;
    int lastWalls = 0;
    c->GetTubeThicknesses(last, lastWalls);
    const std::pair<int, int> bad[] = {{0, walls},    {0, -1},           {0, INT_MAX}, {-1, 0},
                                       {c->Count, 0}, {last, lastWalls}, {INT_MIN, 0}};
    for (auto [size, step] : bad) {
        SCOPED_TRACE(std::to_string(size) + "/" + std::to_string(step));
        EXPECT_EQ(c->SetParamProfil_Tube(size, step), nullptr);
        EXPECT_EQ(c->FindTubeRowIndex(size, step), -1);
    }
    int n = 7;
    EXPECT_EQ(c->GetTubeThicknesses(-1, n), nullptr);
    EXPECT_EQ(c->GetTubeThicknesses(c->Count, n), nullptr);
    for (int row : {-1, c->TubeCount, 699, 700, INT_MAX}) {
        int size = -5, step = -5;
        EXPECT_EQ(c->FindTubeSizeAndStep(row, size, step), 1) << row;
        EXPECT_EQ(size, -5);
        EXPECT_EQ(c->GetTubeRow(row), nullptr);
        SectionRecord s;
        EXPECT_EQ(c->SetSectionFromTubeRow(s, 8, row, 0), 1);
        EXPECT_EQ(s.filled, 0);
    }
    // The last wall of a size is found; the first of the next size too.
    EXPECT_NE(c->SetParamProfil_Tube(0, walls - 1), nullptr);
    EXPECT_EQ(c->FindTubeRowIndex(1, 0), walls);
}

// Tube lookups go by the size names of the last load: after a rolled series
// or a failed load they find nothing, and after reloading the tubes they work again.
TEST_F(CatalogueTubes, ARolledSeriesLoadedBetweenTwoTubeLookups) {
    TStandartProfil c;
    c.SetProfil_Tube(10);
    const int k = SizeIndex(c, "42");
    ASSERT_EQ(k, 0);
    ASSERT_NE(c.SetParamProfil_Tube(0, 0), nullptr);

    c.SetProfil(11);
    EXPECT_EQ(c.Count, 49);
    EXPECT_EQ(c.SetParamProfil_Tube(0, 0), nullptr);
    EXPECT_EQ(c.FindTubeRowIndex(0, 0), -1);
    EXPECT_EQ(c.GetTubeRow(0), nullptr);
    int n = 0, size = -5, step = -5;
    EXPECT_EQ(c.GetTubeThicknesses(0, n), nullptr);
    EXPECT_EQ(c.FindTubeSizeAndStep(0, size, step), 1);
    SectionRecord s;
    EXPECT_EQ(c.SetSectionFromTubeRow(s, 10, 0, 0), 1);
    EXPECT_EQ(s.filled, 0);

    c.SetProfil_Tube(10);
    const double* r = c.SetParamProfil_Tube(0, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r[0], 42);
    EXPECT_DOUBLE_EQ(r[1], 3.5);
    // And the rolled rows are not offered while a tube series is the last load.
    EXPECT_EQ(c.GetRow(0), nullptr);
    EXPECT_EQ(c.SetSectionFromRow(s, 0), 1);
    EXPECT_EQ(c.FindFirstNotLess(0, 0), -1);
}

TEST_F(CatalogueTubes, SectionRecordsOfTheThreeShapes) {
    auto rect = Loaded(9);
    const int row = RowOf(*rect, 50, 25, 3);  // size 0, third wall
    ASSERT_EQ(row, 2);
    SectionRecord s;
    s.flag = 4;
    ASSERT_EQ(rect->SetSectionFromTubeRow(s, 9, row, 0), 0);
    EXPECT_EQ(s.kind, 9);
    EXPECT_EQ(s.orientation, 0);
    EXPECT_DOUBLE_EQ(s.hw, 50);
    EXPECT_DOUBLE_EQ(s.tw, 25);
    EXPECT_DOUBLE_EQ(s.b1, 3);
    EXPECT_DOUBLE_EQ(s.t1, 3);
    EXPECT_DOUBLE_EQ(s.b2, 0);
    EXPECT_DOUBLE_EQ(s.t2, 0);
    EXPECT_FLOAT_EQ(s.extra1, 6);
    EXPECT_NEAR(s.extra2, 2.798, 1e-5);
    EXPECT_EQ(s.group, 0);
    EXPECT_EQ(s.index, 2);
    EXPECT_EQ(s.filled, 1);
    EXPECT_EQ(s.flag, 4);  // not the loader's field
    // Turned by 90 degrees: h and b exchange places.
    ASSERT_EQ(rect->SetSectionFromTubeRow(s, 9, row, 1), 0);
    EXPECT_EQ(s.orientation, 1);
    EXPECT_DOUBLE_EQ(s.hw, 25);
    EXPECT_DOUBLE_EQ(s.tw, 50);
    EXPECT_DOUBLE_EQ(s.b1, 3);
    EXPECT_DOUBLE_EQ(s.t1, 3);

    auto sq = Loaded(8);
    SectionRecord q;
    q.orientation = 1;
    ASSERT_EQ(sq->SetSectionFromTubeRow(q, 8, 1, 1), 0);  // 40x40x2.5
    EXPECT_EQ(q.kind, 8);
    EXPECT_EQ(q.orientation, 0);
    EXPECT_DOUBLE_EQ(q.hw, 40);
    EXPECT_DOUBLE_EQ(q.tw, 2.5);
    EXPECT_DOUBLE_EQ(q.b1, 0);
    EXPECT_FLOAT_EQ(q.extra1, 5);
    EXPECT_EQ(q.group, 0);
    EXPECT_EQ(q.index, 1);

    auto rd = Loaded(10);
    SectionRecord d;
    d.extra2 = 9;
    const int r530 = RowOf(*rd, 530, 0, 18);
    ASSERT_EQ(rd->SetSectionFromTubeRow(d, 10, r530, 0), 0);
    EXPECT_EQ(d.kind, 10);
    EXPECT_DOUBLE_EQ(d.hw, 530);
    EXPECT_DOUBLE_EQ(d.tw, 18);
    EXPECT_NEAR(d.extra1, 17.389, 1e-4);
    EXPECT_FLOAT_EQ(d.extra2, 9);  // untouched
    EXPECT_EQ(d.group, rd->Count - 1);
    EXPECT_EQ(d.index, 10);  // walls 8, 9, ... 18
}

TEST_F(CatalogueTubes, SeriesCodesThatDoNotMatchTheLoadedTubes) {
    auto c = Loaded(8);
    SectionRecord s;
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Программная ошибка в StandartProfil->SetParamProfil_Tube: неизвестный профиль", " ",
                     kErrorBox);
        EXPECT_EQ(c->SetSectionFromTubeRow(s, 21, 0, 0), 1);
    }
    // A square row read with the columns of another tube series would be a
    // different section.
    ScriptedMessageBoxes none;
    EXPECT_EQ(c->SetSectionFromTubeRow(s, 9, 0, 0), 1);
    EXPECT_EQ(c->SetSectionFromTubeRow(s, 10, 0, 0), 1);
    EXPECT_EQ(s.filled, 0);
}

}  // namespace
