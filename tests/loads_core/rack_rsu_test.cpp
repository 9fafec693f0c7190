// The design-force envelope of the rack model region by region, and the
// curves of one combination, every expected value worked out by hand from the
// closed-form results of a cantilever column. A criterion takes R10 of the
// forces of the point that passes it, the point's own value being compared
// with the criterion's rounded one (each combination on its own, a tie of
// combinations decided as the beam's); the self-weight part takes R1 of the
// first self-weight case × its γf alone.
// Section: A = 5200 mm2, I = 1e8 mm4, h = 200, y0 = 100 mm, so EI = 2.06e13
// N*mm2; the stresses at the two extreme points are N/A ∓ M·100/1e8.
#include "loads/model/rack_rsu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "loads/model/combination_curves.h"
#include "platform/core/message_box.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using loads::CaseLoads;
using loads::LoadModel;
using loads::ModelKind;
using loads::RackRsu;
using loads::RsuEntry;
using namespace model_test;
using solver_test::Clamp;
using solver_test::Pin;

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
constexpr int kWarningBox = platform::kMbOk | platform::kMbIconWarning;
constexpr double kFixed = solver_test::kFixed;

loads::SupportRecord Lateral(double x) {
    return {x, 0, kFixed, 0};
}

void SetRegions(LoadModel& m, const std::vector<double>& lengths) {
    m.RegionCount = static_cast<int>(lengths.size());
    for (std::size_t r = 0; r < lengths.size(); ++r) m.RegionLengths[r] = lengths[r];
    m.RegionsApplied = 1;
}

// A rack of height h after its height was applied, the section above handed
// over, one region over the whole height applied.
LoadModel NewRack(double h) {
    sectiondata::SectionProps p;
    p.A = 5200;
    p.Ix = 1e8;
    p.H = 200;
    p.y0 = 100;
    LoadModel m(ModelKind::Rack);
    m.PutParamSect(p);
    m.Reset();
    m.L = h;
    m.Working.Regions = {{0, h, 0, 0}};
    SetRegions(m, {h});
    return m;
}

void SetCombinations(LoadModel& m, int count, std::vector<double> psi) {
    m.Combinations.Set = 1;
    m.Combinations.Count = count;
    m.Combinations.Psi = std::move(psi);
}

CaseLoads Point(double x, double n, double q, double e) {
    CaseLoads c;
    c.PointLoads = {{x, n, q, 0}};
    c.PointEccentricities = {e};
    return c;
}

CaseLoads Transverse(double h, double q) {
    CaseLoads c;
    c.QLoads = {{0, h, q, q}};
    return c;
}

CaseLoads Axial(double h, double n) {
    CaseLoads c;
    c.NLoads = {{0, h, n, n}};
    c.NEccentricities = {0};
    return c;
}

// Forces within round-off; positions exactly (they are result points).
void ExpectEntry(const RsuEntry& got, const RsuEntry& want, const std::string& what) {
    SCOPED_TRACE(what);
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * (std::fabs(b) + 1); };
    EXPECT_PRED2(near, got.N, want.N);
    EXPECT_PRED2(near, got.Qz, want.Qz);
    EXPECT_PRED2(near, got.My, want.My);
    EXPECT_EQ(got.Qy, 0);
    EXPECT_EQ(got.Mz, 0);
    EXPECT_EQ(got.x, want.x);
}

RackRsu Marked() {
    RackRsu e;
    e.Regions = -1;
    e.Envelope[0][0] = {-1, -2, -3, -4, -5, -6};
    e.MaxDeflection = -7;
    return e;
}

void ExpectMarked(const RackRsu& e) {
    EXPECT_EQ(e.Regions, -1);
    EXPECT_EQ(e.Envelope[0][0].x, -6);
    EXPECT_EQ(e.MaxDeflection, -7);
}

