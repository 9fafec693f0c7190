// The rolled half of the catalogue: loading by series code, unit
// conversion, tees, rows as section records and the row choices.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/message_box.h"
#include "sectiondata/standart_profil.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using sectiondata::SectionRecord;
using sectiondata::TStandartProfil;
using testing_support::ScriptedMessageBoxes;

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
constexpr int kWarningBox = platform::kMbOk | platform::kMbIconWarning;

std::unique_ptr<TStandartProfil> Loaded(int series) {
    auto c = std::make_unique<TStandartProfil>();
    c->SetProfil(series);
    return c;
}

// A record with every field set to something the catalogue never writes.
SectionRecord Sentinel() {
    SectionRecord s;
    s.tw = s.hw = s.b1 = s.t1 = s.b2 = s.t2 = -7;
    s.group = s.index = -7;
    s.orientation = 5;
    s.kind = 99;
    s.flag = 3;
    s.extra1 = s.extra2 = -7;
    s.filled = 0;
    return s;
}

void ExpectUntouched(const SectionRecord& s) {
    const SectionRecord ref = Sentinel();
    EXPECT_EQ(s.ToBytes(), ref.ToBytes());
}

// Counts and first and last designations of every series the catalogue
// knows, from the transcribed tables of ГОСТ Р 57837-2017 (series 12
// continued by 80Ш1..100Ш4). The ТУ 24107-016-00186269-2021 series and
// their tees have no published rows and load empty, without a box.
struct SeriesCase {
    int code;
    int count;
    const char* first;
    const char* last;
};

TEST(CatalogueLoad, EverySeriesCodeGivesItsRowsInTableOrder) {
    const SeriesCase cases[] = {
        {11, 49, "10Б1", "70Б4"},  // the 49 rows of the Б series: no 20Б0
        {12, 74, "20Ш0", "100Ш4"},
        {13, 89, "15К1", "40К19"},
        {14, 14, "13С1", "40С3"},
        {15, 55, "20ДБ1", "60ДБ6"},
        {16, 28, "10ДК1", "25ДК4"},
        {35, 49, "10БТ1", "70БТ4"},
        {36, 74, "20ШТ0", "100ШТ4"},
        {37, 89, "15КТ1", "40КТ19"},
        {38, 14, "13СТ1", "40СТ3"},
        {39, 55, "20ДБТ1", "60ДБТ6"},
        {40, 28, "10ДКТ1", "25ДКТ4"},
        {0, 0, "", ""},
        {1, 0, "", ""},
        {2, 0, "", ""},
        {3, 0, "", ""},
        {4, 0, "", ""},
        {5, 0, "", ""},
        {41, 0, "", ""},
        {42, 0, "", ""},
        {43, 0, "", ""},
        {44, 0, "", ""},
        {45, 0, "", ""},
        {46, 0, "", ""},
    };
    ScriptedMessageBoxes boxes;  // no box expected
    TStandartProfil c;
    for (const SeriesCase& k : cases) {
        SCOPED_TRACE(k.code);
        c.SetProfil(k.code);
        int count = -1;
        const std::string* names = c.GetNames(count);
        EXPECT_EQ(count, k.count);
        EXPECT_EQ(c.Count, k.count);
        EXPECT_EQ(c.Series, k.code);
        if (k.count > 0) {
            EXPECT_EQ(names[0], k.first);
            EXPECT_EQ(names[k.count - 1], k.last);
            EXPECT_NE(c.GetRow(k.count - 1), nullptr);
        }
        EXPECT_EQ(c.GetRow(k.count), nullptr);
    }
}

TEST(CatalogueLoad, DesignationsKeepTheirLettersAndTeesInsertT) {
    auto k = Loaded(13);
    EXPECT_EQ(k->Name(45), "35К1.5");  // between 35К1 and 35К2
    EXPECT_EQ(k->Name(44), "35К1");
    EXPECT_EQ(k->Name(46), "35К2");
    EXPECT_EQ(k->Name(73), "40К4.5");
    // The standard's Cyrillic К (ГОСТ Р 57837-2017), so that a name typed
    // on a Russian keyboard finds its row; CP1251 codes К as 0xCA.
    EXPECT_EQ(k->NameCp1251(88), "40\xCA" "19");
    auto c = Loaded(14);
    EXPECT_EQ(c->Name(0), "13С1");
    EXPECT_EQ(c->NameCp1251(0), "13\xD1" "1");  // Cyrillic С

    auto kt = Loaded(37);
    EXPECT_EQ(kt->Name(45), "35КТ1.5");
    EXPECT_EQ(kt->NameCp1251(45), "35\xCA\xD2" "1.5");  // Cyrillic К and Т

    auto sh = Loaded(12);
    EXPECT_EQ(sh->Name(65), "70Ш8");
    EXPECT_EQ(sh->Name(66), "80Ш1");  // the 80..100 sizes follow the series' own rows
    // Cyrillic Б in the code page: 0xC1.
    auto b = Loaded(11);
    EXPECT_EQ(b->NameCp1251(0), std::string("10\xC1"
                                            "1"));
    EXPECT_EQ(b->Name(-1), "");
    EXPECT_EQ(b->Name(50), "");
}

