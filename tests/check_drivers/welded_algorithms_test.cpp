// The two design algorithms of a welded I-section and the start height of
// the web. The expected values come from data/welded_design_reference.py,
// which re-evaluates the formulas on its own (run it to print them); steels
// C345 (Ry 340 MPa from 2 to 10 mm, 320 over 10 to 20 mm, 300 over 20 to
// 40 mm) and C255 (250 from 2 to 3.9 mm, 240 over 3.9 to 20 mm) of table
// В.3, E = 206000 MPa; the window's default settings (λ0 = 100, deltas 1,
// rounding steps 5 mm, the reduced plate list, limits off).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks/design/beam_design.h"
#include "checks/design/column_design.h"
#include "checks/drivers/welded_design.h"
#include "platform/core/message_log.h"
#include "tests/check_drivers/welded_design_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::DesignForces;
using checks::KeepFlags;
using sectiondata::SectionRecord;
using welded_testing::DefaultSettings;
using welded_testing::StartSection;

const checks::DesignSteel kC345{"C345", 206000};
const checks::DesignSteel kC255{"C255", 206000};

// The log lines of one test.
class LogLines {
  public:
    LogLines() : previous_(platform::SetMessageLogSink(&sink_)) {}
    ~LogLines() { platform::SetMessageLogSink(previous_); }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : sink_.Lines())
            if (line.text == text && line.colour == platform::LogColour::Blue) ++n;
        return n;
    }
    std::size_t Size() const { return sink_.Lines().size(); }

  private:
    platform::HeadlessLogSink sink_;
    platform::MessageLogSink* previous_;
};

// The log's lines in Russian with the report's symbols (they read "psi > 1.0"
// and "(psi >= 0.99)", Latin a newcomer met after a design).
const char* const kPsiLine = "В сечении ψ > 1.0";
const char* const kShearLine = "Подбор высоты стенки производится из условия прочности на срез (ψ ≥ 0.99)";

// Start heights with Ry = 320 MPa, λ0 = 100:
//   N = -1000 kN: √(100·10⁶/640) = 395.28 mm; My = 500 kN·m: (3·100·5·10⁸/640)^(1/3) = 616.55 mm.
TEST(StartHeight, TheLargerOfTheAxialAndTheBendingEstimate) {
    EXPECT_NEAR(checks::StartWebHeight({-1e6, 0, 0, 0, 0}, 100, 320), 395.28, 0.01);
    EXPECT_NEAR(checks::StartWebHeight({0, 5e8, 0, 0, 0}, 100, 320), 616.55, 0.01);
    EXPECT_NEAR(checks::StartWebHeight({-1e6, 5e8, 0, 0, 0}, 100, 320), 616.55, 0.01);
    EXPECT_EQ(checks::StartWebHeight({}, 100, 320), 0);
}

// --- Algorithm 1 -------------------------------------------------------------------

struct BeamRun {
    int status;
    SectionRecord section;
    checks::BeamDesignTrace trace;
};
BeamRun Beam(const checks::DesignSteel& steel, SectionRecord s, DesignForces f, int form = 0,
             bool equal = true, project::WeldedSectionSettings settings = DefaultSettings(),
             KeepFlags keep = {}) {
    BeamRun run{0, s, {}};
    run.status = checks::Alg_Beam_Weld(settings, run.section, f, keep, form, equal, false, steel, &run.trace);
    return run;
}

TEST(BeamDesign, WithoutMomentNothingIsDesigned) {
    testing_support::ScriptedMessageBoxes boxes;
    const SectionRecord start = StartSection(395.28);
    const BeamRun run = Beam(kC345, start, {-1e6, 0.5, 1e5, 0, 0});
    EXPECT_EQ(run.status, checks::kDesignNothingToDo);
    EXPECT_EQ(run.section.ToBytes(), start.ToBytes());
}