// The cantilever of the issue: H = 6 m fixed at the foot.
//   Case 1 (C, γf 1.1): P at 6 m, Q = 10 kN, N = -100 kN with e = 800 mm, so the top
//   carries My = N·e = -80 kN*m; M(x) = 80 - 10 (6 - x) kN*m, Q = 10 kN, N = -100 kN.
//   Case 2 (S, γf 1.4, reduction 0.5): q = 2 kN/m: M(x) = -(6 - x)^2, Q(x) = 2 (6 - x).
//   Case 3 self weight (γf 1.05): n = -0.4 kN/m, e = 0: N(x) = -0.4 (6 - x) kN.
//   ψ = (1, 0.9, 0.9): factors 1.1, 1.26, 0.945.
//   At x = 0: N = -110 000 - 0.945 * 2400 = -112 268 -> -112 270; Q = 11 000 + 1.26 * 12 000
//   = 26 120; My = 1.1 (80 - 60) - 1.26 * 36 = -23.36 kN*m -> -23 360 N*m. This is Nmin,
//   |Q|max and Mmin (M = 88 - 11 s - 1.26 s^2 with s = 6 - x is least at s = 6).
//   Self-weight part there, what the self weight adds to the combination: N = 0.945 * -2400
//   = -2268 (γf alone, -2520, was a part the row does not hold), Q and My 0.
//   At x = 6000 (the point load's point): My = 1.1 * 80 = 88 000 N*m, Q = 11 000, N = -110 000:
//   Mmax; the stresses -21.15 ± 88.0 MPa give both σmax (66.85) and σmin (-109.15) there
//   (at x = 0 they are -21.59 ± 23.36). Self-weight part at the top: 0.
//   Deflection at the top, Σ ψ·reduction·v with EI = 2.06e13:
//   M L^2 / 2EI = 8e7 * 3.6e7 / 4.12e13 = 69.903, P L^3 / 3EI = 1e4 * 2.16e11 / 6.18e13
//   = 34.951, q L^4 / 8EI = 2 * 1.296e15 / 1.648e14 = 15.728:
//   69.903 - 34.951 - 0.9 * 0.5 * 15.728 = 27.874 mm. The self weight bends nothing.
//   Longest span: the base and the top, 6000 mm.
TEST(RackRsu, CantileverByHand) {
    LoadModel m = NewRack(6);
    m.Supports = {Clamp(0)};
    AddCases(m, {{Point(6, -100, 10, 800), Fields(0, "1.1", "1")},
                 {Transverse(6, 2), Fields(2, "1.4", "0.5")},
                 {Axial(6, -0.4), Fields(0, "1.05", "1", true)}});
    SetCombinations(m, 1, {1, 0.9, 0.9});

    RackRsu e = Marked();
    ASSERT_EQ(loads::CreateRackRsu(m, e), loads::kRackRsuCreated);
    ASSERT_EQ(e.Regions, 1);
    const auto& c = e.Envelope[0];
    const auto& s = e.SelfWeightParts[0];
    const RsuEntry foot{-112270, 26120, -23360, 0, 0, 0};
    const RsuEntry footSelf{-2268, 0, 0, 0, 0, 0};
    const RsuEntry top{-110000, 11000, 88000, 0, 0, 6000};
    ExpectEntry(c[loads::kRackNmin], foot, "Nmin");
    ExpectEntry(s[loads::kRackNmin], footSelf, "Nmin self");
    ExpectEntry(c[loads::kRackMaxShear], foot, "|Q|max");
    ExpectEntry(s[loads::kRackMaxShear], footSelf, "|Q|max self");
    ExpectEntry(c[loads::kRackMmin], foot, "Mmin");
    ExpectEntry(c[loads::kRackMmax], top, "Mmax");
    ExpectEntry(s[loads::kRackMmax], {}, "Mmax self");
    ExpectEntry(c[loads::kRackSigmaMax], top, "σmax");
    ExpectEntry(c[loads::kRackSigmaMin], top, "σmin");
    EXPECT_NEAR(c[loads::kRackNmax].N, -110000, 1e-6);
    EXPECT_NEAR(e.MaxDeflection, 27.874, 1e-3);
    EXPECT_NEAR(e.SelfWeightDeflection, 0, 1e-9);
    EXPECT_EQ(e.LongestSpan, 6000);
    EXPECT_DOUBLE_EQ(e.MassAtRun, 5200 * 7850e-6);
    EXPECT_DOUBLE_EQ(e.InertiaAtRun, 1e8);
}

