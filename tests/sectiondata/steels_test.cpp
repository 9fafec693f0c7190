#include "sectiondata/steels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "sectiondata/material_record.h"
#include "tests/support/scripted_message_boxes.h"

using namespace sectiondata;

namespace {

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

// Grade keys are CP1251 bytes; the tests write them in UTF-8.
std::string Key(const char* utf8) {
    return platform::Utf8ToCp1251(utf8);
}

struct ThicknessCase {
    double t;
    int findStatus;  // FindRangeValues / CheckThickness
    double Ryn, Run, Ry, Ru;
    int rangeStatus;  // RangeForThickness
    double lo, hi;
};

// Runs every lookup of one grade at the given thicknesses.
void CheckGrade(const char* utf8Key, const std::vector<ThicknessCase>& cases) {
    const std::string key = Key(utf8Key);
    SteelRecord s;
    ASSERT_EQ(GetSteel(key, &s), kSteelOk) << utf8Key;
    testing_support::ScriptedMessageBoxes boxes;  // no lookup below may show a box
    for (const ThicknessCase& c : cases) {
        SCOPED_TRACE(std::string(utf8Key) + " at " + std::to_string(c.t) + " mm");
        SteelRangeRecord r;
        EXPECT_EQ(FindRangeValues(&s, c.t, &r), c.findStatus);
        EXPECT_EQ(r.t, c.t);
        EXPECT_EQ(r.Ryn, c.Ryn);
        EXPECT_EQ(r.Run, c.Run);
        EXPECT_EQ(r.Ry, c.Ry);
        EXPECT_EQ(r.Ru, c.Ru);

        SteelRangeRecord checked;
        EXPECT_EQ(CheckThickness(key, c.t, &checked, false), c.findStatus);
        EXPECT_EQ(checked.KeyBytes(), key);
        EXPECT_EQ(checked.Ry, c.Ry);

        int status = -1;
        EXPECT_EQ(GetRy(key, c.t, &status, false), c.findStatus == 0 ? c.Ry : 0.0);
        EXPECT_EQ(status, c.findStatus);
        EXPECT_EQ(GetRun(key, c.t, &status, false), c.findStatus == 0 ? c.Run : 0.0);
        EXPECT_EQ(status, c.findStatus);

        double range[2] = {-1, -1};
        EXPECT_EQ(RangeForThickness(key, c.t, range), c.rangeStatus);
        EXPECT_EQ(range[0], c.lo);
        EXPECT_EQ(range[1], c.hi);
    }
}

double RoundToFive(double x) {
    return 5.0 * std::round(x / 5.0);
}

}  // namespace

TEST(SteelTable, EveryKeyIsWellFormed) {
    const std::vector<std::string> keys = SteelGradeKeys();
    ASSERT_EQ(keys.size(), 58u);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "keys must be unique";
    // The six earlier keys carry values that are no structural steel's; the
    // rules on strengths hold for the 52 keys the dialogs offer.
    const std::set<std::string> earlier = {"220", Key("ХП,ПК"), "250", "280", "320", "350"};
    for (const std::string& key : keys) {
        SCOPED_TRACE(platform::Cp1251ToUtf8(key));
        SteelRecord s;
        ASSERT_EQ(GetSteel(key, &s), kSteelOk);
        EXPECT_EQ(s.KeyBytes(), key);
        ASSERT_GE(s.count, 1);
        ASSERT_LE(s.count, kSteelMaxRanges);
        EXPECT_LT(key.size(), s.key.size());
        for (int k = 0; k < s.count; ++k) {
            EXPECT_LT(s.bounds[k], s.bounds[k + 1]) << "range " << k;
            EXPECT_GT(s.Ry[k], 0);
            EXPECT_LE(s.Ry[k], s.Ryn[k]);
            EXPECT_LE(s.Ru[k], s.Run[k]);
            if (!earlier.count(key)) {
                EXPECT_GE(s.Run[k], s.Ryn[k]);
                EXPECT_GT(s.Ru[k], s.Ry[k]);
            }
        }
        for (int k = s.count + 1; k <= kSteelMaxRanges; ++k) EXPECT_EQ(s.bounds[k], 0);
    }
}