TEST(CatalogueLoad, InvalidCodesShowTheirBoxAndLoadNothing) {
    for (int code : {6, 7, -1, 8, 10, 17, 20, 34, 47, 1000}) {
        SCOPED_TRACE(code);
        TStandartProfil c;
        c.SetProfil(11);
        ScriptedMessageBoxes boxes;
        boxes.Expect("Ошибочный тип профиля двутавра " + std::to_string(code), "SetProfil", kErrorBox);
        c.SetProfil(code);
        EXPECT_EQ(c.Count, 0);
        EXPECT_EQ(c.Series, code);
        EXPECT_EQ(c.GetRow(0), nullptr);
        int count = -1;
        c.GetNames(count);
        EXPECT_EQ(count, 0);
    }
}

TEST(CatalogueLoad, ConstructionIsEmpty) {
    TStandartProfil c;
    EXPECT_EQ(c.Series, -1);
    EXPECT_EQ(c.Count, 0);
    EXPECT_EQ(c.GetRow(0), nullptr);
}

// Columns 0..13 of a row as the standard prints them and as loaded:
// areas x100, second moments x10^4, moduli and static moment x10^3, radii in
// mm unchanged (ГОСТ Р 57837 prints them in mm).
TEST(CatalogueLoad, ConvertsTheStandardsUnitsToMillimetres) {
    struct RowCase {
        int series;
        int row;
        double expected[14];
    };
    const RowCase cases[] = {
        // 10Б1: 100, 55, 4.1, 5.7, 10.32 cm², 8.1, 171.01 cm⁴, 34.2 cm³, 19.7 cm³, 40.7 mm,
        // 15.92 cm⁴, 5.79 cm³, 12.42 mm, 7
        {11, 0, {100, 55, 4.1, 5.7, 1032, 8.1, 1710100, 34200, 19700, 40.7, 159200, 5790, 12.42, 7}},
        // 40К19: 668, 435, 96, 155, 1696.33, 1331.6, 952172.58, 28508.2, 18868.64, 236.92,
        // 215398.09, 9903.36, 112.68, 22
        {13,
         88,
         {668, 435, 96, 155, 169633, 1331.6, 9521725800, 28508200, 18868640, 236.92, 2153980900, 9903360,
          112.68, 22}},
        // 100Ш4 (radii printed 40.45 and 6.67 cm): 1013, 320, 19.5, 32.5, 400.58, 314.5, 655449,
        // 12940.7, 7470, 404.5 mm, 17828.8, 1114.3, 66.7 mm, 30
        {12,
         73,
         {1013, 320, 19.5, 32.5, 40058, 314.5, 6554490000, 12940700, 7470000, 404.5, 178288000, 1114300, 66.7,
          30}},
    };
    for (const RowCase& k : cases) {
        SCOPED_TRACE(k.series);
        auto c = Loaded(k.series);
        const double* r = c->GetRow(k.row);
        ASSERT_NE(r, nullptr);
        for (int col = 0; col < 14; ++col)
            EXPECT_NEAR(r[col], k.expected[col], 1e-9 * (1 + k.expected[col])) << col;
        for (int col = 14; col < 20; ++col) EXPECT_EQ(r[col], 0.0) << col;
    }
}

// The radius test must leave every series in mm: sqrt(Ix/A) of each loaded
// row agrees with its radius of gyration (a series left in cm, or scaled
// twice, is off by a factor of 10).
TEST(CatalogueLoad, RadiiOfGyrationAreInMillimetresOnEveryRow) {
    for (int series : {11, 12, 13, 14, 15, 16}) {
        auto c = Loaded(series);
        for (int i = 0; i < c->Count; ++i) {
            const double* r = c->GetRow(i);
            SCOPED_TRACE(c->Name(i));
            EXPECT_NEAR(std::sqrt(r[6] / r[4]) / r[9], 1.0, 2e-3);
            EXPECT_NEAR(std::sqrt(r[10] / r[4]) / r[12], 1.0, 2e-3);
        }
    }
}