// The top of a cantilever rack is sampled whichever case is current. Rack of 6 m fixed
// at the foot; case 1, current after the analysis step, n = -0.4 kN/m at e = 0 with ψ 0
// (it adds nothing); case 2 (γf 1) at 6 m: H = 10 kN and N = -100 kN at e = 50 mm, so the
// free top carries N·e = 5 kN*m and M(x) = 5 - 10 (6 - x) kN*m, Q = 10 kN, N = -100 kN.
// With ψ = 1.2:
//   top, x = 6000: My = 1.2 * 5 = 6.00 kN*m -> 6000 N*m (Mmax), N = -120 000, Q = 12 000;
//   the last regular point of case 1, x = 5994, would give only 1.2 (5 - 0.06) = 5.928;
//   foot, x = 0: My = 1.2 (5 - 60) = -66 kN*m (Mmin).
TEST(RackRsu, TheTopOfACantileverIsSampledWhateverCaseIsCurrent) {
    LoadModel m = NewRack(6);
    m.Supports = {Clamp(0)};
    AddCases(m, {{Axial(6, -0.4), Fields(0, "1", "1")}, {Point(6, -100, 10, 50), Fields(0, "1", "1")}});
    SetCombinations(m, 1, {0, 1.2});

    RackRsu e = Marked();
    ASSERT_EQ(loads::CreateRackRsu(m, e), loads::kRackRsuCreated);
    const auto& c = e.Envelope[0];
    ExpectEntry(c[loads::kRackMmax], {-120000, 12000, 6000, 0, 0, 6000}, "Mmax");
    ExpectEntry(c[loads::kRackMmin], {-120000, 12000, -66000, 0, 0, 0}, "Mmin");
}

// The same for a point load of another case between the regular points: a
// column of 6 m on a pin at the foot and at the top, case 1 (current) an axial
// load with ψ 0, case 2 H = 10 kN at x = 2.0037 m (γf 1, ψ 1):
//   under the load M = H a b / L = 10 000 * 2.0037 * 3.9963 / 6 = 13 345.6 N*m,
//   Q(a-) = H b / L = 6660.5 N; the nearest regular point, 2004 mm, has only
//   10 000 * 2.0037 * 3.996 / 6 = 13 344.6 N*m.
TEST(RackRsu, ThePointLoadOfAnotherCaseIsSampled) {
    LoadModel m = NewRack(6);
    m.Supports = {Pin(0), Pin(6)};
    AddCases(m, {{Axial(6, -0.4), Fields(0, "1", "1")}, {Point(2.0037, 0, 10, 0), Fields(0, "1", "1")}});
    SetCombinations(m, 1, {0, 1});

    RackRsu e = Marked();
    ASSERT_EQ(loads::CreateRackRsu(m, e), loads::kRackRsuCreated);
    const RsuEntry& got = e.Envelope[0][loads::kRackMmax];
    EXPECT_NEAR(std::fabs(got.My), 13345.6, 10.0);
    EXPECT_NEAR(std::fabs(got.Qz), 6660.5, 10.0);
    EXPECT_NEAR(got.x, 2003.7, 0.01);
}

