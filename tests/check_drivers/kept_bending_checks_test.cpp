// An axial force never drops a check of the member's bending: a row with a
// span load, a shear or a shear in the plane of the flanges that N of either
// sign makes compressed-bent or tension-bent keeps the checks of its bending
// that its own kind's list does not make (the deflection of СП 20.13330
// table Д.1; of an I-section the shear of the flanges, п. 8.2.1, the
// support section, п. 8.2.3 formulas (54) and (55), and the flanges by
// formula (44)), none of which the axial force relieves. They are checked
// by the bending run and shown on its page. And a composed tee with a given
// step of its stiffeners checks the panel of its web between its flange and
// its plate in every kind. Through Check_profil with the window's flags,
// Krn 0.725 of a new project, γc = γn = 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/executive.h"
#include "checks/global_catalogue.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/checks/ltb_reference.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using driver_testing::RowOf;
using project::SelectProfData;

enum class Member { Round219, Rect400x300, Rolled30B1, Welded250, Rolled30B1Flange };

struct KeptProject : Project {
    int row = 0, step = 0;
    explicit KeptProject(Member m) {
        data->Krn = 0.725;
        switch (m) {
            case Member::Round219:
            case Member::Rect400x300: {
                const int series =
                    m == Member::Round219 ? sectiondata::kSeriesRoundTube : sectiondata::kSeriesRectTube;
                std::tie(row, step) = UseTube(series, m == Member::Round219 ? "219" : "400*300", 6);
                EXPECT_GE(row, 0);
                SetSteel("C245");
                break;
            }
            case Member::Welded250:
                data->SectionKind = project::kSectionWeldedI;
                data->Series = sectiondata::kSeriesNone;
                weldedSection = {5, 250, 450, 25, 450, 25, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
                SetSteel("C255");
                SetWelds();
                driver_testing::WindowFlags(*this);
                driver_testing::WindowWeldFlags(*this);
                break;
            default:
                data->SectionKind = project::kSectionRolledI;
                data->Series = sectiondata::kSeriesB;
                checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
                row = RowOf(sectiondata::kSeriesB, "30Б1");
                SetSteel("C245");
                driver_testing::WindowFlags(*this);
                break;
        }
        // The load on the whole section, as a new project has it; on the
        // upper flange where the case names it.
        data->QyPosition = m == Member::Rolled30B1Flange ? 0 : 2;
    }
    int Check() {
        std::uint8_t flag = 0;
        return checks::Check_profil(ctx, row, step, flag);
    }
};

// The rows of the issue with their hand values, each at N = 0 and with an
// axial force of either sign: the bending check keeps its factor (position
// of the bending list), and the member fails as it did without N.
//  - Round 219 x 6 (I = 22787400 mm⁴ of its table), C245, L = 9 m, qz =
//    4 kN/m: f = 5·0.725·4·9000⁴/(384·206000·22787400) = 52.777 mm against
//    l/N = 9000/225 = 40 mm (N of table Д.1 between 6 m, 200 and 12 m, 250):
//    1.31943.
//  - Rectangular 400 x 300 x 6 (I = 194460000 mm⁴), 15 m, qz 6 kN/m: f =
//    5·0.725·6·15000⁴/(384·206000·194460000) = 71.581 mm against
//    15000/262.5 = 57.143 mm (between 12 m, 250 and 24 m, 300): 1.25267.
//    Compressed, its walls of 400 x 6 fail the central compression first.
//  - 30Б1 of series Б (Ix = 63182200 mm⁴, b 149, t 8), 12 m, flange
//    restrained every metre (μ of the plane XY 1/12 with it), qz 4 kN/m:
//    f = 5·0.725·4·12000⁴/(384·206000·63182200) = 60.159 mm against
//    12000/250 = 48 mm: 1.25331.
//  - Welded C255 web 250 x 5, flanges 450 x 25, Qz = 182.7 kN: (54) τ =
//    182700/(250·5) = 146.16 MPa against Rs = 0.58·240 = 139.2 (Ry of the
//    5 mm web): 1.05004.
//  - 30Б1, 3 m, Qy = 150 kN on the upper flange: τf = 1.5·150000/(149·8)
//    = 188.758 MPa, 188.758/139.2 = 1.35602; (55) 150000/(149·8·139.2) =
//    0.90402.
struct KeptCase {
    const char* name;
    Member member;
    double L, muXY, lc;
    SelectProfData::Forces forces;
    double qz;
    std::vector<double> axial;  // kN, beside 0
    int position;               // of the bending list
    double hand;
};

TEST(KeptBendingChecks, AnAxialForceKeepsTheDeflectionAndTheShearOfTheBending) {
    const double L9 = 9, L12 = 12, L15 = 15;
    const KeptCase cases[] = {
        {"round 219x6, deflection",
         Member::Round219,
         9000,
         1,
         0,
         {0, 4 * L9 * L9 / 8, 4 * L9 / 2, 0, 0},
         4,
         {50, -50},
         13,
         1.31943},
        {"rectangular 400x300x6, deflection",
         Member::Rect400x300,
         15000,
         1,
         0,
         {0, 6 * L15 * L15 / 8, 6 * L15 / 2, 0, 0},
         6,
         {100},
         13,
         1.25267},
        {"30Б1, deflection",
         Member::Rolled30B1,
         12000,
         1.0 / 12,
         1000,
         {0, 4 * L12 * L12 / 8, 4 * L12 / 2, 0, 0},
         4,
         {50, -50},
         20,
         1.25331},
        {"welded 250x5, (54)", Member::Welded250, 6000, 1, 0, {0, 0, 182.7, 0, 0}, 0, {30, -30}, 3, 1.05004},
        {"30Б1, shear of the upper flange",
         Member::Rolled30B1Flange,
         3000,
         1,
         0,
         {0, 0, 0, 0, 150},
         0,
         {30, -30},
         2,
         1.35602},
        {"30Б1, (55) of the upper flange",
         Member::Rolled30B1Flange,
         3000,
         1,
         0,
         {0, 0, 0, 0, 150},
         0,
         {30, -30},
         4,
         0.90402},
    };
    for (const KeptCase& c : cases) {
        std::vector<double> ns = {0};
        ns.insert(ns.end(), c.axial.begin(), c.axial.end());
        for (const double N : ns) {
            SCOPED_TRACE(std::string(c.name) + ", N " + std::to_string(N));
            testing_support::ScriptedMessageBoxes boxes;
            KeptProject p(c.member);
            const int e = p.AddElement(c.L, 1, c.muXY);
            p.data->l_c[static_cast<std::size_t>(e)] = c.lc;
            SelectProfData::Forces f = c.forces;
            f[0] = N;
            p.AddRow(e, f, c.qz);
            EXPECT_EQ(p.Check(), checks::kStatusFailed);
            EXPECT_EQ(p.state.KindsPresent[checks::kBending], 1);
            EXPECT_NEAR(p.utilisation->factor[checks::kBending][static_cast<std::size_t>(c.position)], c.hand,
                        5e-5);
            // The axial kind runs beside it.
            if (N != 0) {
                EXPECT_EQ(p.state.KindsPresent[N > 0 ? checks::kTensionBent : checks::kCompressedBent], 1);
            }
        }
    }
}

// The kept checks are those the row's own list lacks alone: the bending run
// makes no strength, shear of the web or web check of a compressed-bent row
// (its own run makes those by п. 9.1 to 9.4) and keeps the shear of the
// flanges, the support section, the flanges by (44) and the lateral-
// torsional stability of its My; of a tension-bent row it keeps the web's
// slenderness and its stiffeners by п. 8.5.3, 8.5.9 as well (welded 250 x
// 5: λ̄w = 250/5·√(240/206000) = 1.70664, check 12 without a step
// 1.70664/3.2 = 0.53333). A compressed-bent row of Mz alone keeps nothing:
// it is no bending row.
TEST(KeptBendingChecks, TheBendingRunOfAnAxialRowMakesTheKeptChecksAlone) {
    for (const double N : {-30.0, 30.0}) {
        SCOPED_TRACE(N);
        testing_support::ScriptedMessageBoxes boxes;
        KeptProject p(Member::Welded250);
        p.AddRow(p.AddElement(6000), {N, 50, 182.7, 0, 0});
        p.Check();
        const auto& bending = p.utilisation->factor[checks::kBending];
        for (const int k : {0, 1, 6, 11, 17}) EXPECT_EQ(bending[static_cast<std::size_t>(k)], -1) << k;
        EXPECT_NEAR(bending[3], 1.05004, 5e-5);
        for (const int k : {2, 7, 8}) EXPECT_GE(bending[static_cast<std::size_t>(k)], 0) << k;
        if (N > 0) {
            EXPECT_GE(bending[10], 0);
            EXPECT_NEAR(bending[12], 0.53333, 5e-5);
        } else {
            EXPECT_EQ(bending[10], -1);
            EXPECT_EQ(bending[12], -1);
        }
    }

    testing_support::ScriptedMessageBoxes boxes;
    KeptProject minor(Member::Welded250);
    minor.AddRow(minor.AddElement(6000), {-30, 0, 0, 5, 0});
    minor.Check();
    EXPECT_EQ(minor.state.KindsPresent[checks::kBending], 0);
    EXPECT_EQ(minor.state.KindsPresent[checks::kCompressedBent], 1);
}

// A failing kept check hides no check of the row's own kind: the row's
// kind runs after the bending run that fails it and shows its factors, the
// member fails, and the largest factor is the kept one. Tension-bent rows,
// C245 (Ry 240 MPa), element class 1 (the elastic formula (106) of п. 9.1.1,
// σ = N/An + My/Wn,min against Ry·γc, γc = γn = 1):
//  - round 219 x 6 of the case above, 9 m, qz 4 kN/m (My = 4·9²/8 = 40.5
//    kN·m, Qz 18 kN), N = +50 kN: A = π/4·(219² - 207²) = 4014.96 mm²,
//    Wn,min = 22787400/109.5 = 208104.1 mm³; σ = 50000/4014.96 +
//    40.5e6/208104.1 = 12.4534 + 194.6142 = 207.0676 MPa: 0.86278, beside
//    the kept deflection 1.31943;
//  - 30Б1 (A 4080 mm², Ix 63182200 mm⁴, h 298 mm), 6 m, no restraint
//    between its ends, qz 22 kN/m (My 99 kN·m, Qz 66 kN), N = +100 kN: σ =
//    100000/4080 + 99e6·149/63182200 = 24.5098 + 233.4679 = 257.9777 MPa:
//    1.07491, itself failing, beside the kept lateral-torsional check
//    (check 8) that fails first.
TEST(KeptBendingChecks, AFailingKeptCheckHidesNoCheckOfTheRowsOwnKind) {
    struct Case {
        const char* name;
        Member member;
        double L;
        SelectProfData::Forces forces;
        double qz;
        int keptPosition;  // of the bending list
        double own;        // strength of the tension-bent list
    };
    const Case cases[] = {
        {"round 219x6", Member::Round219, 9000, {50, 40.5, 18, 0, 0}, 4, 13, 0.86278},
        {"30Б1", Member::Rolled30B1, 6000, {100, 99, 66, 0, 0}, 22, 8, 1.07491},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        KeptProject p(c.member);
        p.AddRow(p.AddElement(c.L), c.forces, c.qz);
        EXPECT_EQ(p.Check(), checks::kStatusFailed);
        const auto& u = *p.utilisation;
        const double kept = u.factor[checks::kBending][static_cast<std::size_t>(c.keptPosition)];
        EXPECT_GT(common::RoundTo(kept, 2), 1);
        EXPECT_NEAR(u.factor[checks::kTensionBent][0], c.own, 5e-5);
        // The report prints the kind from its own record.
        EXPECT_TRUE(checks::GlobalConditionRecord().kind_records[checks::kTensionBent]);

        // The check command: the same outcome, the kept factor the largest.
        std::int32_t best = 0;
        double mass = 0;
        EXPECT_EQ(checks::Executive(p.ctx, p.row, p.step, best, mass), checks::kStatusFailed);
        EXPECT_NEAR(u.factor[checks::kTensionBent][0], c.own, 5e-5);
        EXPECT_EQ(u.max_kind, checks::kBending);
        EXPECT_DOUBLE_EQ(u.max_factor, kept);
    }
}

// And the other way round: a compressed row bent beyond m_ef = 20 is a
// bending row that keeps checks of its compressed-bent kind, which runs
// before it. 30Б1 (A 4080 mm², Ix 63182200, Iy 4420000 mm⁴), C245, 12 m,
// N = -5 kN, My = 60 kN·m: m = (60e6/5000)·4080/(63182200/149) = 115.5;
// the kept limiting slenderness fails, λy = 12000/√(4420000/4080) =
// 364.588 against 180 - 60·0.5 = 150 (table 32): 2.43059; the bending
// kind still runs and shows its strength by the elastic formula (106) with
// its N: (5000/4080 + 60e6·149/63182200)/240 = 0.59467.
TEST(KeptBendingChecks, AFailingKeptCompressedBentCheckHidesNoBendingCheck) {
    testing_support::ScriptedMessageBoxes boxes;
    KeptProject p(Member::Rolled30B1);
    p.AddRow(p.AddElement(12000), {-5, 60, 0, 0, 0});
    EXPECT_EQ(p.Check(), checks::kStatusFailed);
    EXPECT_NEAR(p.utilisation->factor[checks::kCompressedBent][17], 2.43059, 5e-5);
    EXPECT_NEAR(p.utilisation->factor[checks::kBending][0], 0.59467, 5e-5);
}

// A tee 35БТ1 (tw 6, web 164 up to the flange 174 x 9, root radius 14) with
// a plate 200 x 10 at the end of its stem (composed kind 0) or turned over
// with the plate on top (kind 1), C245, 3 m, stiffeners given 1000 mm
// apart: every kind of row is checked (no box, no factor that is no
// number). The panel of the web lies between the tee's flange and the
// plate, in the section with the plate (A 4634 mm², Ix 29391700 mm⁴, y0
// 97.887 mm from the tee's flange, H 183 mm).
//  - My = 30, Qz = 50: web edges -30e6·(97.887 - 9)/Ix = -90.726 and
//    30e6·(183 - 97.887 - 10)/Ix = 76.668 MPa, α = 1.8451, h_ef of σcr =
//    2·164/1.8451 = 177.77, λ̄w = 177.77/6·√(240/206000) = 1.01131; δ =
//    0.8·(174/177.77)·1.5³ = 2.6427, c_cr = 33.718 (table 12), σcr =
//    33.718·240/1.01131² = 7912 MPa; τ = 50000/(6·164) = 50.813, λ̄d =
//    164/6·0.0341328 = 0.93296, μ = 1000/164, τcr = 10.3·(1 + 0.76/μ²)·
//    139.2/λ̄d² = 1680.9 MPa: √((90.726/7912)² + (50.813/1680.9)²) =
//    0.03233 (check 11). The step against its limit (п. 8.5.9): λ̄w of
//    the web (150/6·0.0341328 = 0.853) is below 3.2, and the flange that
//    My compresses is stable between its ends (λ̄b = 0.0341328·3000/174 =
//    0.5885 <= δ = 0.35 + 0.0032·19.33 + (0.76 - 0.02·19.33)·174/173.5 =
//    0.786): 1000/(3·150) = 2.2222 (check 12); a row of shear alone has
//    no compressed flange: 1000/(2.5·150) = 2.6667.
//  - Tension-bent, N = +100 kN beside them, the stiffeners 400 mm apart
//    (1000 mm fail п. 8.5.9, which the row keeps of its bending): σN = 100000/4634 = 21.580, edges -69.146
//    and 98.248, α = 2.42087, h_ef = 135.49, λ̄w = 0.77077, δ = 3.4675, c_cr = 34.254, σcr = 13838 MPa; μ =
//    400/164, τcr = 1857.6 MPa: √((69.146/13838)² + (50.813/1857.6)²) = 0.02781 (position 6 of its list,
//    which was no number).
// The tee turned over under the opposite forces is the same member seen
// from the other side: its panel gives the same factor.
TEST(KeptBendingChecks, AComposedTeeWithItsStiffenerStepIsCheckedInEveryKind) {
    struct RowCase {
        const char* name;
        SelectProfData::Forces forces;
    };
    const RowCase rows[] = {{"bending", {0, 30, 50, 0, 0}},        {"shear", {0, 0, 50, 0, 0}},
                            {"tension-bent", {100, 30, 50, 0, 0}}, {"compressed-bent", {-100, 30, 50, 0, 0}},
                            {"compressed", {-100, 0, 0, 0, 0}},    {"tensioned", {100, 0, 0, 0, 0}}};
    double panelOf[2] = {0, 0};
    for (const int kind : {0, 1}) {
        for (const RowCase& rc : rows) {
            SCOPED_TRACE(std::string(rc.name) + ", composed kind " + std::to_string(kind));
            testing_support::ScriptedMessageBoxes boxes;  // any box fails the test
            Project p;
            p.SetSteel("C245");
            p.SetWelds();
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesTeeB);
            p.data->SectionKind = project::kSectionComposed;
            p.data->Series = sectiondata::kSeriesTeeB;
            p.data->ComposedKind = kind;
            p.data->PlateWidth = 200;
            p.data->PlateThickness = 10;
            p.data->QyPosition = 2;
            p.data->Krn = 0.725;
            driver_testing::WindowFlags(p);
            driver_testing::WindowWeldFlags(p);
            p.data->EdgeStepGiven = 1;
            const bool tensionBent = std::string(rc.name) == "tension-bent";
            p.data->EdgeStep = tensionBent ? 400 : 1000;
            SelectProfData::Forces f = rc.forces;
            // The turned tee under the opposite moment and shear.
            if (kind == 1) f[1] = -f[1], f[2] = -f[2];
            p.AddRow(p.AddElement(3000), f);
            std::uint8_t flag = 0;
            const int status = checks::Check_profil(p.ctx, RowOf(sectiondata::kSeriesTeeB, "35БТ1"), 0, flag);
            EXPECT_TRUE(status == checks::kStatusPassed || status == checks::kStatusFailed) << status;
            for (int g = 0; g < checks::kElementKindCount; ++g)
                for (int k = 0; k < checks::kMaxChecksPerKind; ++k)
                    EXPECT_TRUE(std::isfinite(
                        p.utilisation->factor[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)]))
                        << g << "/" << k;
            const auto& bending = p.utilisation->factor[checks::kBending];
            if (std::string(rc.name) == "bending") {
                EXPECT_NEAR(bending[11], 0.03233, 5e-5);
                EXPECT_NEAR(bending[12], 1000.0 / 450, 1e-9);
                panelOf[kind] = bending[11];
            }
            if (std::string(rc.name) == "shear") {
                EXPECT_NEAR(bending[12], 1000.0 / 375, 1e-9);
            }
            if (tensionBent) {
                EXPECT_NEAR(p.utilisation->factor[checks::kTensionBent][6], 0.02781, 5e-5);
            }
        }
    }
    EXPECT_DOUBLE_EQ(panelOf[0], panelOf[1]);
}

