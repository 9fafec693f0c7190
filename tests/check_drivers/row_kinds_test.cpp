// The kinds a design row gets and the checks they bring, through
// Check_profil with the perform flags the window sets (the applicability
// table), against hand calculations by СП 16.13330.2017: an axial force with
// a moment in either plane is compressed-bent or tension-bent (п. 9.1.1,
// 9.2), also inside the random eccentricity; a compressed row bent beyond
// m_ef = 20 keeps (111) and table 32; α of table 32 is at most 1. And the
// ranges of γc and γn, which the engine checks as the window does.
//
// Rolled 30Б1 of ГОСТ Р 57837: A = 40.8 cm², Ix = 6318.22 cm⁴,
// Wx = 424 cm³, Iy = 442 cm⁴, Wy = 59.33 cm³, iy = 32.91 mm, tf = 8 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/executive.h"
#include "checks/global_catalogue.h"
#include "platform/core/message_box.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using driver_testing::RowOf;

constexpr int kError = platform::kMbOk | platform::kMbIconError;

// Positions of the compressed-bent I-section list.
constexpr int kStrength = 0, kStabilityXZ = 5, kStabilityYZ = 6, kSlendernessYZ = 17;

// A project over one section with the window's perform flags.
struct KindsProject : Project {
    int row = 0;
    int step = 0;

    // A rolled I-beam of series Б or К.
    KindsProject(const std::string& steel, int series, const std::string& name) {
        data->Series = series;
        SetSteel(steel);
        checks::GlobalCatalogue().SetProfil(series);
        row = RowOf(series, name);
        EXPECT_GE(row, 0) << name;
        driver_testing::WindowFlags(*this);
    }
    // A tube of the series.
    KindsProject(const std::string& steel, int series, const std::string& size, double wall) {
        std::tie(row, step) = UseTube(series, size, wall);
        EXPECT_GE(row, 0) << size;
        SetSteel(steel);
    }
    int Check() {
        std::uint8_t flag = 0;
        return checks::Check_profil(ctx, row, step, flag);
    }
    double Factor(int kind, int k) const { return utilisation->factor[kind][k]; }
    // The largest factor of the run over every kind.
    double Largest() const {
        double u = 0;
        for (int g = 0; g < checks::kElementKindCount; ++g)
            for (int k = 0; k < data->CheckCount[g]; ++k) u = std::max(u, utilisation->factor[g][k]);
        return u;
    }
};

// One design row on 30Б1 in C245 over one element of length L (mm): what
// the run gives.
struct RowOutcome {
    int status = 0;
    std::array<std::uint8_t, 5> kinds{};
    decltype(checks::UtilisationTable::factor) factors{};
    double largest = 0;
    double Factor(int kind, int k) const { return factors[kind][k]; }
};
RowOutcome Run30B1(double L, project::SelectProfData::Forces forces) {
    testing_support::ScriptedMessageBoxes boxes;
    KindsProject p("C245", sectiondata::kSeriesB, "30Б1");
    p.AddRow(p.AddElement(L), forces);
    RowOutcome o;
    o.status = p.Check();
    o.kinds = p.state.KindsPresent;
    o.factors = p.utilisation->factor;
    o.largest = p.Largest();
    return o;
}

