// The welded I-section design hands over a section that passes the whole
// check the window runs on it: the rows and members that used to end as
// "designed" with a failing section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/executive.h"
#include "checks/drivers/welded_design.h"
#include "platform/core/message_box.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/welded_design_fixture.h"
#include "tests/check_drivers/welded_design_judge.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using project::SelectProfData;
using sectiondata::SectionRecord;
using welded_testing::WeldedProject;

// One element of length L with restraints and stiffeners every `a` mm.
int Element(WeldedProject& p, double L, double a = 1000) {
    const int e = p.AddElement(L);
    p.data->l_c[e] = 1000;
    p.data->EdgeStepGiven = 1;
    p.data->EdgeStep = a;
    p.weldedSettings.EdgeStep = a;
    return e;
}

double Wx(const SectionRecord& s) {
    sectiondata::SectionProps props;
    EXPECT_EQ(sectiondata::Get_param_sect(s, props), sectiondata::kPropsOk);
    return props.Ix / (props.H / 2);
}

// Executive designs and checks the winner with every check the window
// performs: it passes them all (it used to pass all but the lateral-torsional
// stability and the stiffeners at the user's step).
void ExpectDesignedAndPassing(WeldedProject& p) {
    std::int32_t best = 0;
    double mass = 0;
    const int status = checks::Executive(p.ctx, -1, -1, best, mass);
    ASSERT_EQ(status, checks::kStatusPassed);
    EXPECT_EQ(welded_testing::FailingChecks(*p.utilisation), "");
    EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed);
}

// My = 150 kN·m at mid-span of a 6 m beam, C255 (Ry 240 MPa at 4 to 20 mm): the section
// modulus needs at least 150·10⁶ / (1.19·240) = 525 210 mm³ with the largest plastic factor
// cx = 1.19 of table Е.1 (ф. (50)); the elastic 625 000 mm³ of ф. (41) was asked here while the
// design did not make a passing section lighter, it now may use the plastic reserve. A row with a
// span load qz has its support part (My - qz L²/8, Qz) and its mid-span part (My, Qz - qz L/2),
// as in the checks; the design used to size for the support part only (a web of 5 x 4 for
// qz L²/8 = My, half the moment for qz = 4 My/L²). Algorithm 1's boxes for the support part
// (a flange of 160 mm beyond C255) are not shown: the row gets its section.
TEST(WeldedDesignPasses, ARowWithASpanLoadIsDesignedForItsMidSpanMoment) {
    for (const double qz : {33.333, 16.667}) {
        SCOPED_TRACE(qz);
        testing_support::ScriptedMessageBoxes boxes;
        WeldedProject p;
        p.AddRow(Element(p, 6000, 500), {0, 150, 100, 0, 0}, qz);
        ExpectDesignedAndPassing(p);
        EXPECT_GE(Wx(p.weldedSection), 525210);
    }
}

// Inside one command of the window a box the design held back has not been shown: the same
// box shown later in the command comes up.
TEST(WeldedDesignPasses, AHeldBackBoxIsNotTakenAsShown) {
    testing_support::ScriptedMessageBoxes boxes;
    const platform::MessageBoxCommandScope command;
    WeldedProject p;
    p.AddRow(Element(p, 6000, 500), {0, 150, 100, 0, 0}, 33.333);
    double mass = 0;
    ASSERT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
    EXPECT_TRUE(boxes.Shown().empty());
    const std::string text = "Толщина 160.0 мм превышает верхнюю границу 40 мм для стали С255";
    boxes.Expect(text, "", platform::kMbOk | platform::kMbIconError);
    platform::MessageBox(text, "", platform::kMbOk | platform::kMbIconError);
}

