// The joints of the row kinds, through Check_profil with the perform flags
// the window sets, against hand calculations by СП 16.13330.2017: (111) of
// a compressed row bent beyond m_ef = 20 (c of п. 9.2.5 unrounded), tubes
// with a moment inside the random eccentricity and beyond m_ef = 20, the web
// of a compressed member at a vanishing moment and its supercritical state
// (п. 7.3.2, 7.3.6, 9.4.2), and γc in the raised limits of the web and the
// flanges (п. 7.3.2, 7.3.8, 9.4.3).
//
// Rolled 30Б1 of ГОСТ Р 57837: A = 40.8 cm², Ix = 6318.22 cm⁴,
// Wx = 424 cm³, Iy = 442 cm⁴, ix = 124.44 mm, iy = 32.91 mm, b = 149 mm,
// tw = 5.5 mm, tf = 8 mm, r = 13 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "checks/check_applicability.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/common/numeric.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using driver_testing::RowOf;
using Forces = project::SelectProfData::Forces;
using Factors = decltype(checks::UtilisationTable::factor);

// Positions of the compressed-bent I-section list.
constexpr int kBStabilityYZ = 6, kBWebAbove = 13, kBWebBelow = 14;
// Positions of the centrally compressed I-section list.
constexpr int kCStabilityYZ = 1, kCWeb = 3, kCFlange1 = 8;
// Positions of the tube lists: compressed-bent and centrally compressed.
constexpr int kTStrength = 0, kTStabilityMy = 6, kTStabilityMz = 7, kTSlendernessXZ = 11;
constexpr int kTcStabilityXZ = 1, kTcStabilityYZ = 2;

// One member of one element with the window's perform flags.
struct JointProject : Project {
    int row = 0;
    int step = 0;