TEST(SteelTable, EveryKeyTheMaterialDialogFormsIsFound) {
    // Grades of each standard as the material dialog lists them, with the
    // suffix of that standard's table.
    const std::vector<const char*> shapesBG = {"C245", "C255",   "C345", "C345K",
                                               "C355", "C355-1", "C375", "C390"};
    const std::vector<const char*> beamsR = {"C245Б", "C255Б", "C345Б", "C345Б-1", "C355Б", "C390Б", "C440Б"};
    const std::vector<const char*> beamsB4 = {"C255Б", "C255Б-1", "C345Б", "C345Б-1",
                                              "C355Б", "C355Б-1", "C390Б", "C440Б"};
    std::vector<const char*> universalG = {"C235",   "C245",  "C255",   "C345", "C345K", "C355", "C355-1",
                                           "C355-K", "C355П", "C390-1", "C390", "C440",  "C550", "C590"};
    std::vector<const char*> universalB3 = universalG;
    universalB3.push_back("C690");

    struct Standard {
        const std::vector<const char*>* grades;
        const char* suffix;
    };
    const Standard standards[] = {
        {&shapesBG, "BG"}, {&beamsR, "R"}, {&beamsB4, ""}, {&universalG, "G"}, {&universalB3, ""},
    };
    int formed = 0;
    for (const Standard& st : standards) {
        for (const char* grade : *st.grades) {
            const std::string key = Key(grade) + st.suffix;
            SteelRecord s;
            EXPECT_EQ(GetSteel(key, &s), kSteelOk) << grade << st.suffix;
            ++formed;
        }
    }
    EXPECT_EQ(formed, 8 + 7 + 8 + 14 + 15);
}

TEST(SteelTable, GradeKeyRoundTripsThroughTheMaterialRecord) {
    const std::string key = Key("C345Б-1R");
    ASSERT_EQ(key.size(), 8u);                            // one byte per letter in CP1251
    EXPECT_EQ(static_cast<unsigned char>(key[4]), 0xC1);  // Cyrillic Б

    MaterialRecord m;
    ASSERT_TRUE(m.SetGradeKeyBytes(key));
    const MaterialRecord back = MaterialRecord::FromBytes(m.ToBytes().data());
    EXPECT_EQ(back.GradeKeyBytes(), key);

    SteelRangeRecord r;
    ASSERT_EQ(CheckThickness(back.GradeKeyBytes(), 5, &r, false), kSteelOk);
    EXPECT_EQ(r.Ryn, 345);
    EXPECT_EQ(r.Run, 480);
    EXPECT_EQ(r.Ry, 340);
    EXPECT_EQ(r.Ru, 470);
    // An eight-byte key still ends within the range record's key field.
    EXPECT_EQ(r.KeyBytes(), key);
    EXPECT_EQ(r.key[8], 0);
}

TEST(SteelLookups, C345AtAndAroundEveryBound) {
    CheckGrade("C345", {
                           {1.9, 12, 345, 490, 340, 480, 11, 2, 160},
                           {2, 0, 345, 490, 340, 480, 0, 2, 10},
                           {2.1, 0, 345, 490, 340, 480, 0, 2, 10},
                           {10, 0, 345, 490, 340, 480, 0, 2, 10},
                           {10.1, 0, 325, 470, 320, 460, 0, 10, 20},
                           {20, 0, 325, 470, 320, 460, 0, 10, 20},
                           {20.1, 0, 305, 460, 300, 450, 0, 20, 40},
                           {40, 0, 305, 460, 300, 450, 0, 20, 40},
                           {40.1, 0, 285, 450, 280, 440, 0, 40, 60},
                           {60, 0, 285, 450, 280, 440, 0, 40, 60},
                           {60.1, 0, 275, 440, 270, 430, 0, 60, 80},
                           {80, 0, 275, 440, 270, 430, 0, 60, 80},
                           {80.1, 0, 265, 430, 260, 420, 0, 80, 160},
                           {160, 0, 265, 430, 260, 420, 0, 80, 160},
                           {161, 14, 265, 430, 260, 420, 12, 2, 160},
                           {-3, 12, 345, 490, 340, 480, 11, 2, 160},
                       });
}