// N = +2000 kN, My = ±50 kN·m, Qz = 20 kN: N/A = 2·10⁶/A far above My·y0/Ix, both faces of the
// start section in tension. The row is sized as any bent row (it used to be refused, status 4,
// "no compressed flange"), with the face the moment compresses taken as the compressed one: a
// monosymmetric section with flanges of their own widths, mirrored when the moment turns.
TEST(BeamDesign, BothFacesInTensionAreSizedAsABentRow) {
    testing_support::ScriptedMessageBoxes boxes;
    LogLines log;
    const SectionRecord start = StartSection(395.28);
    const BeamRun up = Beam(kC345, start, {2e6, 5e7, 2e4, 0, 0}, 1, false);
    const BeamRun down = Beam(kC345, start, {2e6, -5e7, 2e4, 0, 0}, 1, false);
    ASSERT_EQ(up.status, 0);
    ASSERT_EQ(down.status, 0);
    EXPECT_NE(up.section.ToBytes(), start.ToBytes());
    for (const double v :
         {up.section.tw, up.section.hw, up.section.b1, up.section.t1, up.section.b2, up.section.t2})
        EXPECT_GT(v, 0);
    EXPECT_EQ(up.section.tw, down.section.tw);
    EXPECT_EQ(up.section.hw, down.section.hw);
    EXPECT_EQ(up.section.b1, down.section.b2);
    EXPECT_EQ(up.section.t1, down.section.t2);
    EXPECT_EQ(up.section.b2, down.section.b1);
    EXPECT_EQ(up.section.t2, down.section.t1);
}

// N = -2000 kN, My = 10 kN·m, Qz = 100 kN, C345; hw0 = √(100·2·10⁶/640) = 559.0, start flanges
// 5.59 mm: Ry0 at 2 mm = 340 MPa.
//   ψ0 = 0.375·2·10⁶·(100/(10¹⁴·340))^(1/3) = 10.746 > 1: the moment is raised to
//   √((2·10⁶)³·0.052734·100/340)/0.9703 = 363.03 kN·m, and ψ of pass 1 is 0.980.
// Pass 2 asks for flanges of 1.94 mm, below the grade's first bound of 2 mm. Pass 3 takes them
// at that bound, Ry = 340 MPa (it used to show the lookup's box and end with 100, so that the
// design refused every steel whose first bound lies above its light plates, C390 from 8 mm):
// flanges 40 x 4 on a web of 1030 x 14 (the reference script).
TEST(BeamDesign, AnAxialShareAboveOneRaisesTheMomentOnce) {
    testing_support::ScriptedMessageBoxes boxes;
    LogLines log;
    const SectionRecord start = StartSection(559.017);
    const BeamRun run = Beam(kC345, start, {-2e6, 1e7, 1e5, 0, 0});
    EXPECT_EQ(run.status, 0);
    EXPECT_NEAR(run.trace.psi0, 10.7457, 1e-4);
    EXPECT_NEAR(run.trace.My / 1e6, 363.032, 1e-3);
    EXPECT_NEAR(run.trace.pass[0].psi, 0.9801, 1e-4);
    EXPECT_NEAR(run.trace.pass[1].t1, 1.9393, 1e-4);
    EXPECT_EQ(run.trace.pass[2].Ry, 340);
    EXPECT_EQ(log.Count(kPsiLine), 1);
    EXPECT_EQ(run.section.tw, 14);
    EXPECT_EQ(run.section.hw, 1030);
    EXPECT_EQ(run.section.b1, 40);
    EXPECT_EQ(run.section.t1, 4);
}

