// Compressed-bent and tension-bent I-sections through the check and
// selection drivers: the hand values of the welded column end to end, every
// I-section family, and the outcomes of the boxes that end a run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/executive.h"
#include "checks/global_catalogue.h"
#include "platform/core/message_box.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Gammas;
using driver_testing::kGammaCases;
using driver_testing::Project;
using driver_testing::RowOf;

constexpr int kError = platform::kMbOk | platform::kMbIconError;

// A project of the given section kind in C245 with the weld parameters set
// (kf 6 mm, βf 0.7, βz 1.0, Rwf 180, Rwz 166.5 MPa) and the window's default
// checks of kinds 2 and 4; the welded section is the column of the executor
// tests (web 400 x 8, flanges 2 x 250 x 12).
struct BentProject : Project {
    explicit BentProject(int sectionKind) {
        project::SelectProfData& d = *data;
        d.SectionKind = sectionKind;
        SetSteel("C245");
        SetWelds();
        d.CheckCount = {3, 15, 22, 22, 10};
        d.WeldCheckCount = 24;
        weldedSection = {8, 400, 250, 12, 250, 12, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        driver_testing::WindowFlags(*this, 2);
        driver_testing::WindowFlags(*this, 4);
    }
    int Check(int row = 0) {
        std::uint8_t flag = 0;
        return checks::Check_profil(ctx, row, 0, flag);
    }
    int Select(int& best) {
        double mass = 0;
        return checks::Executive(ctx, -1, 0, best, mass);
    }
    // One element of length L with a compressed-bent and a tension-bent row
    // (N = -/+ N kN, My kN*m).
    void TwoRows(double L, double N = 500, double My = 100) {
        const int e = AddElement(L);
        AddRow(e, {-N, My, 200, 0, 0});
        AddRow(e, {N, My, 0, 0, 0});
    }
};

// The hand values of the executor tests: kind 2, N = -500 kN, My = 100 kN*m,
// Qz = 200 kN: check 0 (106) 0.523513, check 1 0.469904, check 5 0.498987;
// kind 4, N = +500 kN: check 0 0.523513. With γc 0.9 and γn 1.1 the forces
// grow by 1.1 and m, φe stay: each factor × 1.1/0.9. There (111), 0.87 of
// the ordinary run, passes 1 and the column fails before the tension-bent
// kind, whose row is then checked alone.
TEST(BentIDrivers, WeldedColumnEndToEnd) {
    for (const Gammas& gammas : kGammaCases) {
        SCOPED_TRACE(gammas.gc);
        const double s = gammas.Scale();
        const bool ordinary = s == 1;
        testing_support::ScriptedMessageBoxes boxes;
        BentProject p(project::kSectionWeldedI);
        p.SetGammas(gammas);
        p.TwoRows(6000);
        EXPECT_EQ(p.Check(), ordinary ? checks::kStatusPassed : checks::kStatusFailed);
        EXPECT_NEAR(p.utilisation->factor[2][0], 0.523513 * s, 5e-6);
        EXPECT_NEAR(p.utilisation->factor[2][1], 0.469904 * s, 5e-6);
        EXPECT_NEAR(p.utilisation->factor[2][5], 0.498987 * s, 5e-5);
        EXPECT_GT(p.utilisation->factor[2][21], 0);  // the welds of the welded section
        EXPECT_TRUE(p.host.weldPageVisible);
        BentProject tension(project::kSectionWeldedI);
        tension.SetGammas(gammas);
        tension.AddRow(tension.AddElement(6000), {500, 100, 0, 0, 0});
        BentProject& four = ordinary ? p : tension;
        if (!ordinary) tension.Check();
        EXPECT_NEAR(four.utilisation->factor[4][0], 0.523513 * s, 5e-6);
        EXPECT_EQ(four.utilisation->factor[4][4], -1);  // not performed by default
    }
}

// Out-of-plane stability (111) at a small eccentricity, through the driver:
// the column above, L = 3000 mm, N = -500 kN, My = 30 kN*m:
//   mx = 30e6·9200/(500e3·1402616) = 0.394 <= 1: α = 0.7 (п. 9.2.5);
//   λ̄y = 3000/58.2974·0.0341328 = 1.756 <= 3.14: β = 1;
//   c = 1/(1 + 0.7·0.394) = 0.784; φy (curve c) at 1.756: δ = 9.87·(1 - 0.04
//   + 0.14·1.756) + 1.756² = 14.98518, φy = 0.5·(δ - sqrt(δ² -
//   39.48·1.756²))/1.756² = 0.786; (111) = 500000/(0.784·0.786·9200·240) =
//   0.36747, × γn/γc (mx and c stay).
TEST(BentIDrivers, OutOfPlaneStabilityAtASmallEccentricity) {
    for (const Gammas& gammas : kGammaCases) {
        SCOPED_TRACE(gammas.gc);
        testing_support::ScriptedMessageBoxes boxes;
        BentProject p(project::kSectionWeldedI);
        p.SetGammas(gammas);
        p.AddRow(p.AddElement(3000), {-500, 30, 0, 0, 0});
        p.Check();  // the web (λ̄w 1.71 above λ̄uw of the short column) fails it
        EXPECT_NEAR(p.utilisation->factor[2][6], 0.36747 * gammas.Scale(), 5e-5);
    }
}

// The factors of 70БТ2 with a plate 130 × t of the steel given (composed
// kind 0 or 1), one element of 5.5 m, one row, with the window's flags; the
// run passes.
auto ComposedTeeFactors(int composedKind, double plateThickness, const char* steel,
                        project::SelectProfData::Forces forces) {
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    project::SelectProfData& d = *p.data;
    d.SectionKind = project::kSectionComposed;
    d.Series = sectiondata::kSeriesTeeB;
    d.ComposedKind = composedKind;
    d.PlateWidth = 130;
    d.PlateThickness = plateThickness;
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesTeeB);
    p.SetSteel(steel);
    p.SetWelds();
    driver_testing::WindowFlags(p);
    driver_testing::WindowWeldFlags(p);
    p.AddRow(p.AddElement(5500), forces);
    std::uint8_t flag = 0;
    const int status = checks::Check_profil(p.ctx, RowOf(sectiondata::kSeriesTeeB, "70БТ2"), 0, flag);
    EXPECT_EQ(status, checks::kStatusPassed);
    return p.utilisation->factor;
}