// Rack of 6 m, regions 2/2/2, fixed at the foot with lateral supports at 2 and 4 m, one
// case n = -1 kN/m (γf 1, ψ 1): N(x) = -(6000 - x) N. Each support is sampled at x and
// x + 0.6 mm. The point at 2000 belongs to region 0, the one at 2000.6 to region 1:
//   region 0 Nmin at 0: -6000; region 1 at 2000.6: -3999.4 -> -4000; region 2 at 4000.6:
//   -1999.4 -> -2000.
// A second case N 1234 then 1232 (tension points at 3 m: +0.002 kN, at 6 m: +1.232 kN, so
// N = 1234 below 3 m and 1232 above) in a combination alone: in region 1 (2000.6 to 4000,
// the points of case 1) Nmax keeps its largest N, 1234 -> 1230, at its first point,
// 2000.6. (It moved on to every later point that passed the rounded 1230, the points with
// 1232 included, and ended at x = 4000: a row where N is smaller, whose other forces the
// rounding chose.)
TEST(RackRsu, RegionsAndRounding) {
    LoadModel m = NewRack(6);
    SetRegions(m, {2, 2, 2});
    m.Supports = {Clamp(0), Lateral(2), Lateral(4)};
    CaseLoads steps;
    steps.PointLoads = {{3, 0.002, 0, 0}, {6, 1.232, 0, 0}};
    steps.PointEccentricities = {0, 0};
    AddCases(m, {{Axial(6, -1), Fields(0, "1", "1")}, {steps, Fields(1, "1", "1")}});
    SetCombinations(m, 2, {1, 0, 0, 1});

    RackRsu e;
    ASSERT_EQ(loads::CreateRackRsu(m, e), loads::kRackRsuCreated);
    ASSERT_EQ(e.Regions, 3);
    EXPECT_NEAR(e.Envelope[0][loads::kRackNmin].N, -6000, 1e-6);
    EXPECT_EQ(e.Envelope[0][loads::kRackNmin].x, 0);
    EXPECT_NEAR(e.Envelope[1][loads::kRackNmin].N, -4000, 1e-6);
    EXPECT_EQ(e.Envelope[1][loads::kRackNmin].x, 2000.6f);
    EXPECT_NEAR(e.Envelope[2][loads::kRackNmin].N, -2000, 1e-6);
    EXPECT_EQ(e.Envelope[2][loads::kRackNmin].x, 4000.6f);
    EXPECT_NEAR(e.Envelope[1][loads::kRackNmax].N, 1230, 1e-6);
    EXPECT_EQ(e.Envelope[1][loads::kRackNmax].x, 2000.6f);
    // No self-weight case: every part 0; the longest span is between the supports.
    for (int r = 0; r < 3; ++r)
        for (const RsuEntry& part : e.SelfWeightParts[r]) ExpectEntry(part, {}, "self " + std::to_string(r));
    EXPECT_EQ(e.LongestSpan, 2000);
}

