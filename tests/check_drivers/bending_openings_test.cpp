// Bending of I-sections and tees through the check driver with the window's
// perform flags: the openings of perforated beams under a distributed load,
// the solid web at their supports, plastic bending of stocky webs, the
// stiffener limit of bending rows, and tees cut from rolled I-beams.
#include <gtest/gtest.h>

#include <cstdint>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::Check_profil;
using driver_testing::Project;
using driver_testing::RowOf;
using driver_testing::WindowFlags;

// A rolled beam of series `series` in `grade` with the window's flags for
// `kind`, one element of length L; Check() runs the catalogue row `name`.
struct RolledBeam : Project {
    int series, row;
    RolledBeam(int kind, const char* name, const char* grade, double L, int seriesOf = sectiondata::kSeriesB)
        : series(seriesOf), row(RowOf(seriesOf, name)) {
        checks::GlobalCatalogue().SetProfil(series);
        data->SectionKind = kind;
        SetSteel(grade);
        WindowFlags(*this);
        AddElement(L);
    }
    int Check() {
        std::uint8_t flag = 0;
        return Check_profil(ctx, row, 0, flag);
    }
    double Factor(int k) const { return utilisation->factor[3][static_cast<std::size_t>(k)]; }
    static double Slot(int k) { return checks::GlobalConditionRecord().governing.Get(k); }
};

// Perforated beams (k 1.5, 60°) in C255 (Ry 240; Ru 370 at 8 mm, 360 at 11
// mm) under qz alone. Every row of qz is checked at the openings with the
// forces of the simple beam under q, raised by 1.02: M(x) = 1.02·q·x·(L -
// x)/2, Q(x) = 1.02·q·(L/2 - x); each point of a tee at its own largest
// stress σ(x) = Q(x)·e/(4·W_T) + M(x)/W, at x = L/2 - W·e/(4·W_T) or, nearer
// the support, at the first opening, whose straight edge begins e + s from
// the support. The expanded section and the tee by appendix М (the
// executor's tests work them out):
//  30Б1: c 148, s 86, e 174; tee W_T1 = 42298.16 (flange face), W_T2 =
//   8676.14 (cut edge); I_p = 145432411, h_p = 446: W = 652163.3 at the
//   flange face, W_c = I_p/148 = 982651.4 at the cut edge. The cut edge
//   would peak at 3000 - W_c·174/(4·W_T2) < 0: the first opening, x = 260;
//   the flange face at x1 = 3000 - W·174/(4·W_T1) = 2329.306.
//   - qz 12, L 6 m: cut edge M = 1.02·12·260·5740/2 = 9133488, Q =
//     1.02·12·2740 = 33537.6: (33537.6·174/(4·8676.14) + 9133488/982651.4)
//     /240 = (168.149 + 9.295)/240 = 0.739350: passes (it once failed at
//     1.09 with the support shear beside the moment of mid-span); flange
//     face M(x1) = 52327041, Q(x1) = 8209.29: (8.443 + 80.236)/(370/1.3) =
//     0.311574;
//   - qz 20: (280.249 + 15.491)/240 = 1.232249, fails at the support
//     opening (once 1.81, and the cut edge there passed at 0.84); M(x1) =
//     87211735, Q(x1) = 13682.15 (the row's 60 kN once stood there):
//     (14.071 + 133.727)/284.615 = 0.519289.
//  40Б1: c 197, s 114, e 231; W_T1 = 99107.79, W_T2 = 19572.62, I_p =
//   461169550, h_p = 593: W = 1555377.9, W_c = 2340962.2; first opening x =
//   345; x1 = L/2 - 906.317.
//   - qz 25, L 6 m: cut edge M = 24874931, Q = 67702.5: (199.760 +
//     10.626)/240 = 0.876606; x1 = 2093.683, M(x1) = 104277017, Q(x1) =
//     23111.08: (13.467 + 67.043)/(360/1.3) = 0.290729;
//   - qz 25, L 8 m: (274.999 + 14.384)/240 = 1.205761; x1 = 3093.683,
//     M(x1) = 193527017: (13.467 + 124.424)/276.923 = 0.497941.
TEST(PerforatedBeam, OpeningsUnderADistributedLoad) {
    struct Case {
        const char* name;
        double L, qz;
        double u14, Mcut, Qcut, u15, M1, Q1;
    };
    const Case cases[] = {
        {"30Б1", 6000, 12, 0.739350, 9133488, 33537.6, 0.311574, 52327041, 8209.29},
        {"30Б1", 6000, 20, 1.232249, 15222480, 55896, 0.519289, 87211735, 13682.15},
        {"40Б1", 6000, 25, 0.876606, 24874931, 67702.5, 0.290729, 104277017, 23111.08},
        {"40Б1", 8000, 25, 1.205761, 33672431, 93202.5, 0.497941, 193527017, 23111.08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.L << " " << c.qz);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledBeam p(project::kSectionPerforated, c.name, "C255", c.L);
        p.data->PerforAlfa = 60;
        p.AddRow(0, {0, 0, 0, 0, 0}, c.qz);
        p.Check();
        EXPECT_NEAR(p.Factor(14), c.u14, 5e-6);
        EXPECT_NEAR(p.Factor(15), c.u15, 5e-6);
        EXPECT_NEAR(p.Slot(329), c.Mcut, 1.0);
        EXPECT_NEAR(p.Slot(331), c.Qcut, 0.01);
        EXPECT_NEAR(p.Slot(330), c.M1, 1.0);
        EXPECT_NEAR(p.Slot(332), c.Q1, 0.01);
    }
}