// A composed beam is checked whole, the rolled part with its plate, in
// every axial kind, so that a moment of no account changes no verdict. The
// tee 70БТ2 (H 348.5, b 260, tw 12.5, tf 18.5 mm, A 9182 mm², Ix 106044089
// and Iy 27188400 mm⁴, its centroid 87.923 mm below the face of its
// flange) with a plate 130 x 15 at the end of its stem (composed kind 0)
// or on top (kind 1), C245 (Ry 240 MPa at 18.5 and 15 mm), 5.5 m, μ 1/1,
// N = -1158 kN:
//   A = 9182 + 130·15 = 11132 mm²; the centroid (356·1950 + 87.923·9182)/
//   11132 = 134.882 mm below the flange's face;
//   Ix = 130·15³/12 + 106044089 + 9182·46.959² + 1950·221.118² = 221669956,
//   Iy = 27188400 + 15·130³/12 = 29934650 mm⁴; ix = 141.113, iy = 51.856 mm;
//   √(Ry/E) = √(240/206000) = 0.0341328;
//   λy = 5500/51.856 = 106.06, λ̄y = 3.620, φy (curve c, п. 7.1.3,
//   formulas (8), (9)) = 0.457; λx = 38.976, λ̄x = 1.330, φx (curve c of the
//   tee, the less favourable reading of table 7 for the composed section)
//   = 0.85277 -> 0.853;
//   centrally compressed: (5) 1158000/(11132·240) = 0.43344, (7) out of the
//   plane of the web 1158000/(0.457·11132·240) = 0.94844, in it
//   1158000/(0.853·11132·240) = 0.50813;
//   My = 51 N·mm, just beyond its band: compressed-bent, m and mx of 1e-7:
//   φe of table Д.3 is φ (0.85282 at λ̄x = 1.330), (109) = 0.50824; c of
//   (112) is β = √(φc/φy) = √(0.53675/0.457) = 1.0838 (λ̄y > 3.14), bounded
//   by c_max of (114), 1 at e = 0 (ρ = (Ix + Iy)/(A·h²) = 0.1880 at h =
//   346.75 mm, μ = 3.539, δ = 4ρ/μ = 0.212 < 1): c = 1 and (111) = 0.94844.
//   The tee without its plate and with c = 1 gave (7) = 1.0857 and failed,
//   and (111) = 0.68 once the moment was added. Tensioned by +1158 kN: (5)
//   = 0.43344 with and without the moment.
// Turned over under the opposite moment, the member is its own mirror.
TEST(BentIDrivers, AComposedTeeIsCheckedWholeAcrossTheMomentBand) {
    auto run = [](int composedKind, project::SelectProfData::Forces forces) {
        return ComposedTeeFactors(composedKind, 15, "C245", forces);
    };
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        const auto central = run(kind, {-1158, 0, 0, 0, 0});
        EXPECT_NEAR(central[1][0], 0.43344, 5e-5);
        EXPECT_NEAR(central[1][1], 0.94844, 5e-5);
        EXPECT_NEAR(central[1][2], 0.50813, 5e-5);
        for (const double My : {5.1e-5, -5.1e-5}) {
            SCOPED_TRACE(My);
            const auto bent = run(kind, {-1158, My, 0, 0, 0});
            EXPECT_NEAR(bent[2][0], 0.43344, 5e-5);
            EXPECT_NEAR(bent[2][5], 0.50824, 5e-5);
            EXPECT_NEAR(bent[2][6], 0.94844, 5e-5);
            EXPECT_NEAR(run(kind, {1158, My, 0, 0, 0})[4][0], 0.43344, 5e-5);
        }
        EXPECT_NEAR(run(kind, {1158, 0, 0, 0, 0})[0][0], 0.43344, 5e-5);
    }
    // The mirror: the plate below under +30 kN·m, on top under -30 kN·m.
    const auto below = run(0, {-500, 30, 0, 0, 0});
    const auto above = run(1, {-500, -30, 0, 0, 0});
    for (std::size_t k = 0; k < below[2].size(); ++k) EXPECT_NEAR(below[2][k], above[2][k], 1e-9) << k;
    EXPECT_GT(below[2][6], 0);
}