// Which region each result point belongs to; tops compared within 0.001 mm, the first
// point above the last top left out (-1), a second one refused; a region without a point
// refused with its number.
TEST(RackRsu, RegionOfEachPoint) {
    struct Row {
        const char* what;
        std::vector<double> lengths;
        std::vector<float> positions;
        int outcome;
        std::vector<int> regions;
        int empty;
    };
    const std::vector<Row> rows = {
        {"boundary support",
         {2, 2, 2},
         {0, 1998, 2000, 2000.6f, 4000, 4000.6f, 5994},
         0,
         {0, 0, 0, 1, 1, 2, 2},
         -1},
        {"top within 0.001 mm",
         {2.0000000001, 3.9999995},
         {0, 2000, 2000.0004f, 5994, 6000},
         0,
         {0, 0, 0, 1, 1},
         -1},
        {"one point above", {5.999}, {0, 5994, 6000}, 0, {0, 0, -1}, -1},
        {"two points above", {5.99}, {0, 5994, 6000}, loads::kRackRsuPointsAbove, {}, -1},
        {"a point passes two tops", {3, 0.004, 2.996}, {0, 3000, 3006}, loads::kRackRsuEmptyRegion, {}, 1},
        {"short region with its points",
         {3, 0.004, 2.996},
         {0, 3000, 3000.6f, 3004, 3004.6f},
         0,
         {0, 0, 1, 1, 2},
         -1},
        {"no regions", {}, {0, 6000}, loads::kRackRsuBadRegions, {}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LoadModel m = NewRack(6);
        SetRegions(m, row.lengths);
        std::vector<int> regions;
        int empty = -2;
        ASSERT_EQ(loads::AssignRackRegions(m, row.positions, regions, empty), row.outcome);
        EXPECT_EQ(empty, row.empty);
        if (row.outcome == 0) {
            EXPECT_EQ(regions, row.regions);
        }
    }
}

// Combinations and self weight on the cantilever, factors 1 unless named:
//   case 1 self weight n = -0.4 kN/m (γf 1.05); case 2 self weight too, n = -1 kN/m (γf 1.2);
//   case 3 P at the top Q = 10 kN (reduction 0.5); case 4 q = 2 kN/m.
//   Combination 1: ψ (0.5, 1, 0, 0): N(0) = -0.525 * 2400 - 1.2 * 6000 = -8460;
//   combination 2: ψ (0, 0, 1, 1): Q(0) = 10 000 + 12 000 = 22 000, N = 0.
//   Only case 1 gives the self-weight parts, at the ψ of the row's own combination:
//   Nmin (combination 1) 0.5 * 1.05 * -2400 = -1260; |Q|max (combination 2, which leaves
//   the self weight out and whose N is 0) none: γf alone gave it -2520, which the check
//   scaled by the mass of each section into an axial force the row never had;
//   self-weight deflection 0 (axial). Largest deflection (combination 2) at the top,
//   x = 6000, a result point although case 1 has no load there (the run samples both
//   ends; it used to stop at 5994 and give 33.1567 mm):
//   v_P = P L^3 / 3EI = 1e4 * 2.16e11 / 6.18e13 = 34.9515 and v_q = q L^4 / 8EI
//   = 2 * 1.296e15 / 1.648e14 = 15.7282: 0.5 * 34.9515 + 15.7282 = 33.2039 mm (reduction,
//   no γf).
TEST(RackRsu, TwoSelfWeightCasesAndTwoCombinations) {
    LoadModel m = NewRack(6);
    m.Supports = {Clamp(0)};
    AddCases(m, {{Axial(6, -0.4), Fields(0, "1.05", "1", true)},
                 {Axial(6, -1), Fields(0, "1.2", "1", true)},
                 {Point(6, 0, 10, 0), Fields(1, "1", "0.5")},
                 {Transverse(6, 2), Fields(2, "1", "1")}});
    SetCombinations(m, 2, {0.5, 1, 0, 0, 0, 0, 1, 1});

    RackRsu e;
    ASSERT_EQ(loads::CreateRackRsu(m, e), loads::kRackRsuCreated);
    ExpectEntry(e.Envelope[0][loads::kRackNmin], {-8460, 0, 0, 0, 0, 0}, "Nmin");
    ExpectEntry(e.SelfWeightParts[0][loads::kRackNmin], {-1260, 0, 0, 0, 0, 0}, "Nmin self");
    ExpectEntry(e.Envelope[0][loads::kRackMaxShear], {0, 22000, -96000, 0, 0, 0}, "|Q|max");
    ExpectEntry(e.SelfWeightParts[0][loads::kRackMaxShear], {}, "|Q|max self");
    EXPECT_NEAR(e.MaxDeflection, 33.2039, 1e-4);
    EXPECT_NEAR(e.SelfWeightDeflection, 0, 1e-9);
}

// Refusals: the box the frame shows for each (or none where the analysis showed its own),
// and the previous envelope kept.
TEST(RackRsu, RefusalsKeepThePreviousEnvelope) {
    struct Row {
        const char* what;
        void (*change)(LoadModel&);
        int outcome;
        std::vector<std::string> analysisBoxes;  // shown by the analysis of the cases
        std::string frameBox;                    // the frame's box for the outcome
        int flags;
    };
    const std::vector<Row> rows = {
        {"regions not applied",
         [](LoadModel& m) { m.RegionsApplied = 0; },
         loads::kRackRsuNoBracing,
         {},
         "Не заданы раскрепления, РСУ не создаются",
         kErrorBox},
        {"no combinations",
         [](LoadModel& m) { m.Combinations.Count = 0; },
         loads::kRackRsuNoCombinations,
         {},
         "Не заданы сочетания загружений, РСУ не создаются",
         kWarningBox},
        // With neither, only the combinations refusal.
        {"neither",
         [](LoadModel& m) {
             m.Combinations.Set = 0;
             m.RegionsApplied = 0;
         },
         loads::kRackRsuNoCombinations,
         {},
         "Не заданы сочетания загружений, РСУ не создаются",
         kWarningBox},
        {"no supports",
         [](LoadModel& m) { m.Supports.clear(); },
         loads::kRackRsuNoSupports,
         {},
         "На стойке не заданы опоры",
         kErrorBox},
        {"a failing case, even with ψ = 0",
         [](LoadModel& m) {
             const double inf = std::numeric_limits<double>::infinity();
             m.Store.QLoads[0].Value1 = inf;
         },
         loads::kRackRsuCaseFailed,
         {"В исходных данных расчета есть нечисловое или бесконечное значение"},
         "",
         0},
        {"every case empty",
         [](LoadModel& m) {
             m = NewRack(6);
             m.Supports = {Clamp(0)};
             AddCases(m, {{CaseLoads{}, Fields(0, "1", "1")}, {CaseLoads{}, Fields(0, "1", "1")}});
             SetCombinations(m, 1, {1, 0});
         },
         loads::kRackRsuNoResults,
         {"В загружении 1 не задан ни один из видов нагрузки",
          "В загружении 2 не задан ни один из видов нагрузки"},
         "",
         0},
        // Points every 6 mm and the top, 6000: none in 5990 < x <= 5992 (the top
        // region 5995-6000 of earlier has the rack's end point now).
        {"a region without a point",
         [](LoadModel& m) {
             SetRegions(m, {5.99, 0.002, 0.008});
         },
         loads::kRackRsuEmptyRegion,
         {},
         "На участке стойки 2 нет ни одной точки результатов расчета, РСУ не создаются",
         kErrorBox},
        // q = 1e40 kN/m: Q(0) = q h = 6e43 N, past the largest float (3.4e38)
        // of the result curves.
        {"results beyond a float",
         [](LoadModel& m) { m.Store.QLoads[0].Value1 = m.Store.QLoads[0].Value2 = 1e40; },
         loads::kRackRsuNotFinite,
         {},
         "Результаты расчета не являются конечными числами: проверьте нагрузки",
         kErrorBox},
        // q = 1e300 kN/m: the solution itself overflows; the analysis says so.
        {"results beyond a double",
         [](LoadModel& m) { m.Store.QLoads[0].Value1 = m.Store.QLoads[0].Value2 = 1e300; },
         loads::kRackRsuCaseFailed,
         {"Результаты расчета не являются конечными числами: проверьте нагрузки"},
         "",
         0},
        {"tops below the height",
         [](LoadModel& m) {
             SetRegions(m, {3, 2.98});
         },
         loads::kRackRsuPointsAbove,
         {},
         "RackLoadFrame::BitBtn_CreateRSUClick:Программная ошибка",
         kErrorBox},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LoadModel m = NewRack(6);
        m.Supports = {Clamp(0)};
        // Case 2 has ψ = 0: it is solved all the same.
        AddCases(m, {{Axial(6, -1), Fields(0, "1", "1")}, {Transverse(6, 2), Fields(0, "1", "1")}});
        SetCombinations(m, 1, {1, 0});
        row.change(m);
        RackRsu e = Marked();
        {
            testing_support::ScriptedMessageBoxes boxes;
            for (const std::string& text : row.analysisBoxes) boxes.Expect(text, " ", kErrorBox);
            EXPECT_EQ(loads::CreateRackRsu(m, e), row.outcome);
        }
        ExpectMarked(e);
        const loads::RackRsuMessage message = loads::RackRsuRefusalMessage(m, row.outcome);
        EXPECT_EQ(message.Text, row.frameBox);
        EXPECT_EQ(message.Flags, row.flags);
    }
}

// A column of 6 m fixed at its foot under N = -1500 kN at its top (γf 1, ψ 1):
// N(x) = -1 500 000 N over the whole height, so Nmax = Nmin = -1 500 000 N. Every
// value lies below -1e6 N: no criterion may keep a start value instead.
TEST(RackRsu, AColumnUnderLargeForceKeepsItsOwnValues) {
    LoadModel m = NewRack(6);
    m.Supports = {Clamp(0)};
    AddCases(m, {{Point(6, -1500, 0, 0), Fields(0, "1", "1")}});
    SetCombinations(m, 1, {1});
    RackRsu e;
    ASSERT_EQ(loads::CreateRackRsu(m, e), loads::kRackRsuCreated);
    EXPECT_NEAR(e.Envelope[0][loads::kRackNmax].N, -1.5e6, 1e-3);
    EXPECT_NEAR(e.Envelope[0][loads::kRackNmin].N, -1.5e6, 1e-3);
    EXPECT_EQ(e.Envelope[0][loads::kRackMmax].My, 0);
    EXPECT_EQ(e.Envelope[0][loads::kRackMmin].My, 0);
}

// A case without loads adds nothing; the others still make the envelope. Case 2 is empty
// (its box once); case 1 q = 2 kN/m gives Q(0) = 12 000, M(0) = -36 000 N*m.
TEST(RackRsu, ACaseWithoutLoadsAddsNothing) {
    LoadModel m = NewRack(6);
    m.Supports = {Clamp(0)};
    AddCases(m, {{Transverse(6, 2), Fields(0, "1", "1")}, {CaseLoads{}, Fields(0, "1", "1")}});
    SetCombinations(m, 1, {1, 1});
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("В загружении 2 не задан ни один из видов нагрузки", " ", kErrorBox);
    RackRsu e;
    ASSERT_EQ(loads::CreateRackRsu(m, e), loads::kRackRsuCreated);
    ExpectEntry(e.Envelope[0][loads::kRackMaxShear], {0, 12000, -36000, 0, 0, 0}, "|Q|max");
}

// The view of a combination: two cases with γf 1.05 and 1.2, ψ (1, 0.9), sampled at the
// points of case 1. Every value is 1.05·v1 + 1.2·0.9·v2, the deflection included:
//   case 1 P = 10 kN at the top: Q = 10 000, M(0) = -60 kN*m, v(top) = 34.951 mm;
//   case 2 q = 2 kN/m: Q(0) = 12 000, M(0) = -36 kN*m, v(top) = 15.728 mm.
//   Q(0) = 10 500 + 12 960 = 23 460; My(0) = -63 000 - 38 880 = -101 880 N*m;
//   v(top) = 1.05 * 34.951 + 1.08 * 15.728 = 53.685 mm (extreme rounded to 2 decimals:
//   53.69). An empty third case adds nothing.
TEST(RackRsu, CombinationCurvesForTheView) {
    LoadModel m = NewRack(6);
    m.Supports = {Clamp(0)};
    AddCases(m, {{Point(6, 0, 10, 0), Fields(0, "1.05", "1")},
                 {Transverse(6, 2), Fields(1, "1.2", "1")},
                 {CaseLoads{}, Fields(2, "1", "1")}});
    SetCombinations(m, 1, {1, 0.9, 1});
    const std::vector<float> positions =
        loads::ResultPositions(m.CaseAt(0), m.Supports, m.L, loads::kResultPointsPerRegion);
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("В загружении 3 не задан ни один из видов нагрузки", " ", kErrorBox);
    loads::ResultCurves curves;
    loads::TMultiSupportBeam solver;
    ASSERT_EQ(loads::CombinationCurves(m, 0, positions, solver, curves), 0);
    ASSERT_EQ(curves.Count(), static_cast<int>(positions.size()));
    EXPECT_EQ(curves.Positions.front(), 0);
    EXPECT_EQ(curves.Positions.back(), 6000);
    EXPECT_NEAR(curves.Values.front()[loads::kResultQ], 23460, 0.05);
    EXPECT_NEAR(curves.Values.front()[loads::kResultMy], -101880, 0.05);
    EXPECT_NEAR(std::fabs(curves.Values.back()[loads::kResultDeflection]), 53.685, 1e-3);
    EXPECT_NEAR(std::max(std::fabs(curves.Max[loads::kResultDeflection]),
                         std::fabs(curves.Min[loads::kResultDeflection])),
                53.69, 1e-4);
}

}  // namespace