// An axial force with Mz alone, or with a small My beside a large Mz, is
// compressed-bent or tension-bent: Mz counts in the strength, formula (106)
// (class 1), |σ| = |N|/A + |Mz|/Wy. (These rows were centrally compressed or
// tensioned and passed: Mz was never used.)
//   Square tube 200×200×5 (A = 38.36 cm², W = 241 cm³), C245 (Ry 240), L 4 m,
//   N -300, Mz 60: (300e3/3836 + 60e6/241000)/240 = (78.21 + 248.96)/240 = 1.3632.
//   30Б1, C255Б (Ry 250 at 8 mm), L 4 m, N ∓300, Mz 20, the transverse load
//   on flange 1 as the project sets it (QyPosition 0): that flange carries
//   Mz alone, Wy = 149²·8/6 = 29601 mm³ as in the bending kind (these were
//   1.6425 with the whole section's 59.33 cm³, which the load on one flange
//   does not have): (300e3/4080 + 20e6/29601)/250 = (73.53 + 675.65)/250 =
//   2.9967; with My = 0.03 kN·m beside it (|σ| + 30e6/424000 = 0.07 MPa
//   more) 2.9970.
//   In tension that row is a bending row too, for the checks of its
//   bending that the tension-bent list lacks, and fails there first: the
//   flange that carries Mz by formula (44), 0.87·(300e3/4080 +
//   20e6/29601)/250 = 0.87·749.18/250 = 2.6071; with the small My its
//   lateral-torsional stability, formula (69) with Mz on that flange,
//   20e6/(29601·250) = 2.7026, the My term below 0.002. Compressed with the
//   small My the row keeps that stability too, but fails its own kind
//   first.
TEST(RowKinds, AxialForceWithMzIsBentAndFails) {
    struct Case {
        const char* what;
        bool tube;
        project::SelectProfData::Forces forces;
        std::array<std::uint8_t, 5> kinds;
        int kind;  // the failing kind
        double factor;
        int check = kStrength;
    };
    const Case cases[] = {
        {"square tube, N -300, Mz 60",
         true,
         {-300, 0, 0, 60, 0},
         {0, 0, 1, 0, 0},
         checks::kCompressedBent,
         1.3632},
        {"30Б1, N -300, Mz 20", false, {-300, 0, 0, 20, 0}, {0, 0, 1, 0, 0}, checks::kCompressedBent, 2.9967},
        {"30Б1, N +300, Mz 20", false, {300, 0, 0, 20, 0}, {0, 0, 0, 1, 1}, checks::kBending, 2.6071, 7},
        {"30Б1, N -300, small My, Mz 20",
         false,
         {-300, 0.03, 0, 20, 0},
         {0, 0, 1, 1, 0},
         checks::kCompressedBent,
         2.9970},
        {"30Б1, N +300, small My, Mz 20",
         false,
         {300, 0.03, 0, 20, 0},
         {0, 0, 0, 1, 1},
         checks::kBending,
         2.7026,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        KindsProject p = c.tube ? KindsProject("C245", sectiondata::kSeriesSquareTube, "200*200", 5)
                                : KindsProject("C255Б", sectiondata::kSeriesB, "30Б1");
        p.AddRow(p.AddElement(4000), c.forces);
        EXPECT_EQ(p.Check(), checks::kStatusFailed);
        EXPECT_EQ(p.state.KindsPresent, c.kinds);
        EXPECT_NEAR(p.Factor(c.kind, c.check), c.factor, 3e-3 * c.factor);
    }
}

// A moment inside the random eccentricity is still a moment (п. 9.2.4 has no
// exemption). 30Б1, C245 (Ry 240), L 3 m, N -500 kN, My 5 kN·m
// (e = 10 mm < e_a = 124.44/20 + 3000/750 = 10.22 mm):
//   centrally compressed it gave N/(φy A Ry) = 0.942 (φy = 0.542, curve c,
//   λ̄y = 3000/32.91·0.034133 = 3.111);
//   by (111): mx = My A/(N Wx) = 5e6·4080/(5e5·424000) = 0.0962,
//   c = 1/(1 + 0.7·0.0962) = 0.937: 0.942/0.937 = 1.006, it fails.
TEST(RowKinds, MomentInsideTheRandomEccentricityFailsByFormula111) {
    const RowOutcome o = Run30B1(3000, {-500, 5, 0, 0, 0});
    EXPECT_EQ(o.status, checks::kStatusFailed);
    EXPECT_EQ(o.kinds, (std::array<std::uint8_t, 5>{0, 0, 1, 1, 0}));  // and its lateral-torsional stability
    EXPECT_NEAR(o.Factor(checks::kCompressedBent, kStabilityYZ), 5e5 / (0.542 * 0.937 * 4080 * 240), 3e-3);
}

// 30К2 (A = 119.78 cm², Wx = 1360.7 cm³, ix = 130.54 mm), C245, L 9 m,
// μXY 0.3, N -2100 kN, My 38.71 kN·m (e = 18.4 mm, inside e_a = 18.5 mm):
// strength N/A + M/W = (175.32 + 28.45)/240 = 0.8490; in the plane of the
// web λ̄x = 9000/130.54·0.034133 = 2.3533, φx (curve b) = 0.767 and
// N/(φx A Ry) = 0.952 already, while m = 0.1623 (m_ef about 0.25) brings φe
// below 0.72: (109) above 1.
TEST(RowKinds, StockyColumnWithASmallMomentFailsInThePlaneOfTheWeb) {
    testing_support::ScriptedMessageBoxes boxes;
    KindsProject p("C245", sectiondata::kSeriesK, "30К2");
    p.AddRow(p.AddElement(9000, 1, 0.3), {-2100, 38.71, 0, 0, 0});
    EXPECT_EQ(p.Check(), checks::kStatusFailed);
    EXPECT_NEAR(p.Factor(checks::kCompressedBent, kStrength), 0.8490, 3e-3);
    EXPECT_GT(p.Factor(checks::kCompressedBent, kStabilityXZ), 1.0);
}

// My from 0 through e_a (30Б1, L 3 m, N -500 kN as above): as My -> 0 the
// compressed-bent row tends to the centrally compressed one (strength,
// (109) to the stability in the plane of the web, (111) to that of the
// flanges; φe of table Д.3 runs to φ below m_ef = 0.1), and each step of the
// largest factor stays within what (111) explains: with c = 1/(1 + 0.7 mx),
// N/(c φy A Ry) grows by 0.942·0.7·0.01925 = 0.0127 per kN·m (mx = 0.01925
// per kN·m), and not at all at the joint.
TEST(RowKinds, SweepOfMyThroughTheRandomEccentricityIsContinuous) {
    const RowOutcome central = Run30B1(3000, {-500, 0, 0, 0, 0});
    ASSERT_NEAR(central.Factor(checks::kCentrallyCompressed, 1), 0.942, 1e-3);
    const RowOutcome tiny = Run30B1(3000, {-500, 1e-4, 0, 0, 0});  // 100 N·mm, above the band
    // Strength, (109) and (111) against strength and the stability in the
    // planes of the web and of the flanges.
    for (const auto& [bent, compressed] :
         {std::pair{kStrength, 0}, std::pair{kStabilityXZ, 2}, std::pair{kStabilityYZ, 1}}) {
        SCOPED_TRACE(bent);
        const double u = central.Factor(checks::kCentrallyCompressed, compressed);
        EXPECT_NEAR(tiny.Factor(checks::kCompressedBent, bent), u, 0.02 * u);
    }
    // The largest factors are not compared at the joint: the web of a
    // compressed-bent member takes the slenderness in the plane of its
    // moment in table 9 (п. 9.4.2), a centrally compressed one the larger
    // (п. 7.3.2), so the web may govern on the bent side alone.

    double previous = tiny.largest;
    double previousMy = 1e-4;
    for (const double My : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 5.11, 5.2, 6.0}) {
        SCOPED_TRACE(My);
        const double largest = Run30B1(3000, {-500, My, 0, 0, 0}).largest;
        EXPECT_GE(largest, previous - 1e-9);
        EXPECT_LE(largest - previous, 0.0127 * (My - previousMy) * 1.1 + 1e-3);
        previous = largest;
        previousMy = My;
    }
}

