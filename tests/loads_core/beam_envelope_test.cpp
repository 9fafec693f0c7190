// The design-force envelope of the beam model, every expected value worked
// out by hand from the closed-form curves of the beam and the rules of the
// criteria: a slot takes R10 of the forces of the point that passes it, the
// point's own value being compared with the slot's rounded one (so a slot
// can move on to a later point of an equal or slightly smaller value), each
// combination on its own; of the combinations the one beyond the others'
// rounded value, or of a tie the less favourable row (envelope_extreme.h); the
// self-weight part takes R1 of the self-weight case × γf alone; slot 1 the
// unrounded largest reaction with N and My at its support.
// Section of solver_fixture.h: h = 200, y0 = 80, I = 1e8 mm4, A = 5000 mm2,
// EI = 2.06e13 N*mm2.
#include "loads/model/beam_envelope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using loads::CaseLoads;
using loads::LoadModel;
using loads::ModelKind;
using loads::RsuEntry;
using loads::RsuEnvelope;
using namespace model_test;
using solver_test::Clamp;
using solver_test::Pin;
using solver_test::Roller;

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
constexpr int kWarningBox = platform::kMbOk | platform::kMbIconWarning;

CaseLoads Uniform(double start, double length, double q, std::int32_t place = 0, double b = 0) {
    CaseLoads c;
    c.QLoads = {{start, length, q, q}};
    c.PlaceCodes = {place};
    c.Distances = {b};
    return c;
}

CaseLoads Points(std::vector<loads::PointLoad> points) {
    CaseLoads c;
    c.PointLoads = std::move(points);
    return c;
}

void SetCombinations(LoadModel& m, int count, std::vector<double> psi) {
    m.Combinations.Set = 1;
    m.Combinations.Count = count;
    m.Combinations.Psi = std::move(psi);
    m.BracingStepXY = 1;
}

// A force of a slot within round-off; positions exactly (they are result points).
void ExpectEntry(const RsuEntry& got, const RsuEntry& want, const char* slot) {
    SCOPED_TRACE(slot);
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * (std::fabs(b) + 1); };
    EXPECT_PRED2(near, got.N, want.N);
    EXPECT_PRED2(near, got.Qz, want.Qz);
    EXPECT_PRED2(near, got.My, want.My);
    EXPECT_EQ(got.Qy, 0);
    EXPECT_EQ(got.Mz, 0);
    EXPECT_EQ(got.x, want.x);
}

// An envelope whose every field tells that it was not rebuilt.
RsuEnvelope Marked() {
    RsuEnvelope e;
    for (int s = 0; s < loads::kRsuSlots; ++s) {
        e.Criteria[s] = {-1, -2, -3, -4, -5, -6};
        e.SelfWeightParts[s] = {-7, -8, -9, -10, -11, -12};
    }
    e.MaxDeflection = e.LongestSpan = e.SelfWeightDeflection = e.SupportMomentRatio = -13;
    e.MaxPlateMomentSum = e.MaxPlateLoadSum = e.MaxLowerFlangeLoadSum = e.MassAtCreation = -14;
    e.InertiaAtCreation = -15;
    return e;
}

void ExpectMarked(const RsuEnvelope& e) {
    for (int s = 0; s < loads::kRsuSlots; ++s) {
        EXPECT_EQ(e.Criteria[s].x, -6) << s;
        EXPECT_EQ(e.SelfWeightParts[s].N, -7) << s;
    }
    EXPECT_EQ(e.MaxDeflection, -13);
    EXPECT_EQ(e.InertiaAtCreation, -15);
}

// Every case's point loads are result points, not only the current case's.
// Simple beam of 6 m; case 1 (current) q = 1 kN/m with ψ 0 (it adds nothing), sampled
// every 6 mm; case 2 (γf 1, ψ 1) P = 10 kN at a = 2003.7 mm, between two of those points.
//   Under the load: M = P a b / L = 10 000 * 2.0037 * 3.9963 / 6 = 13 345.6 N*m -> 13 350,
//   Q(a-) = P b / L = 6660.5 -> 6660; the next regular point, 2004 mm, has only
//   10 000 * 2.0037 * 3.996 / 6 = 13 344.6 -> 13 340.
TEST(BeamEnvelope, ThePointLoadOfAnotherCaseIsSampled) {
    LoadModel m = NewModel(ModelKind::Beam, 6);
    m.Supports = {Pin(0), Roller(6)};
    AddCases(m,
             {{Uniform(0, 6, 1), Fields(0, "1", "1")}, {Points({{2.0037, 0, 10, 0}}), Fields(0, "1", "1")}});
    SetCombinations(m, 1, {0, 1});
    m.CurrentCase = 0;

    RsuEnvelope e = Marked();
    ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
    ExpectEntry(e.Criteria[loads::kRsuMmax], {0, 6660, 13350, 0, 0, double{static_cast<float>(2003.7)}},
                "Mmax");
}