TEST(SteelLookups, OneKeyOfEachSourceTable) {
    // ГОСТ 27772-2015 table 4: two ranges meet at 3.9 mm with equal values.
    CheckGrade("C345G", {
                            {1.5, 12, 345, 490, 335, 480, 11, 2, 160},
                            {3.9, 0, 345, 490, 335, 480, 0, 2, 3.9},
                            {3.95, 0, 345, 490, 335, 480, 0, 3.9, 10},
                            {10, 0, 345, 490, 335, 480, 0, 3.9, 10},
                            {10.5, 0, 325, 470, 315, 460, 0, 10, 20},
                            {160, 0, 265, 430, 260, 420, 0, 80, 160},
                            {160.5, 14, 265, 430, 260, 420, 12, 2, 160},
                        });
    // ГОСТ 27772-2015 table 5.
    CheckGrade("C245BG", {
                             {3.9, 12, 245, 370, 240, 360, 11, 4, 40},
                             {4, 0, 245, 370, 240, 360, 0, 4, 20},
                             {20, 0, 245, 370, 240, 360, 0, 4, 20},
                             {20.5, 0, 235, 370, 230, 360, 0, 20, 40},
                             {40, 0, 235, 370, 230, 360, 0, 20, 40},
                             {40.1, 14, 235, 370, 230, 360, 12, 4, 40},
                         });
    // ГОСТ Р 57837-2017 table 7.
    CheckGrade("C440БR", {
                             {0.5, 12, 440, 590, 430, 580, 11, 1, 1000},
                             {1, 0, 440, 590, 430, 580, 0, 1, 20},
                             {20, 0, 440, 590, 430, 580, 0, 1, 20},
                             {20.1, 0, 425, 580, 410, 570, 0, 20, 40},
                             {100, 0, 380, 550, 370, 540, 0, 80, 100},
                             {100.1, 0, 365, 540, 360, 530, 0, 100, 1000},
                             {1000, 0, 365, 540, 360, 530, 0, 100, 1000},
                             {1001, 14, 365, 540, 360, 530, 12, 1, 1000},
                         });
    // СП 16.13330.2017 table В.4.
    CheckGrade("C355Б", {
                            {20, 0, 355, 470, 345, 460, 0, 1, 20},
                            {20.1, 0, 345, 470, 335, 460, 0, 20, 40},
                        });
}

TEST(SteelLookups, PrintedValuesOfTheStandards) {
    struct Printed {
        const char* key;
        double t;
        double Ryn, Run, Ry, Ru;
    };
    // С255 by ranges of sheet thickness (СП 16.13330.2017 table В.3): up to
    // 3.9, over 3.9 to 10, over 10 to 20, over 20 to 40 mm.
    const Printed printed[] = {
        {"C255", 3, 255, 380, 250, 370},
        {"C255", 8, 245, 380, 240, 370},
        {"C255", 15, 245, 370, 240, 360},
        {"C255", 30, 235, 370, 230, 360},
        {"C345", 30, 305, 460, 300, 450},
        {"C390", 20, 390, 520, 380, 505},
        {"C440", 20, 440, 540, 430, 525},
        {"C590", 20, 590, 685, 575, 670},
        {"C345G", 15, 325, 470, 315, 460},
        // ГОСТ 27772-2015 shapes: С375 over 10 to 20 mm.
        {"C375BG", 15, 355, 490, 350, 480},
    };
    for (const Printed& p : printed) {
        SteelRangeRecord r;
        ASSERT_EQ(CheckThickness(Key(p.key), p.t, &r, false), kSteelOk) << p.key;
        EXPECT_EQ(r.Ryn, p.Ryn) << p.key << " " << p.t;
        EXPECT_EQ(r.Run, p.Run) << p.key << " " << p.t;
        EXPECT_EQ(r.Ry, p.Ry) << p.key << " " << p.t;
        EXPECT_EQ(r.Ru, p.Ru) << p.key << " " << p.t;
    }
}

