// Members with a perforated web through the check driver and the selection
// with the window's flags: every kind judges the member by its own section,
// the one through an opening (its strength, slenderness, φ, c and web), and
// the limiting slenderness by the section between openings; none by the
// solid parent's figures.
//
// The sections (ГОСТ Р 57837-2017, Б; k 1.5, openings at 60°) of C255, Ry
// 240 MPa at their flanges (8, 11 and 15 mm), E 206 000 MPa. The web of the
// parent (h, tw, A, Ix, Sx of the half section) is cut c = RoundTo(1.5·h/3,
// 0) − 1 deep and raised by c; each tee is half the parent less a strip of
// web c/2 high at the axis (the tees worked out as in the executor's tests):
//   30Б1 (h 298, tw 5.5, A 4080, Ix 63 182 200, Iy 4 420 000): c 148,
//     A_n = 4080 − 148·5.5 = 3266 mm², Ip = 145 432 411 mm⁴, h_p = 446 mm,
//     ix = √(Ip/A_n) = 211.019, iy = √(Iy/A_n) = 36.788 mm (the parent's
//     124.44 and 32.91); between openings A = 3266 + 296·5.5 = 4894, Ix =
//     Ip + 5.5·296³/12, Iy + 148·5.5³/12: ix 179.291, iy 30.059 mm;
//   40Б1 (h 396, tw 7, A 7216, Iy 14 471 400): c 197, A_n 5837, Ip
//     461 169 550, h_p 593, ix 281.084, iy 49.792; between 240.430, 41.041;
//   60Б1 (h 596, tw 10, A 12 045, Iy 19 796 600): c 297, A_n 9075, Ip
//     1 587 220 099, h_p 893, ix 418.211, iy 46.706; between 342.551, 36.333.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/executive.h"
#include "checks/global_catalogue.h"
#include "checks/report_slots.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using driver_testing::RowOf;

// The expanded section of a parent as the header works it out.
struct Opening {
    const char* name;
    double An, Ip, hp;
};
constexpr Opening kOpenings[] = {
    {"30Б1", 3266, 145432411, 446},
    {"40Б1", 5837, 461169550, 593},
    {"60Б1", 9075, 1587220099, 893},
};
const Opening& OpeningOf(const std::string& name) {
    for (const Opening& o : kOpenings)
        if (name == o.name) return o;
    return kOpenings[0];
}

// A perforated beam of series Б in C255 with the window's flags, one element.
struct PerforatedProject : Project {
    int row;
    PerforatedProject(const char* name, double L) : row(RowOf(sectiondata::kSeriesB, name)) {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        data->SectionKind = project::kSectionPerforated;
        data->PerforAlfa = 60;
        SetSteel("C255");
        driver_testing::WindowFlags(*this);
        AddElement(L);
    }
    int Check() {
        std::uint8_t flag = 0;
        return checks::Check_profil(ctx, row, 0, flag);
    }
    double Factor(int kind, int k) const {
        return utilisation->factor[static_cast<std::size_t>(kind)][static_cast<std::size_t>(k)];
    }
};

// The section the run left for the report is the one through an opening.
void ExpectOpeningSection(const Opening& o) {
    const checks::GoverningCaseBlock& g = checks::GlobalConditionRecord().governing;
    EXPECT_NEAR(g.Get(checks::report_slots::kHeight), o.hp, 1e-9);
    EXPECT_NEAR(g.GrossProps().A, o.An, 1e-9);
    EXPECT_NEAR(g.GrossProps().Ix, o.Ip, 1.0);
    EXPECT_NEAR(g.GrossProps().H, o.hp, 1e-9);
}