// A compressed row beyond m_ef = 20 keeps (111) and table 32 beside the
// bending checks. 30Б1, C245, L 4.8 m, My 88 kN·m: at N -56 kN the row is
// compressed-bent and (111) fails; at N -55 kN it is also bent and (111)
// stays: by hand N/(φy A Ry) = 55e3/(0.291·4080·240) = 0.193 (λ̄y = 4.978,
// curve c), mx = 15.4 ≥ 10, c = 1/(1 + mx φy/φb): (111) = 0.193 +
// My/(φb Wc Ry) = 0.193 + 0.928 = 1.12 even with the bending check's φb, so
// it fails. Sweeping N through m_ef = 20 the largest factor moves by no
// more than the axial term does, 0.193/55 = 0.0035 per kN (with the My
// term unchanged), plus 1 %.
TEST(RowKinds, CompressedRowBeyondMef20KeepsFormula111AndTable32) {
    const RowOutcome at56 = Run30B1(4800, {-56, 88, 0, 0, 0});
    EXPECT_EQ(at56.status, checks::kStatusFailed);
    EXPECT_EQ(at56.kinds,
              (std::array<std::uint8_t, 5>{0, 0, 1, 1, 0}));  // and its lateral-torsional stability
    const RowOutcome at55 = Run30B1(4800, {-55, 88, 0, 0, 0});
    EXPECT_EQ(at55.status, checks::kStatusFailed);
    EXPECT_EQ(at55.kinds, (std::array<std::uint8_t, 5>{0, 0, 1, 1, 0}));
    const double u111 = at55.Factor(checks::kCompressedBent, kStabilityYZ);
    EXPECT_GT(u111, 1.12);
    EXPECT_NEAR(u111, at56.Factor(checks::kCompressedBent, kStabilityYZ), 0.01);
    // Table 32: λy = 4800/32.91 = 145.85 over 180 - 60 α, α = N/(φy A Ry) at least 0.5.
    EXPECT_NEAR(at55.Factor(checks::kCompressedBent, kSlendernessYZ), 145.85 / 150, 2e-3);
    // The checks of the plane of the moment are the bending run's (which
    // the failing kind 2 leaves unrun).
    EXPECT_EQ(at55.Factor(checks::kCompressedBent, kStrength), -1);
    EXPECT_EQ(at55.Factor(checks::kCompressedBent, kStabilityXZ), -1);

    double previous = 0;
    for (const double N : {-70.0, -62.0, -58.0, -57.0, -56.0, -55.0, -54.0, -50.0, -40.0}) {
        SCOPED_TRACE(N);
        const double largest = Run30B1(4800, {N, 88, 0, 0, 0}).largest;
        if (N > -70) {
            EXPECT_LE(std::fabs(largest - previous), 0.0035 * 8 + 0.01 * largest);
        }
        previous = largest;
    }
}