TEST(SteelLookups, ShapesOfGost27772AtTheirThicknesses) {
    // ГОСТ 27772-2015 table 5 (Ryn, Run) with the design values Ry, Ru of
    // СП 16.13330.2017 table В.5, MPa. Shapes are rolled 4 to 40 mm thick
    // (С355, С355-1 and С390 from 8 mm, С345К up to 10 mm); a thickness
    // outside a grade's ranges is refused: no Ry, and the status says which
    // side. C345BG is not the sheet block of table В.3 (2-160 mm, Run 490 /
    // Ru 480 up to 10 mm), which would overstate Run and Ru of shapes.
    struct Case {
        const char* key;
        double t;
        int status;  // 0, or 12 below / 14 above the grade's ranges
        double Ryn, Run, Ry, Ru;
    };
    const Case cases[] = {
        {"C245BG", 8, 0, 245, 370, 240, 360},
        {"C245BG", 12, 0, 245, 370, 240, 360},
        {"C245BG", 30, 0, 235, 370, 230, 360},
        {"C255BG", 8, 0, 255, 380, 250, 370},
        {"C255BG", 12, 0, 245, 370, 240, 360},
        {"C255BG", 30, 0, 235, 370, 230, 360},
        {"C345BG", 3, kThicknessBelow, 0, 0, 0, 0},
        {"C345BG", 8, 0, 345, 480, 340, 470},
        {"C345BG", 12, 0, 325, 470, 320, 460},
        {"C345BG", 30, 0, 305, 460, 300, 450},
        {"C345BG", 50, kThicknessAbove, 0, 0, 0, 0},
        {"C345KBG", 8, 0, 345, 480, 340, 470},
        {"C345KBG", 12, kThicknessAbove, 0, 0, 0, 0},
        {"C345KBG", 30, kThicknessAbove, 0, 0, 0, 0},
        {"C355BG", 8, 0, 355, 470, 350, 460},
        {"C355BG", 12, 0, 355, 470, 350, 460},
        {"C355BG", 30, 0, 345, 480, 340, 470},
        {"C355-1BG", 8, 0, 355, 480, 350, 470},
        {"C355-1BG", 12, 0, 355, 480, 350, 470},
        {"C355-1BG", 30, 0, 345, 480, 340, 470},
        {"C375BG", 8, 0, 375, 510, 370, 500},
        {"C375BG", 12, 0, 355, 490, 350, 480},
        {"C375BG", 30, 0, 335, 480, 330, 470},
        {"C390BG", 8, 0, 390, 520, 380, 505},
        {"C390BG", 12, 0, 380, 500, 370, 480},
        {"C390BG", 30, 0, 370, 490, 360, 480},
    };
    testing_support::ScriptedMessageBoxes boxes;  // no box without the switch
    std::set<std::string> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.t) + " mm");
        covered.insert(c.key);
        SteelRangeRecord r;
        EXPECT_EQ(CheckThickness(c.key, c.t, &r, false), c.status);
        int status = -1;
        EXPECT_EQ(GetRy(c.key, c.t, &status, false), c.Ry);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(GetRun(c.key, c.t, &status, false), c.Run);
        if (c.status != 0) continue;
        EXPECT_EQ(r.Ryn, c.Ryn);
        EXPECT_EQ(r.Run, c.Run);
        EXPECT_EQ(r.Ry, c.Ry);
        EXPECT_EQ(r.Ru, c.Ru);
    }
    // Every key of table 5 is in the table of cases.
    for (const std::string& key : SteelGradeKeys()) {
        if (key.size() > 2 && key.substr(key.size() - 2) == "BG") {
            EXPECT_TRUE(covered.count(key)) << key;
        }
    }
    EXPECT_EQ(covered.size(), 8u);
}