// The columns of the report: 30Б1 over 2 m and 60Б1 over 2.5 m fail by
// formula (7) in the plane of the flanges through an opening, where the
// parent's A and iy passed them at 0.908 and 0.996 (curve c, formula (8):
// δ = 9.87·(1 − 0.04 + 0.14·λ̄) + λ̄², φ = (δ − √(δ² − 39.48·λ̄²))/(2·λ̄²)):
//   30Б1, N −650 kN: λ̄ = 2000/36.788·√(240/206000) = 1.8557, δ = 15.4830,
//     φ = 0.769: 650 000/(0.769·3266·240) = 1.0783;
//   60Б1, N −2090 kN: λ̄ = 2500/46.706·0.034133 = 1.8270, φ = 0.774:
//     2 090 000/(0.774·9075·240) = 1.2398;
//   30Б2 (h 300, tw 6.5, tf 9, A 4678, Iy 5 075 300; c 149, A_n = 3709.5,
//     iy = √(5075300/3709.5) = 36.989), N −650 kN: λ̄ 1.8456, φ 0.771:
//     650 000/(0.771·3709.5·240) = 0.9470, passing.
// The web of the stems left at an opening, (hw − c) − 2r (30Б1: 282 − 148 −
// 26 = 108 mm), stays within the effective height h_d of the raised web
// (271 mm): the stability checks take A_n whole.
TEST(PerforatedMember, ColumnsJudgedThroughAnOpening) {
    struct Case {
        const char* name;
        double L, N, lambdaBar, u;
        int status;
    };
    const Case cases[] = {
        {"30Б1", 2000, -650, 1.8557, 1.0783, checks::kStatusFailed},
        {"60Б1", 2500, -2090, 1.8270, 1.2398, checks::kStatusFailed},
        {"30Б2", 2000, -650, 1.8456, 0.9470, checks::kStatusPassed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        PerforatedProject p(c.name, c.L);
        p.AddRow(0, {c.N, 0, 0, 0, 0});
        EXPECT_EQ(p.Check(), c.status);
        EXPECT_NEAR(p.Factor(checks::kCentrallyCompressed, 1), c.u, 1e-4);
        EXPECT_NEAR(checks::GlobalConditionRecord().governing.Get(checks::report_slots::kLambdaYBar),
                    c.lambdaBar, 1e-4);
    }
}

// Every kind by the section through an opening, N = ∓300 kN with My = 0, 5
// and 60 kN·m over 2, 3 and 6 m:
//   strength (5): 300 000/(A_n·240); formula (106) at the faces of the
//     expanded section: (300 000/A_n + My·(h_p/2)/Ip)/240 (class 1);
//   (7): 300 000/(φ·A_n·240), φy by curve c at λ̄y = L/iy·√(240/206000);
//   (111): 300 000/(c·φy·A_n·240) with mx = (My/N)·A_n/(Ip/(h_p/2)), c =
//     β/(1 + α·mx) (112), α = 0.7 at mx ≤ 1, else 0.65 + 0.05·mx; beyond λ̄y =
//     3.14 β = √(φc/φy) (φc = φ(3.14) of curve c) and c ≤ c_max of (114)
//     with h = hw + c + tf between the flanges' mid-planes, It = 0.43·(2·b·tf³
//     + (hw + c)·tw'³) of the web left at an opening, tw' = tw·(hw − c)/(hw +
//     c) (30Б1: h 438, It 66 539 mm⁴), ρ = (Ix + Iy)/(A·h²), μ = 2 + 0.156·It·
//     λy²/(A·h²), δ = 4ρ/μ, c_max = 2/(1 + δ + √((1 − δ)² + 16/μ·(e/h)²)):
//     30Б1 at 6 m: β 1.4862, c_max 0.99614 (My 5) and 0.73808 (My 60);
//     40Б1: β 1.1792, c_max 0.99750 (My 5; 0.79856 above c 0.77306 at 60);
//     60Б1: β 1.2331, c_max 0.99889 and 0.88438;
//   the limiting slenderness by the section between openings: compression
//     λ/(180 − 60·α) (table 32, α the utilisation of the stability in the
//     plane, held to 0.5 .. 1), tension λ/400 (table 33).
// (Through the parent the compressed kinds once gave 30Б1 at 3 m, My 60:
// (111) 1.0172 of A 4080, mx 3.21, and its height 298.)
TEST(PerforatedMember, EveryKindJudgedByTheSectionThroughAnOpening) {
    struct Case {
        const char* name;
        double L, N, My;
        int kind;
        double strength, stability, limit;
    };
    using checks::kCentrallyCompressed, checks::kCompressedBent, checks::kCentrallyTensioned,
        checks::kTensionBent;
    const Case cases[] = {
        {"30Б1", 2000, -300, 0, kCentrallyCompressed, 0.38273, 0.49770, 0.44357},
        {"30Б1", 2000, -300, 5, kCompressedBent, 0.41468, 0.52678, 0.44357},
        {"30Б1", 2000, -300, 60, kCompressedBent, 0.76607, 0.84668, 0.44357},
        {"30Б1", 3000, -300, 0, kCentrallyCompressed, 0.38273, 0.63577, 0.70356},
        {"30Б1", 3000, -300, 5, kCompressedBent, 0.41468, 0.67291, 0.70356},
        {"30Б1", 3000, -300, 60, kCompressedBent, 0.76607, 1.08156, 0.70356},
        {"30Б1", 6000, -300, 0, kCentrallyCompressed, 0.38273, 1.57503, 1.66337},
        {"30Б1", 6000, -300, 5, kCompressedBent, 0.41468, 1.58113, 1.66337},
        {"30Б1", 6000, -300, 60, kCompressedBent, 0.76607, 2.13396, 1.66337},
        {"40Б1", 2000, -300, 0, kCentrallyCompressed, 0.21415, 0.25283, 0.32488},
        {"40Б1", 2000, -300, 5, kCompressedBent, 0.22755, 0.26390, 0.32488},
        {"40Б1", 2000, -300, 60, kCompressedBent, 0.37488, 0.38567, 0.32488},
        {"40Б1", 3000, -300, 0, kCentrallyCompressed, 0.21415, 0.29176, 0.48732},
        {"40Б1", 3000, -300, 5, kCompressedBent, 0.22755, 0.30453, 0.48732},
        {"40Б1", 3000, -300, 60, kCompressedBent, 0.37488, 0.44505, 0.48732},
        {"40Б1", 6000, -300, 0, kCentrallyCompressed, 0.21415, 0.55480, 0.99648},
        {"40Б1", 6000, -300, 5, kCompressedBent, 0.22755, 0.55619, 0.99648},
        {"40Б1", 6000, -300, 60, kCompressedBent, 0.37488, 0.71766, 0.99648},
        {"60Б1", 2000, -300, 0, kCentrallyCompressed, 0.13774, 0.16536, 0.36697},
        {"60Б1", 2000, -300, 5, kCompressedBent, 0.14360, 0.17028, 0.36697},
        {"60Б1", 2000, -300, 60, kCompressedBent, 0.20807, 0.22445, 0.36697},
        {"60Б1", 3000, -300, 0, kCentrallyCompressed, 0.13774, 0.19400, 0.55046},
        {"60Б1", 3000, -300, 5, kCompressedBent, 0.14360, 0.19978, 0.55046},
        {"60Б1", 3000, -300, 60, kCompressedBent, 0.20807, 0.26334, 0.55046},
        {"60Б1", 6000, -300, 0, kCentrallyCompressed, 0.13774, 0.39020, 1.10092},
        {"60Б1", 6000, -300, 5, kCompressedBent, 0.14360, 0.39063, 1.10092},
        {"60Б1", 6000, -300, 60, kCompressedBent, 0.20807, 0.44121, 1.10092},
        // Tension: λ of the section between openings over 400.
        {"30Б1", 6000, 300, 0, kCentrallyTensioned, 0.38273, -1, 0.49901},
        {"40Б1", 6000, 300, 0, kCentrallyTensioned, 0.21415, -1, 0.36549},
        {"60Б1", 6000, 300, 0, kCentrallyTensioned, 0.13774, -1, 0.41285},
        {"30Б1", 3000, 300, 60, kTensionBent, 0.76607, -1, 0.24951},
        {"40Б1", 3000, 300, 60, kTensionBent, 0.37488, -1, 0.18274},
        {"60Б1", 3000, 300, 60, kTensionBent, 0.20807, -1, 0.20642},
    };
    // Positions of the stability out of the plane of the moment and of the
    // limiting slenderness in the plane of the flanges, per kind.
    constexpr int kStability[] = {-1, 1, 6, -1, -1};
    constexpr int kLimit[] = {1, 10, 17, -1, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " L " + std::to_string(c.L) + " N " + std::to_string(c.N) +
                     " My " + std::to_string(c.My));
        testing_support::ScriptedMessageBoxes boxes;
        PerforatedProject p(c.name, c.L);
        p.AddRow(0, {c.N, c.My, 0, 0, 0});
        const int status = p.Check();
        EXPECT_NE(status, checks::kStatusAborted);
        EXPECT_EQ(p.state.KindsPresent[static_cast<std::size_t>(c.kind)], 1);
        EXPECT_NEAR(p.Factor(c.kind, 0), c.strength, 5e-5);
        if (c.stability >= 0) {
            EXPECT_NEAR(p.Factor(c.kind, kStability[c.kind]), c.stability, 5e-5);
        }
        EXPECT_NEAR(p.Factor(c.kind, kLimit[c.kind]), c.limit, 5e-5);
        ExpectOpeningSection(OpeningOf(c.name));
    }
}