// Check 21 of kind 2 is the weld check alone: a rolled column has no welds
// and shows it not computed (it once showed the invented My/(2 My) = 0.5);
// the welded column shows the weld check's own factor. With the strength
// positions of the welds listed only: S1 = (212 - 6)*250*12 = 618000 mm³,
// Ix = 8*400³/12 + 2*(250*12³/12 + 3000*206²) = 297354667 mm⁴, at Qz =
// 200 kN T1 = 2e5*618000/Ix = 415.665 N/mm, the weld metal 415.665/(2*0.7*
// 6*180) = 0.274911 governs (fusion boundary 415.665/1998 = 0.208041); the

// The whole composed section takes one Ry in the axial kinds, the smaller
// of its parts': a plate thicker than the tee's flange may have the lower
// one. The tee 70БТ2 of the case above with a plate 130 x 25, C255: Ry is
// 240 MPa at the flange's 18.5 mm (over 10 to 20 mm) and 230 MPa at the
// plate's 25 mm (over 20 to 40 mm), so 230 for the whole; 5.5 m, μ 1/1:
//   A = 9182 + 130·25 = 12432 mm²; Iy = 27188400 + 25·130³/12 = 31765483
//   mm⁴, iy = 50.5484 mm;
//   (5) 1158000/(12432·230) = 0.40499 (Ry 240 would give 0.38811);
//   λy = 5500/50.5484 = 108.807, λ̄y = 108.807·√(230/206000) = 3.63568,
//   curve c: δ = 9.87·(1 - 0.04 + 0.14·3.63568) + 3.63568² = 27.7172,
//   φy = 0.5·(δ - √(δ² - 39.48·3.63568²))/3.63568² = 0.45469 -> 0.455,
//   (7) 1158000/(0.455·12432·230) = 0.89008 (Ry 240: λ̄y 3.71388, φy 0.443,
//   0.87610);
//   My = 51 N·mm beside N: (105) of the compressed-bent and tension-bent
//   rows is (5), and c = 1 at e = 0 (the case above) makes (111) equal (7).
TEST(BentIDrivers, AComposedTeeTakesTheLowerRyOfItsThickerPlate) {
    auto run = [](int composedKind, project::SelectProfData::Forces forces) {
        return ComposedTeeFactors(composedKind, 25, "C255", forces);
    };
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        const auto central = run(kind, {-1158, 0, 0, 0, 0});
        EXPECT_NEAR(central[1][0], 0.40499, 5e-5);
        EXPECT_NEAR(central[1][1], 0.89008, 5e-5);
        EXPECT_NEAR(run(kind, {1158, 0, 0, 0, 0})[0][0], 0.40499, 5e-5);
        const double My = kind == 0 ? 5.1e-5 : -5.1e-5;
        const auto bent = run(kind, {-1158, My, 0, 0, 0});
        EXPECT_NEAR(bent[2][0], 0.40499, 5e-5);
        EXPECT_NEAR(bent[2][6], 0.89008, 5e-5);
        EXPECT_NEAR(run(kind, {1158, My, 0, 0, 0})[4][0], 0.40499, 5e-5);
    }
}
// weld metal's resistance takes γc and the shear γn: × γn/γc.
TEST(BentIDrivers, Check21IsTheWeldCheckAlone) {
    struct Case {
        int sectionKind;
        double welds;
        Gammas gammas;
    };
    const Case cases[] = {{project::kSectionRolledI, -1, kGammaCases[0]},
                          {project::kSectionWeldedI, 0.274911, kGammaCases[0]},
                          {project::kSectionWeldedI, 0.274911 * kGammaCases[1].Scale(), kGammaCases[1]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sectionKind);
        testing_support::ScriptedMessageBoxes boxes;
        BentProject p(c.sectionKind);
        p.SetGammas(c.gammas);
        int row = 0;
        if (c.sectionKind == project::kSectionRolledI) {
            p.data->Series = sectiondata::kSeriesB;
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
            row = RowOf(sectiondata::kSeriesB, "30Б1");
        }
        auto& welds = p.utilisation->perform_flags[checks::UtilisationTable::kWeldPerformRow];
        welds.fill(0);
        for (int k = 0; k < 8; ++k) welds[static_cast<std::size_t>(k)] = 1;
        p.TwoRows(3000, 300, 30);
        p.Check(row);
        EXPECT_NEAR(p.utilisation->factor[2][21], c.welds, 5e-6);
    }
}