TEST(SteelLookups, DesignValuesAreNormativeOverGammaMRoundedToFive) {
    // Ry = Ryn / γm and Ru = Run / γm rounded to 5 MPa, γm = 1.025 for these
    // grades (СП 16.13330.2017, 6.1 and table 3).
    const char* keys[] = {"C235",  "C245",   "C255",   "C390",   "C440",   "C550",  "C590",
                          "C235G", "C245G",  "C255G",  "C345G",  "C390G",  "C440G", "C550G",
                          "C590G", "C245BG", "C255BG", "C245БR", "C255БR", "C255Б"};
    for (const char* utf8 : keys) {
        SteelRecord s;
        ASSERT_EQ(GetSteel(Key(utf8), &s), kSteelOk) << utf8;
        for (int k = 0; k < s.count; ++k) {
            EXPECT_EQ(s.Ry[k], RoundToFive(s.Ryn[k] / 1.025)) << utf8 << " range " << k;
            EXPECT_EQ(s.Ru[k], RoundToFive(s.Run[k] / 1.025)) << utf8 << " range " << k;
        }
    }
}

TEST(SteelLookups, EdgeCasesOfTheLookups) {
    SteelRecord s;
    ASSERT_EQ(GetSteel("C245G", &s), kSteelOk);
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.bounds[0], 2);
    EXPECT_EQ(s.bounds[1], 3.9);
    EXPECT_EQ(s.bounds[2], 30);

    int status = -1;
    EXPECT_EQ(GetRy("C355-K", 20, &status, false), 340);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(GetRy("C355-KG", 20, &status, false), 340);
    EXPECT_EQ(GetRy(Key("C355П"), 10, &status, false), 350);

    // t = 0 stands for the first bound.
    SteelRangeRecord r;
    ASSERT_EQ(CheckThickness("C355", 0, &r, true), kSteelOk);
    EXPECT_EQ(r.t, 8);
    EXPECT_EQ(r.Ry, 350);

    // A record reused for a grade with fewer ranges keeps nothing of the earlier one.
    ASSERT_EQ(GetSteel("C345G", &s), kSteelOk);
    ASSERT_EQ(GetSteel("C235", &s), kSteelOk);
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s.bounds[2], 0);
    EXPECT_EQ(s.Ry[1], 0);
}

TEST(SteelLookups, UnknownKeysTouchNothingAndShowNothing) {
    const std::string unknown[] = {
        "C245 ",  // trailing blank
        "c345",   // lower case
        "C345Б",  // the key in UTF-8, not CP1251
        // (A key written with the Cyrillic С is found now: a grade typed
        // either way is the same steel.)
        "",                         //
        "C3",                       // a prefix of a key
        std::string("C345\0G", 6),  // bytes after a terminator
    };
    testing_support::ScriptedMessageBoxes boxes;  // strict: no box allowed
    for (const std::string& key : unknown) {
        SCOPED_TRACE(key);
        SteelRecord s;
        s.count = 99;
        EXPECT_EQ(GetSteel(key, &s), kUnknownGrade);
        EXPECT_EQ(s.count, 99);

        SteelRangeRecord r;
        r.Ry = -7;
        EXPECT_EQ(CheckThickness(key, 10, &r, true), kUnknownGrade);
        EXPECT_EQ(r.Ry, -7);
        EXPECT_EQ(r.key[0], 0);

        int status = 0;
        EXPECT_EQ(GetRy(key, 10, &status, true), 0.0);
        EXPECT_EQ(status, kUnknownGrade);
        EXPECT_EQ(GetRun(key, 10, &status, true), 0.0);
        EXPECT_EQ(status, kUnknownGrade);

        double range[2] = {-1, -2};
        EXPECT_EQ(RangeForThickness(key, 10, range), kUnknownGrade);
        EXPECT_EQ(range[0], -1);
        EXPECT_EQ(range[1], -2);
    }
}