// A mirrored moment on the doubly symmetric expanded section gives the same
// factors in every kind. The web's edges and the flanges' mid-planes lie at
// the expanded section's: the compressed-bent (44) once took the edge at
// flange 2 from the parent's height (298 − 223 − 8 = 67 mm below the axis,
// 0.436 and 0.253). 30Б1, 3 m, N ∓150 kN, My ±50 kN·m, Qz 30 kN; 30Б1 as a
// beam, 6 m, My ±80 kN·m, Qz 40 kN; each (44) at the compressed web edge
// 223 − 8 = 215 mm from the axis, τ with the flange's static moment about
// the expanded axis, 149·8·(223 − 4) = 261 048 mm³:
//   N −150: σ = −150 000/3266 − 50e6·215/145432411 = −119.845, τ =
//     30 000·261048/(145432411·5.5) = 9.7909: 0.87·√(119.845² + 3·9.7909²)/
//     240 = 0.43877;
//   beam: σ = 80e6·215/145432411 = 118.268, τ = 13.0546: 0.87·√(118.268² +
//     3·13.0546²)/240 = 0.43649 (the parent's 172 840 mm³ gave 0.43214).
TEST(PerforatedMember, MirroredMomentsGiveTheSameFactors) {
    struct Case {
        const char* what;
        double L, N, My, Qz;
        int kind, equivalent;  // the position of (44) of the web
        double u44;
    };
    const Case cases[] = {
        {"compressed-bent", 3000, -150, 50, 30, checks::kCompressedBent, 3, 0.43877},
        {"tension-bent", 3000, 150, 50, 30, checks::kTensionBent, 2, -1},
        {"beam", 6000, 0, 80, 40, checks::kBending, 6, 0.43649},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checks::UtilisationTable sagging;
        for (const double sign : {1.0, -1.0}) {
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();  // a beam's lateral-torsional failure is not the subject
            PerforatedProject p("30Б1", c.L);
            p.AddRow(0, {c.N, sign * c.My, c.Qz, 0, 0});
            p.Check();
            if (c.u44 >= 0) {
                EXPECT_NEAR(p.Factor(c.kind, c.equivalent), c.u44, 5e-5);
            }
            if (sign > 0) {
                sagging = *p.utilisation;
                continue;
            }
            for (int g = 0; g < checks::kElementKindCount; ++g)
                for (int k = 0; k < checks::kMaxChecksPerKind; ++k)
                    EXPECT_NEAR(p.Factor(g, k),
                                sagging.factor[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)],
                                1e-9)
                        << "kind " << g << " check " << k;
        }
    }
}