// The kept lateral-torsional check of a row that the bending run checks for
// its kept checks alone reads its own φb wherever the row stands: rows
// after it that read none (tensions with a shear and no moment) leave it
// as it is alone. 30Б1 (H 298, b 149, tw 5.5, tf 8; Iy 442, Ix 6318.22 cm⁴,
// It 8.5781 cm⁴, Wx 424041.6 mm³), C245, 6 m between forks, the load
// «Сосредоточенная в середине» on the upper flange; the tension-bent row
// N +100, My 40, Qz 20 (its own kind tension-bent, check 8 kept by the
// bending run). The rule's φ1 (α = (8.5781/442)·(6000/298)² = 7.87, ψ =
// 1.37·(√(0.95·7.87 + 6.09·0.55² + 5.78) − 2.47·0.55) = 3.462, φ1 = 3.462·
// (442/6318.22)·(298/6000)²·206000/240 = 0.513) lies above the elastic one
// of the member, Mcr = 51.50 kN·m by our Ritz model (the load at mid-span
// on the upper flange): φb = 51.50e6/(424041.6·240) = 0.506, check 8 =
// 40/51.50 = 0.7767. The last row that reads φb taken one row too early (a
// mutant) left the tension-bent row without its φb: 0, check 8 40e6/
// (0.001·424041.6·240) = 393.0.
TEST(KeptBendingChecks, AKeptRowReadsItsPhiBWithKeptRowsAfterIt) {
    using namespace ltb_reference;
    PlatesSection plates = RolledPlatesSection(298, 149, 5.5, 8);
    plates.p.Iy = 4.42e6;
    plates.p.Ix = 63182200;
    plates.p.It = 85781;
    const Constants c = ConstantsOf(plates, 1);
    const double L = 6000;
    Energy member{
        206000 * plates.p.Iy, 206000 * c.Iw, 78000 * plates.p.It, 2 * c.zj, L, false, [L](double x) {
            return std::min(x, L - x) / 2;
        }};
    member.points = {{L / 2, 1}};
    member.e = LoadHeight(0, 1, c.hc, c.hb) - c.zs;
    const double mcr = CriticalLoadFactor(member) * L / 4;
    EXPECT_NEAR(mcr / 1e6, 51.50, 0.01);

    const SelectProfData::Forces reader{100, 40, 20, 0, 0}, tension{30, 0, 20, 0, 0}, more{60, 0, 10, 0, 0};
    const std::vector<std::vector<SelectProfData::Forces>> cases = {
        {reader}, {reader, tension}, {reader, tension, more}};
    for (const auto& rows : cases) {
        SCOPED_TRACE(testing::Message() << rows.size() << " rows");
        testing_support::ScriptedMessageBoxes boxes;
        KeptProject p(Member::Rolled30B1Flange);
        const int e = p.AddElement(L);
        for (const auto& f : rows) p.AddRow(e, f);
        EXPECT_EQ(p.Check(), checks::kStatusPassed);
        EXPECT_EQ(p.state.KindsPresent[checks::kTensionBent], 1);
        EXPECT_NEAR(p.utilisation->factor[checks::kBending][8], 40e6 / mcr, 0.005 * 40e6 / mcr)
            << "393.0 without the row's φb";
        EXPECT_EQ(checks::GlobalConditionRecord().lateral_torsional.ElasticBound, 1);
    }
}

}  // namespace