    // A rolled I-beam of series Б.
    JointProject(const std::string& steel, const std::string& name) {
        data->Series = sectiondata::kSeriesB;
        SetSteel(steel);
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        row = RowOf(sectiondata::kSeriesB, name);
        EXPECT_GE(row, 0) << name;
        driver_testing::WindowFlags(*this);
    }
    // A tube of the series.
    JointProject(const std::string& steel, int series, const std::string& size, double wall) {
        std::tie(row, step) = UseTube(series, size, wall);
        EXPECT_GE(row, 0) << size;
        SetSteel(steel);
    }
    // A welded I-section: web hw x tw, flanges 2 x b x t.
    JointProject(const std::string& steel, double hw, double tw, double b, double t) {
        data->SectionKind = project::kSectionWeldedI;
        SetSteel(steel);
        SetWelds();
        data->WeldCheckCount = 24;
        weldedSection = {tw, hw, b, t, b, t, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        driver_testing::WindowFlags(*this);
    }
};

// What one run gives.
struct Outcome {
    int status = 0;
    std::array<std::uint8_t, 5> kinds{};
    Factors factors{};
    checks::UtilisationTable table;
    double Factor(int kind, int k) const { return factors[kind][k]; }
    bool Red(int kind, int k) const { return common::RoundTo(table.StatusFactor(kind, k), 2) > 1; }
};

template <typename Make>
Outcome Member(Make make, double L, Forces forces, double gammaC = 1, double gammaN = 1, double muXY = 1) {
    testing_support::ScriptedMessageBoxes boxes;
    JointProject p = make();
    p.data->gamma_c = gammaC;
    p.data->gamma_n = gammaN;
    p.AddRow(p.AddElement(L, 1, muXY), forces);
    Outcome o;
    std::uint8_t flag = 0;
    o.status = checks::Check_profil(p.ctx, p.row, p.step, flag);
    o.kinds = p.state.KindsPresent;
    o.factors = p.utilisation->factor;
    o.table = *p.utilisation;
    return o;
}

auto Rolled(const char* steel, const char* name) {
    return [=] { return JointProject(steel, name); };
}
auto Square(const char* size, double wall) {
    return [=] { return JointProject("C245", sectiondata::kSeriesSquareTube, size, wall); };
}
auto Round(const char* size, double wall) {
    return [=] { return JointProject("C245", sectiondata::kSeriesRoundTube, size, wall); };
}
auto Welded(double hw, double tw, double b, double t) {
    return [=] { return JointProject("C245", hw, tw, b, t); };
}

// (111) of a compressed row bent beyond m_ef = 20 takes c of п. 9.2.5
// unrounded and without a floor. 30Б1, C245, L 4.8 m, My 70 kN·m: λ̄y =
// 4800/32.91·0.034133 = 4.978, φy = 0.291 (curve c); mx = My A/(N Wc) >= 10
// at every N below, c = 1/(1 + mx φy/φb), so that
//   (111) = N/(c φy A Ry) = N/(φy A Ry) + My/(φb Wc Ry):
// the moment term is the same at every N and the axial term grows by
// 1/(0.291·4080·240) = 0.003509 per kN. With φb of appendix Ж (0.649) the
// unrounded formula gives 1.0604, 1.0609, 1.0620, 1.0637, 1.0672, 1.0708
// and 1.2357 at N = -0.06 ... -50 kN; the member fails at every N (with c
// rounded to 3 decimals and held at 0.001 it gave 0.21 ... 1.24 and passed
// at -0.06, -0.2, -0.5 and -2 kN).
TEST(RowJoints, Formula111BeyondMef20IsTheUnroundedFormula) {
    const struct {
        double N, hand;
    } cases[] = {{-0.06, 1.0604}, {-0.2, 1.0609}, {-0.5, 1.0620}, {-1, 1.0637},
                 {-2, 1.0672},    {-3, 1.0708},   {-50, 1.2357}};
    const double axialPerKN = 1e3 / (0.291 * 4080 * 240);
    double previous = 0, first = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.N);
        const Outcome o = Member(Rolled("C245", "30Б1"), 4800, {c.N, 70, 0, 0, 0});
        EXPECT_EQ(o.status, checks::kStatusFailed);
        const double u = o.Factor(checks::kCompressedBent, kBStabilityYZ);
        EXPECT_NEAR(u, c.hand, 0.01 * c.hand);
        EXPECT_GE(u, previous);
        if (previous == 0) first = u;
        // The moment term stays: u - N/(φy A Ry) is that of N = -0.06 kN.
        EXPECT_NEAR(u - first, (-c.N - 0.06) * axialPerKN, 2e-4);
        previous = u;
    }
}