// The tee cut from 10Б1: H = 50, b = 55, tw = 4.1, tf = 5.7, r = 7.
// By hand: web 44.3 x 4.1 = 181.63 mm² at 27.85; flange 313.5 mm² at 2.85;
// each fillet 49 - 38.4845 = 10.5155 mm² at 5.7 + 7 - 14/2.57522 = 7.2636;
// As = 516.161, z0 = 6104.63 / 516.161 = 11.827;
// I' = 1710100/2 - 516.161 (50 - 11.827)² = 102911 mm⁴.
TEST(CatalogueTee, TeeOf10B1) {
    auto c = Loaded(35);
    const double* r = c->GetRow(0);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r[0], 50.0);
    EXPECT_DOUBLE_EQ(r[4], 516.0);
    EXPECT_DOUBLE_EQ(r[5], 4.05);
    EXPECT_DOUBLE_EQ(r[10], 79600.0);
    EXPECT_NEAR(r[14], 11.827, 0.001);
    EXPECT_NEAR(r[6], 102911, 1.0);
    EXPECT_NEAR(r[7], 8701, 1.0);
    EXPECT_NEAR(r[9], 14.122, 0.001);
    EXPECT_NEAR(r[8], 3162, 1.0);
    // Kept from the parent: b, tw, tf, Wy, iy, r.
    EXPECT_DOUBLE_EQ(r[1], 55);
    EXPECT_DOUBLE_EQ(r[2], 4.1);
    EXPECT_DOUBLE_EQ(r[3], 5.7);
    EXPECT_DOUBLE_EQ(r[11], 5790);
    EXPECT_DOUBLE_EQ(r[12], 12.42);
    EXPECT_DOUBLE_EQ(r[13], 7);
}

// For every tee the centroid lies in the flange-side half and I' is what the
// parallel-axis theorem leaves of half the parent's I.
TEST(CatalogueTee, EveryTeeIsConsistentWithItsParent) {
    for (int tee = 35; tee <= 40; ++tee) {
        auto parent = Loaded(tee - 24);
        auto c = Loaded(tee);
        ASSERT_EQ(c->Count, parent->Count);
        for (int i = 0; i < c->Count; ++i) {
            const double* t = c->GetRow(i);
            const double* p = parent->GetRow(i);
            SCOPED_TRACE(c->Name(i));
            EXPECT_DOUBLE_EQ(t[0], p[0] / 2);
            EXPECT_GT(t[14], p[3] / 2);
            EXPECT_LT(t[14], t[0] / 2);
            EXPECT_GT(t[6], 0);
            EXPECT_LT(t[6], p[6] / 2);
            EXPECT_NEAR(t[7], t[6] / t[14], 1e-9 * t[7]);
        }
    }
}

TEST(CatalogueRows, SectionFromRowOfAnIBeamAndOfItsTee) {
    SectionRecord s = Sentinel();
    auto c = Loaded(11);
    ASSERT_EQ(c->SetSectionFromRow(s, 0), 0);
    EXPECT_EQ(s.kind, 1);
    EXPECT_DOUBLE_EQ(s.hw, 88.6);
    EXPECT_DOUBLE_EQ(s.tw, 4.1);
    EXPECT_DOUBLE_EQ(s.b1, 55);
    EXPECT_DOUBLE_EQ(s.b2, 55);
    EXPECT_DOUBLE_EQ(s.t1, 5.7);
    EXPECT_DOUBLE_EQ(s.t2, 5.7);
    EXPECT_EQ(s.group, 11);
    EXPECT_EQ(s.index, 0);
    EXPECT_EQ(s.flag, 0);
    EXPECT_EQ(s.filled, 1);
    // Not touched: orientation and the extras.
    EXPECT_EQ(s.orientation, 5);
    EXPECT_EQ(s.extra1, -7.0f);

    SectionRecord t = Sentinel();
    auto tees = Loaded(35);
    ASSERT_EQ(tees->SetSectionFromRow(t, 0), 0);
    EXPECT_EQ(t.kind, 7);
    EXPECT_DOUBLE_EQ(t.hw, 44.3);
    EXPECT_EQ(t.group, 35);
    EXPECT_EQ(t.index, 0);
}