// The compressed flange is checked whichever it is, with the window's own
// flags (position 16 of kind 2 is off there). Welded web 600 x 8, flanges 2 x
// 400 x 8, C245 (Ry = 240 MPa), L = 3 m, N = -400 kN, My = ±250 kN*m:
//   A = 11200 mm², Ix = 8*600³/12 + 2*(400*8³/12 + 3200*304²) = 7.354965e8,
//   Iy = 2*8*400³/12 + 600*8³/12 = 8.535893e7 mm⁴; λ̄x = 3000/256.26*0.0341328
//   = 0.39959, λ̄y = 3000/87.30*0.0341328 = 1.17295 (φy < φx: λ̄ of the
//   flanges' plane governs); m = (250e6/400e3)*11200/(Ix/308) = 2.93135;
//   μ = 1 (λx/λu,x = 11.7/150 is below αe);
//   λ̄uf = 0.36 + 0.1*1.17295 - (0.7*0.8 + 1.5)*0.01*2.93135 = 0.41691;
//   λ̄f = (400 - 8)/2/8*0.0341328 = 0.83625; check 15 = 0.83625/0.41691 =
//   2.00584, for flange 1 under +My and for flange 2 under -My (which once
//   went unchecked: the member passed).
TEST(BentIDrivers, TheCompressedFlangeIsCheckedUnderEitherSignOfTheMoment) {
    for (const double My : {250.0, -250.0}) {
        SCOPED_TRACE(My);
        testing_support::ScriptedMessageBoxes boxes;
        BentProject p(project::kSectionWeldedI);
        p.weldedSection = {8, 600, 400, 8, 400, 8, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        p.AddRow(p.AddElement(3000), {-400, My, 0, 0, 0});
        EXPECT_EQ(p.Check(), checks::kStatusFailed);
        EXPECT_NEAR(p.utilisation->factor[2][15], 2.00584, 5e-5);
        EXPECT_EQ(p.utilisation->factor_element[2][15], 0);
        EXPECT_EQ(p.utilisation->factor[2][16], -1);  // off in the window
    }
}

// Check 21 of the welded column above under rows of the other sign (N =
// -300 kN, My = -30 kN*m, Qz = -120 kN and N = +300 kN): T1 = 1.2e5*618000/
// 297354667 = 249.399 N/mm, the weld metal 249.399/1512 = 0.164947 (the
// shear flow of the flange weld does not depend on the sign of Qz).
TEST(BentIDrivers, Check21UnderForcesOfTheOtherSign) {
    testing_support::ScriptedMessageBoxes boxes;
    BentProject p(project::kSectionWeldedI);
    auto& welds = p.utilisation->perform_flags[checks::UtilisationTable::kWeldPerformRow];
    welds.fill(0);
    for (int k = 0; k < 8; ++k) welds[static_cast<std::size_t>(k)] = 1;
    const int e = p.AddElement(3000);
    p.AddRow(e, {-300, -30, -120, 0, 0});
    p.AddRow(e, {300, -30, 0, 0, 0});
    p.Check(0);
    EXPECT_NEAR(p.utilisation->factor[2][21], 0.164947, 5e-6);
}

// A centrally compressed column with unequal flanges checks each flange by
// its own slenderness (positions 8 and 9 of kind 1: flange 1, flange 2), and
// turned over the two values change places. Web 400 x 8, flanges 200 x 14 and
// 180 x 10, C245, L 3 m, N = -300 kN: A = 7800 mm², Iy = 14*200³/12 +
// 10*180³/12 + 400*8³/12 = 14.2104e6 mm⁴, iy = 42.683 mm, λ̄y = 3000/42.683*
// 0.0341328 = 2.39911 (governs: ix = 172.7 mm); λ̄uf = 0.36 + 0.1*2.39911 =
// 0.59991 (СП 16.13330.2017 table 10); flange 200 x 14: λ̄f = (200 - 8)/2/14*
// 0.0341328 = 0.23406, 0.39016; flange 180 x 10: (180 - 8)/2/10*0.0341328 =
// 0.29354, 0.48931.
TEST(BentIDrivers, EachFlangeOfACompressedColumnByItsOwnSlenderness) {
    for (const bool turnedOver : {false, true}) {
        SCOPED_TRACE(turnedOver);
        testing_support::ScriptedMessageBoxes boxes;
        BentProject p(project::kSectionWeldedI);
        p.weldedSection = {8, 400, 200, 14, 180, 10, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        if (turnedOver) {
            std::swap(p.weldedSection.b1, p.weldedSection.b2);
            std::swap(p.weldedSection.t1, p.weldedSection.t2);
        }
        p.AddRow(p.AddElement(3000), {-300, 0, 0, 0, 0});
        EXPECT_EQ(p.Check(), checks::kStatusPassed);
        EXPECT_NEAR(p.utilisation->factor[1][turnedOver ? 9 : 8], 0.39016, 5e-5);
        EXPECT_NEAR(p.utilisation->factor[1][turnedOver ? 8 : 9], 0.48931, 5e-5);
    }
}

// Two invariants of compressed-bent and tension-bent I-sections with unequal
// flanges (web 400 x 8, flange 1 200 x 14, flange 2 180 x 10): the order of
// the design rows changes no factor of kinds 2 and 4, and the section turned
// over under the opposite moments (the same member seen from the other side)
// gives the factors of the section as it was. The centroid, 2800*7 + 3200*214
// + 1800*419 = 1458600 / 7800 = 187.0 mm from flange 1 (237.0 mm turned over),
// needs no rounding to 0.1 mm, so the factors agree to the last digit.
// The kinds of one run write one set of report slots, the later over the
// earlier: each kind's record is kept as it left it, for its own section of
// the report; a run of one kind keeps none (its record is the run's).
TEST(BentIDrivers, EachKindKeepsItsOwnRecordForTheReport) {
    testing_support::ScriptedMessageBoxes boxes;
    BentProject p(project::kSectionWeldedI);
    p.TwoRows(6000);
    EXPECT_EQ(p.Check(), checks::kStatusPassed);
    const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
    const auto& compressed = cr.kind_records[checks::kCompressedBent];
    const auto& tensioned = cr.kind_records[checks::kTensionBent];
    ASSERT_TRUE(compressed && tensioned);
    EXPECT_EQ(compressed->governing.Get(139), -500);  // N of the governing row, kN
    EXPECT_EQ(tensioned->governing.Get(139), 500);
    EXPECT_EQ(cr.governing.Get(139), 500);  // the run's: the later kind's
    // The tension-bent row is a bending row too (its lateral-torsional
    // stability): that kind keeps its record as well.
    EXPECT_TRUE(cr.kind_records[checks::kBending]);

    // (Bent by Mz alone without a shear: a compressed-bent row with My or
    // a shear keeps the checks of its bending, a kind of its own.)
    BentProject single(project::kSectionWeldedI);
    single.AddRow(single.AddElement(6000), {-500, 0, 0, 10, 0});
    EXPECT_EQ(single.Check(), checks::kStatusPassed);
    for (const auto& kept : checks::GlobalConditionRecord().kind_records) EXPECT_FALSE(kept);
}

TEST(BentIDrivers, RowOrderAndTurningTheSectionOverChangeNoFactor) {
    using Row = std::array<double, 5>;
    const std::vector<Row> rows = {{-300, 60, 150, 0, 0},
                                   {-200, -90, 80, 0, 0},
                                   {-60, 120, 40, 0, 0},
                                   {400, 80, 0, 0, 0},
                                   {150, -120, 0, 0, 0}};
    const sectiondata::SectionRecord section = {8, 400, 200, 14, 180, 10, -1, -1, 0,
                                                1, 0,   0,   0,  0,   0,  0,  0,  1};
    sectiondata::SectionRecord turned = section;
    std::swap(turned.b1, turned.b2);
    std::swap(turned.t1, turned.t2);
    struct Case {
        const char* what;
        std::vector<int> order;
        bool turnedOver;
    };
    const Case cases[] = {{"as given", {0, 1, 2, 3, 4}, false},
                          {"reversed", {4, 3, 2, 1, 0}, false},
                          {"mixed", {2, 4, 0, 3, 1}, false},
                          {"turned over", {0, 1, 2, 3, 4}, true},
                          {"turned over, reversed", {4, 3, 2, 1, 0}, true}};
    std::vector<checks::UtilisationTable> tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BentProject p(project::kSectionWeldedI);
        p.weldedSection = c.turnedOver ? turned : section;
        const int e = p.AddElement(3000);
        for (const int i : c.order) {
            Row r = rows[static_cast<std::size_t>(i)];
            if (c.turnedOver) r[1] = -r[1];
            p.AddRow(e, {r[0], r[1], r[2], r[3], r[4]});
        }
        EXPECT_EQ(p.Check(), checks::kStatusPassed);  // a failing kind 2 would leave kind 4 unchecked
        EXPECT_GT(p.utilisation->factor[2][0], 0);
        EXPECT_GT(p.utilisation->factor[2][15], 0);  // a compressed flange under either sign
        EXPECT_GT(p.utilisation->factor[4][0], 0);
        tables.push_back(*p.utilisation);
    }
    for (std::size_t a = 1; a < tables.size(); ++a) {
        SCOPED_TRACE(cases[a].what);
        for (const std::size_t g : {2u, 4u}) {
            for (std::size_t k = 0; k < tables[0].factor[g].size(); ++k) {
                EXPECT_NEAR(tables[a].factor[g][k], tables[0].factor[g][k], 1e-9)
                    << "kind " << g << ", check " << k;
            }
        }
    }
}

// Every I-section family selects through kinds 2 and 4 without a box and
// without a factor that is no number (a composed beam, a tee with a plate
// 200 x 10, as the whole section with its plate).
TEST(BentIDrivers, EveryFamilySelects) {
    for (const int kind : {project::kSectionRolledI, project::kSectionComposed}) {
        SCOPED_TRACE(kind);
        testing_support::ScriptedMessageBoxes boxes;
        BentProject p(kind);
        p.data->Series = sectiondata::kSeriesB;
        p.data->ComposedKind = 0;
        p.data->PlateWidth = 200;
        p.data->PlateThickness = 10;
        p.TwoRows(3000, 300, 30);
        int best = -1;
        EXPECT_EQ(p.Select(best), checks::kStatusPassed);
        EXPECT_GE(best, 0);
        for (const int g : {2, 4}) {
            EXPECT_GT(p.utilisation->factor[g][0], 0) << g;
            for (const double f : p.utilisation->factor[g]) EXPECT_TRUE(std::isfinite(f)) << g;
        }
    }
}

// The boxes that end a run: a member far too slender fails the candidate, as
// its box says in words (it used to call this a program error), and a
// selection goes on (one box per command); a missing input stops the
// command at its first candidate. A box never leaves a pass.
TEST(BentIDrivers, BoxesEndTheRunAndDecideTheScan) {
    struct Case {
        const char* what;
        void (*prepare)(BentProject&);
        const char* text;
        int status;
        bool scanGoesOn;
        bool rolledToo;  // rolled webs stay below λ̄w = 2.3: check 9 never asks there
    };
    const Case cases[] = {
        {"far too slender", [](BentProject& p) { p.data->L[0] = 60000; },
         "Устойчивость стержня не обеспечена: коэффициент устойчивости не больше 0.01, элемент слишком гибок "
         "для заданных усилий. Сечение не удовлетворяет проверкам устойчивости.",
         checks::kStatusAborted, true, true},
        {"a stiffener step of 0.5 mm",
         [](BentProject& p) {
             p.weldedSection = {10, 1000, 300, 20, 300, 20, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
             p.data->EdgeStepGiven = 1;
             p.data->EdgeStep = 0.5;
             p.utilisation->perform_flags[2][9] = 1;
         },
         "Для выполнения проверки шага поперечных ребер необходимо задать величину шага",
         checks::kStatusInputFault, false, false},
        {"restraints of the outer flange", [](BentProject& p) { p.utilisation->perform_flags[2][19] = 1; },
         "Для выполнения проверок 20 и 21 должны быть заданы предельные значения несущей способности "
         "закрепляющих элементов",
         checks::kStatusInputFault, false, true},
        {"restraints of the inner flange", [](BentProject& p) { p.utilisation->perform_flags[2][20] = 1; },
         "Для выполнения проверок 20 и 21 должны быть заданы предельные значения несущей способности "
         "закрепляющих элементов",
         checks::kStatusInputFault, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            testing_support::ScriptedMessageBoxes boxes;
            boxes.Expect(c.text, "Сжато-изгибаемые элементы", kError);
            BentProject p(project::kSectionWeldedI);
            p.TwoRows(6000);
            c.prepare(p);
            EXPECT_EQ(p.Check(), c.status);
        }
        // The same in a selection over the rolled series.
        if (!c.rolledToo) continue;
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(c.text, "Сжато-изгибаемые элементы", kError);
        BentProject p(project::kSectionRolledI);
        p.data->Series = sectiondata::kSeriesB;
        p.TwoRows(6000);
        c.prepare(p);
        int best = -1;
        EXPECT_EQ(p.Select(best), c.status);
        if (c.scanGoesOn) {
            EXPECT_GT(p.host.checkRuns, 1);
        } else {
            EXPECT_EQ(p.host.checkRuns, 1);
        }
    }
}

}  // namespace

// The tensioned fibre (107) of a steel above Ryn 440 in a tension-bent row:
// a tensile force straightens the member and never raises its moment, δ =
// 1 at any length (1 - 0.1·N·λ̄x²/(A·Ry) of a compressive force fell below 0
// for a long tie and failed it at 999 by its length alone). The welded
// column in C550 (Ry 525, Ru 625 MPa at 12 mm, γu 1.3), braced sideways
// (μ of the plane XY 0.2), N = +1000 kN, My = 10 kN*m:
//   A = 9200 mm², Ix = 297354667 mm⁴, Wxn,t = Ix/212 = 1402616 mm³;
//   (1e6/9200 + 10e6/1402616)·1.3/625 = (108.696 + 7.130)·1.3/625 =
//   0.240917 at 6 m and at 30 m alike (at 30 m λ̄x = 30000/179.78·
//   √(525/206000) = 8.425, and the compressive δ would be 1 - 0.1·1e6·
//   8.425²/(9200·525) = -0.47).
TEST(BentIDrivers, ATensionNeverRaisesTheMomentOfTheTensionedFibre) {
    for (const double L : {6000.0, 30000.0}) {
        SCOPED_TRACE(L);
        testing_support::ScriptedMessageBoxes boxes;
        BentProject p(project::kSectionWeldedI);
        p.SetSteel("C550");
        p.data->kf = 8;  // the least leg of table 38 for C550 at 12 mm is 7 mm
        p.AddRow(p.AddElement(L, 1, 0.2), {1000, 10, 0, 0, 0});
        EXPECT_EQ(p.Check(), checks::kStatusPassed);
        EXPECT_NEAR(p.utilisation->factor[4][3], 0.240917, 5e-6);
    }
}