// A warning of the checks that comes once per session (a continuous beam of class 2) is held
// back in the design and comes up in the window's check of the winner.
TEST(WeldedDesignPasses, AOnceOnlyWarningHeldBackComesUpInTheFinalCheck) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("Для неразрезной балки задан класс элементов конструкции по НДС \"2\"");
    WeldedProject p;
    p.data->ElementClass = 2;
    p.data->SimpleBeam = 0;
    p.AddRow(Element(p, 6000), {0, 150, 100, 0, 0});
    std::int32_t best = 0;
    double mass = 0;
    checks::Executive(p.ctx, -1, -1, best, mass);
    boxes.VerifyAllShown();
    EXPECT_TRUE(p.continuousShown);
}

// Rows of 50 and 150 kN·m: the section of the lighter row (360 x 4 / 85 x 4) fails the heavier
// row at 3.02; when nothing passed it used to win by its mass. The winner carries 150 kN·m:
// at least the modulus 525 210 mm³ of the largest plastic factor, as above (the elastic
// 625 000 mm³ asked here was passed by the plastic reserve the check allows once the design
// took the lateral-torsional stability into account: 624 603 mm³ passes every check).
TEST(WeldedDesignPasses, TheSectionOfALighterRowNeverWinsWithoutPassing) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldedProject p;
    const int e = Element(p, 6000);
    p.AddRow(e, {0, 50, 33.3, 0, 0});
    p.AddRow(e, {0, 150, 100, 0, 0});
    ExpectDesignedAndPassing(p);
    EXPECT_GE(Wx(p.weldedSection), 525210);
}

// Sections that failed a check no correction reacted to, and ended as "designed":
struct Failing {
    const char* what;
    const char* grade;
    double Ry;
    double L;
    SelectProfData::Forces forces;
    std::function<void(WeldedProject&)> setUp;
    std::function<void(const SectionRecord&)> expect;
};

const Failing kFailing[] = {
    // 515 x 4 / 140 x 8: the weld leg 6 mm above 1.2 tw = 4.8 mm (п. 14.1.7а): tw >= 6/1.2 = 5.
    {"weld leg",
     "C255",
     240,
     6000,
     {0, 150, 100, 0, 0},
     nullptr,
     [](const SectionRecord& s) { EXPECT_GE(s.tw * 1.2, 6); }},
    // 900 x 8 fails the web's shear at 1.10: Qz / (hw tw) <= Rs = 0.58·240 = 139.2 MPa,
    // hw tw >= 10⁶ / 139.2 = 7184 mm².
    {"web shear",
     "C255",
     240,
     4000,
     {0, 1000, 1000, 0, 0},
     nullptr,
     [](const SectionRecord& s) { EXPECT_GE(s.hw * s.tw, 7184); }},
    // 595 x 5 fails the web's stability at 1.03.
    {"web stability", "C345", 320, 6000, {0, 400, 0, 0, 0}, nullptr, nullptr},
    // 190 x 5 / 405 x 20 fails the compressed-bent strength at 1.12: at least the area
    // N / Ry = 2·10⁶ / 230 = 8696 mm² (Ry at 20-40 mm).
    {"compressed-bent strength",
     "C255",
     240,
     3000,
     {-2000, 200, 70, 0, 0},
     nullptr,
     [](const SectionRecord& s) { EXPECT_GE(s.hw * s.tw + s.b1 * s.t1 + s.b2 * s.t2, 8696); }},
    // 140 x 4 / 250 x 8 at 1.40 of the limiting slenderness of a 12 m column.
    {"limiting slenderness", "C255", 240, 12000, {-200, 0, 0, 0, 0}, nullptr, nullptr},
    // Limits on: 285 x 6 / 515 x 16 fails the flanges' local stability at 1.08 with its web
    // below the least height of 300 mm.
    {"flange stability within the limits",
     "C255",
     240,
     6000,
     {-1000, 0, 0, 0, 0},
     [](WeldedProject& p) { p.weldedSettings.OwnLimits = 1; },
     [](const SectionRecord& s) {
         EXPECT_GE(s.hw, 300);
         for (const double t : {s.t1, s.t2}) EXPECT_TRUE(t >= 10 && t <= 40) << t;
         EXPECT_TRUE(s.tw >= 6 && s.tw <= 20) << s.tw;
         for (const double b : {s.b1, s.b2}) EXPECT_TRUE(b >= 200 && b <= 800) << b;
     }},
    // C390 starts at 8 mm: 600 x 8 / 200 x 12 passes; algorithm 1 used to refuse for a thinner web.
    {"C390 beam",
     "C390",
     380,
     6000,
     {0, 400, 0, 0, 0},
     nullptr,
     [](const SectionRecord& s) {
         for (const double t : {s.tw, s.t1, s.t2}) EXPECT_GE(t, 8);
     }},
    // The columns used to get webs of 4 to 6 mm, whose check aborts.
    {"C390 column",
     "C390",
     380,
     6000,
     {-1000, 0, 0, 0, 0},
     nullptr,
     [](const SectionRecord& s) {
         for (const double t : {s.tw, s.t1, s.t2}) EXPECT_GE(t, 8);
     }},
    // e = 0.4 m: algorithm 1's 1170 x 12 / 105 x 5 aborts (φ <= 0.01) yet was the lighter
    // "settled" run; algorithm 2's passes. C255 ends at 40 mm (flanges of 42 mm used to come).
    {"a large eccentricity",
     "C255",
     240,
     12000,
     {-2000, 800, 133.3, 0, 0},
     nullptr,
     [](const SectionRecord& s) {
         for (const double t : {s.tw, s.t1, s.t2}) EXPECT_LE(t, 40);
     }},
};