// Row indices come from project files: a row outside the loaded series gives
// the failure result and never reads past the table.
TEST(CatalogueRows, RowsOutsideTheSeriesAreRefused) {
    auto c = Loaded(14);  // 14 rows
    for (int i : {-1, 14, 299, 300, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c->GetRow(i), nullptr);
        SectionRecord s = Sentinel();
        EXPECT_EQ(c->SetSectionFromRow(s, i), 1);
        ExpectUntouched(s);
    }
    auto empty = Loaded(0);  // a series without rows
    SectionRecord s = Sentinel();
    EXPECT_EQ(empty->SetSectionFromRow(s, 0), 1);
    ExpectUntouched(s);
}

TEST(CatalogueRows, FindFirstNotLess) {
    auto c = Loaded(11);
    EXPECT_EQ(c->FindFirstNotLess(0, 4), 0);
    EXPECT_EQ(c->FindFirstNotLess(1e9, 4), -1);
    // Areas 10.32, 11.03, 13.21, 13.39, 16.43, 16.18 cm²: the first not less.
    EXPECT_EQ(c->FindFirstNotLess(1103, 4), 1);
    EXPECT_EQ(c->FindFirstNotLess(1103.01, 4), 2);
    EXPECT_EQ(c->FindFirstNotLess(1620, 4), 4);
    // Heights 100, 117.6, 120, 137.4.
    EXPECT_EQ(c->FindFirstNotLess(137, 0), 3);
    // A column outside the row finds nothing.
    EXPECT_EQ(c->FindFirstNotLess(0, -1), -1);
    EXPECT_EQ(c->FindFirstNotLess(0, 20), -1);
    EXPECT_EQ(Loaded(3)->FindFirstNotLess(0, 4), -1);  // empty series
}

// Series 11 in order: 10Б1 (h 100, A 1032), 12Б1 (117.6, 1103), 12Б2 (120, 1321),
// 14Б1 (137.4, 1339), ...
TEST(CatalogueChoose, RequirementBeyondTheSeriesShowsItsBox) {
    TStandartProfil c;
    SectionRecord s = Sentinel();
    s.group = 11;
    ScriptedMessageBoxes boxes;
    boxes.Expect(
        "Раздел сортамента не содержит сечения требуемого размера, критический параметр: "
        "площадь поперечного сечения = 123457",
        "", kErrorBox);
    EXPECT_EQ(c.ChooseByCriticalParameter(s, 123456.7, 0, 0, 0, 0, 0, 0, true), 1);
    EXPECT_EQ(c.Series, 11);  // the series of s stays loaded
    EXPECT_EQ(c.Count, 49);
    SectionRecord ref = Sentinel();
    ref.group = 11;
    EXPECT_EQ(s.ToBytes(), ref.ToBytes());
}

TEST(CatalogueChoose, NothingRequiredGivesOneWithoutABox) {
    TStandartProfil c;
    SectionRecord s = Sentinel();
    s.group = 11;
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(c.ChooseByCriticalParameter(s, 0, 0, 0, 0, -5, 0, 0, true), 1);
    EXPECT_EQ(s.filled, 0);
}

TEST(CatalogueChoose, CriticalRowFarBehindTheLeastCriticalWarns) {
    TStandartProfil c;
    SectionRecord s = Sentinel();
    s.group = 11;
    {
        // Area 1000 mm² is met by row 0, height 137 mm first by row 3.
        ScriptedMessageBoxes boxes;
        boxes.Expect(
            "Сечение принято по критическому параметру (высота сечения), номер сечения по наименее "
            "критическому параметру (площадь поперечного сечения) меньше на 3 пункта",
            "", kWarningBox);
        EXPECT_EQ(c.ChooseByCriticalParameter(s, 1000, 0, 0, 137, 0, 0, 0, true), 0);
        EXPECT_EQ(s.index, 3);
        EXPECT_EQ(s.group, 11);
        EXPECT_DOUBLE_EQ(s.hw, 137.4 - 2 * 5.6);
        EXPECT_DOUBLE_EQ(s.tw, 3.8);
    }
    {
        ScriptedMessageBoxes boxes;  // warn not set: no box
        SectionRecord q = Sentinel();
        q.group = 11;
        EXPECT_EQ(c.ChooseByCriticalParameter(q, 1000, 0, 0, 137, 0, 0, 0, false), 0);
        EXPECT_EQ(q.index, 3);
        // One row apart (area 1103 -> row 1, height 120 -> row 2): no box either.
        EXPECT_EQ(c.ChooseByCriticalParameter(q, 1103, 0, 0, 120, 0, 0, 0, true), 0);
        EXPECT_EQ(q.index, 2);
    }
}

}  // namespace