TEST(SteelLookups, ThicknessOutsideTheRangesShowsItsBox) {
    testing_support::ScriptedMessageBoxes boxes;
    // The steel named as the standards write it (Cyrillic С; before, the
    // Latin C of the key), without the suffix of its table.
    boxes.Expect("Толщина листа 5.0 мм меньше нижней границы для стали С355", "", kErrorBox)
        .Expect("Толщина 170.3 мм превышает верхнюю границу 160 мм для стали С355", "", kErrorBox)
        .Expect("Толщина 1001.0 мм превышает верхнюю границу 1000 мм для стали С440Б", "", kErrorBox)
        .Expect("Толщина листа 4.0 мм меньше нижней границы для стали С355-1", "", kErrorBox);
    SteelRangeRecord r;
    EXPECT_EQ(CheckThickness("C355", 5, &r, true), kThicknessBelow);
    EXPECT_EQ(CheckThickness("C355", 170.26, &r, true), kThicknessAbove);
    EXPECT_EQ(CheckThickness(Key("C440Б"), 1001, &r, true), kThicknessAbove);
    int status = 0;
    EXPECT_EQ(GetRy("C355-1BG", 4, &status, true), 0.0);
    EXPECT_EQ(status, kThicknessBelow);
    // Without the switch the status alone comes back.
    EXPECT_EQ(CheckThickness("C355", 5, &r, false), kThicknessBelow);
    EXPECT_EQ(GetRun("C355", 200, &status, false), 0.0);
    EXPECT_EQ(status, kThicknessAbove);
}

TEST(SteelLookups, TheGradeOfAKeyIsTheKeyWithoutItsTableSuffix) {
    const std::pair<std::string, std::string> cases[] = {
        {"C345BG", "C345"},
        {"C345KG", "C345K"},
        {"C345KBG", "C345K"},
        {"C355-KG", "C355-K"},
        {Key("C345Б-1R"), Key("C345Б-1")},
        {Key("C255Б"), Key("C255Б")},
        {"C355-1", "C355-1"},
        {"", ""},
    };
    for (const auto& [key, grade] : cases) EXPECT_EQ(GradeOfKey(key), grade) << key;
    // No grade of the tables ends in a suffix of its own: taking the suffix
    // off once gives the grade, a second time changes nothing.
    for (const std::string& key : SteelGradeKeys())
        EXPECT_EQ(GradeOfKey(GradeOfKey(key)), GradeOfKey(key)) << key;
}