// N = -1000 kN, My = 125.5 kN·m, Qz = 0, δw "*", C345, hw0 = 395.28: ψ0 = 0.9949 (not raised),
// ψ of pass 1 the same: the web height is that of shear alone, 0 without shear, so the least
// web height, 300 mm; tw = plate(300/74.221) = 5; y = (300/5)/24.615,
// βw = 5.1·(1/y - 1/y²) = 1.2339; Ac = At = 909.92 mm².
// Pass 2 asks for flanges of 1.47 mm, below the grade's first bound: taken at 2 mm, Ry 340
// (it used to end with the lookup's box and 100); the section of pass 3 rounds to a web of
// 875 x 12 and flanges of 35 x 4 (the reference script).
TEST(BeamDesign, AWebSizedByShearWithoutShearTakesTheLeastHeight) {
    testing_support::ScriptedMessageBoxes boxes;
    LogLines log;
    project::WeldedSectionSettings settings = DefaultSettings();
    settings.delta_w = 0;
    const BeamRun run = Beam(kC345, StartSection(395.28), {-1e6, 125.5e6, 0, 0, 0}, 0, true, settings);
    const checks::BeamDesignPass& p = run.trace.pass[0];
    EXPECT_EQ(log.Count(kPsiLine), 0);
    EXPECT_EQ(log.Count(kShearLine), 1);
    EXPECT_NEAR(p.psi, 0.9949, 1e-4);
    EXPECT_EQ(p.hw, 300);
    EXPECT_EQ(p.tw, 5);
    EXPECT_NEAR(p.betaW, 1.2339, 1e-4);
    EXPECT_NEAR(p.Ac, 909.92, 0.01);
    EXPECT_NEAR(p.t1, 6.9920, 1e-4);
    EXPECT_NEAR(run.trace.pass[1].t1, 1.4660, 1e-4);
    EXPECT_EQ(run.trace.pass[2].Ry, 340);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.section.tw, 12);
    EXPECT_EQ(run.section.hw, 875);
    EXPECT_EQ(run.section.b1, 35);
    EXPECT_EQ(run.section.t1, 4);
}