// No jump that nothing physical explains, 30Б1 over 3 m:
//  - N through zero at My = 20 kN·m: the compressed-bent, the bending and
//    the tension-bent run each take (106) at the faces of the expanded
//    section, (|N|/3266 + 20e6·223/145432411)/240 (0.12778 at N = 0);
//  - My growing at N = −10 kN past m_ef = 20 (the bending run takes the
//    strength, the compressed-bent one keeps (111)): (106) as above, (111)
//    never falling;
//  - My growing from 0 at N = −300 kN: (7) of the centrally compressed run
//    and (111) of the compressed-bent one, c → 1 as mx → 0 (λ̄y 2.78 ≤ 3.14,
//    β = 1): 0.63577 at My = 0, never falling; the strength (5) then (106).
TEST(PerforatedMember, SweepsOfNAndMyShowNoJump) {
    const double y = 223, Ip = 145432411, An = 3266, Ry = 240;
    auto strengthOf = [&](const PerforatedProject& p) {
        for (const int g :
             {checks::kCompressedBent, checks::kBending, checks::kTensionBent, checks::kCentrallyCompressed})
            if (p.Factor(g, 0) >= 0) return p.Factor(g, 0);
        return -1.0;
    };
    for (const double N : {-20.0, -2.0, -0.5, 0.0, 0.5, 2.0, 20.0}) {
        SCOPED_TRACE(N);
        testing_support::ScriptedMessageBoxes boxes;
        PerforatedProject p("30Б1", 3000);
        p.AddRow(0, {N, 20, 0, 0, 0});
        EXPECT_EQ(p.Check(), checks::kStatusPassed);
        EXPECT_NEAR(strengthOf(p), (std::fabs(N) * 1000 / An + 20e6 * y / Ip) / Ry, 1e-5);
        ExpectOpeningSection(kOpenings[0]);
    }
    double before = 0;
    for (const double My : {10.0, 20.0, 25.0, 30.0, 35.0, 40.0, 50.0, 60.0}) {
        SCOPED_TRACE(My);
        testing_support::ScriptedMessageBoxes boxes;
        PerforatedProject p("30Б1", 3000);
        p.AddRow(0, {-10, My, 0, 0, 0});
        EXPECT_EQ(p.Check(), checks::kStatusPassed);
        EXPECT_NEAR(strengthOf(p), (1e4 / An + My * 1e6 * y / Ip) / Ry, 1e-5);
        const double u111 = p.Factor(checks::kCompressedBent, 6);
        EXPECT_GE(u111, before);
        before = u111;
    }
    EXPECT_EQ(before > 0, true);
    before = 0;
    double strength = 0;
    for (const double My : {0.0, 0.05, 0.5, 5.0, 20.0, 60.0}) {
        SCOPED_TRACE(My);
        testing_support::ScriptedMessageBoxes boxes;
        PerforatedProject p("30Б1", 3000);
        p.AddRow(0, {-300, My, 0, 0, 0});
        p.Check();
        const bool central = My == 0;
        const double u =
            central ? p.Factor(checks::kCentrallyCompressed, 1) : p.Factor(checks::kCompressedBent, 6);
        if (central) {
            EXPECT_NEAR(u, 0.63577, 5e-5);
        }
        if (My == 0.05) {
            EXPECT_NEAR(u, 0.63577, 0.63577 * 0.005);
        }
        EXPECT_GE(u, before - 1e-9);
        before = u;
        const double s = strengthOf(p);
        EXPECT_GE(s, strength - 1e-9);
        strength = s;
    }
}