TEST(WeldedDesignPasses, EveryKindOfFailingCheckIsCorrected) {
    for (const Failing& c : kFailing) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        WeldedProject p(c.grade, c.Ry);
        p.AddRow(Element(p, c.L), c.forces);
        if (c.setUp) c.setUp(p);
        ExpectDesignedAndPassing(p);
        if (c.expect) c.expect(p.weldedSection);
    }
}

// Members whose design used to be far heavier than a section that passes, absurd, or refused;
// each with a section found by hand that passes the same checks (checked here), of area
// hw·tw + 2·b·t. The design passes and lies within 1.25 times that area; its flanges are wider
// than the web and its welds (tw + 2 kf), and its rounds never go far beyond a passing
// section (no ratchet).
struct Known {
    const char* what;
    const char* grade;
    double Ry;
    double L, restraints;
    SelectProfData::Forces forces;
    double qz;
    int algorithm;
    bool limits;
    double kf;
    SectionRecord passing;
};

SectionRecord Plates(double hw, double tw, double b, double t) {
    return {tw, hw, b, t, b, t, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
}

const Known kKnown[] = {
    // Thinner-wider flanges for the welds and thicker ones for stability alternated, each
    // thinning rounding the width up: 37 rounds from 66.7 to 788.3 kg/m. 450 x 5 / 280 x 10:
    // 2250 + 5600 = 7850 mm² (61.6 kg/m).
    {"no ratchet", "C345", 320, 6000, 1000, {-500, 200, 67, 0, 0}, 0, 2, false, 6, Plates(450, 5, 280, 10)},
    // Algorithm 0, N = -2000 kN, My = 200 kN·m on 3 m: 653.1 kg/m. 400 x 8 / 290 x 16:
    // 3200 + 9280 = 12 480 mm² (98.0 kg/m).
    {"no ratchet, 3 m",
     "C345",
     320,
     3000,
     1000,
     {-2000, 200, 70, 0, 0},
     0,
     0,
     false,
     6,
     Plates(400, 8, 290, 16)},
    // A free 6 m beam with qz L²/8 = 33.333·36/8 = 149.9985 kN·m: the 0.0015 kN·m of the support
    // part gave web 240 x 45 with flanges 20 x 60 (103.6 kg/m). 500 x 5 / 200 x 6: 2500 + 2400 =
    // 4900 mm² (38.5 kg/m), the lightest of a 10 mm grid that passes the whole check (320 x 5 /
    // 200 x 8, 4800 mm², fails the stiffeners at the step of 1000 mm, 1000 / 2.5 hw = 1.25).
    {"an I-section stays one",
     "C345",
     320,
     6000,
     6000,
     {0, 150, 100, 0, 0},
     33.333,
     0,
     false,
     6,
     Plates(500, 5, 200, 6)},
    // Limits on: the web raised to 300 mm scaled the flanges with it (300 x 8 / 480 x 25,
    // 207.2 kg/m). 300 x 8 / 250 x 10: 2400 + 5000 = 7400 mm² (58.1 kg/m).
    {"limits raise only the web",
     "C390",
     380,
     3000,
     1000,
     {-2000, 0, 0, 0, 0},
     0,
     0,
     true,
     6,
     Plates(300, 8, 250, 10)},
    // Limits on: 300 x 6 / 515 x 18 (159.7 kg/m). 300 x 6 / 280 x 10: 1800 + 5600 = 7400 mm².
    {"limits raise only the web, C255",
     "C255",
     240,
     6000,
     1000,
     {-1000, 0, 0, 0, 0},
     0,
     0,
     true,
     6,
     Plates(300, 6, 280, 10)},
    // Limits on, 18 m, qz = 30 kN/m (1215 kN·m, 270 kN): the deflection at the web's greatest
    // height (1000 mm) was refused. 1000 x 8 / 230 x 20: 8000 + 9200 = 17 200 mm² (135.0 kg/m).
    {"deflection through the flanges",
     "C255",
     240,
     18000,
     1000,
     {0, 1215, 270, 0, 0},
     30,
     0,
     true,
     8,
     Plates(1000, 8, 230, 20)},
    // Refused (the flange welds). 720 x 10 / 510 x 16: 7200 + 16 320 = 23 520 mm² (184.6 kg/m).
    {"refused for the welds",
     "C390",
     380,
     12000,
     1000,
     {-2000, 800, 133.3, 0, 0},
     0,
     0,
     false,
     6,
     Plates(720, 10, 510, 16)},
};

TEST(WeldedDesignPasses, TheDesignComesNearASectionKnownToPass) {
    for (const Known& c : kKnown) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedProject p(c.grade, c.Ry);
        const int e = Element(p, c.L);
        p.data->l_c[e] = c.restraints;
        p.data->kf = c.kf;
        p.AddRow(e, c.forces, c.qz);
        p.host.options.algorithm = c.algorithm;
        p.weldedSettings.OwnLimits = c.limits ? 1 : 0;
        const SectionRecord user = p.weldedSection;
        p.weldedSection = c.passing;
        ASSERT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed)
            << welded_testing::FailingChecks(*p.utilisation);
        p.weldedSection = user;

        p.host.watchedSection = &p.weldedSection;
        double mass = 0;
        ASSERT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
        const SectionRecord s = p.weldedSection;
        auto area = [](const SectionRecord& x) { return x.hw * x.tw + x.b1 * x.t1 + x.b2 * x.t2; };
        EXPECT_LE(area(s), 1.25 * area(c.passing)) << s.hw << " x " << s.tw << " / " << s.b1 << " x " << s.t1;
        EXPECT_GT(s.b1, s.tw + 2 * c.kf);
        EXPECT_GT(s.b2, s.tw + 2 * c.kf);
        EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed)
            << welded_testing::FailingChecks(*p.utilisation);
        double most = 0;
        for (const SectionRecord& x : p.host.checkedSections) most = std::max(most, area(x));
        EXPECT_LE(most, 3 * area(c.passing));
    }
}