// Start flanges of 12 mm in C345 lie in the range 10-20 mm; pass 1 takes its lower bound, 10 mm,
// which belongs to the range 2-10 mm: Ry = 340 MPa, not the 320 of 12 mm.
TEST(BeamDesign, PassOneTakesTheResistanceAtTheLowerBoundOfTheStartFlange) {
    testing_support::ScriptedMessageBoxes boxes;
    const SectionRecord start{10, 600, 300, 12, 300, 12, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const BeamRun run = Beam(kC345, start, {0, 3e8, 2e5, 0, 0});
    EXPECT_EQ(run.trace.Ry0, 340);
    EXPECT_EQ(run.trace.pass[0].Ry, 340);
    EXPECT_EQ(run.trace.pass[0].Ryw, 340);
}

// C255, My = 300 kN·m, Qz = 200 kN, from hw0 = (3·100·3·10⁸/480)^(1/3) = 572.36: the values
// of each pass and the rounded section from the reference script.
TEST(BeamDesign, OneRowPassByPass) {
    testing_support::ScriptedMessageBoxes boxes;
    const BeamRun run = Beam(kC255, StartSection(572.357), {0, 3e8, 2e5, 0, 0});
    ASSERT_EQ(run.status, 0);
    struct Pass {
        double Ry, psi, rho, mu, alpha, lambdaW, hM, hw, tw, Ac, b1, t1;
    } expected[] = {
        {250, 0, 0.43274, 0.4932, 4.9329, 141.600, 634.033, 630, 5, 1367.34, 172.275, 7.9370},
        {240, 0, 0.47380, 0.6357, 4.9129, 141.027, 641.851, 640, 5, 1402.40, 174.470, 8.0381},
        {240, 0, 0.47629, 0.6479, 4.9142, 141.065, 641.909, 640, 5, 1402.18, 174.456, 8.0374},
    };
    ASSERT_EQ(run.trace.passes, 3);
    for (int i = 0; i < 3; ++i) {
        const Pass& e = expected[i];
        const checks::BeamDesignPass& p = run.trace.pass[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(p.Ry, e.Ry);
        EXPECT_NEAR(p.psi, e.psi, 1e-4);
        EXPECT_NEAR(p.rho, e.rho, 1e-5);
        EXPECT_NEAR(p.mu, e.mu, 1e-4);
        EXPECT_NEAR(p.alpha, e.alpha, 1e-4);
        EXPECT_NEAR(p.lambdaW, e.lambdaW, 1e-3);
        EXPECT_NEAR(p.hM, e.hM, 1e-3);
        EXPECT_EQ(p.hw, e.hw);
        EXPECT_EQ(p.tw, e.tw);
        EXPECT_NEAR(p.Ac, e.Ac, 0.01);
        EXPECT_NEAR(p.At, e.Ac, 0.01);
        EXPECT_NEAR(p.b1, e.b1, 1e-3);
        EXPECT_NEAR(p.t1, e.t1, 1e-4);
        EXPECT_NEAR(p.b2, e.b1, 1e-3);
        EXPECT_NEAR(p.t2, e.t1, 1e-4);
    }
    // Flanges 8.04 mm to the plate of 10 mm, 174.46 mm up to 175 mm; the overhang
    // (175 - 5)/28.705 = 5.9 mm asks for no more.
    const SectionRecord& s = run.section;
    EXPECT_EQ(s.tw, 5);
    EXPECT_EQ(s.hw, 640);
    EXPECT_EQ(s.b1, 175);
    EXPECT_EQ(s.t1, 10);
    EXPECT_EQ(s.b2, 175);
    EXPECT_EQ(s.t2, 10);
    EXPECT_EQ(s.filled, 1);
}

// The same row with N = -300 kN, monosymmetric, unequal widths: ψ = 0.185 ≤ 0.5, so the
// compressed flange needs the larger area: pass 1 Ac = 2116.19 mm², At = 983.88 mm².
TEST(BeamDesign, AMonosymmetricSectionGivesTheCompressedFlangeTheLargerArea) {
    testing_support::ScriptedMessageBoxes boxes;
    const BeamRun run = Beam(kC255, StartSection(572.357), {-3e5, 3e8, 2e5, 0, 0}, 1, false);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.trace.pass[0].psi, 0.1850, 1e-4);
    EXPECT_NEAR(run.trace.pass[0].Ac, 2116.19, 0.01);
    EXPECT_NEAR(run.trace.pass[0].At, 983.88, 0.01);
    // Result of the script: web 615 x 5, flange 1 225 x 12, flange 2 290 x 4.
    const SectionRecord& s = run.section;
    EXPECT_EQ(s.hw, 615);
    EXPECT_EQ(s.b1, 225);
    EXPECT_EQ(s.t1, 12);
    EXPECT_EQ(s.b2, 290);
    EXPECT_EQ(s.t2, 4);
}

TEST(BeamDesign, ARoundingStepOfZeroBecomesTenMillimetresInTheSettings) {
    testing_support::ScriptedMessageBoxes boxes;
    project::WeldedSectionSettings settings = DefaultSettings();
    settings.RoundHeight = 0;
    settings.RoundWidth = -5;
    SectionRecord s = StartSection(572.357);
    ASSERT_EQ(checks::Alg_Beam_Weld(settings, s, {0, 3e8, 2e5, 0, 0}, {}, 0, true, false, kC255), 0);
    EXPECT_EQ(settings.RoundHeight, 10);
    EXPECT_EQ(settings.RoundWidth, 10);
    // hM = 641.9 down to 640 at 10 mm steps; 174.46 up to 180.
    EXPECT_EQ(s.hw, 640);
    EXPECT_EQ(s.b1, 180);
}

// --- Algorithm 2 -------------------------------------------------------------------

struct ColumnRun {
    int status;
    SectionRecord section;
    checks::ColumnDesignTrace trace;
};
ColumnRun Column(DesignForces f, double lXZ, double lXY) {
    ColumnRun run{0, StartSection(395.28), {}};
    run.status = checks::Alg_Column_Weld(DefaultSettings(), run.section, lXZ, lXY, f, 1, kC345, &run.trace);
    return run;
}

// C345, start flanges 3.95 mm: Ry0 = 340 MPa (2-10 mm), k = √(206000/340) = 24.615.
//   p = N·E/(γc·Ry0²·l²); with l_xz = l_xy, r = 0.5: (1 + 0.26·0.25)² = 1.134225;
//   q1 = 5·1.134225/k = 0.23040, q2 = 1.134225/k = 0.04608 (s = 0 without moment).
//   N = -1000 kN, l = 6 m: p = 0.04950, between q2 and q1: λ̄ = 2. N = -300 kN: 0.01485 < q2: 3.
//   N = -1000 kN, My = 50 kN·m, l_xz = 6 m, l_xy = 2 m: p_xy = 0.4455, q1 = 0.34481: 1.
// The script's bodies and rounded sections of pass 2.
TEST(ColumnDesign, StartSlendernessBodiesAndSection) {
    testing_support::ScriptedMessageBoxes boxes;
    struct Case {
        DesignForces forces;
        double lXZ, lXY;
        double pXY, q1, q2;
        double start;
        int bodies;
        double tw, hw, bf, tf;
    } cases[] = {
        {{-1e6, 0, 0, 0, 0}, 6000, 6000, 0.04950, 0.23040, 0.04608, 2, 3, 4, 150, 255, 8},
        {{-3e5, 0, 0, 0, 0}, 6000, 6000, 0.01485, 0.23040, 0.04608, 3, 4, 4, 105, 190, 6},
        {{-1e6, 5e7, 0, 0, 0}, 6000, 2000, 0.44550, 0.34481, 0.05755, 1, 4, 8, 310, 180, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const ColumnRun run = Column(c.forces, c.lXZ, c.lXY);
        ASSERT_EQ(run.status, 0);
        EXPECT_NEAR(run.trace.k, 24.6147, 1e-4);
        EXPECT_NEAR(run.trace.pXY, c.pXY, 1e-5);
        EXPECT_NEAR(run.trace.q1, c.q1, 1e-5);
        EXPECT_NEAR(run.trace.q2, c.q2, 1e-5);
        EXPECT_EQ(run.trace.startLambda, c.start);
        EXPECT_EQ(run.trace.bodies, c.bodies);
        EXPECT_LE(run.trace.bodies, 7);
        const SectionRecord& s = run.section;
        EXPECT_EQ(s.tw, c.tw);
        EXPECT_EQ(s.hw, c.hw);
        EXPECT_EQ(s.b1, c.bf);
        EXPECT_EQ(s.b2, c.bf);
        EXPECT_EQ(s.t1, c.tf);
        EXPECT_EQ(s.t2, c.tf);
    }
}

// A short span in the web's plane beside a long one out of it (l_xz = 600 mm, l_xy = 12000 mm,
// N = -1000 kN): R = l_xz·λ̄y/(l_xy·λ̄) is small, so F = h/bf is small and h - 2·tf < 0 (the
// reference script, without the guard: h = 11.2 mm, bf = 365, tf = 10, hw = -5 mm, tw of a
// negative height). The web takes the least height and thickness of the settings, 300 x 6 mm;
// the flanges stay as sized. With the unrounded tf = bf/v, bf in (360, 365], v = 2·(0.36 + 0.1·4)·k
// = 37.41: tf ≈ 9.7, hw = up(300 + 2·tf - 2·10, 5) = 300.
TEST(ColumnDesign, AWebOfNoHeightTakesTheLeastOfTheSettings) {
    testing_support::ScriptedMessageBoxes boxes;
    const ColumnRun run = Column({-1e6, 0, 0, 0, 0}, 600, 12000);
    ASSERT_EQ(run.status, 0);
    const SectionRecord& s = run.section;
    EXPECT_EQ(s.hw, 300);
    EXPECT_EQ(s.tw, 6);
    EXPECT_EQ(s.b1, 365);
    EXPECT_EQ(s.t1, 10);
    EXPECT_EQ(s.b2, s.b1);
    EXPECT_EQ(s.t2, s.t1);
}

// C390 (table В.3: Ry 380 MPa from 8 to 50 mm), N = -300 kN, l = 6 m, start flanges 3.95 mm:
// pass 1 at the first bound, 8 mm, sizes flanges of 6 mm, below it. Pass 2 takes them at 8 mm,
// Ry 380 MPa (it used to show the lookup's box and end with 100, so that no light C390 column
// was designed); the section of pass 2 (the reference script): web 105 x 4, flanges 190 x 6,
// which the design raises to the steel's 8 mm before any check.
TEST(ColumnDesign, AFlangeBelowTheSteelsFirstBoundIsSizedAtThatBound) {
    testing_support::ScriptedMessageBoxes boxes;
    ColumnRun run{0, StartSection(395.28), {}};
    run.status = checks::Alg_Column_Weld(DefaultSettings(), run.section, 6000, 6000, {-3e5, 0, 0, 0, 0}, 1,
                                         {"C390", 206000}, &run.trace);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.trace.Ry[0], 380);
    EXPECT_EQ(run.trace.Ry[1], 380);
    const SectionRecord& s = run.section;
    EXPECT_EQ(s.tw, 4);
    EXPECT_EQ(s.hw, 105);
    EXPECT_EQ(s.b1, 190);
    EXPECT_EQ(s.t1, 6);
}

// e = |My|/|N| = 10⁹/5000 = 200000 mm > 100000 mm: a bent element, nothing changed.
TEST(ColumnDesign, ABentElementIsRefused) {
    testing_support::ScriptedMessageBoxes boxes;
    const ColumnRun run = Column({-5e3, 1e9, 0, 0, 0}, 6000, 6000);
    EXPECT_EQ(run.status, checks::kDesignBentElement);
    EXPECT_EQ(run.section.ToBytes(), StartSection(395.28).ToBytes());
}

// Family A of table Д.2 at λ̄ = 2, m = 1: r = 0.25: 1.45 - 0.05 - 0.01·4·2 = 1.32;
// r = 0.5: 1.75 - 0.1 - 0.02·4·2 = 1.49; r = 1: 1.9 - 0.1 - 0.02·5·2 = 1.6; linear between,
// held outside.
TEST(ColumnDesign, EtaIsFamilyAByTheRatioOfFlangeToWeb) {
    struct Case {
        double r, eta;
        bool interpolated;
        double lower, upper, rLower, rUpper;
    } cases[] = {
        {0.1, 1.32, false, 0, 0, 0, 0},
        {0.25, 1.32, false, 0, 0, 0, 0},
        {0.375, 1.405, true, 1.32, 1.49, 0.25, 0.5},
        {0.5, 1.49, true, 1.32, 1.49, 0.25, 0.5},
        {0.75, 1.545, true, 1.49, 1.6, 0.5, 1},
        {1, 1.6, false, 0, 0, 0, 0},
        {2, 1.6, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        double out[4] = {-7, -7, -7, -7};
        EXPECT_NEAR(checks::Eta_Column(c.r, 2, 1, out), c.eta, 1e-12);
        if (c.interpolated) {
            EXPECT_NEAR(out[0], c.lower, 1e-12);
            EXPECT_NEAR(out[1], c.upper, 1e-12);
            EXPECT_EQ(out[2], c.rLower);
            EXPECT_EQ(out[3], c.rUpper);
        } else {
            EXPECT_EQ(out[0], -7);
        }
    }
}

}  // namespace

// Algorithm 2 with the size limits: the web raised to its least height keeps the flanges its
// own steps give (they used to be scaled with the raised height, bf = h/F, tf = bf/v: 300 x 8 /
// 480 x 25 for a C390 column of 3 m where 300 x 8 / 250 x 10 passes). The same column with the
// least web height 0 and with 300 mm: flanges alike, the web at 300 mm, its thickness held by
// its own limits.
TEST(ColumnAlgorithm, TheLeastWebHeightRaisesTheWebOnly) {
    struct Case {
        const char* grade;
        double L, N;
    } cases[] = {{"C390", 3000, -2e6}, {"C255", 6000, -1e6}, {"C345", 3000, -2e6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        project::WeldedSectionSettings free = DefaultSettings();
        free.OwnLimits = 1;
        free.MinWebHeight = 0;
        free.MinFlangeWidth = 0;
        free.MinFlangeThickness = 0;
        free.MinWebThickness = 0;
        project::WeldedSectionSettings raised = free;
        raised.MinWebHeight = 300;
        const checks::DesignSteel steel{c.grade, 206000};
        SectionRecord a = StartSection(200), b = StartSection(200);
        ASSERT_EQ(checks::Alg_Column_Weld(free, a, c.L, c.L, {c.N, 0, 0, 0, 0}, 1, steel), 0);
        ASSERT_EQ(checks::Alg_Column_Weld(raised, b, c.L, c.L, {c.N, 0, 0, 0, 0}, 1, steel), 0);
        ASSERT_LT(a.hw, 300);  // the column's own web is below the limit
        EXPECT_EQ(b.hw, 300);
        EXPECT_EQ(b.b1, a.b1);
        EXPECT_EQ(b.t1, a.t1);
        EXPECT_EQ(b.b2, a.b2);
        EXPECT_EQ(b.t2, a.t2);
        EXPECT_GE(b.tw, a.tw);
    }
}