namespace {

// Two combinations whose extremes tie at the rounding give the same row
// whichever is listed first, by the rule of the beam (the less favourable:
// the larger |N|, then |My|, then |Qz|; of rows alike in every force the
// smaller self-weight part); the first combination's row was kept before.
// Cantilever column of 6 m fixed at the foot, γf 1 unless named, ψ 1.
//  - N = -100 kN at the top; H = 10 kN at the top in the second case. (1, 0)
//    and (1, 1) both have N = -100 000 over the whole height, so Nmin and Nmax
//    tie; (1, 1) carries My(0) = -H * 6 = -60 000 N*m and Q = 10 000 at its
//    foot (its first point): both (-100 000, 10 000, -60 000) at 0.
//  - Self weight n = -1 kN/m (γf 1.1) in one case, the same imposed in the
//    other; (1, 0) and (0, 1) give N(0) = -1.1 * 6000 = -6600 both: Nmin
//    (-6600, 0, 0) at 0 without a self-weight part (the self weight's was
//    -6600).
TEST(RackRsu, CombinationsTiedAtTheRoundingGiveTheSameRowInEitherOrder) {
    struct Case {
        const char* what;
        std::vector<CaseInput> cases;
        std::vector<std::vector<double>> psi;
        RsuEntry nmin, nminSelf;
        bool nmaxToo;
    };
    const Case cases[] = {
        {"equal compression, one with a moment",
         {{Point(6, -100, 0, 0), Fields(0, "1", "1")}, {Point(6, 0, 10, 0), Fields(0, "1", "1")}},
         {{1, 0}, {1, 1}},
         {-100000, 10000, -60000, 0, 0, 0},
         {},
         true},
        {"equal compression, one of them self weight",
         {{Axial(6, -1), Fields(0, "1.1", "1", true)}, {Axial(6, -1), Fields(0, "1.1", "1")}},
         {{1, 0}, {0, 1}},
         {-6600, 0, 0, 0, 0, 0},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RackRsu e[2];
        const std::vector<int> orders[2] = {{0, 1}, {1, 0}};
        for (int o = 0; o < 2; ++o) {
            SCOPED_TRACE(o);
            LoadModel m = NewRack(6);
            m.Supports = {Clamp(0)};
            AddCases(m, c.cases);
            std::vector<double> psi;
            for (int k : orders[o])
                psi.insert(psi.end(), c.psi[static_cast<std::size_t>(k)].begin(),
                           c.psi[static_cast<std::size_t>(k)].end());
            SetCombinations(m, 2, psi);
            ASSERT_EQ(loads::CreateRackRsu(m, e[o]), loads::kRackRsuCreated);
            ExpectEntry(e[o].Envelope[0][loads::kRackNmin], c.nmin, "Nmin");
            ExpectEntry(e[o].SelfWeightParts[0][loads::kRackNmin], c.nminSelf, "Nmin self");
            if (c.nmaxToo) ExpectEntry(e[o].Envelope[0][loads::kRackNmax], c.nmin, "Nmax");
            for (const RsuEntry& part : e[o].SelfWeightParts[0]) ExpectEntry(part, {}, "self weight");
        }
        for (int k = 0; k < loads::kRackCriteria; ++k) {
            SCOPED_TRACE(k);
            for (const auto rows : {&RackRsu::Envelope, &RackRsu::SelfWeightParts}) {
                const RsuEntry& a = (e[0].*rows)[0][static_cast<std::size_t>(k)];
                const RsuEntry& b = (e[1].*rows)[0][static_cast<std::size_t>(k)];
                EXPECT_EQ(a.N, b.N);
                EXPECT_EQ(a.Qz, b.Qz);
                EXPECT_EQ(a.My, b.My);
                EXPECT_EQ(a.x, b.x);
            }
        }
    }
}

}  // namespace