// A moment inside the random eccentricity of a tube is a moment (п. 9.2.2,
// 9.2.10 exempt none).
//   Square 200×200×5 (A = 3836 mm², W = 241 000 mm³, i = 79.26 mm), C245,
//   L 4 m, N -800 kN: e_a = 79.26/20 + 4000/750 = 9.296 mm. By (106) at
//   e = 0.99 e_a (Mz = 7.362 kN·m) 800e3/3836 + 7.362e6/241000 = 208.55 +
//   30.55 = 239.10 MPa: 0.9963, at 1.01 e_a (7.511) 239.71 MPa: 0.9988; the
//   in-plane stability fails on both sides (it passed at 0.869, 0.957 as
//   a centrally compressed member below e_a).
//   Round 219×6 (A = π·213·6 = 4015 mm², W = 208 104 mm³, i = 75.34 mm),
//   L 4 m, N -700 kN: e_a = 75.34/20 + 5.333 = 9.100 mm; at 0.99 e_a
//   (My 6.306 kN·m) (174.35 + 30.30)/240 = 0.8527, at 1.01 e_a (6.370)
//   (174.35 + 30.61)/240 = 0.8540 (0.726 below e_a).
// As the moment tends to 0 (100 N·mm) every factor tends to the centrally
// compressed member's: strength, the stability with the N term of each
// plane, the walls and table 32.
TEST(RowJoints, TubeMomentInsideRandomEccentricityIsAMoment) {
    struct Case {
        const char* what;
        bool round;
        double ea, N;
        bool mz;  // the moment acts in the plane XY
        double hand099, hand101;
    };
    const Case cases[] = {{"square 200x200x5", false, 9.296, -800, true, 0.9963, 0.9988},
                          {"round 219x6", true, 9.100, -700, false, 0.8527, 0.8540}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::function<JointProject()> make =
            c.round ? std::function<JointProject()>(Round("219", 6)) : Square("200*200", 5);
        auto forces = [&](double M) { return c.mz ? Forces{c.N, 0, 0, M, 0} : Forces{c.N, M, 0, 0, 0}; };
        const double M = -c.N * c.ea * 1e-3;  // kN·m at e = e_a
        const Outcome below = Member(make, 4000, forces(0.99 * M));
        const Outcome above = Member(make, 4000, forces(1.01 * M));
        for (const Outcome* o : {&below, &above}) {
            EXPECT_EQ(o->kinds, (std::array<std::uint8_t, 5>{0, 0, 1, 0, 0}));
        }
        EXPECT_GE(below.Factor(checks::kCompressedBent, kTStrength), c.hand099 * 0.999);
        EXPECT_GE(above.Factor(checks::kCompressedBent, kTStrength), c.hand101 * 0.999);
        EXPECT_EQ(below.status, above.status);
        if (!c.round) {
            EXPECT_EQ(below.status, checks::kStatusFailed);
        }
        for (int k = 0; k < 16; ++k) {
            const double u = below.Factor(checks::kCompressedBent, k);
            if (u <= 0) continue;
            SCOPED_TRACE(k);
            EXPECT_NEAR(above.Factor(checks::kCompressedBent, k), u, 0.03 * u);
        }

        // The joint with the centrally compressed member: positions of the
        // compressed-bent list against those of the compression list.
        const Outcome central = Member(make, 4000, forces(0));
        const Outcome tiny = Member(make, 4000, forces(1e-4));
        ASSERT_EQ(central.kinds, (std::array<std::uint8_t, 5>{0, 1, 0, 0, 0}));
        ASSERT_EQ(tiny.kinds, (std::array<std::uint8_t, 5>{0, 0, 1, 0, 0}));
        EXPECT_EQ(tiny.status, central.status);
        std::vector<std::pair<int, int>> pairs = {{kTStrength, 0},
                                                  {kTStabilityMy, kTcStabilityYZ},
                                                  {kTStabilityMz, kTcStabilityXZ},
                                                  {kTSlendernessXZ, 10},
                                                  {kTSlendernessXZ + 1, 11}};
        if (!c.round) pairs.insert(pairs.end(), {{9, 8}, {10, 9}});  // the walls of either plane
        for (const auto& [bent, compressed] : pairs) {
            SCOPED_TRACE(bent);
            const double u = central.Factor(checks::kCentrallyCompressed, compressed);
            EXPECT_NEAR(tiny.Factor(checks::kCompressedBent, bent), u, 0.01 * u);
        }
    }
}