// N through 0 into tension (30Б1, C245, L 3 m, My 20 kN·m). At N = 0 the row
// is bent: M/(W Ry) = 20e6/(424000·240) = 0.1965 for the strength; a
// tension N adds N/(A Ry) = 1e3/(4080·240) = 0.00102 per kN, in the bending
// run beyond m_ef = 20 and in the tension-bent run below it, and the
// lateral-torsional stability stays what it is at N = 0. (The web stability
// of п. 8.5 is a check of the bending run alone: the window performs none
// for tension-bent rows, today as before.)
TEST(RowKinds, SweepOfNThroughZeroIntoTension) {
    constexpr int kLateralTorsional = 8;
    const RowOutcome atZero = Run30B1(3000, {0, 20, 0, 0, 0});
    EXPECT_NEAR(atZero.Factor(checks::kBending, kStrength), 20e6 / (424000 * 240.0), 3e-3);
    for (const double N : {0.04, 0.1, 1.0, 10.0, 30.0, 60.0}) {
        SCOPED_TRACE(N);
        const RowOutcome o = Run30B1(3000, {N, 20, 0, 0, 0});
        EXPECT_DOUBLE_EQ(o.Factor(checks::kBending, kLateralTorsional),
                         atZero.Factor(checks::kBending, kLateralTorsional));
        const int kind = o.kinds[checks::kTensionBent] ? checks::kTensionBent : checks::kBending;
        const double added = N > 0.05 ? N * 1e3 / (4080 * 240.0) : 0.0;  // within the band: no force
        EXPECT_NEAR(o.Factor(kind, kStrength), atZero.Factor(checks::kBending, kStrength) + added, 1e-3);
    }
}