// The support section of a perforated beam is solid (its openings begin a
// straight piece and a sloped edge away from the end: the geometry leaves
// no opening at the support): formula (54) takes the full web. 35Б1
// castellated, k 1.5, 60° (hw 328 + c 172 = 500, tw 6), C345 (Ry 340 at
// 9 mm, Rs = 197.2), L 7 m, qz 40 kN/m: Q = 40·7/2 = 140 kN,
// 140000/(6·500·197.2) = 0.236647 (the stems through an opening, 6·156 =
// 936 mm², once gave 0.758).
TEST(PerforatedBeam, SupportShearOnTheSolidWeb) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    RolledBeam p(project::kSectionPerforated, "35Б1", "C345", 7000);
    p.data->PerforAlfa = 60;
    p.AddRow(0, {0, 0, 0, 0, 0}, 40);
    p.Check();
    EXPECT_NEAR(p.Factor(3), 140000 / (6 * 500 * 0.58 * 340), 1e-9);
    EXPECT_NEAR(p.Slot(266), 3000, 1e-9);
}

// Rolled beams of class 2 in C255 (Ry 240 MPa), L 3 m, M alone. Their webs
// (λ̄w = h_ef/tw·√(240/206000) = 1.589, 1.668, 1.463 for h_ef = 256, 342,
// 300) lie below 2.2, where п. 8.5.8 bounds no plastic moment (its
// M ≤ Ry·h_ef²·tw·(Af/Aw + α) capped them below the elastic moment): the
// strength is decided by formula (105), M/(cx·W·Ry), cx of table Е.1 at
// Af/Aw (cI 1.12 at 0.5, 1.07 at 1):
//  - 30Б1, 105 kN·m: Af/Aw = 1192/1551 = 0.76854, cx = 1.093, W = 63182200/149
//    = 424041.6: 0.943951 (elastic 1.031738);
//  - 40Б1, 255 kN·m: 2189/2618 = 0.83613, cx = 1.086, W = 1011052.0:
//    0.967666 (1.050886);
//  - 35Б2, 195 kN·m: 1925/2296 = 0.83841, cx = 1.086, W = 774800.6:
//    0.965614 (1.048657).
// The web's stability in the plastic state is λ̄w/2.2 (check 11), and
// stiffeners are asked for above λ̄w = 3.2, without a concentrated load
// as in the elastic state (check 12 = λ̄w/3.2; it was 2.0 whatever the web).
TEST(PlasticBending, RolledBeamsOfClass2ByFormula105) {
    struct Case {
        const char* name;
        double My, u0, lambdaW;
    };
    const Case cases[] = {
        {"30Б1", 105, 0.943951, 1.588727},
        {"40Б1", 255, 0.967666, 1.667631},
        {"35Б2", 195, 0.965614, 1.462835},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledBeam p(project::kSectionRolledI, c.name, "C255", 3000);
        p.data->ElementClass = 2;
        p.AddRow(0, {0, c.My, 0, 0, 0});
        p.Check();
        EXPECT_NEAR(p.Factor(0), c.u0, 5e-6);
        EXPECT_EQ(checks::GlobalConditionRecord().governing.FormulaFlag(), 1);
        EXPECT_NEAR(p.Factor(11), c.lambdaW / 2.2, 5e-6);
        EXPECT_NEAR(p.Factor(12), c.lambdaW / 3.2, 5e-6);
    }
}