// Members whose lateral-torsional stability, weld legs or stiffeners governed, designed with
// every algorithm. The design used to strip the flanges where the lateral-torsional stability
// governs, and the window's check failed the section shown: C390 890 x 8 / 25 x 8 (check 8
// 37.1), C345 685 x 5 / 20 x 140 (check 8 762), C345 760 x 5 / 155 x 8 (check 8 1.60), a
// column 300 x 6 / 295 x 25 with kf 8 > 1.2·6. Each passes the whole check now, with flanges
// at least three times as wide as thick, within 1.25 times a section that passes it too
// (checked here): the sections found by hand in the report of the fault, and for the column
// 300 x 8 / 300 x 25 (8 mm takes the leg of 8 mm: 8 <= 1.2·8 = 9.6).
//  - C390, 12 m, qz 20 kN/m (My = 20·144/8 = 360 kN·m, Qz = 120 kN), one restraint in the
//    middle (l = 6 m), kf 6: 630 x 8 / 240 x 8, 5040 + 3840 = 8880 mm² (69.7 kg/m).
//  - C345, 12 m, qz 25 kN/m (450 kN·m, 150 kN), restraints every 2 m, deflection l/400,
//    kf 6: 950 x 5 / 100 x 16, 4750 + 3200 = 7950 mm² (62.4 kg/m).
//  - C345, 12 m, qz 20 kN/m, restraints every 4 m, kf 6: 720 x 5 / 190 x 8, 3600 + 3040 =
//    6640 mm² (52.1 kg/m).
//  - C255, 6 m column, N = -2500 kN, flanges at most 300 mm wide (the size limits on), kf 8:
//    300 x 8 / 300 x 25, 2400 + 15000 = 17400 mm² (136.6 kg/m).
TEST(WeldedDesignPasses, MembersOfTheWholeCheckPassItWithEveryAlgorithm) {
    struct Member {
        const char* what;
        const char* grade;
        double Ry, L, restraints;
        int inSpan;
        SelectProfData::Forces forces;
        double qz, deflection, kf;
        bool limits;
        double widest;
        SectionRecord passing;
    };
    const Member members[] = {
        {"C390, one restraint in the middle",
         "C390",
         380,
         12000,
         6000,
         2,
         {0, 360, 120, 0, 0},
         20,
         0,
         6,
         false,
         0,
         Plates(630, 8, 240, 8)},
        {"C345, restraints every 2 m, l/400",
         "C345",
         320,
         12000,
         2000,
         1,
         {0, 450, 150, 0, 0},
         25,
         400,
         6,
         false,
         0,
         Plates(950, 5, 100, 16)},
        {"C345, restraints every 4 m",
         "C345",
         320,
         12000,
         4000,
         1,
         {0, 360, 120, 0, 0},
         20,
         0,
         6,
         false,
         0,
         Plates(720, 5, 190, 8)},
        {"C255 column, flanges at most 300 mm",
         "C255",
         240,
         6000,
         1000,
         1,
         {-2500, 0, 0, 0, 0},
         0,
         0,
         8,
         true,
         300,
         Plates(300, 8, 300, 25)},
    };
    auto area = [](const SectionRecord& x) { return x.hw * x.tw + x.b1 * x.t1 + x.b2 * x.t2; };
    for (const Member& m : members)
        for (const int algorithm : {0, 1, 2}) {
            SCOPED_TRACE(std::string(m.what) + ", algorithm " + std::to_string(algorithm));
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            WeldedProject p(m.grade, m.Ry);
            const int e = Element(p, m.L);
            p.data->l_c[e] = m.restraints;
            p.data->G1_Count = m.inSpan;
            p.data->G1_Load = m.inSpan == 2 ? 2 : 0;
            p.data->DeltaLimitN = m.deflection;
            p.data->kf = m.kf;
            p.AddRow(e, m.forces, m.qz);
            p.host.options.algorithm = algorithm;
            p.weldedSettings.OwnLimits = m.limits ? 1 : 0;
            if (m.widest > 0) p.weldedSettings.MaxFlangeWidth = m.widest;
            const SectionRecord user = p.weldedSection;
            p.weldedSection = m.passing;
            ASSERT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed)
                << welded_testing::FailingChecks(*p.utilisation);
            p.weldedSection = user;

            std::int32_t best = 0;
            double mass = 0;
            ASSERT_EQ(checks::Executive(p.ctx, -1, -1, best, mass), checks::kStatusPassed)
                << welded_testing::FailingChecks(*p.utilisation);
            const SectionRecord s = p.weldedSection;
            EXPECT_EQ(welded_testing::FailingChecks(*p.utilisation), "");
            EXPECT_LE(area(s), 1.25 * area(m.passing))
                << s.hw << " x " << s.tw << " / " << s.b1 << " x " << s.t1;
            EXPECT_GE(s.b1, 3 * s.t1);
            EXPECT_GE(s.b2, 3 * s.t2);
            EXPECT_LE(m.kf, 1.2 * std::min({s.tw, s.t1, s.t2}));
            if (m.widest > 0) {
                EXPECT_LE(s.b1, m.widest);
                EXPECT_LE(s.b2, m.widest);
            }
        }
}