// Bending with a small tension keeps its lateral-torsional stability (п. 8.4.1
// with My; the tension does not brace the compressed flange). 30Б1, C245,
// L 9 m, My 76 kN·m: at N = 0, +20, +40 kN the row is bending (m_ef > 20)
// and check 8 fails (1.667 by п. 8.4.1 with φb = 0.448 of appendix Ж; at
// least 1.6 whatever φb's own mending); at N = +50 and +100 kN it is
// tension-bent (it passed at 0.80 with no stability check at all) and a
// bending row beside it, with the same φb and the same factor.
TEST(RowKinds, TensionBentIBeamKeepsLateralTorsionalStability) {
    constexpr int kLateralTorsional = 8;
    const double atZero = Run30B1(9000, {0, 76, 0, 0, 0}).Factor(checks::kBending, kLateralTorsional);
    EXPECT_GT(atZero, 1.6);
    for (const double N : {20.0, 40.0, 50.0, 100.0}) {
        SCOPED_TRACE(N);
        const RowOutcome o = Run30B1(9000, {N, 76, 0, 0, 0});
        EXPECT_EQ(o.status, checks::kStatusFailed);
        EXPECT_EQ(o.kinds[checks::kTensionBent], N >= 50 ? 1 : 0);
        EXPECT_EQ(o.kinds[checks::kBending], 1);
        EXPECT_NEAR(o.Factor(checks::kBending, kLateralTorsional), atZero, 1e-9);
    }
}

// α of table 32 at most 1: a member past its stability capacity keeps the
// limit 180 - 60 = 120, not one that the failing stability drives to 1.
// 30Б1, C245, L 8.4 m, N -300, My 30: λy = 8400/32.91 = 255.24, factor
// 255.24/120 = 2.127 (it was 255).
TEST(RowKinds, LimitingSlendernessOfAFailingMemberTakesAlphaOne) {
    const RowOutcome o = Run30B1(8400, {-300, 30, 0, 0, 0});
    EXPECT_EQ(o.status, checks::kStatusFailed);
    EXPECT_NEAR(o.Factor(checks::kCompressedBent, kSlendernessYZ), 255.24 / 120, 3e-3);
}

// γc and γn outside the ranges the window accepts (0.5 to 1.2 and 0.8 to
// 1.3) stop Check_profil and Executive with the window's box: γc = -1 gave
// factors of -0.156 that passed, γn = 0 made every force 0. The bounds
// themselves are accepted.
TEST(RowKinds, GammaFactorsOutsideTheirRangesAreRefused) {
    struct Case {
        double gammaC, gammaN;
        const char* text;  // empty: accepted
        const char* caption;
    };
    const Case cases[] = {
        {-1, 1, "Заданное значение (-1) выходит за рамки допустимого диапазона (0.50 : 1.20)",
         "Поле \"Коэффициент условий работы   γc\""},
        {1.25, 1, "Заданное значение (1.25) выходит за рамки допустимого диапазона (0.50 : 1.20)",
         "Поле \"Коэффициент условий работы   γc\""},
        {1, 0, "Заданное значение (0) выходит за рамки допустимого диапазона (0.80 : 1.30)",
         "Поле \"Коэффициент надежности по ответственности  γn\""},
        {1, 1.5, "Заданное значение (1.5) выходит за рамки допустимого диапазона (0.80 : 1.30)",
         "Поле \"Коэффициент надежности по ответственности  γn\""},
        {0.5, 0.8, "", ""},
        {1.2, 1.3, "", ""},
    };
    for (const Case& c : cases) {
        for (const bool executive : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (executive ? " / Executive" : " / Check_profil"));
            testing_support::ScriptedMessageBoxes boxes;
            const bool refused = *c.text != '\0';
            if (refused) boxes.Expect(c.text, c.caption, kError);
            KindsProject p("C245", sectiondata::kSeriesB, "30Б1");
            p.data->gamma_c = c.gammaC;
            p.data->gamma_n = c.gammaN;
            p.AddRow(p.AddElement(3000), {-100, 0, 0, 0, 0});
            int status = 0;
            if (executive) {
                std::int32_t best = 0;
                double mass = 0;
                status = checks::Executive(p.ctx, p.row, 0, best, mass);
            } else {
                status = p.Check();
            }
            EXPECT_EQ(status, refused ? checks::kStatusInputFault : checks::kStatusPassed);
        }
    }
}

}  // namespace