// ГОСТ 27772-2015 and table В.3 of СП 16.13330.2017 write the grades with
// the Cyrillic С and К: every name shown is so written, the stored keys keep
// their Latin C and K, and a grade written either way is the same steel.
TEST(SteelLookups, GradesAreShownInTheStandardsLettersAndFoundEitherWay) {
    const std::pair<std::string, std::string> shown[] = {
        {"C245BG", "С245"},           {"C345KBG", "С345К"}, {"C355-KG", "С355-К"},   {Key("C355П"), "С355П"},
        {Key("C345Б-1R"), "С345Б-1"}, {"C690", "С690"},     {Key("ХП,ПК"), "ХП,ПК"}, {"220", "220"},
    };
    for (const auto& [key, name] : shown) EXPECT_EQ(SteelName(key), name) << key;
    for (const std::string& key : SteelGradeKeys()) {
        const std::string name = SteelName(key);
        EXPECT_EQ(name.find('C'), std::string::npos) << name;
        EXPECT_EQ(name.find('K'), std::string::npos) << name;
        // The name shown leads back to the stored grade.
        EXPECT_EQ(GradeOfName(name), GradeOfKey(key)) << name;
    }
    // Typed with the Latin letters, the Cyrillic ones or mixed: one grade.
    for (const char* typed : {"C345K", "С345К", "C345К", "С345K"})
        EXPECT_EQ(GradeOfName(typed), "C345K") << typed;
    EXPECT_EQ(GradeOfName("С355П"), Key("C355П"));
    EXPECT_EQ(GradeOfName("С999"), Key("С999")) << "no such grade: the bytes as typed";
    // A key written with the Cyrillic letters finds the table's steel, and
    // the record holds the table's key. C345K of ГОСТ 27772 table 5, 4-10 mm:
    // Ryn 345, Run 480.
    SteelRecord s;
    ASSERT_EQ(GetSteel(Key("С345КBG"), &s), kSteelOk);
    EXPECT_EQ(s.KeyBytes(), "C345KBG");
    EXPECT_EQ(s.Ryn[0], 345);
    EXPECT_EQ(s.Run[0], 480);
    EXPECT_EQ(GetSteel(Key("С345КX"), &s), kUnknownGrade);
}

// A grade typed with the Latin C or K of either case is written with the
// Cyrillic letters a list of grades shows; the other letters and the digits
// stay (Б, П, the Г and С of a Cyrillic grade such as 09Г2С).
TEST(SteelLookups, TypedLatinGradeLettersAreWrittenAsTheStandardsWriteThem) {
    const std::pair<const char*, const char*> typed[] = {{"C345", "С345"},
                                                         {"c345k", "с345к"},
                                                         {"C355-K", "С355-К"},
                                                         {"C345Б-1", "С345Б-1"},
                                                         {"С345К", "С345К"},
                                                         {"09Г2С", "09Г2С"},
                                                         {"", ""}};
    for (const auto& [in, out] : typed) EXPECT_EQ(GradeLettersAsWritten(in), out) << in;
}

TEST(SteelLookups, BoxShowsTheUsersDecimalSeparator) {
    platform::SetDecimalSeparator(',');
    {
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect("Толщина листа 0,5 мм меньше нижней границы для стали С255Б", "", kErrorBox);
        SteelRangeRecord r;
        EXPECT_EQ(CheckThickness(Key("C255Б"), 0.5, &r, true), kThicknessBelow);
    }
    platform::SetDecimalSeparator('.');
}

namespace {

// Installs the current material that the fillet-leg lookup reads.
class FilletLeg : public ::testing::Test {
  protected:
    void SetUp() override {
        SetCurrentMaterialSource([this]() -> const MaterialRecord* { return &material_; });
    }
    void TearDown() override { SetCurrentMaterialSource(nullptr); }
    void Use(const char* utf8Key) { ASSERT_TRUE(material_.SetGradeKeyBytes(Key(utf8Key))); }

    MaterialRecord material_;
};

}  // namespace