// A compressed tube row beyond m_ef = 20 keeps the checks of a compressed
// member beside the bending checks: the N term out of the plane of the
// moment (position 6, (121) with φy of the plane XY) and table 32.
// Square 150×150×6 (i = 58.35 mm), C245, L 8.5 m, My 30 kN·m: λ = 8500/58.35
// = 145.67, λ̄ = 4.972, φe at m_ef = 20 = 0.0531 (table Д.3). At N -41.5 kN
// (m_ef just within 20) table 32 gives 1.192 (α = 0.963, λu = 122.2); at
// N -41.0 kN (beyond) α = 0.963·41.0/41.5 = 0.951, λu = 122.9: 1.185 (the
// row passed at 0.870 as a bending row alone). Through the joint no factor
// kept moves by more than the axial terms do.
TEST(RowJoints, TubeBeyondMef20KeepsTheChecksOfACompressedMember) {
    const Outcome within = Member(Square("150*150", 6), 8500, {-41.5, 30, 0, 0, 0});
    const Outcome beyond = Member(Square("150*150", 6), 8500, {-41.0, 30, 0, 0, 0});
    EXPECT_EQ(within.kinds, (std::array<std::uint8_t, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(beyond.kinds, (std::array<std::uint8_t, 5>{0, 0, 1, 1, 0}));
    EXPECT_NEAR(within.Factor(checks::kCompressedBent, kTSlendernessXZ), 1.192, 0.01);
    EXPECT_NEAR(beyond.Factor(checks::kCompressedBent, kTSlendernessXZ), 1.185, 0.01);
    EXPECT_EQ(beyond.status, checks::kStatusFailed);
    // The plane of the moment is the bending run's.
    EXPECT_EQ(beyond.Factor(checks::kCompressedBent, kTStrength), -1);
    EXPECT_EQ(beyond.Factor(checks::kCompressedBent, kTStabilityMz), -1);
    for (const int k : {kTStabilityMy, kTSlendernessXZ, kTSlendernessXZ + 1}) {
        SCOPED_TRACE(k);
        const double u = within.Factor(checks::kCompressedBent, k);
        EXPECT_NEAR(beyond.Factor(checks::kCompressedBent, k), u, 0.01 * u);
    }
    // Sweeping N through the joint: table 32 and the N term are there at
    // every N and move by no more than 1.5 % per kN (beyond m_ef = 20,
    // α = N/(φe A Ry) with φe of m_ef = 20 is proportional to N, and
    // λ/(180 - 60 α) moves by 60 α/(λu |N|) = 60·0.951/(122.9·41) = 1.13 %
    // per kN); the member fails at every N.
    double previous = 0, previousN = 0;
    for (const double N : {-45.0, -42.0, -41.5, -41.0, -40.0, -38.0, -35.0}) {
        SCOPED_TRACE(N);
        const Outcome o = Member(Square("150*150", 6), 8500, {N, 30, 0, 0, 0});
        EXPECT_EQ(o.status, checks::kStatusFailed);
        const double u = o.Factor(checks::kCompressedBent, kTSlendernessXZ);
        EXPECT_GT(u, 1.0);
        if (previous > 0) {
            EXPECT_NEAR(u, previous, 0.015 * u * (N - previousN));
        }
        EXPECT_GT(o.Factor(checks::kCompressedBent, kTStabilityMy), 0.9);
        previous = u;
        previousN = N;
    }
}

// The web of a compressed member at a vanishing moment (п. 7.3.2, 9.4.2):
// at αw <= 0.5 table 9 with the λ̄ of central compression, the larger of
// the two planes, and a supercritical web taken with A_d in (109), (111)
// as in central compression; its factor and status are those of the
// centrally compressed member.
//   30Б1 C245, L 3 m, N -300 kN: λ̄w = (298 - 16 - 26)/5.5·0.034133 =
//   1.5888, λ̄y = 3000/32.91·0.034133 = 3.1115, λ̄uw = 1.2 + 0.35·3.1115 =
//   2.289: 0.694 (a moment of 1 N·m gave 1.1335 by λ̄x = 0.80).
//   30Б1 C255Б (Ry 250), L 4 m, N -300 kN, Mz: λ̄w = 46.545·0.034837 =
//   1.6215, λ̄y = 4.234, λ̄uw = 2.3: 0.705 (it gave 1.0896).
//   Welded 600×8, 2×250×14, C245, L 6 m, N -1000 kN: λ̄w = 75·0.034133 =
//   2.560, λ̄y = 3.683, λ̄uw = 2.3: 1.113, a supercritical web whose
//   stability checks with A_d pass (0.79 in central compression), so the
//   member passes (at My 0.01 kN·m it showed 1.8386 and failed).
TEST(RowJoints, WebOfACompressedMemberAtAVanishingMoment) {
    struct Case {
        const char* what;
        std::function<JointProject()> make;
        double L, N;
        double hand;
        bool supercritical;
    };
    const Case cases[] = {
        {"30Б1", Rolled("C245", "30Б1"), 3000, -300, 0.694, false},
        {"30Б1 C255Б", Rolled("C255Б", "30Б1"), 4000, -300, 0.705, false},
        {"welded", Welded(600, 8, 250, 14), 6000, -1000, 1.113, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome central = Member(c.make, c.L, {c.N, 0, 0, 0, 0});
        const double web = central.Factor(checks::kCentrallyCompressed, kCWeb);
        EXPECT_NEAR(web, c.hand, 0.006);
        EXPECT_EQ(central.status, checks::kStatusPassed);
        EXPECT_EQ(central.table.status_of[checks::kCentrallyCompressed][kCWeb] >= 0, c.supercritical);
        for (const Forces& f : {Forces{c.N, 1e-4, 0, 0, 0}, Forces{c.N, 0.01, 0, 0, 0},
                                Forces{c.N, 0, 0, 1e-4, 0}, Forces{c.N, 0, 0, 0.01, 0}}) {
            SCOPED_TRACE(f[1] + f[3] * 1000);  // My, or Mz in thousands
            const Outcome bent = Member(c.make, c.L, f);
            // (A row bent by My keeps its lateral-torsional stability in the
            // bending run.)
            ASSERT_EQ(bent.kinds,
                      (std::array<std::uint8_t, 5>{0, 0, 1, static_cast<std::uint8_t>(f[1] != 0), 0}));
            const double above = bent.Factor(checks::kCompressedBent, kBWebAbove);
            const double below = bent.Factor(checks::kCompressedBent, kBWebBelow);
            const int k = above > below ? kBWebAbove : kBWebBelow;
            EXPECT_NEAR(bent.Factor(checks::kCompressedBent, k), web, 0.01 * web);
            EXPECT_EQ(bent.status, central.status);
            EXPECT_EQ(bent.Red(checks::kCompressedBent, k), central.Red(checks::kCentrallyCompressed, kCWeb));
        }
    }
    // My from 0 up: the status stays a pass until (111) fails (it ran pass,
    // fail at 1 to 13 kN·m by the web, pass at 14 to 34, fail from 35).
    const Outcome central = Member(Rolled("C245", "30Б1"), 3000, {-300, 0, 0, 0, 0});
    const double web = central.Factor(checks::kCentrallyCompressed, kCWeb);
    for (const double My : {0.001, 1.0, 5.0, 10.0, 13.0, 14.0, 20.0, 30.0}) {
        SCOPED_TRACE(My);
        const Outcome o = Member(Rolled("C245", "30Б1"), 3000, {-300, My, 0, 0, 0});
        EXPECT_EQ(o.status, checks::kStatusPassed);
        EXPECT_LE(std::max(o.Factor(checks::kCompressedBent, kBWebAbove),
                           o.Factor(checks::kCompressedBent, kBWebBelow)),
                  web * 1.01);
    }
    const Outcome failing = Member(Rolled("C245", "30Б1"), 3000, {-300, 40, 0, 0, 0});
    EXPECT_EQ(failing.status, checks::kStatusFailed);
    EXPECT_GT(failing.Factor(checks::kCompressedBent, kBStabilityYZ), 1.0);
}

// The web of a centrally compressed member keeps one meaning on both sides
// of its limit: λ̄w/(k λ̄uw). 40Б1 C255, N = 0.5·A·Ry = 865.92 kN, L 2.00
// to 2.10 m: the limit of table 9 grows with λ̄y, so the web passes its
// limit near L 2.05 m, where the factor is 1.00 on both sides (it showed
// 0.50 at 2.05 m and 1.00 at 2.06 m) and the stability runs on (0.612);
// beyond the limit the web takes the status of the stability checks with
// A_d. The welded column above (web 1.113, stability 0.79) passes; at
// N -1300 kN its stability fails and so does its web: k = sqrt(0.447·11800
// ·240/1.3e6) = 0.987, k λ̄uw = 2.27 < λ̄w, so A_d by formula (34) with
// h_d = 8·29.297·(2.3 - (2.3 - 1.2 - 0.15·3.5)(2.56/2.3 - 1)) = 523.8 mm,
// A_d = 11800 - (600 - 523.8)·8 = 11190.7 mm²: 1.3e6/(0.447·11190.7·240) =
// 1.083.
TEST(RowJoints, WebOfACentrallyCompressedMemberKeepsOneMeaning) {
    double previousWeb = 0, previousStability = 0;
    for (int i = 0; i <= 10; ++i) {
        const double L = 2000 + 10 * i;
        SCOPED_TRACE(L);
        const Outcome o = Member(Rolled("C255", "40Б1"), L, {-865.92, 0, 0, 0, 0});
        EXPECT_EQ(o.status, checks::kStatusPassed);
        const double web = o.Factor(checks::kCentrallyCompressed, kCWeb);
        const double stability = o.Factor(checks::kCentrallyCompressed, kCStabilityYZ);
        EXPECT_NEAR(web, 1.0, 0.02);
        EXPECT_FALSE(o.Red(checks::kCentrallyCompressed, kCWeb));
        if (i > 0) {
            EXPECT_NEAR(web, previousWeb, 0.011);
            EXPECT_NEAR(stability, previousStability, 0.002);
        }
        previousWeb = web;
        previousStability = stability;
    }
    const Outcome passing = Member(Welded(600, 8, 250, 14), 6000, {-1000, 0, 0, 0, 0});
    EXPECT_EQ(passing.table.status_of[checks::kCentrallyCompressed][kCWeb], kCStabilityYZ);
    EXPECT_FALSE(passing.Red(checks::kCentrallyCompressed, kCWeb));
    const Outcome failing = Member(Welded(600, 8, 250, 14), 6000, {-1300, 0, 0, 0, 0});
    EXPECT_EQ(failing.status, checks::kStatusFailed);
    EXPECT_NEAR(failing.Factor(checks::kCentrallyCompressed, kCStabilityYZ), 1.083, 0.003);
    EXPECT_TRUE(failing.Red(checks::kCentrallyCompressed, kCWeb));
}

// γc enters the raise of the web and flange limits, sqrt(φ A Ry γc/N) at
// most 1.25 (п. 7.3.2, 7.3.8, 9.4.3), as it enters the utilisation: the
// pairs (γc 0.9, γn 1) and (γc 1, γn 1/0.9), the same ratio of force to
// resistance, give the same factor in every position. 30Б1 C245, L 3.6 m,
// N -300 kN: λ̄y = 3.733, φy = 0.440, k = sqrt(0.44·4080·240·0.9/300e3) =
// 1.1369, λ̄f = ((149 - 5.5)/2 - 13)/8·0.034133 = 0.25067, λ̄uf = 0.36 +
// 0.1·3.733 = 0.7333: flange 0.3007 (γc 0.9 gave 0.2852).
// The raise of the plane XZ needs a member slender in that plane: 30Б1
// over 14 m braced at 2.8 m out of it (μ 1/0.2), N -300 kN, γc 0.9: λx =
// 14000/124.44 = 112.50, λ̄x = 3.8401, φx = 0.480 (curve b); αx =
// 300e3/(0.480·4080·240·0.9) = 0.7092, λux = 180 − 60·0.7092 = 137.45,
// λx/λux = 0.818 > αx: kx = sqrt(1/0.7092) = 1.1875; the web, λ̄w =
// (298 − 2·8 − 2·13)/5.5·0.034133 = 1.5887 against λ̄uw = 2.3 (table 9 at
// λ̄ = 3.84), 1.5887/(1.1875·2.3) = 0.5817, kept rounded to 2 decimals as
// the web's factor is: 0.58 (without γc in kx, 1.25: 0.55). The square
// 350×6 over 16 m under N -700 kN and My 2 kN·m has walls of width B
// (λ̄f = 1.855) between the limit the raise of its plane XY lifts them
// over and the one it does not: formula (120), which has no moment of its
// own plane, takes A or A_d by γc too; centrally compressed, its walls'
// limits are raised by γ < 1.25 as well. The compressed-bent I-section
// raises its limits by μ only where λ/λu exceeds α (not below 0.5) in both
// planes, as the centrally compressed one does in each: 30Б1 of 3.6 m has
// λx/λux = 28.9/150 = 0.19 and keeps μ = 1, so the same 30Б1 over 14 m
// braced at 3.5 m out of it (λx = 112.5, λy = 106.4, μ 1/0.25) under N
// -300 kN and My 2 kN·m stands for the raise (μ near 1.16 with γc 0.9).
TEST(RowJoints, GammaCInTheRaisedLimits) {
    struct Case {
        const char* what;
        std::function<JointProject()> make;
        double L;
        Forces forces;
        bool tube = false;
        double muXY = 1;
    };
    const Case cases[] = {
        {"30Б1 compressed", Rolled("C245", "30Б1"), 3600, {-300, 0, 0, 0, 0}},
        {"30Б1 compressed-bent", Rolled("C245", "30Б1"), 3600, {-300, 20, 0, 0, 0}},
        {"30Б1 compressed, slender in XZ", Rolled("C245", "30Б1"), 14000, {-300, 0, 0, 0, 0}, false, 0.2},
        {"30Б1 compressed-bent, slender in both planes",
         Rolled("C245", "30Б1"),
         14000,
         {-300, 2, 0, 0, 0},
         false,
         0.25},
        {"welded compressed", Welded(600, 8, 250, 14), 6000, {-900, 0, 0, 0, 0}},
        {"welded compressed-bent", Welded(600, 8, 250, 14), 6000, {-900, 50, 0, 0, 0}},
        {"square compressed", Square("200*200", 5), 4000, {-600, 0, 0, 0, 0}, true},
        {"square compressed-bent", Square("200*200", 5), 4000, {-500, 10, 0, 5, 0}, true},
        {"square compressed, slender", Square("350*350", 6), 16000, {-700, 0, 0, 0, 0}, true},
        {"square compressed-bent, slender walls", Square("350*350", 6), 16000, {-700, 2, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome a = Member(c.make, c.L, c.forces, 0.9, 1, c.muXY);
        const Outcome b = Member(c.make, c.L, c.forces, 1, 1 / 0.9, c.muXY);
        EXPECT_EQ(a.kinds, b.kinds);
        EXPECT_EQ(a.status, b.status);
        for (int g = 0; g < checks::kElementKindCount; ++g)
            for (int k = 0; k < checks::kMaxChecksPerKind; ++k) {
                // δ = 1 - 0.1 N λ̄²/(A Ry) of formulas (121) (My) and (120)
                // (Mz) of a tube has N without γc (п. 9.2.10): those two
                // differ where the formula has a moment of its own plane.
                const bool withDelta = (k == kTStabilityMy && c.forces[project::kRsuMy] != 0) ||
                                       (k == kTStabilityMz && c.forces[project::kRsuMz] != 0);
                if (c.tube && g == checks::kCompressedBent && withDelta) continue;
                SCOPED_TRACE(std::to_string(g) + "/" + std::to_string(k));
                EXPECT_NEAR(a.Factor(g, k), b.Factor(g, k), 1e-6 * std::max(1.0, std::fabs(b.Factor(g, k))));
            }
    }
    const Outcome o = Member(Rolled("C245", "30Б1"), 3600, {-300, 0, 0, 0, 0}, 0.9, 1);
    EXPECT_NEAR(o.Factor(checks::kCentrallyCompressed, kCFlange1), 0.3007, 5e-4);
    const Outcome slender = Member(Rolled("C245", "30Б1"), 14000, {-300, 0, 0, 0, 0}, 0.9, 1, 0.2);
    // 0.5817 rounded to 2 decimals: exactly 0.58.
    EXPECT_NEAR(slender.Factor(checks::kCentrallyCompressed, kCWeb), 0.58, 1e-9);
}

}  // namespace