// The closed-form extremes at the ends and under the point loads of a case
// other than the current one (case 1, q = 1 kN/m with ψ 0, adds nothing);
// case 2 with γf 1, ψ 1. L = 6 m.
//  - Pin at 0, clamp at 6, P = 10 kN at a = 2.0037 m (b = 3.9963 m):
//    R_A = P b² (a + 2L)/(2L³) = 10 000 * 15.97041 * 14.0037/432 = 5177.03 N;
//    under the load M = R_A a = 10 373.2 N*m -> 10 370; the point just past
//    the load, a + L/10000 = 2004.3 mm, stands for the same section (its
//    own 10 373.2 - 4823.0 * 0.0006 = 10 370.3 is the offset's, not the
//    member's): 10 373.2, not below the slot's value, so the slot ends
//    there, with the section's place, 2003.7 mm (it kept 2004.3 before, a
//    point 0.6 mm past the load, as a row of its own).
//    Its moment acts under the load with the shear of both sides, R_A =
//    5177.03 on the left and R_A - P = -4823.0 on the right: the row takes
//    the larger, 5177.03 -> 5180 (it took -4820, the shear of its own side,
//    before a row at a load judged both sides);
//    at the clamp M = -P a b (L + a)/(2L²) = -10 000 * 2.0037 * 3.9963 *
//    8.0037/72 = -8901.2 N*m -> -8900, Q = R_A - P = -4820.
//  - Pin at 0, clamp at 6, q = 1 kN/m: at the clamp M = -qL²/8 = -4500 N*m,
//    Q = -5qL/8 = -3750 N (the last point of the current case, 5994 mm, has
//    only 2250 * 5.994 - 5.994²/2 * 1000 = -4477.5 N*m).
TEST(BeamEnvelope, ClosedFormExtremesAtTheEndsAndUnderTheLoadsOfAnotherCase) {
    struct Case {
        const char* what;
        std::vector<loads::SupportRecord> supports;
        CaseLoads other;
        RsuEntry mmax, mmin;
    };
    const Case cases[] = {
        {"propped cantilever, point load",
         {Pin(0), Clamp(6)},
         Points({{2.0037, 0, 10, 0}}),
         {0, 5180, 10370, 0, 0, double{static_cast<float>(2003.7)}},
         {0, -4820, -8900, 0, 0, 6000}},
        {"propped cantilever, uniform load",
         {Pin(0), Clamp(6)},
         Uniform(0, 6, 1),
         {},
         {0, -3750, -4500, 0, 0, 6000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadModel m = NewModel(ModelKind::Beam, 6);
        m.Supports = c.supports;
        AddCases(m, {{Uniform(0, 6, 1), Fields(0, "1", "1")}, {c.other, Fields(0, "1", "1")}});
        SetCombinations(m, 1, {0, 1});
        m.CurrentCase = 0;
        RsuEnvelope e = Marked();
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        if (c.mmax.x > 0) ExpectEntry(e.Criteria[loads::kRsuMmax], c.mmax, "Mmax");
        ExpectEntry(e.Criteria[loads::kRsuMmin], c.mmin, "Mmin");
    }
}

// Simple beam of 6 m on a pin and a roller. Case 1: self weight q = 0.385 kN/m
// (γf 1.05, reduction 1); case 2: P = 20 kN at midspan (γf 1.2, reduction 0.5);
// one combination ψ = 0.9 and 1, so the self-weight case enters with
// f = 0.9 * 1.05 = 0.945 and P with 1.2.
//   M(3000) = 1.2 * 20000 * 6000 / 4 + 0.945 * 0.385 * 6000^2 / 8 = 36e6 + 1 637 212.5
//           = 37 637 212.5 N*mm = 37 637.2 N*m -> R10 37 640; Q(3000-) = 1.2 * 10000 = 12 000,
//   and on the load's other side, 0.6 mm on, Q = -12 000 - 0.945 * 0.385 * 0.6 = -12 000.22:
//   the row under the load takes the larger shear of the two sides, -12 000.22 -> -12 000
//   (+12 000 of the left side before a row at a load judged both sides).
//   Self-weight part there, what the self weight adds to the combination (ψ·γf = 0.945;
//   γf alone, 1819, was a part the row does not hold, which the check then scaled
//   with the mass of each section): My = 0.945 * 1732.5 = 1637.2 -> 1637, Q of the
//   right side -0.945 * 0.385 * 0.6 = -0.22 -> 0.
//   σ: upper -37.6372e6 * 80 / 1e8 = -30.11, lower +37.6372e6 * 120 / 1e8 = 45.16 MPa,
//   both at 3000 (the points beside it lie 7.2 N*m lower and more).
//   R_A = R_B = 12000 + 0.945 * 0.385 * 3000 = 13 091.475 N; self weight 0.385 * 3000
//   = 1155 N, 0.945 * 1155 = 1091.475 N in the combination.
//   |Q| largest: 13 091.475 at 0 and again at 6000 mm; the slot keeps the first, x = 0,
//   with the shear of the diagram there, Q = R_A: R10(13 091.475) = 13 090, self part
//   R1(0.945 * 1155 = 1091.48) = 1091. (Every later point above the rounded 13 090
//   passed it before, 0.6 mm, then 6000 mm, and the slot ended at 6000 with -13 090: a
//   slot crept along the points within the rounding of its force.)
//   N is 0 everywhere: Nmax and Nmin keep the first point, x = 0, Q R10(13 091.475) = 13 090,
//   self part 1091.
//   Deflection Σ ψ·reduction·v: v_sw = 5 * 0.385 * 6000^4 / (384 * 2.06e13) = 0.315382 mm,
//   v_P = 20000 * 6000^3 / (48 * 2.06e13) = 4.368932 mm;
//   0.9 * 1 * 0.315382 + 1 * 0.5 * 4.368932 = 2.468310 mm; self weight alone 0.315382 mm,
//   its part of the governing deflection 0.9 * 1 * 0.315382 = 0.283844 mm (the self
//   weight alone was taken as the part before, more than the combination holds).
TEST(BeamEnvelope, SimpleBeamWithSelfWeight) {
    LoadModel m = NewModel(ModelKind::Beam, 6);
    m.Supports = {Pin(0), Roller(6)};
    AddCases(m, {{Uniform(0, 6, 0.385), Fields(0, "1.05", "1", true)},
                 {Points({{3, 0, 20, 0}}), Fields(1, "1.2", "0.5")}});
    SetCombinations(m, 1, {0.9, 1});
    m.CurrentCase = 0;

    RsuEnvelope e = Marked();
    ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
    const RsuEntry peak{0, -12000, 37640, 0, 0, 3000};
    const RsuEntry peakSelf{0, 0, 1637, 0, 0, 0};
    ExpectEntry(e.Criteria[loads::kRsuMmax], peak, "Mmax");
    ExpectEntry(e.SelfWeightParts[loads::kRsuMmax], peakSelf, "Mmax self");
    ExpectEntry(e.Criteria[loads::kRsuSigmaMax], peak, "σmax");
    ExpectEntry(e.SelfWeightParts[loads::kRsuSigmaMax], peakSelf, "σmax self");
    ExpectEntry(e.Criteria[loads::kRsuSigmaMin], peak, "σmin");
    ExpectEntry(e.SelfWeightParts[loads::kRsuSigmaMin], peakSelf, "σmin self");
    ExpectEntry(e.Criteria[loads::kRsuMaxShear], {0, 13090, 0, 0, 0, 0}, "|Q|");
    ExpectEntry(e.SelfWeightParts[loads::kRsuMaxShear], {0, 1091, 0, 0, 0, 0}, "|Q| self");
    // One span: it governs the deflection with its own length.
    EXPECT_NEAR(e.GoverningDeflection, 2.468310, 2e-5);
    EXPECT_NEAR(e.GoverningSelfWeightDeflection, 0.9 * 0.315382, 2e-6);
    EXPECT_EQ(e.DeflectionLimitLength, 6000);
    ExpectEntry(e.Criteria[loads::kRsuNmax], {0, 13090, 0, 0, 0, 0}, "Nmax");
    ExpectEntry(e.SelfWeightParts[loads::kRsuNmax], {0, 1091, 0, 0, 0, 0}, "Nmax self");
    ExpectEntry(e.Criteria[loads::kRsuNmin], {0, 13090, 0, 0, 0, 0}, "Nmin");
    EXPECT_NEAR(e.Criteria[loads::kRsuMaxReaction].Qz, 13091.475, 1e-3);
    EXPECT_NEAR(e.Criteria[loads::kRsuMaxReaction].My, 0, 1e-3);
    EXPECT_EQ(e.Criteria[loads::kRsuMaxReaction].x, 0);
    EXPECT_NEAR(e.SelfWeightParts[loads::kRsuMaxReaction].Qz, 0.945 * 1155, 1e-3);

    EXPECT_NEAR(e.MaxDeflection, 2.468310, 2e-5);
    EXPECT_NEAR(e.SelfWeightDeflection, 0.315382, 2e-6);
    EXPECT_EQ(e.LongestSpan, 6000);
    EXPECT_NEAR(e.SupportMomentRatio, 0, 1e-9);
    EXPECT_EQ(e.MaxPlateMomentSum, 0);
    EXPECT_EQ(e.MaxPlateLoadSum, 0);
    EXPECT_EQ(e.MaxLowerFlangeLoadSum, 0);
    EXPECT_DOUBLE_EQ(e.MassAtCreation, 39.25);
    EXPECT_DOUBLE_EQ(e.InertiaAtCreation, 1e8);
}

// The deflection judged against its limit by the model's geometry (СП 20.13330
// table Д.1: l/N with N 120 at 1 m, 150 at 3 m, 200 at 6 m, 250 at 12 m; a
// cantilever or an overhang takes l as twice its length). EI = 2.06e13 N*mm2,
// γf 1, ψ 1:
//   simple beam 6 m, q 12 kN/m: 5·12·6000⁴/(384·EI) = 9.8301 mm, l 6000;
//   two spans of 5 m, q 12 kN/m on both: each span a propped cantilever,
//     0.0054161·12·5000⁴/EI = 1.9719 mm, l 5000;
//   cantilever 5 m clamped at 0, P 15 kN at the tip: P·L³/(3EI) = 30.340 mm,
//     l = 2·5000 = 10 000;
//   span 6 m with a 2 m overhang, P 20 kN at the tip: tip P·a²(l + a)/(3EI)
//     = 10.356 mm against 4000/166.67 = 24.0 mm (0.431); the span lifts by
//     at most P·a·l²/(9√3·EI) = 4.484 mm against 6000/200 = 30 mm (0.149):
//     the overhang governs with l = 2·2000 = 4000 (before, the tip's
//     deflection was judged against the span's 30 mm).
TEST(BeamEnvelope, DeflectionLimitByTheModelsGeometry) {
    struct Case {
        const char* name;
        double length;
        std::vector<loads::SupportRecord> supports;
        CaseLoads loads;
        double deflection, limitLength;
    };
    const Case cases[] = {
        {"simple beam", 6, {Pin(0), Roller(6)}, Uniform(0, 6, 12), 9.8301, 6000},
        {"two spans", 10, {Pin(0), Roller(5), Roller(10)}, Uniform(0, 10, 12), 1.9719, 5000},
        {"cantilever", 5, {Clamp(0)}, Points({{5, 0, 15, 0}}), 30.340, 10000},
        {"span with an overhang", 8, {Pin(0), Roller(6)}, Points({{8, 0, 20, 0}}), 10.356, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadModel m = NewModel(ModelKind::Beam, c.length);
        m.Supports = c.supports;
        AddCases(m, {{c.loads, Fields(0, "1", "1")}});
        SetCombinations(m, 1, {1});
        RsuEnvelope e;
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        EXPECT_NEAR(e.GoverningDeflection, c.deflection, 2e-3 * c.deflection);
        EXPECT_NEAR(e.DeflectionLimitLength, c.limitLength, 1e-6);
        EXPECT_EQ(e.GoverningSelfWeightDeflection, 0);
    }
}

// Two spans of 5 m on supports at 0 (pin), 5 and 10 m (rollers). Case 1: P = 20 kN at
// 2.5 m; case 2: P = 20 kN at 7.5 m and N = 50 kN pulling at the free end; γf 1.
// One span loaded (l = 5000, P at l/2): M_B = -3Pl/32 = -9 375 N*m, R_A = P/2 + M_B/l =
// 8125 N, R_B = 13 750 N, R_C = -1875 N, M(2500) = 8125 * 2.5 = 20 312.5 N*m; the shear
// is 8125 left and -11 875 right of the load.
// Combinations: 1: ψ = {1, 0}; 2: {1, 1}; 3: {0, 0.99995}.
// Both spans loaded (2): M_B = -18 750 N*m, R_A = R_C = 6250 N, R_B = 27 500 N, the
// shear -13 750 from the load to B, M(2501) = 15 625 - 13.75 = 15 611.25 N*m, N = 50 000.
//   Mmax: 20 312.5 at 2500 in 1 gives R10 20 310; in 3 the mirror peak at 7500 is
//   0.99995 * 20 312.5 = 20 311.48, R10 20 310 as well: the two tie, and the row of 3,
//   which carries N 0.99995 * 50 000 = 49 997.5 -> 50 000, is kept whichever comes first
//   (the larger |N|): My 20 310, Q(7500-) = 0.99995 * (20000 - 8125) = 11 874.4 -> 11 870.
//   Mmin: 2 at B, x = 5000: My -18 750, Q(5000-) -13 750, N 50 000.
//   |Q|: in 1 the slot creeps along -11 875 (|R10| = 11 870) to 5000; in 2 the first point
//   right of the load, 2501 (the load's x + L/10000), gives 13 750, which no later point
//   passes; the row has the diagram's sign there, -13 750 (it kept |Q| before). That
//   point stands for the section under the load: its moment is the load's, M(2500) =
//   15 625 -> R10 15 630 (an exact half up), at 2500 (it kept the point's own
//   15 611.25 -> 15 610 at 2501 before, a moment the offset of 1 mm makes).
//   Largest reaction: R_B of 2, 27 500 N, with N 50 000 and My -18 750 at x = 5000.
//   Nmax: 2 at x = 0 (50 000, Q 6250, My 0); Nmin: 1 at x = 0 (0, R10(8125) = 8130, 0).
//   Support moments: largest |My| at a support 18 750 (2 at B); the span moments give
//   max(20 310, 18 750) = 20 310, so the ratio is 18 750 / 20 310.
//   Longest span 5000 mm. No self-weight case: every self-weight part is 0.
TEST(BeamEnvelope, ContinuousBeamOverItsCombinations) {
    LoadModel m = NewModel(ModelKind::Beam, 10);
    m.Supports = {Pin(0), Roller(5), Roller(10)};
    AddCases(m, {{Points({{2.5, 0, 20, 0}}), Fields(0, "1", "1")},
                 {Points({{7.5, 0, 20, 0}, {10, 50, 0, 0}}), Fields(1, "1", "1")}});
    SetCombinations(m, 3, {1, 0, 1, 1, 0, 0.99995});
    m.CurrentCase = 0;

    RsuEnvelope e = Marked();
    ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
    ExpectEntry(e.Criteria[loads::kRsuMmax], {50000, 11870, 20310, 0, 0, 7500}, "Mmax");
    ExpectEntry(e.Criteria[loads::kRsuMmin], {50000, -13750, -18750, 0, 0, 5000}, "Mmin");
    ExpectEntry(e.Criteria[loads::kRsuMaxShear], {50000, -13750, 15630, 0, 0, 2500}, "|Q|");
    ExpectEntry(e.Criteria[loads::kRsuMaxReaction], {50000, 27500, -18750, 0, 0, 0}, "reaction");
    ExpectEntry(e.Criteria[loads::kRsuNmax], {50000, 6250, 0, 0, 0, 0}, "Nmax");
    ExpectEntry(e.Criteria[loads::kRsuNmin], {0, 8130, 0, 0, 0, 0}, "Nmin");
    EXPECT_NEAR(e.SupportMomentRatio, 18750.0 / 20310.0, 1e-7);
    EXPECT_EQ(e.LongestSpan, 5000);
    for (int s = 0; s < loads::kRsuSlots; ++s) ExpectEntry(e.SelfWeightParts[s], {}, "self weight");
    EXPECT_EQ(e.SelfWeightDeflection, 0);
}

// Three spans on supports at whole millimetres, uniform q = 12 kN/m, γf 1, ψ 1. With
// spans l1, l2, l3 and M_A = M_D = 0 the equations of three moments give
//   2 M_B (l1 + l2) + M_C l2 = -q (l1^3 + l2^3) / 4,  M_B l2 + 2 M_C (l2 + l3) = -q (l2^3 + l3^3) / 4,
// and R_B = q (l1 + l2) / 2 - M_B / l1 + (M_C - M_B) / l2.
//   7 m, supports 2.333 and 4.667 m: M_B = M_C = -6 533.99 N*m, R_B = R_C = 30 802.68 N.
//   6.021 m, supports 2.007 and 4.014 m (equal spans): M_B = -0.1 q l^2 = -4 833.66 N*m,
//   R_B = 1.1 q l = 26 492.4 N.
// The largest reaction is at an interior support and takes My there; the support moment
// over the larger of |Mmax| and |Mmin| = |R10(M_B)| (the end spans carry about 0.08 q l^2)
// is the ratio. Both need the reactions found among the result points, whose positions
// are floats.
TEST(BeamEnvelope, InteriorSupportsAtWholeMillimetres) {
    struct Row {
        double b, c, length;
        double supportMoment, reaction;  // N*m, N
    };
    const Row rows[] = {{2.333, 4.667, 7, -6533.9876, 30802.680494},
                        {2.007, 4.014, 6.021, -4833.6588, 26492.4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        LoadModel m = NewModel(ModelKind::Beam, row.length);
        m.Supports = {Pin(0), Roller(row.b), Roller(row.c), Roller(row.length)};
        AddCases(m, {{Uniform(0, row.length, 12), Fields(0, "1", "1")}});
        SetCombinations(m, 1, {1});
        RsuEnvelope e;
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        const double rounded = common::RoundTo(row.supportMoment, -1);
        EXPECT_NEAR(e.Criteria[loads::kRsuMmin].My, rounded, 1e-6);
        EXPECT_NEAR(e.Criteria[loads::kRsuMaxReaction].Qz, row.reaction, 1e-3);
        EXPECT_NEAR(e.Criteria[loads::kRsuMaxReaction].My, row.supportMoment, 2e-3);
        EXPECT_NEAR(e.SupportMomentRatio, row.supportMoment / rounded, 1e-6);
        EXPECT_NEAR(e.LongestSpan, (row.c - row.b) * 1000, 1e-6);
    }
}

// A moment over a support or under a point load acts with the shear of both
// sides: its row takes the larger |Q| of the two (x and x + L/10000), so a
// member is checked alike whichever way round it lies. γf 1, ψ 1, no self
// weight.
//  - Right overhang: 8 m, pin 0, roller 6 m, q 60 kN/m on 6-8 m, P 200 kN at
//    0.3 m. R_A·6 = 200·5.7 - 120·1 -> R_A = 170 kN, R_B = 150 kN.
//    Over B: M = -60·2²/2 = -120 kN*m; span side Q = 170 - 200 = -30 kN, overhang
//    side (0.8 mm on) 60·(2 - 0.0008) = 119.952 kN -> Mmin (0, 119 950, -120 000)
//    at 6000 (the span side's -30 000 before).
//    Under P: M = 170·0.3 = 51 kN*m with Q 170 kN on the left, -30 kN on the
//    right -> Mmax (0, 170 000, 51 000) at 300.
//  - The same beam mirrored: pin 2 m, roller 8 m, q 60 on 0-2 m, P 200 at
//    7.7 m; R_2 = 150, R_8 = 170 kN. Over the pin Q = -120 kN on the overhang
//    side (the point itself), 30 kN beyond -> Mmin (0, -120 000, -120 000) at
//    2000; under P, M = 30·7.7 - 180 = 51 kN*m with Q 30 kN on the left and
//    -170 kN on the right -> Mmax (0, -170 000, 51 000) at 7700. Each moment
//    row has the |Q| of the original (up to the 0.8 mm step).
//  - Two unequal spans, 4 + 6 m, q 10 kN/m: three moments give
//    M_B = -q(l1³ + l2³)/(8(l1 + l2)) = -10·280/80 = -35 kN*m; Q(B-) = -20 - 8.75 =
//    -28.75 kN, Q(B+) = 30 + 35/6 = 35.833 kN, 1 mm on 35.823 -> Mmin
//    (0, 35 820, -35 000) at 4000 (-28 750 before).
//  - Mirrored, 6 + 4 m: over B Q(B-) = -35.833 kN at the point itself, 28.74 kN
//    1 mm on -> Mmin (0, -35 830, -35 000) at 6000.
TEST(BeamEnvelope, AMomentAtASupportOrLoadTakesTheLargerShearOfItsTwoSides) {
    const auto loads = [](double qStart, double qLength, double q, double px, double p) {
        CaseLoads c = Uniform(qStart, qLength, q);
        if (p != 0) c.PointLoads = {{px, 0, p, 0}};
        return c;
    };
    struct Case {
        const char* what;
        double length;
        std::vector<loads::SupportRecord> supports;
        CaseLoads load;
        RsuEntry mmax, mmin;
    };
    const Case cases[] = {
        {"right overhang",
         8,
         {Pin(0), Roller(6)},
         loads(6, 2, 60, 0.3, 200),
         {0, 170000, 51000, 0, 0, 300},
         {0, 119950, -120000, 0, 0, 6000}},
        {"left overhang (mirrored)",
         8,
         {Pin(2), Roller(8)},
         loads(0, 2, 60, 7.7, 200),
         {0, -170000, 51000, 0, 0, 7700},
         {0, -120000, -120000, 0, 0, 2000}},
        {"spans 4 + 6 m",
         10,
         {Pin(0), Roller(4), Roller(10)},
         loads(0, 10, 10, 0, 0),
         {},
         {0, 35820, -35000, 0, 0, 4000}},
        {"spans 6 + 4 m",
         10,
         {Pin(0), Roller(6), Roller(10)},
         loads(0, 10, 10, 0, 0),
         {},
         {0, -35830, -35000, 0, 0, 6000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadModel m = NewModel(ModelKind::Beam, c.length);
        m.Supports = c.supports;
        AddCases(m, {{c.load, Fields(0, "1", "1")}});
        SetCombinations(m, 1, {1});
        RsuEnvelope e = Marked();
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        if (c.mmax.x > 0) ExpectEntry(e.Criteria[loads::kRsuMmax], c.mmax, "Mmax");
        ExpectEntry(e.Criteria[loads::kRsuMmin], c.mmin, "Mmin");
    }
}

// Plate loads of a composed section, w = 200 mm. Case 1: q = 2 kN/m on both plates
// ("LR", b = 20 mm), γf 1.1: each plate load counts twice, 4 kN/m; the moment sum is
// 4 * 0.5 * (200 / 2 - 20) = 160; the lower-flange sum 4. Case 2: q = 3 kN/m on the lower
// flange ("D"), γf 1.2: lower-flange sum 3.
// Combination 1, ψ {1, 0}: 176, 4.4, 4.4. Combination 2, ψ {0.5, 1}: 88, 2.2,
// 2.2 + 3.6 = 5.8. Maxima over the combinations: 176, 4.4, 5.8.
TEST(BeamEnvelope, PlateLoadMaximaOverTheCombinations) {
    LoadModel m = NewModel(ModelKind::Beam, 6);
    m.Supports = {Pin(0), Roller(6)};
    AddCases(m, {{Uniform(0, 6, 2, loads::kPlaceBothPlates, 20), Fields(0, "1.1", "1")},
                 {Uniform(0, 6, 3, loads::kPlaceLowerFlange), Fields(1, "1.2", "1")}});
    SetCombinations(m, 2, {1, 0, 0.5, 1});
    RsuEnvelope e;
    ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
    EXPECT_NEAR(e.MaxPlateMomentSum, 176, 1e-9);
    EXPECT_NEAR(e.MaxPlateLoadSum, 4.4, 1e-12);
    EXPECT_NEAR(e.MaxLowerFlangeLoadSum, 5.8, 1e-12);
}

// A first combination whose every ψ is 0: all combined curves are 0, so every criterion
// but slot 0 takes the zero forces at the first result point (x = 0), slot 0 stays at
// zero with x = 0, and slot 1 takes |Rv| = 0.
TEST(BeamEnvelope, CombinationOfZeros) {
    LoadModel m = NewModel(ModelKind::Beam, 6);
    m.Supports = {Pin(0), Roller(6)};
    AddCases(m, {{Points({{3, 10, 20, 5}}), Fields(0, "1.2", "1")}});
    SetCombinations(m, 1, {0});
    RsuEnvelope e = Marked();
    ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
    for (int s = 0; s < loads::kRsuSlots; ++s) {
        ExpectEntry(e.Criteria[s], {}, "criterion");
        ExpectEntry(e.SelfWeightParts[s], {}, "self weight");
    }
    EXPECT_EQ(e.MaxDeflection, 0);
    EXPECT_EQ(e.SupportMomentRatio, 0);
    EXPECT_EQ(e.LongestSpan, 6000);
}

TEST(BeamEnvelope, RefusalsShowTheirBoxAndKeepThePreviousEnvelope) {
    struct Row {
        const char* name;
        void (*setUp)(LoadModel&);
        std::string text;
        int flags;
        int status;
    };
    const Row rows[] = {
        {"combinations without bracing", [](LoadModel& m) { m.BracingStepXY = 0; },
         "Не заданы раскрепления, РСУ не создаются", kErrorBox, loads::kEnvelopeNoBracing},
        {"combinations not set", [](LoadModel& m) { m.Combinations.Set = 0; },
         "Не заданы сочетания загружений, РСУ не создаются", kWarningBox, loads::kEnvelopeNoCombinations},
        {"no combination, no bracing",
         [](LoadModel& m) {
             m.Combinations.Count = 0;
             m.BracingStepXY = 0;
         },
         "Не заданы сочетания загружений, РСУ не создаются", kWarningBox, loads::kEnvelopeNoCombinations},
        {"no supports", [](LoadModel& m) { m.Supports.clear(); }, "На балке не заданы опоры", kErrorBox,
         loads::kEnvelopeNoSupports},
        {"a case that cannot be solved, at ψ 0",
         [](LoadModel& m) {
             m.NewCase(Fields(0, "1", "1"));
             m.Working.QLoads = {{0, 6, std::numeric_limits<double>::infinity(), 1}};
             m.Put_beam_data(Fields(0, "1", "1"));
             m.Combinations.Psi = {1, 0};
         },
         "В исходных данных расчета есть нечисловое или бесконечное значение", kErrorBox,
         loads::kEnvelopeCaseFailed},
        // P = 1e40 kN at midspan: Q = P/2 = 5e42 N, past the largest float
        // (3.4e38) of the result curves.
        {"results beyond a float", [](LoadModel& m) { m.Store.PointLoads[0].Q = 1e40; },
         "Результаты расчета не являются конечными числами: проверьте нагрузки", kErrorBox,
         loads::kEnvelopeNotFinite},
        // P = 1e306 kN = 1e309 N: the solution itself overflows; the analysis says so.
        {"results beyond a double", [](LoadModel& m) { m.Store.PointLoads[0].Q = 1e306; },
         "Результаты расчета не являются конечными числами: проверьте нагрузки", kErrorBox,
         loads::kEnvelopeCaseFailed},
        {"no case with loads", [](LoadModel& m) { m.Store.OffsetRows[0][loads::kOffsetPointLoads] = 0; },
         "В загружении 1 не задан ни один из видов нагрузки", kErrorBox, loads::kEnvelopeNoResults},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadModel m = NewModel(ModelKind::Beam, 6);
        m.Supports = {Pin(0), Roller(6)};
        AddCases(m, {{Points({{3, 0, 20, 0}}), Fields(0, "1", "1")}});
        SetCombinations(m, 1, {1});
        row.setUp(m);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(row.text, " ", row.flags);
        RsuEnvelope e = Marked();
        EXPECT_EQ(loads::CreateBeamEnvelope(m, e), row.status);
        boxes.VerifyAllShown();
        ExpectMarked(e);
    }
}

// A beam of 6 m, pinned at 0 and on a roller at 6 m, under an axial force of 1500 kN
// at its roller end alone (γf 1, ψ 1): |N| = 1 500 000 N over the whole span and no
// bending, so Nmax = Nmin with |N| = 1.5e6 N. The values lie beyond 1e6 N: no
// criterion may keep a start value instead.
TEST(BeamEnvelope, LargeAxialForceKeepsItsOwnValues) {
    LoadModel m = NewModel(ModelKind::Beam, 6);
    m.Supports = {Pin(0), Roller(6)};
    AddCases(m, {{Points({{6, -1500, 0, 0}}), Fields(0, "1", "1")}});
    SetCombinations(m, 1, {1});
    RsuEnvelope e;
    ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
    EXPECT_NEAR(std::fabs(e.Criteria[loads::kRsuNmax].N), 1.5e6, 1e-3);
    EXPECT_EQ(e.Criteria[loads::kRsuNmax].N, e.Criteria[loads::kRsuNmin].N);
    EXPECT_EQ(e.Criteria[loads::kRsuMmax].My, 0);
    EXPECT_EQ(e.Criteria[loads::kRsuMmin].My, 0);
}

// Case 2 has no loads: its box is shown once and it adds nothing, so the envelope is
// that of case 1 alone: P = 20 kN at midspan of 6 m, M = 20000 * 6000 / 4 = 30 000 N*m.
TEST(BeamEnvelope, ACaseWithoutLoadsCountsAsZero) {
    LoadModel m = NewModel(ModelKind::Beam, 6);
    m.Supports = {Pin(0), Roller(6)};
    AddCases(m, {{Points({{3, 0, 20, 0}}), Fields(0, "1", "1")}, {CaseLoads{}, Fields(1, "1.3", "1")}});
    SetCombinations(m, 2, {1, 1, 0, 1});
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("В загружении 2 не задан ни один из видов нагрузки", " ", kErrorBox);
    RsuEnvelope e;
    ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
    ExpectEntry(e.Criteria[loads::kRsuMmax], {0, 10000, 30000, 0, 0, 3000}, "Mmax");
    EXPECT_NEAR(e.Criteria[loads::kRsuMaxReaction].Qz, 10000, 1e-3);
}

}  // namespace

namespace {

// The combinations of `psi` (one row of ψ per combination) in the order `order`.
std::vector<double> InOrder(const std::vector<std::vector<double>>& psi, const std::vector<int>& order) {
    std::vector<double> flat;
    for (int c : order)
        flat.insert(flat.end(), psi[static_cast<std::size_t>(c)].begin(),
                    psi[static_cast<std::size_t>(c)].end());
    return flat;
}

// Two envelopes alike: every rounded row and its self-weight part exactly;
// the unrounded values (the largest reaction with its N and My, the
// deflections, the support moments), summed in another order, to the last
// digits of a double.
void ExpectSameEnvelope(const RsuEnvelope& a, const RsuEnvelope& b) {
    const auto same = [](double u, double v) { return std::fabs(u - v) <= 1e-12 * (std::fabs(v) + 1); };
    for (int s = 0; s < loads::kRsuSlots; ++s) {
        for (const auto& [x, y] : {std::pair{a.Criteria[s], b.Criteria[s]},
                                   std::pair{a.SelfWeightParts[s], b.SelfWeightParts[s]}}) {
            SCOPED_TRACE(s);
            if (s == loads::kRsuMaxReaction) {
                EXPECT_PRED2(same, x.N, y.N);
                EXPECT_PRED2(same, x.Qz, y.Qz);
                EXPECT_PRED2(same, x.My, y.My);
            } else {
                EXPECT_EQ(x.N, y.N);
                EXPECT_EQ(x.Qz, y.Qz);
                EXPECT_EQ(x.My, y.My);
            }
            EXPECT_EQ(x.x, y.x);
        }
    }
    EXPECT_PRED2(same, a.MaxDeflection, b.MaxDeflection);
    EXPECT_PRED2(same, a.GoverningDeflection, b.GoverningDeflection);
    EXPECT_PRED2(same, a.GoverningSelfWeightDeflection, b.GoverningSelfWeightDeflection);
    EXPECT_EQ(a.DeflectionLimitLength, b.DeflectionLimitLength);
    EXPECT_PRED2(same, a.SupportMomentRatio, b.SupportMomentRatio);
}

// Two combinations whose extremes tie at the rounding: the criterion keeps the
// same row whichever is listed first, the less favourable one (the larger |N|,
// then |My|, then |Qz|; of rows alike in every force the smaller self-weight
// part). Each was the first combination's row before, so listing them the
// other way round changed the row. γf 1 unless named, ψ 1.
//  - Simple span 6 m, P = 20 kN at 3 m; N = 50 kN pulling at the roller in the
//    second case. (1, 0) and (1, 1) have M(3000) = P L / 4 = 30 000 N*m both;
//    the second carries N = 50 000 with it: Mmax (50 000, 10 000, 30 000) at
//    3000 (|Q| = P/2 on either side, the first side taken).
//  - Cantilever 4 m clamped at 0: a moment at the tip giving My = 10 000 N*m
//    along the member; P = 5 kN down at the tip in the second case. (1, 0) has
//    10 000 everywhere (its first point, x = 0, with Q 0); (1, 1) has
//    10 000 - 5000 (4 - x), 10 000 at the tip with Q = +P (the clamp's upward
//    reaction on the left): Mmax (0, 5000, 10 000) at 4000.
//  - Simple span 6 m, self weight q = 1 kN/m (γf 1.1) in one case, an imposed
//    q = 1 kN/m (γf 1.1) in the other; (1, 0) and (0, 1) give the same forces
//    everywhere, M(3000) = 1.1 * 1000 * 36 / 8 = 4950 N*m: every criterion
//    keeps the row without a self-weight part (the self weight's was
//    R1(4950) = 4950 for Mmax), and so does the deflection (0 for 1 * 5 q L^4 /
//    (384 EI) of the self weight).
TEST(BeamEnvelope, CombinationsTiedAtTheRoundingGiveTheSameRowInEitherOrder) {
    struct Case {
        const char* what;
        double length;
        std::vector<loads::SupportRecord> supports;
        std::vector<CaseInput> cases;
        std::vector<std::vector<double>> psi;
        RsuEntry mmax;  // x < 0: not pinned
        RsuEntry mmaxSelf;
    };
    const Case cases[] = {
        {"equal moments, one with an axial force",
         6,
         {Pin(0), Roller(6)},
         {{Points({{3, 0, 20, 0}}), Fields(0, "1", "1")}, {Points({{6, 50, 0, 0}}), Fields(0, "1", "1")}},
         {{1, 0}, {1, 1}},
         {50000, 10000, 30000, 0, 0, 3000},
         {}},
        {"equal moments at a free end, one with a shear",
         4,
         {Clamp(0)},
         {{Points({{4, 0, 0, -10}}), Fields(0, "1", "1")}, {Points({{4, 0, 5, 0}}), Fields(0, "1", "1")}},
         {{1, 0}, {1, 1}},
         {0, 5000, 10000, 0, 0, 4000},
         {}},
        {"equal forces, one of them self weight",
         6,
         {Pin(0), Roller(6)},
         {{Uniform(0, 6, 1), Fields(0, "1.1", "1", true)}, {Uniform(0, 6, 1), Fields(0, "1.1", "1")}},
         {{1, 0}, {0, 1}},
         {0, 0, 4950, 0, 0, -1},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RsuEnvelope e[2];
        const std::vector<int> orders[2] = {{0, 1}, {1, 0}};
        for (int o = 0; o < 2; ++o) {
            SCOPED_TRACE(o);
            LoadModel m = NewModel(ModelKind::Beam, c.length);
            m.Supports = c.supports;
            AddCases(m, c.cases);
            SetCombinations(m, 2, InOrder(c.psi, orders[o]));
            ASSERT_EQ(loads::CreateBeamEnvelope(m, e[o]), loads::kEnvelopeCreated);
            const RsuEntry& got = e[o].Criteria[loads::kRsuMmax];
            if (c.mmax.x >= 0) {
                ExpectEntry(got, c.mmax, "Mmax");
            } else {
                EXPECT_NEAR(got.N, c.mmax.N, 1e-6);
                EXPECT_NEAR(got.My, c.mmax.My, 1e-6);
            }
            ExpectEntry(e[o].SelfWeightParts[loads::kRsuMmax], c.mmaxSelf, "Mmax self");
        }
        ExpectSameEnvelope(e[0], e[1]);
    }
    // The self weight's case: no part anywhere, in either order.
    LoadModel m = NewModel(ModelKind::Beam, 6);
    m.Supports = {Pin(0), Roller(6)};
    AddCases(m, cases[2].cases);
    for (const std::vector<int>& order : {std::vector<int>{0, 1}, std::vector<int>{1, 0}}) {
        SetCombinations(m, 2, InOrder(cases[2].psi, order));
        RsuEnvelope e;
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        for (int s = 0; s < loads::kRsuSlots; ++s) ExpectEntry(e.SelfWeightParts[s], {}, "self weight");
        EXPECT_GT(e.GoverningDeflection, 0);
        EXPECT_EQ(e.GoverningSelfWeightDeflection, 0);
    }
}

// A cantilever of 10 m clamped at 0 with point loads at its tip, the loads of
// a member whose rows tied at the rounding (self weight 0.5 kN/m, γf 1.05; N
// 4.1 kN and P 4.5 kN, γf 1.2; a moment -0.4 kN*m, γf 1.4; P 50.4 kN, γf 1.2;
// combinations (0, .5, 0, .5), (1, 1, 0, 0), (.5, 0, 1, 0), (1, 1, 1, .5)):
// the third and the fourth both give My = 1.4 * 400 = 560 N*m at the tip. The
// envelope is the same for every order of the combinations and every order of
// the cases (the ψ of each case moved with it).
TEST(BeamEnvelope, TheSameEnvelopeInEveryOrderOfTheCombinationsAndOfTheCases) {
    const std::vector<CaseInput> inputs = {
        {Uniform(0, 10, 0.5), Fields(0, "1.05", "1", true)},
        {Points({{10, 4.1, 4.5, 0}}), Fields(0, "1.2", "1")},
        {Points({{10, 0, 0, -0.4}}), Fields(0, "1.4", "1")},
        {Points({{10, 0, 50.4, 0}}), Fields(0, "1.2", "1")},
    };
    const std::vector<std::vector<double>> psi = {{0, .5, 0, .5}, {1, 1, 0, 0}, {.5, 0, 1, 0}, {1, 1, 1, .5}};
    auto envelope = [&](const std::vector<int>& combinations, const std::vector<int>& caseOrder) {
        LoadModel m = NewModel(ModelKind::Beam, 10);
        m.Supports = {Clamp(0)};
        std::vector<CaseInput> cases;
        for (int k : caseOrder) cases.push_back(inputs[static_cast<std::size_t>(k)]);
        AddCases(m, cases);
        std::vector<std::vector<double>> columns;
        for (const std::vector<double>& row : psi) {
            std::vector<double> moved;
            for (int k : caseOrder) moved.push_back(row[static_cast<std::size_t>(k)]);
            columns.push_back(moved);
        }
        SetCombinations(m, 4, InOrder(columns, combinations));
        m.CurrentCase = 0;
        RsuEnvelope e;
        EXPECT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        return e;
    };
    const std::vector<int> given = {0, 1, 2, 3};
    const RsuEnvelope first = envelope(given, given);
    // The tie: the fourth combination's tip, with N = 1.2 * 4100 = 4920 and
    // Q = 1.2 * 4500 + 0.5 * 1.2 * 50 400 = 35 640 (the third's, N 0, was kept
    // when it came first).
    ExpectEntry(first.Criteria[loads::kRsuMmax], {4920, 35640, 560, 0, 0, 10000}, "Mmax");
    std::vector<int> combinations = given;
    do {
        std::vector<int> caseOrder = given;
        do {
            SCOPED_TRACE(::testing::PrintToString(combinations) + " " + ::testing::PrintToString(caseOrder));
            ExpectSameEnvelope(envelope(combinations, caseOrder), first);
        } while (std::next_permutation(caseOrder.begin(), caseOrder.end()));
    } while (std::next_permutation(combinations.begin(), combinations.end()));
}

}  // namespace