TEST_F(FilletLeg, TableOfMinimumLegs) {
    struct Case {
        const char* key;
        short kind;
        short variant;
        double t1, t2;
        double leg;
        int status;
    };
    // СП 16.13330.2017 table 38 by the thicker element: classes up to 5, 10,
    // 16, 22, 32, 40 and 80 mm.
    const Case cases[] = {
        // Two-sided tee joints, manual welding, Ryn over 285 up to 390.
        {"C345", 0, 0, 12, 8, 6, 0},  // Ryn 325 at 12 mm
        {"C345", 0, 0, 5, 3, 4, 0},   // exactly 5 mm: first class
        {"C345", 1, 0, 5.1, 2, 5, 0},
        {"C345", 0, 0, 16, 10, 6, 0},
        {"C345", 0, 0, 16.5, 10, 7, 0},
        {"C345", 0, 0, 22, 30, 8, 0},
        {"C345", 0, 0, 32.5, 30, 9, 0},
        {"C390", 0, 0, 20, 8, 7, 0},  // Ryn 390: still the middle row
        // Automatic welding, the same steels.
        {"C345", 0, 1, 12, 8, 5, 0},
        {"C390", 1, 1, 40, 8, 8, 0},
        // Ryn over 390.
        {"C440", 0, 0, 20, 8, 8, 0},
        {"C440", 0, 1, 20, 8, 7, 0},
        // Ryn up to 285.
        {"C245", 0, 0, 12, 8, 4, 0},
        {"C245", 0, 1, 4, 8, 4, 0},
        {"C245", 0, 1, 4, 5, 3, 0},
        {"C345", 0, 0, 70, 8, 6, 0},  // Ryn 275 at 70 mm
        // One-sided tee joints: the variant alone.
        {"C255", -1, 0, 40, 8, 10, 0},
        {"C345", 2, 0, 80, 8, 12, 0},
        {"C440", 2, 1, 10, 8, 5, 0},
        // Above 80 mm: the last class.
        {"C345", 0, 0, 100, 8, 6, 0},   // Ryn 265
        {"C355", 0, 0, 120, 8, 10, 0},  // Ryn 295
        {"C440Б", 2, 0, 200, 8, 12, 0},
        // Outside the grade's ranges: the status, and the Ryn of the nearest range.
        {"C355", 0, 0, 4, 2, 4, 12},    // below 8 mm: Ryn 355
        {"C345", 0, 0, 170, 8, 6, 14},  // above 160 mm: Ryn 265
        {"C390", 0, 0, 60, 8, 10, 14},  // above 50 mm: Ryn 390
    };
    testing_support::ScriptedMessageBoxes boxes;  // the leg lookup shows no box
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " kind " + std::to_string(c.kind) + " variant " +
                     std::to_string(c.variant) + " t " + std::to_string(std::max(c.t1, c.t2)));
        Use(c.key);
        int status = -1;
        EXPECT_EQ(MinFilletLeg(2, c.kind, c.variant, c.t1, c.t2, &status), c.leg);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(MinFilletLegForGrade(Key(c.key), c.kind, c.variant, c.t1, c.t2, &status), c.leg);
    }
}

TEST_F(FilletLeg, GradeNotInTheTables) {
    testing_support::ScriptedMessageBoxes boxes;
    int status = 0;
    // A grade of table 7 without its suffix is in no table.
    Use("C245Б");
    EXPECT_EQ(MinFilletLeg(0, 0, 0, 12, 8, &status), 7);  // the row of the strongest steels
    EXPECT_EQ(status, kUnknownGrade);
    EXPECT_EQ(MinFilletLeg(0, 1, 1, 12, 8, &status), 6);
    EXPECT_EQ(MinFilletLeg(0, 2, 0, 12, 8, &status), 7);  // one-sided joints do not need Ryn
    EXPECT_EQ(status, kUnknownGrade);

    // The key completed with its suffix is found.
    Use("C245БR");
    EXPECT_EQ(MinFilletLeg(0, 0, 0, 12, 8, &status), 4);
    EXPECT_EQ(status, kSteelOk);

    // No current material at all.
    SetCurrentMaterialSource(nullptr);
    EXPECT_EQ(MinFilletLeg(0, 0, 0, 12, 8, &status), 7);
    EXPECT_EQ(status, kUnknownGrade);
    SetCurrentMaterialSource([]() -> const MaterialRecord* { return nullptr; });
    EXPECT_EQ(MinFilletLeg(0, 0, 0, 12, 8, &status), 7);
    EXPECT_EQ(status, kUnknownGrade);
}