// The lightening and the search start from the lightest section the rows gave: the order of
// the rows and the user's section (typed rows carry no self-weight of it) change nothing.
TEST(WeldedDesignPasses, RowOrderAndTheUsersSectionChangeNothing) {
    const SelectProfData::Forces rows[3] = {{-500, 200, 67, 0, 0}, {0, 150, 100, 0, 0}, {-1000, 0, 0, 0, 0}};
    auto design = [&](const int(&order)[3], const SectionRecord& user) {
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedProject p("C345", 320);
        const int e = Element(p, 6000);
        for (const int r : order) p.AddRow(e, rows[r]);
        p.weldedSection = user;
        double mass = 0;
        EXPECT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
        return p.weldedSection;
    };
    const SectionRecord first = design({0, 1, 2}, Plates(500, 8, 300, 20));
    for (const SectionRecord& s :
         {design({2, 1, 0}, Plates(500, 8, 300, 20)), design({1, 2, 0}, Plates(300, 6, 200, 10))})
        EXPECT_EQ(s.ToBytes(), first.ToBytes());
}

// A welded flange no wider than the web has no overhang: its local stability, read from a
// negative overhang (b - tw) / 2, passed. The check refuses such a section with its box (web
// 240 x 45 with flanges 20 x 60 came out of the design); a flange 1 mm wider than the web is
// checked.
TEST(WeldedDesignPasses, TheCheckRefusesAFlangeNoWiderThanItsWeb) {
    const char* const text = "Проверки не выполняются: полка сварного двутавра не шире его стенки.";
    struct Case {
        double b1, b2;
        bool refused;
    } cases[] = {{20, 20, true}, {45, 200, true}, {200, 45, true}, {46, 46, false}, {200, 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b1) + " " + std::to_string(c.b2));
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedProject p;
        p.AddRow(Element(p, 6000), {0, 150, 100, 0, 0});
        p.weldedSection = {45, 240, c.b1, 60, c.b2, 60, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        std::uint8_t thicknessFlag = 0;
        const int status = checks::Check_profil(p.ctx, 0, 0, thicknessFlag);
        bool shown = false;
        for (const auto& b : boxes.Shown()) shown = shown || b.text == text;
        EXPECT_EQ(shown, c.refused);
        if (c.refused) {
            EXPECT_EQ(status, checks::kStatusAborted);
        }
    }
}

