// Centrally tensioned and compressed I-sections against hand calculations by
// СП 16.13330.2017 (п. 7.1.1, 7.1.3 with formula (8) of the buckling curves,
// п. 7.3.2 to 7.3.8, tables 9, 10, 32 and 33) and the figures of
// ГОСТ Р 57837-2017.
//
// Column 25К1: h = 246, b = 249, tw = 8, tf = 12, r = 16 mm, A = 79.72 cm²,
// Ix = 9170.92 cm⁴, Iy = 3090.06 cm⁴; steel C255Б at 12 mm: Ryn 245,
// Ry 240 MPa; E = 206000 MPa; lef = 6000 mm in both planes.
//   i_x = 107.256, i_y = 62.2587 mm; λx = 55.941, λy = 96.372;
//   sqrt(Ry/E) = 0.0341328; λ̄x = 1.90942 (curve b: φx = 0.840),
//   λ̄y = 3.28945 (curve c: φy = 0.511).
//   Web: hef = 246 - 24 - 32 = 190, λ̄w = 190/8 * 0.0341328 = 0.81065;
//   λ̄uw = min(1.2 + 0.35 * 3.289, 2.3) = 2.3 (table 9);
//   λ̄uf = 0.36 + 0.1 * 3.289 = 0.68895 (table 10);
//   flange λ̄f = ((249 - 8)/2 - 16)/12 * 0.0341328 = 0.297240.
#include "checks/executors/axial_checks_i.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "checks/check_status.h"
#include "checks/condition_check.h"
#include "checks/executors/i_section_executor.h"
#include "checks/executors/perforation.h"
#include "checks/executors/shear_stress.h"
#include "checks/executors/stiffeners.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "sectiondata/section_props.h"
#include "sectiondata/standart_profil.h"
#include "tests/checks/i_section_run.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::CheckInput;
using checks::ConditionRecord;
using checks::DesignRow;
using checks::ExecutorElements;
using checks::ExecutorResults;
using sectiondata::SectionRecord;

SectionRecord CatalogueRow(int series, const std::string& name) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(series);
    SectionRecord s;
    for (int i = 0; i < catalogue.Count; ++i)
        if (catalogue.Name(i) == name) catalogue.SetSectionFromRow(s, i);
    EXPECT_TRUE(s.IsFilled()) << name;
    return s;
}

SectionRecord Column25K1() {
    return CatalogueRow(sectiondata::kSeriesK, "25К1");
}

SectionRecord WeldedI(double tw, double hw, double b, double t) {
    SectionRecord s;
    s.tw = tw;
    s.hw = hw;
    s.b1 = s.b2 = b;
    s.t1 = s.t2 = t;
    s.group = s.index = -1;
    s.kind = 1;
    s.filled = 1;
    return s;
}

struct AxialRun : checks_testing::ISectionRun {
    using ISectionRun::ISectionRun;
    int Execute(int kind) { return ISectionRun::Execute(kind, kind == checks::kCentrallyTensioned ? 3 : 15); }
};