// The selection takes the lightest section that passes through its own
// openings: under N = −650 kN over 2 m 30Б1 fails (1.0783) and 30Б2 passes
// (0.9470, header of ColumnsJudgedThroughAnOpening); the lighter 25Б2 and
// 20Б3 fail their (7) through an opening as well (1.2605, 1.3477). The
// parent's section once chose 30Б1 at 0.908. The mass is the parent's, 36.7
// kg/m over 2 m: cutting and welding the web moves its steel, it adds none.
TEST(PerforatedMember, SelectionTakesTheLightestSectionThatPassesThroughItsOpenings) {
    testing_support::ScriptedMessageBoxes boxes;
    PerforatedProject p("30Б1", 2000);
    p.AddRow(0, {-650, 0, 0, 0, 0});
    std::int32_t best = -1;
    double mass = 0;
    EXPECT_EQ(checks::Executive(p.ctx, -1, 0, best, mass), checks::kStatusPassed);
    EXPECT_EQ(best, RowOf(sectiondata::kSeriesB, "30Б2"));
    EXPECT_EQ(p.state.SectionName, "30Б2");
    EXPECT_NEAR(mass, 36.7 * 2, 1e-9);
    EXPECT_NEAR(p.Factor(checks::kCentrallyCompressed, 1), 0.9470, 1e-4);
}

}  // namespace