// Without restraints of the compressed flange over the 6 m span the lateral-torsional stability
// of a beam designed for strength alone fails (φb well below 1). The design used to leave that
// check to the user and hand over a section that failed it in the window's check; the whole
// check is its judge now: the section passes the lateral-torsional stability too.
TEST(WeldedDesignPasses, TheLateralTorsionalStabilityIsDesignedFor) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldedProject p;
    const int e = Element(p, 6000);
    p.data->l_c[e] = 6000;
    p.AddRow(e, {0, 150, 100, 0, 0});
    std::int32_t best = 0;
    double mass = 0;
    EXPECT_EQ(checks::Executive(p.ctx, -1, -1, best, mass), checks::kStatusPassed);
    EXPECT_EQ(welded_testing::FailingChecks(*p.utilisation), "");
    EXPECT_TRUE(checks::UtilisationTable::IsComputed(p.utilisation->factor[checks::kBending][8]));
    EXPECT_LE(p.utilisation->factor[checks::kBending][8], 1);
}

// One restraint in the middle of a 12 m beam (μXY = 1) with no step typed: the check takes
// the compressed flange free over half of the element, l = 6 m. Web 775 x 5, flanges 260 x 10
// (C255), a concentrated load in the middle, My = 600 kN·m: Ix = 995 087 656 mm⁴, Iy =
// 29 301 406 mm⁴, W = Ix / 397.5 = 2 503 365 mm³; α = 8·(6000·10/(785·260))²·(1 + 0.5·785·125/
// (260·1000)) = 0.82, ψ = 1.75·(2.25 + 0.07·0.82) = 4.038, φ1 = ψ·(Iy/Ix)·(785/6000)²·206000/
// Ry = 1.75 at Ry = 240 MPa (4 to 20 mm), φb = min(0.68 + 0.21·φ1, 1) = 1; the factor
// 600·10⁶ / (2 503 365·240) = 0.999. The bound of the plate search took the whole 12 m: α 3.29,
// ψ at most 1.3·1.75·(2.25 + 0.07·3.29) = 5.64, φ1 = ψ·(Iy/Ix)·(795/12000)²·206000/230 = 0.65
// (Ry 230 MPa of the thickest plates), and 600·10⁶ / (1.05·0.65·1.2·W·250) = 1.17 above it
// (Ry 250 MPa of the thinnest): the search dropped that section, and the design gave 715 x 5,
// 290 x 10 (9375 mm²). The bound takes the check's half span now: the design is no heavier
// than that section (9075 mm²).
TEST(WeldedDesignPasses, OneRestraintInTheMiddleWithoutAStepBoundsByHalfTheSpan) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    WeldedProject p;
    const int e = p.AddElement(12000);
    p.data->l_c[e] = 0;
    p.data->EdgeStepGiven = 1;
    p.data->G1_Count = 2;
    p.data->SupportScheme = 0;
    p.data->G1_Load = 0;
    p.AddRow(e, {0, 600, 100, 0, 0});

    p.weldedSection = {5, 775, 260, 10, 260, 10, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    ASSERT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed);
    EXPECT_NEAR(p.utilisation->factor[checks::kBending][8], 0.999, 0.002);

    double mass = 0;
    ASSERT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
    EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed);
    const SectionRecord& s = p.weldedSection;
    EXPECT_LE(s.hw * s.tw + s.b1 * s.t1 + s.b2 * s.t2, 775 * 5 + 2 * 260 * 10)
        << s.hw << " x " << s.tw << ", " << s.b1 << " x " << s.t1;
}

// Algorithm 1 alone at e = 0.4 m: its sections are far too slender out of the plane of the web
// (φ <= 0.01) and none passes; the search of the plates finds one that does (it used to be
// refused with the box; 760 x 8 / 570 x 18 passes in C255). The check says so in words, not as
// a program error, when the boxes come up.
TEST(WeldedDesignPasses, ADegenerateCompressedBentSectionIsNoCandidate) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    WeldedProject p;
    p.host.options.algorithm = 1;
    p.AddRow(Element(p, 12000), {-2000, 800, 133.3, 0, 0});
    double mass = 0;
    ASSERT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
    EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed);
    const SectionRecord& s = p.weldedSection;
    EXPECT_LE(s.hw * s.tw + s.b1 * s.t1 + s.b2 * s.t2, 1.25 * (760 * 8 + 2 * 570 * 18));
    for (const auto& b : boxes.Shown()) EXPECT_EQ(b.text.find("Программная ошибка"), std::string::npos);
}

}  // namespace