TEST(CompressionI, SixMetreColumnByHand) {
    testing_support::ScriptedMessageBoxes boxes;
    AxialRun run("C255Б", Column25K1());
    run.Element(0, 6000);
    run.AddRow(0, {-1000, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(checks::kCentrallyCompressed), 0);
    EXPECT_EQ(run.code, 100);

    // α_x = 0.6222 (> 0.5): λ_ux = 180 - 60 α_x = 142.667, λx/λ_ux <= α_x: k_x = 1.
    // α_y = 1.0228, taken as 1 in table 32 (a member past its stability
    // capacity is held to 180 - 60): λ_uy = 120 (was 118.631), k_y = 1.
    const double expected[15] = {1e6 / (7972 * 240.0),          // strength, formula (5)
                                 1e6 / (0.511 * 7972 * 240.0),  // stability YZ, φy = 0.511
                                 1e6 / (0.840 * 7972 * 240.0),  // stability XZ, φx = 0.840
                                 0.35,                          // web: 0.81065 / 2.3 to 2 decimals
                                 -1,                            // no stiffeners needed
                                 -1,                            // no step given
                                 (190.0 / 30 + 40) / 100,   // paired stiffener width hef/30 + 40 over 100 mm
                                 2 * 100 * 0.0341328 / 10,  // stiffener thickness 2 b sqrt(Ry/E) over 10 mm
                                 0.297240 / (1.0 * 0.68895),  // flange 1, table 10
                                 0.297240 / (1.0 * 0.68895),  // flange 2
                                 96.3721 / 120.0,             // limiting slenderness YZ
                                 55.9408 / 142.6670,          // limiting slenderness XZ
                                 -1,
                                 -1,
                                 -1};  // restraining elements and Qfic: not computed
    for (int k = 0; k < 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(run.results[k], expected[k], 2e-5);
        EXPECT_EQ(run.elements[k], expected[k] == -1 ? -1 : 0);
    }
    const auto& g = run.record->governing;
    EXPECT_EQ(g.Get(257), 1e6);
    EXPECT_EQ(g.RowOrRecordCount(), 1);
    EXPECT_EQ(g.CompressionElement(), 0);
    EXPECT_EQ(g.Get(124), 7972);  // no reduced area
    EXPECT_NEAR(g.Get(228), 0.840, 1e-12);
    EXPECT_NEAR(g.Get(230), 0.511, 1e-12);
    EXPECT_EQ(g.Get(200), 240);
    EXPECT_EQ(run.record->input.element_kind, checks::kCentrallyCompressed);
}

TEST(CompressionI, SlenderWebUsesTheReducedAreaAndAsksForStiffeners) {
    // Welded: web 1000 x 6, flanges 300 x 20, steel C245 (Ry 240 at 6 and
    // 20 mm); lef = 7000 mm; N = 2000 kN. A = 18000, Ix = 3 621 600 000,
    // Iy = 90 018 000: λ̄x = 0.53267 (φx = 0.992), λ̄y = 3.37864 (φy = 0.496).
    // λ̄w = 1000/6 * 0.0341328 = 5.68880 > λ̄uw = 2.3. Formula (34) takes the
    // λ̄ that gave λ̄uw, the larger λ̄y (it took λ̄x = 0.53267, giving
    // hd = 140.099 and A_ef = 12840.59):
    //   hd = 6 sqrt(E/Ry) (2.3 - (2.3 - 1.2 - 0.15 * 3.37864)(5.6888/2.3 - 1)) = 250.664,
    //   A_ef = 18000 - (1000 - 250.664) * 6 = 13503.98.
    testing_support::ScriptedMessageBoxes boxes;
    AxialRun run("C245", WeldedI(6, 1000, 300, 20));
    run.Element(0, 7000);
    run.AddRow(0, {-2000, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(checks::kCentrallyCompressed), 0);
    const double Aef = 13503.9844;
    EXPECT_NEAR(run.results[0], 2e6 / (18000 * 240.0), 1e-6);
    EXPECT_NEAR(run.results[1], 2e6 / (0.496 * Aef * 240), 1e-5);
    EXPECT_NEAR(run.results[2], 2e6 / (0.992 * Aef * 240), 1e-5);
    // The web shows λ̄w over its raised limit on both sides of that limit
    // (it showed λ̄w/(2 λ̄uw) = 1.24 beyond it, 0.5 just beyond): k = 1
    // (λx/λux = 15.6/150 <= α = 0.5), 5.6888/2.3 = 2.4734. Supercritical, it
    // takes the status of the stability checks with A_d, the larger: YZ.
    EXPECT_EQ(run.results[3], 2.47);
    EXPECT_EQ(run.record->status_of_check[3], 1);
    // λ̄w >= 2.3: stiffeners with n = ceil(7000/3000) = 3 fields of 2333 mm,
    // taken to 2300 mm.
    EXPECT_EQ(run.results[4], 1.0);
    EXPECT_EQ(run.input.stiffener_step, 2300);
    EXPECT_EQ(run.record->stiffener_step_min, 2300);
    const auto& g = run.record->governing;
    EXPECT_NEAR(g.Get(124), Aef, 1e-3);
    // k of the web check is the raise of the limit (1; it was 2, the
    // stand-in of the halved factor); the slot the report prints beside the
    // slenderness limits holds their own k (1.0), by which checks 8 and 9
    // divide.
    EXPECT_EQ(g.Get(317), 1.0);
    EXPECT_EQ(g.Get(316), 1.0);
    // The areas and rows the stability checks used, for the report.
    EXPECT_NEAR(run.record->axial_compression.stability_area[0], Aef, 1e-3);
    EXPECT_NEAR(run.record->axial_compression.stability_area[1], Aef, 1e-3);
    // Advised: step 2.5 hw = 2500, width 1000/30 + 40 = 73.333, thickness
    // 2 * 73.333 * 0.0341328 = 5.00615.
    const auto& group = run.record->stiffener_groups[0];
    EXPECT_EQ(group.step, 2500);
    EXPECT_NEAR(group.width, 73.33333, 1e-5);
    EXPECT_NEAR(group.thickness, 5.00615, 1e-5);
    EXPECT_EQ(g.Get(320), 2500);
    EXPECT_NEAR(g.Get(321), 73.33333, 1e-5);
}

// The reduced area of п. 7.3.6: A_d = A - (h_ef - h_d) tw with the calculated
// height h_ef (without the fillets of a rolled section) and, in formula (34),
// the λ̄ that gave λ̄uw (the larger of λ̄x and λ̄y). sqrt(E/Ry) = 29.2973 for
// Ry = 240 MPa.
//   Welded: web 1000 × 8, flanges 2 × 300 × 16, C245, L 5 m, N -1800 kN:
//   A = 17600, Iy = 72 042 667, λ̄y = 5000/63.979 · 0.034133 = 2.6675,
//   φy (curve c) 0.623; λ̄w = 125 · 0.034133 = 4.2666, λ̄uw = 1.2 + 0.35 ·
//   2.6675 = 2.1336 (λ̄w/λ̄uw = 2.000): h_d = 8 · 29.2973 · (1.2 + 0.15 ·
//   2.6675) = 375.07, A_d = 17600 - (1000 - 375.07) · 8 = 12600.6;
//   stability 1.8e6/(0.623 · 12600.6 · 240) = 0.9554 (it was 1.006 with λ̄x).
//   Rolled 60Б1 (h 596, b 199, tw 10, tf 15, r 22; iy = 40.54 mm), C245,
//   L 1.5 m, N -2000 kN: A = 2·199·15 + 566·10 + (4 - π)·22² = 12045.5,
//   h_ef = 596 - 30 - 44 = 522, λ̄w = 52.2 · 0.034133 = 1.7817; λ̄y = 1500/40.54
//   · 0.034133 = 1.2629, λ̄uw = 1.3 + 0.15 · 1.2629² = 1.5392 (λ̄w/λ̄uw =
//   1.1575): h_d = 10 · 29.2973 · (1.5392 - 0.1575 · (1.5392 - 1.2 - 0.15 ·
//   1.2629)) = 444.04, A_d = 12045.5 - (522 - 444.04) · 10 = 11265.9 (it was
//   10753.3 with hw = 566 and λ̄x); φy (curve c) 0.863, α_y = 0.80 and λy/λu,y
//   = 37.0/131.9 below it, so k_y = 1 and the stability in the plane of the
//   flanges takes A_d: 2e6/(0.863 · 11265.9 · 240) = 0.8571.
TEST(CompressionI, ReducedAreaTakesTheCalculatedHeightAndTheLargerSlenderness) {
    struct Case {
        const char* what;
        const char* grade;
        SectionRecord s;
        double L, N, Ad, stabilityYZ;
    };
    const Case cases[] = {
        {"welded", "C245", WeldedI(8, 1000, 300, 16), 5000, -1800, 12600.58, 0.9554},
        {"rolled 60Б1", "C245", CatalogueRow(sectiondata::kSeriesB, "60Б1"), 1500, -2000, 11265.9, 0.8571},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        AxialRun run(c.grade, c.s);
        run.Element(0, c.L);
        run.AddRow(0, {c.N, 0, 0, 0, 0, 0});
        ASSERT_EQ(run.Execute(checks::kCentrallyCompressed), 0);
        EXPECT_NEAR(run.record->governing.Get(124), c.Ad, 2e-3 * c.Ad);
        EXPECT_NEAR(run.results[1], c.stabilityYZ, 2e-3 * c.stabilityYZ);
    }
}

// A tee with a plate welded to the end of its stem is checked as an
// I-section: its web limit comes from table 9 of the I-section, with no box
// for the tee's own type. Tee: flange 200 x 10, stem 8 x 190, C245 (Ry 240);
// lef = 6000 mm in both planes.
//   A = 2000 + 1520 = 3520 mm², Iy = 10 * 200³/12 + 190 * 8³/12 = 6 674 773,
//   i_y = 43.546 mm, λ̄y = 6000 / 43.546 * 0.0341328 = 4.703;
//   λ̄uw = min(1.2 + 0.35 * 4.703, 2.3) = 2.3 (the tee's own type would give
//   (0.4 + 0.07 * 4.703) * 1.25 = 0.912 after a warning box).
TEST(CompressionI, ComposedTeeTakesTheWebLimitOfItsISection) {
    testing_support::ScriptedMessageBoxes boxes;
    SectionRecord tee = WeldedI(8, 190, 200, 10);
    tee.b2 = tee.t2 = 0;
    tee.kind = 7;
    AxialRun run("C245", tee);
    run.record->sections[0].section_type = checks::kTypeTeeComposed;
    run.input.composed = 1;
    run.input.composed_kind = 0;
    run.input.plate_width = 200;
    run.input.plate_thickness = 10;
    run.Element(0, 6000);
    run.AddRow(0, {-100, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(checks::kCentrallyCompressed), 0);
    EXPECT_EQ(run.record->governing.Get(205), 2.3);
}

// N = 10 kN: α_y = 1e4 / (0.511 A Ry) = 0.0102 is taken as 0.5: λ_uy = 150;
// λy/λ_uy > α_y, so k_y = min(sqrt(φy A Ry / N), 1.25) = 1.25 for both
// flanges. (With Mz = -5 kN*m beside it, which left flange 1 in tension, the
// row is compressed-bent now: a centrally compressed row carries no moment.)
TEST(CompressionI, SmallForceFloorsAlphaAndRaisesTheFlangeLimits) {
    testing_support::ScriptedMessageBoxes boxes;
    AxialRun run("C255Б", Column25K1());
    run.Element(0, 6000);
    run.AddRow(0, {-10, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(checks::kCentrallyCompressed), 0);
    EXPECT_NEAR(run.results[8], 0.297240 / (1.25 * 0.68895), 2e-5);
    EXPECT_NEAR(run.results[9], 0.297240 / (1.25 * 0.68895), 2e-5);
    EXPECT_NEAR(run.results[10], 96.3721 / 150, 2e-5);
}

TEST(CompressionI, EqualFactorsKeepTheElementOfTheEarlierRow) {
    testing_support::ScriptedMessageBoxes boxes;
    AxialRun run("C255Б", Column25K1());
    for (int e = 0; e < 3; ++e) run.Element(e, 6000);
    run.AddRow(0, {-500, 0, 0, 0, 0, 0});
    run.AddRow(1, {-1000, 0, 0, 0, 0, 0});
    run.AddRow(2, {-1000, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(checks::kCentrallyCompressed), 0);
    EXPECT_EQ(run.elements[0], 1);   // strength: rows 2 and 3 equal
    EXPECT_EQ(run.elements[10], 1);  // limiting slenderness grows with N
    EXPECT_EQ(run.elements[7], 0);   // the same for every row: the first
    EXPECT_EQ(run.record->governing.CompressionElement(), 1);
}

TEST(TensionI, StrengthAndLimitingSlenderness) {
    struct Case {
        const char* grade;
        int gammaNItem;
        double R;            // resistance of the strength check
        double limitFactor;  // f of table 33
    };
    const Case cases[] = {
        {"C255Б", 1, 240, 1.0},
        {"C255Б", 2, 240, 1.1},       // higher responsibility: limits divided by 1.1 more
        {"C440", 1, 430, 1.0},        // Ryn = 440 MPa: still Ry
        {"C550", 1, 625 / 1.3, 1.0},  // Ryn = 540 MPa: Ru/γu, γu = 1.3 (formula (6))
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " item " + std::to_string(c.gammaNItem));
        testing_support::ScriptedMessageBoxes boxes;
        AxialRun run(c.grade, Column25K1());
        run.input.gamma_n_item = c.gammaNItem;
        run.Element(0, 6000);
        run.AddRow(0, {500, 0, 0, 0, 0, 0});
        ASSERT_EQ(run.Execute(checks::kCentrallyTensioned), 0);
        EXPECT_NEAR(run.results[0], 5e5 / (7972 * c.R), 1e-7);
        // λ of C440 and C550 does not depend on the steel.
        EXPECT_NEAR(run.results[1], 96.3721 / (400 * c.limitFactor), 1e-6);
        EXPECT_NEAR(run.results[2], 55.9408 / (400 * c.limitFactor), 1e-6);
        EXPECT_NEAR(run.record->governing.Get(200), c.R, 1e-9);
        EXPECT_EQ(run.record->governing.TensionElement(), 0);
    }
}

TEST(TensionI, PerforatedBeamTakesTheNetSectionThroughAnOpening) {
    // 30Б1 (h 298, tw 5.5, tf 8, A 40.8 cm²) expanded with k = 1.5: the web
    // is raised by c = RoundTo(1.5 * 298/3, 0) - 1 = 148 mm; through an
    // opening the section loses 148 * 5.5 mm²: A_net = 4080 - 814 = 3266.
    // C255Б at 8 mm: Ry = 250 MPa.
    // The member is that section in every check (this test once pinned the
    // parent's 4080 mm² as its gross area, which no section of the member
    // has); its limiting slenderness takes the section between openings, A
    // = 3266 + 296·5.5 = 4894, Ix = 145432411 + 5.5·296³/12 = 157318982, Iy
    // = 4420000 + 148·5.5³/12 = 4422052: ix 179.291, iy 30.0594 mm, λ over 6 m
    // 33.4651 and 199.6050 over 400 (the parent's iy 32.91 gave 182.3).
    testing_support::ScriptedMessageBoxes boxes;
    AxialRun run("C255Б", CatalogueRow(sectiondata::kSeriesB, "30Б1"));
    run.input.perforated = 1;
    run.input.perforation_k = 1.5;
    run.input.perforation_angle = 60;
    run.Element(0, 6000);
    run.AddRow(0, {500, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(checks::kCentrallyTensioned), 0);
    EXPECT_NEAR(run.results[0], 5e5 / (3266 * 250.0), 1e-9);
    EXPECT_NEAR(run.results[1], 199.6050 / 400, 1e-6);
    EXPECT_NEAR(run.results[2], 33.4651 / 400, 1e-6);
    EXPECT_EQ(run.record->governing.NetProps().A, 3266);
    EXPECT_EQ(run.record->governing.GrossProps().A, 3266);
    EXPECT_DOUBLE_EQ(run.record->governing.GrossProps().H, 446);
    EXPECT_DOUBLE_EQ(run.record->governing.Get(114), 446);
}

TEST(PerforationGeometry, OpeningsOfAnExpandedBeam) {
    // 30Б1, k = 1.5, α = 60°: k h / 3 = 149 mm; c = 148,
    // s = RoundTo(149 / tan 60°) = 86, e = RoundTo(149 / sin 60°) + 2 = 174.
    CheckInput in{};
    in.perforation_k = 1.5;
    in.perforation_angle = 60;
    in.holes_count = {3, 3, 3, 3};
    SectionRecord s;
    s.hw = 282;
    s.t1 = s.t2 = 8;
    s.tw = 5.5;
    checks::PerforationGeometry(in, s);
    EXPECT_EQ(in.perforation_c, 148);
    EXPECT_EQ(in.perforation_s, 86);
    EXPECT_EQ(in.perforation_e, 174);
    EXPECT_EQ(in.holes_diameter[3], 296);
    EXPECT_EQ(in.holes_first[3], 151);  // RoundTo(447 - 296)
    EXPECT_EQ(in.holes_pitch[3], 520);  // 2 (174 + 86)
    EXPECT_EQ(in.holes_count, (std::array<std::int32_t, 4>{0, 0, 0, 1}));
    EXPECT_EQ(checks::PerforationHeight(1.5, s), 148);
}

TEST(ShearStress, NeutralAxisOfARolledWeb) {
    // 25К1: Sx = 410.68 cm³; Q = 100 kN: τ = 1e5 * 410680 / (91709200 * 8).
    testing_support::ScriptedMessageBoxes boxes;
    const SectionRecord s = Column25K1();
    sectiondata::SectionProps p;
    ASSERT_EQ(sectiondata::Get_param_sect_comm(1, s, p), 0);
    EXPECT_NEAR(checks::MaxShearStressI(0, 0, 1e5, s, p, 0), 1e5 * 410680 / (91709200.0 * 8), 1e-9);
}

TEST(Stiffeners, StepDividesTheElementIntoEqualFields) {
    struct Case {
        double L, hwEf, step;
    };
    // n = ceil(L / (3 hef)) fields, the field taken to hundreds of mm.
    // 5940/990: n = 2, 2970 goes to 3000 although 3 hef is 2970 (as the step
    // of hundreds of mm is taken).
    const Case cases[] = {{7000, 1000, 2300}, {6000, 1000, 3000}, {6500, 1000, 2200},
                          {2000, 1000, 2000}, {6000, 900, 2000},  {5940, 990, 3000}};
    for (const Case& c : cases) EXPECT_EQ(checks::StiffenerStepForElement(c.L, c.hwEf), c.step) << c.L;
    EXPECT_NEAR(checks::RequiredStiffenerWidth(600, 1), 60, 1e-12);
}

TEST(ISectionExecutor, ThickWebOutsideTheSteelRangesLeavesTheMarker) {
    // C345K is rolled from 4 to 10 mm: a 3 mm web of a welded section is
    // outside its ranges.
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Толщина листа 3.0 мм меньше нижней границы для стали С345К", "",
                 platform::kMbOk | platform::kMbIconError);
    AxialRun run("C345K", WeldedI(3, 300, 150, 10));
    run.Element(0, 3000);
    run.AddRow(0, {-100, 0, 0, 0, 0, 0});
    EXPECT_NE(run.Execute(checks::kCentrallyCompressed), 0);
    EXPECT_EQ(run.results[0], checks::kThicknessMarker);
}

}  // namespace