// A stocky and a slender welded web around λ̄w = 2.2: web tw 10 of 640 or
// 660 mm (λ̄w = 64·0.0341328 = 2.184500 and 66·0.0341328 = 2.252765),
// flanges 2 x 100 x 10, C245 (Ry 240), class 2, L 6 m. Both are decided by
// formula (105) with cx = 1.19 (Af/Aw below 0.25):
//  - 640: Ix = 10·640³/12 + 2·100·10³/12 + 2·1000·325² = 429720000, W =
//    Ix/330 = 1302181.8, 360 kN·m: 360e6/(1.19·1302181.8·240) = 0.967994;
//    the web needs no condition of п. 8.5.8: check 11 = 2.1845/2.2 =
//    0.992954;
//  - 660: Ix = 464046667, W = 1364843.1, 380 kN·m: 0.974861; check 11 by
//    п. 8.5.8 with α = 0.24 - 0.001·0.052765/0.3 = 0.239824: M_pl =
//    240·660²·10·(1000/6600 + 0.239824) = 409121724, 380e6/M_pl = 0.928818.
TEST(PlasticBending, StockyAndSlenderWebAroundTheBoundOf858) {
    struct Case {
        double hw, My, u0, u11;
    };
    const Case cases[] = {{640, 360, 0.967994, 0.992954}, {660, 380, 0.974861, 0.928818}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hw);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        Project p;
        p.data->SectionKind = project::kSectionWeldedI;
        p.SetSteel("C245");
        p.SetWelds();
        p.data->ElementClass = 2;
        p.weldedSection = {10, c.hw, 100, 10, 100, 10, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        WindowFlags(p);
        p.AddRow(p.AddElement(6000), {0, c.My, 0, 0, 0});
        std::uint8_t flag = 0;
        Check_profil(p.ctx, 0, 0, flag);
        EXPECT_NEAR(p.utilisation->factor[3][0], c.u0, 5e-6);
        EXPECT_NEAR(p.utilisation->factor[3][11], c.u11, 5e-6);
    }
}

// A bending row needs transverse stiffeners above λ̄w = 3.2 (п. 8.5.9)
// whatever its N: welded web 700 x 8, flanges 2 x 250 x 14, C245,
// My 200, Qz 50: λ̄w = 87.5·0.0341328 = 2.986620, check 12 = 2.986620/3.2 =
// 0.933319 at N = 0 and at ±0.1 kN (those once took 2.3 of compressed
// members, 1.2985, and failed). The span is 1.5 m, short enough for the
// member's stability to pass: a compressed row is also checked by (111),
// and a failing kind would end the run before the bending checks.
TEST(StiffenerLimit, BendingRowsTake32WhateverTheirN) {
    for (const double N : {0.0, 0.1, -0.1}) {
        SCOPED_TRACE(N);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        Project p;
        p.data->SectionKind = project::kSectionWeldedI;
        p.SetSteel("C245");
        p.SetWelds();
        p.weldedSection = {8, 700, 250, 14, 250, 14, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        WindowFlags(p);
        p.AddRow(p.AddElement(1500), {N, 200, 50, 0, 0});
        std::uint8_t flag = 0;
        EXPECT_EQ(Check_profil(p.ctx, 0, 0, flag), checks::kStatusPassed);
        EXPECT_NEAR(p.utilisation->factor[3][12], 0.933319, 5e-6);
    }
}

// Tees cut from rolled I-beams, with a plate 200 x 10 at the end of the stem
// (composed kind 0), C255 (Ry 240, Rs 139.2):
//  - 30БТ1 (H 149, tw 5.5, y0 32.56593, A 2040, Ix 3934561): yc = 92.68181,
//    Ix = 10³·200/12 + 3934561 + 60.11588²·2040 + 61.31819²·2000 =
//    18843462; S by the side of the plate (no fillets) 2000·61.31819 +
//    5.5·56.31819²/2 = 131359; Qz 60 kN: τ = 60000·131359/(18843462·5.5) =
//    76.048 MPa, check 1 = 0.546320 (the flange side without the fillets
//    gave 0.5217);
//  - the tee's flange keeps the root radius r = 13 of 30Б1: λ̄f =
//    √(240/206000)·((149 - 5.5)/2 - 13)/8 = 0.250663; at 200 MPa on the
//    flange's face, check 17 = λ̄f/(0.5·√(240/200)) = 0.457646 for the tee
//    (My = 200·18843462/92.68181 = 40.662698 kN·m) and for 30Б1 itself (My
//    = 200·424041.6 = 84.808322 kN·m); with r = 0 the tee gave 0.5589.
TEST(ComposedTee, StaticMomentAndFlangeOfItsParent) {
    {
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledBeam p(project::kSectionComposed, "30БТ1", "C255", 6000, sectiondata::kSeriesTeeB);
        p.SetWelds();
        p.data->ComposedKind = 0;
        p.data->PlateWidth = 200;
        p.data->PlateThickness = 10;
        p.AddRow(0, {0, 0, 60, 0, 0});
        p.Check();
        EXPECT_NEAR(p.Factor(1), 0.546320, 5e-6);
    }
    struct Case {
        int kind, series;
        const char* name;
        double My;
    };
    const Case cases[] = {
        {project::kSectionComposed, sectiondata::kSeriesTeeB, "30БТ1", 40.662698},
        {project::kSectionRolledI, sectiondata::kSeriesB, "30Б1", 84.808322},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledBeam p(c.kind, c.name, "C255", 6000, c.series);
        p.SetWelds();
        p.data->ComposedKind = 0;
        p.data->PlateWidth = 200;
        p.data->PlateThickness = 10;
        p.AddRow(0, {0, c.My, 0, 0, 0});
        p.Check();
        EXPECT_NEAR(p.Factor(17), 0.457646, 1e-5);
    }
}

}  // namespace
