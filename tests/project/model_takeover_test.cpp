// The design forces of the load models taken over into the project: rows,
// lengths, effective lengths, restraint steps and model values.
#include "project/model_takeover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "loads/model/analysis_run.h"
#include "loads/model/beam_envelope.h"
#include "project/model_diagrams.h"
#include "sectiondata/common/numeric.h"
#include "tests/loads_core/load_model_fixture.h"

namespace {

using loads::RsuEntry;
using project::SelectProfData;

struct Row {
    double N, My, Qz, x;  // kN, kN*m, kN, m
};

void ExpectRows(const SelectProfData& d, int e, const std::vector<Row>& want, double tol = 1e-9) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    const auto ei = static_cast<std::size_t>(e);
    ASSERT_EQ(d.RsuCount[ei], static_cast<int>(want.size()));
    for (std::size_t s = 0; s < want.size(); ++s) {
        SCOPED_TRACE("row " + std::to_string(s + 1));
        EXPECT_NEAR(d.Rsu[ei][s][project::kRsuN], want[s].N, tol);
        EXPECT_NEAR(d.Rsu[ei][s][project::kRsuMy], want[s].My, tol);
        EXPECT_NEAR(d.Rsu[ei][s][project::kRsuQz], want[s].Qz, tol);
        EXPECT_EQ(d.Rsu[ei][s][project::kRsuMz], 0);
        EXPECT_EQ(d.Rsu[ei][s][project::kRsuQy], 0);
        EXPECT_EQ(d.qz[ei][s], 0);
        // Result points are kept as 4-byte floats.
        EXPECT_NEAR(d.ModelRsuX[ei][s], want[s].x, 1e-6);
    }
}

// A project that already holds other elements and model values.
std::unique_ptr<SelectProfData> Filled() {
    auto d = std::make_unique<SelectProfData>();
    d->ElementCount = 3;
    for (auto& rows : d->qz) rows.fill(9);
    d->ModelRestraintStep1 = 1234;
    d->ModelRestraintStep2 = 5678;
    d->ModelMaxima = {7, 8, 9};
    return d;
}

// The rack of the take-over, solved by hand: H = 6 m pinned at the foot (TX,
// TZ), TZ at 3 m, top free; regions 3 + 3 m; A = 5200 mm2, I = 1e8 mm4.
// Case 1 (C, γf 1.1): P at 6 m, Q = 10 kN, N = -100 kN; case 2 self weight
// (γf 1.05): n = -0.4 kN/m; case 3 (S, γf 1.4, reduction 0.5): q = 2 kN/m;
// ψ = (1, 1, 0.9): factors 1.1, 1.05, 1.26.
//   N(x) = -110 - 0.42 (6 - x): -112.52 at the foot, -111.26 at 3 m.
//   Foot reaction from moments about the support at 3 m: R0·3 + 11·3 = 0,
//   R0 = -11 kN; q is symmetric about 3 m. Q just right of 3 m: 11 + 2.52·3 =
//   18.56; M(3) = -(11·3 + 2.52·3²/2) = -44.34 kN*m; M(x) = -11x - 1.26x²
//   in the span is never positive.
//   Element 1: Nmin at 0 (-112.52, 0, -11); |Q|max at 3 m (-111.26, -44.34,
//   -18.56: Q = dM/dx = -11 - 2.52·3 below the prop, where the row kept +18.56
//   before); Mmin and σ at 3 m repeat its My. Element 2 (3.0006 m on): Nmin
//   (-111.26, -44.33, 18.56) only, the others repeat it.
//   Lengths: L 3000/3000; lef_XZ 3000·1, 3000·2; lef_XY 3000·0.7, 3000·1;
//   l_c of the model 0: each region's own length, 3000 and 3000.
//   Tip deflection, overhang a = 3 m beyond span l = 3 m, EI = 2.06e13:
//   P a²(l + a)/3EI = 1e4·9e6·6e3/6.18e13 = 8.738 mm; q a (4a²l - l³ + 3a³)/24EI
//   = 2·3000·1.62e11/4.944e14 = 1.966 mm; with ψ·reduction 1 and 0.9·0.5:
//   8.738 + 0.45·1.966 = 9.623 mm. Longest span 3000 mm.
//   Self-weight part of row 1: the last region's, 1.05·-0.4·(6 - 3.0006) =
//   -1.26 kN (region 1 would give -2.52).
TEST(ModelTakeOver, RackByHand) {
    loads::LoadModel m(loads::ModelKind::Rack);
    model_test::TwoRegionRack(m);

    loads::RackRsu rsu;
    ASSERT_EQ(loads::CreateRackRsu(m, rsu), loads::kRackRsuCreated);
    auto d = Filled();
    project::TakeOverRackRsu(m, rsu, *d);

    EXPECT_EQ(d->ElementCount, 2);
    ExpectRows(*d, 0, {{-112.52, 0, -11, 0}, {-111.26, -44.34, -18.56, 3.0}}, 1e-9);
    ExpectRows(*d, 1, {{-111.26, -44.33, 18.56, 3.0006}}, 1e-9);
    EXPECT_DOUBLE_EQ(d->L[0], 3000);
    EXPECT_DOUBLE_EQ(d->L[1], 3000);
    EXPECT_DOUBLE_EQ(d->lef_XZ[0], 3000);
    EXPECT_DOUBLE_EQ(d->lef_XZ[1], 6000);
    EXPECT_DOUBLE_EQ(d->lef_XY[0], 2100);
    EXPECT_DOUBLE_EQ(d->lef_XY[1], 3000);
    EXPECT_DOUBLE_EQ(d->l_c[0], 3000)
        << "changed when l_c of 0 came to be the region's length, as the model's page says (it was lef_XY, "
           "2100: a buckling length, no step of the flange's restraints)";
    EXPECT_DOUBLE_EQ(d->l_c[1], 3000);
    EXPECT_NEAR(d->ModelDeflection, 9.623, 1e-3);
    EXPECT_NEAR(d->CorrectedDeflection, 9.623, 1e-3);
    EXPECT_EQ(d->ModelMaxSpan, 3000);
    EXPECT_DOUBLE_EQ(d->ModelI0, 1e8);
    EXPECT_DOUBLE_EQ(d->ModelUnitMass, 5200 * 7850e-6);
    EXPECT_NEAR(d->ModelSelfWeightRsu[0][project::kRsuN], -1.26, 1e-9);
    EXPECT_NEAR(d->ModelSelfWeightRsu[1][project::kRsuN], -1.26, 1e-9);
    // Each element keeps its own region's parts for the checks: at the foot
    // 1.05·-0.4·6 = -2.52 kN, at 3 m -1.26 kN.
    EXPECT_NEAR(d->ModelSelfWeightOfRow[0][0][project::kRsuN], -2.52, 1e-9);
    EXPECT_NEAR(d->ModelSelfWeightOfRow[0][1][project::kRsuN], -1.26, 1e-9);
    EXPECT_NEAR(d->ModelSelfWeightOfRow[1][0][project::kRsuN], -1.26, 1e-9);
    // The rack leaves the restraint steps and zeroes the plate loads.
    EXPECT_EQ(d->ModelRestraintStep1, 1234);
    EXPECT_EQ(d->ModelRestraintStep2, 5678);
    EXPECT_EQ(d->ModelMaxima, (std::array<double, 3>{0, 0, 0}));
}

// A rack of 6 m pinned at the foot (TX, TZ) and held laterally at the top
// (TZ), one case (γf 1, ψ 1) with N = -30 kN and H = 12 kN at 4 m, one region:
//   top reaction 12·4/6 = 8 kN, foot 12·2/6 = 4 kN; |Qz| = 4 below 4 m and 8
//   above; |My| = 4·4 = 16 kN*m at 4 m; N = -30 kN below 4 m, 0 above.
// The combination that governs the column, N -30 kN with My 16 kN*m, which
// the envelope finds at 4 m, is a row of its own: before, it was dropped as a
// repeat of the |Q|max row (N 0, My 16, Qz 8) because their My agreed. Under
// the load the moment acts with the shear of both sides, 4 below and 8 above:
// the row takes the larger (it had 4, its own side's, before a row at a
// load judged both sides).
TEST(ModelTakeOver, RackRowsKeepTheirAxialForceWithTheMoment) {
    loads::LoadModel m = model_test::NewModel(loads::ModelKind::Rack, 6);
    m.RegionCount = 1;
    m.RegionLengths[0] = 6;
    m.MuXZ[0] = m.MuXY[0] = 1;
    m.RegionsApplied = 1;
    m.Supports = {solver_test::Pin(0), solver_test::Roller(6)};
    loads::CaseLoads load;
    load.PointLoads = {{4, -30, 12, 0}};
    load.PointEccentricities = {0};
    model_test::AddCases(m, {{load, model_test::Fields(0, "1", "1")}});
    m.Combinations = {1, 1, {1}};
    loads::RackRsu rsu;
    ASSERT_EQ(loads::CreateRackRsu(m, rsu), loads::kRackRsuCreated);
    auto d = Filled();
    project::TakeOverRackRsu(m, rsu, *d);
    ASSERT_EQ(d->ElementCount, 1);
    auto has = [&](double N, double My, double Qz) {
        for (int r = 0; r < d->RsuCount[0]; ++r) {
            const auto& row = d->Rsu[0][static_cast<std::size_t>(r)];
            if (std::fabs(row[project::kRsuN] - N) < 0.01 &&
                std::fabs(std::fabs(row[project::kRsuMy]) - My) < 0.01 &&
                std::fabs(std::fabs(row[project::kRsuQz]) - Qz) < 0.01)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(has(-30, 0, 4));
    EXPECT_TRUE(has(0, 16, 8));
    EXPECT_TRUE(has(-30, 16, 8)) << "N with its moment and the larger shear under the load";
    // No two rows are the same.
    for (int a = 0; a < d->RsuCount[0]; ++a)
        for (int b = 0; b < a; ++b)
            EXPECT_NE(d->Rsu[0][static_cast<std::size_t>(a)], d->Rsu[0][static_cast<std::size_t>(b)]);
}

// The two result points of a support (x and x + L/10000, the second for the
// forces past the jump) stand for one section: a row keeps the section's
// moment and place whichever of the two its criterion ends at, which turns
// on the rounding of another force.
//  - The rack of the take-over (RackByHand), its own weight n swept from
//    -0.40 to -0.90 kN/m by 0.01 (the weights of the sections it is checked
//    with): the foot is pinned, M(0) = 0, and the row of Nmin there is
//    (-110 + 1.05·6·n, 0, -11) at x = 0, its self-weight part's moment 0 as
//    well. Before, for about half of the weights the row ended at the
//    point 0.6 mm up, with M = -11·0.0006 = -6.6 N·m, -0.01 kN·m once
//    rounded to tens, and for 7 of them 6 mm up (-0.07 kN·m), where N lay
//    within the rounding of 10 N of the foot's: a compressed-bent row that
//    took the member's «Центрально-сжатый элемент» away.
//  - A cantilever of 3 m clamped at 0 under its own weight 0.9 kN/m (γf
//    1.05) and P at the tip (γf 1.2), P swept from 10 to 14 kN: the root
//    moment M(0) = -(1.2·3·P + 1.05·0.9·3²/2) kN·m; the rows of |Q|max,
//    Mmin and σ at the clamp are one row, never two 0.01 kN·m apart (the
//    moment 0.3 mm on lies 1.2·P + 1.05·0.9·3 ≈ 15.4 kN × 0.3 mm = 4.6 N·m
//    lower, and rounded to tens fell on another ten for 88 of 900 loads).
TEST(ModelTakeOver, TheTwoPointsOfASupportMakeOneRow) {
    for (int k = 0; k <= 50; ++k) {
        const double n = -0.40 - 0.01 * k;
        SCOPED_TRACE("own weight " + std::to_string(n));
        loads::LoadModel m(loads::ModelKind::Rack);
        model_test::TwoRegionRack(m);
        m.SetSelfWeightLoad(-n);
        loads::RackRsu rsu;
        ASSERT_EQ(loads::CreateRackRsu(m, rsu), loads::kRackRsuCreated);
        auto d = Filled();
        ASSERT_TRUE(project::TakeOverRackRsu(m, rsu, *d));
        ASSERT_GE(d->RsuCount[0], 1);
        const auto& foot = d->Rsu[0][0];
        EXPECT_NEAR(foot[project::kRsuN], common::RoundTo((-110 + 1.05 * 6 * n) * 1000, -1) / 1000, 1e-9);
        EXPECT_EQ(foot[project::kRsuMy], 0) << foot[project::kRsuMy];
        EXPECT_NEAR(foot[project::kRsuQz], -11, 1e-9);
        EXPECT_EQ(d->ModelRsuX[0][0], 0);
        EXPECT_EQ(d->ModelSelfWeightOfRow[0][0][project::kRsuMy], 0);
    }
    for (int k = 0; k <= 100; ++k) {
        const double P = 10 + 0.04 * k;
        SCOPED_TRACE("P " + std::to_string(P));
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 3);
        m.Supports = {solver_test::Clamp(0)};
        loads::CaseLoads weight;
        weight.QLoads = {solver_test::Uniform(0, 3, 0.9)};
        weight.PlaceCodes = {0};
        weight.Distances = {0};
        loads::CaseLoads tip;
        tip.PointLoads = {{3, 0, P, 0}};
        model_test::AddCases(m, {{weight, model_test::Fields(0, "1.05", "1", true)},
                                 {tip, model_test::Fields(1, "1.2", "1")}});
        m.Combinations = {1, 1, {1, 1}};
        m.BracingAtEndsOnly = true;
        loads::RsuEnvelope e;
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        auto d = Filled();
        ASSERT_TRUE(project::TakeOverBeamRsu(m, e, *d));
        const double root = -(1.2 * 3 * P + 1.05 * 0.9 * 9 / 2);
        int atRoot = 0;
        for (int r = 0; r < d->RsuCount[0]; ++r) {
            const auto& row = d->Rsu[0][static_cast<std::size_t>(r)];
            if (std::fabs(row[project::kRsuMy] - root) > 0.02) continue;
            ++atRoot;
            EXPECT_NEAR(row[project::kRsuMy], common::RoundTo(root * 1000, -1) / 1000, 1e-9);
            EXPECT_EQ(d->ModelRsuX[0][static_cast<std::size_t>(r)], 0);
        }
        EXPECT_EQ(atRoot, 1) << "the clamp's rows";
    }
}

// A row over a support takes the shear of the side where it is larger, and
// its self-weight part (by which the checks grow the rows of a heavier
// section) takes its shear from that same side. γf 1, ψ 1.
//  - Beam 8 m, pin 0, roller 6 m; own weight q = 1 kN/m, and P = 60 kN at the
//    tip. R_A·6 = 1·6·3 − 1·2·1 − 60·2 → R_A = −17.333 kN. Over B: M = −(1·2²/2
//    + 60·2) = −122 kN*m (Mmin), Q = −17.333 − 6 = −23.333 kN on the span side,
//    2 + 60 = 62 kN on the overhang side (0.8 mm on: 61.9992 -> 62.00).
//    Own weight alone: R_A = (18 − 2)/6 = 2.667 kN, Q = −3.333 kN on the span
//    side, 2 − 0.0008 = 1.9992 -> 1.999 kN on the overhang side, M = −2 kN*m.
//  - Rack 6 m, pinned at the foot, held (TZ) at 3 m, top free, one region;
//    the case of the own weight carries n = −0.4 kN/m and q = 2 kN/m across
//    the rack above the prop, 3 to 6 m (the frame takes a load of any kind
//    in that case), a second case H = 10 kN across at the top. Moments about
//    the prop: R0·3 = 2·3·1.5 + 10·3 -> R0 = 13 kN; at 3 m Q = −13 kN below,
//    10 + 2·3 = 16 kN above (0.6 mm on: 15.9988 -> 16.00), M = −(10·3 +
//    2·3²/2) = −39 kN*m (Mmin), N = −0.4·3 = −1.2 kN. The own-weight case
//    alone: R0 = 3 kN, Q = −3 kN below, 6 − 0.0012 = 5.9988 -> 5.999 kN above,
//    M = −9 kN*m.
TEST(ModelTakeOver, ARowOverASupportTakesTheSelfWeightShearOfTheSideItTook) {
    auto rowAt = [](const SelectProfData& d, int e, double x) {
        for (int r = 0; r < d.RsuCount[static_cast<std::size_t>(e)]; ++r)
            if (std::fabs(d.ModelRsuX[static_cast<std::size_t>(e)][static_cast<std::size_t>(r)] - x) < 1e-6)
                return r;
        return -1;
    };
    {
        SCOPED_TRACE("beam");
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 8);
        m.Supports = {solver_test::Pin(0), solver_test::Roller(6)};
        m.BracingStepXY = 1;
        loads::CaseLoads weight;
        weight.QLoads = {solver_test::Uniform(0, 8, 1)};
        weight.PlaceCodes = {0};
        weight.Distances = {0};
        loads::CaseLoads tip;
        tip.PointLoads = {{8, 0, 60, 0}};
        model_test::AddCases(
            m, {{weight, model_test::Fields(0, "1", "1", true)}, {tip, model_test::Fields(0, "1", "1")}});
        m.Combinations = {1, 1, {1, 1}};
        loads::RsuEnvelope e;
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        auto d = Filled();
        ASSERT_TRUE(project::TakeOverBeamRsu(m, e, *d));
        const int r = rowAt(*d, 0, 6.0);
        ASSERT_GE(r, 0);
        const auto ri = static_cast<std::size_t>(r);
        EXPECT_NEAR(d->Rsu[0][ri][project::kRsuMy], -122, 0.01);
        EXPECT_NEAR(d->Rsu[0][ri][project::kRsuQz], 62, 0.01);
        EXPECT_NEAR(d->ModelSelfWeightOfRow[0][ri][project::kRsuMy], -2, 0.001);
        EXPECT_NEAR(d->ModelSelfWeightOfRow[0][ri][project::kRsuQz], 1.999, 0.001) << "the overhang side";
    }
    {
        SCOPED_TRACE("rack");
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Rack, 6);
        m.RegionCount = 1;
        m.RegionLengths[0] = 6;
        m.MuXZ[0] = m.MuXY[0] = 1;
        m.RegionsApplied = 1;
        m.Supports = {solver_test::Pin(0), solver_test::Roller(3)};
        loads::CaseLoads weight;
        weight.NLoads = {{0, 6, -0.4, -0.4}};
        weight.NEccentricities = {0};
        weight.QLoads = {{3, 3, 2, 2}};
        loads::CaseLoads top;
        top.PointLoads = {{6, 0, 10, 0}};
        top.PointEccentricities = {0};
        model_test::AddCases(
            m, {{weight, model_test::Fields(0, "1", "1", true)}, {top, model_test::Fields(0, "1", "1")}});
        m.Combinations = {1, 1, {1, 1}};
        loads::RackRsu rsu;
        ASSERT_EQ(loads::CreateRackRsu(m, rsu), loads::kRackRsuCreated);
        auto d = Filled();
        ASSERT_TRUE(project::TakeOverRackRsu(m, rsu, *d));
        const int r = rowAt(*d, 0, 3.0);
        ASSERT_GE(r, 0);
        const auto ri = static_cast<std::size_t>(r);
        EXPECT_NEAR(d->Rsu[0][ri][project::kRsuN], -1.2, 0.01);
        EXPECT_NEAR(d->Rsu[0][ri][project::kRsuMy], -39, 0.01);
        EXPECT_NEAR(d->Rsu[0][ri][project::kRsuQz], 16, 0.01);
        EXPECT_NEAR(d->ModelSelfWeightOfRow[0][ri][project::kRsuN], -1.2, 0.001);
        EXPECT_NEAR(d->ModelSelfWeightOfRow[0][ri][project::kRsuMy], -9, 0.001);
        EXPECT_NEAR(d->ModelSelfWeightOfRow[0][ri][project::kRsuQz], 5.999, 0.001)
            << "the side above the prop";
    }
}

// The beam model's diagrams carry the self-weight case's part of each
// combination's moment and axial force, and mark its loads, so that the
// check of another section scales the own weight in them as in the rows.
// A simple span of 6 m (pin at 0, roller at 6 m): case 1 the own weight,
// w = 0.5 kN/m at the whole section and a tension of 2 kN at the roller
// (γf 1.05); case 2 q = 10 kN/m on the upper flange (γf 1.2); combinations
// (1, 1), (0.5, 1), (0, 1). By hand, of combination ψ at x (m):
//   M_self = ψ·1.05·0.5·x·(6 − x)/2 kN·m, N_self = ψ·1.05·2 kN (x < 6),
//   M = (ψ·1.05·0.5 + 1.2·10)·x·(6 − x)/2 kN·m;
// none of combination (0, 1), which leaves the own weight out. The row of
// the largest moment, at mid-span of (1, 1), carries 1.05·0.5·4.5 = 2.3625
// kN·m of own weight.
TEST(ModelTakeOver, EachDiagramCarriesTheOwnWeightOfItsCombination) {
    loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 6);
    m.Supports = {solver_test::Pin(0), solver_test::Roller(6)};
    m.BracingStepXY = 6;
    loads::CaseLoads weight;
    weight.QLoads = {solver_test::Uniform(0, 6, 0.5)};
    weight.PlaceCodes = {loads::kPlaceWholeSection};
    weight.Distances = {0};
    weight.PointLoads = {{6, 2, 0, 0}};
    loads::CaseLoads live;
    live.QLoads = {solver_test::Uniform(0, 6, 10)};
    live.PlaceCodes = {loads::kPlaceUpperFlange};
    live.Distances = {0};
    model_test::AddCases(
        m, {{weight, model_test::Fields(0, "1.05", "1", true)}, {live, model_test::Fields(0, "1.2", "1")}});
    const double psi[] = {1, 0.5, 0};
    m.Combinations = {1, 3, {psi[0], 1, psi[1], 1, psi[2], 1}};
    loads::RsuEnvelope e;
    ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
    auto d = Filled();
    ASSERT_TRUE(project::TakeOverBeamRsu(m, e, *d));
    const project::BeamModelDiagrams md = project::DiagramsOfTakenOverRows(m, *d);
    ASSERT_EQ(md.Combinations.size(), 3U);
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE("ψ of the own weight " + std::to_string(psi[c]));
        const project::ModelRowDiagram& one = md.Combinations[c];
        const auto near = [](double got, double want) { EXPECT_NEAR(got, want, 1e-5 * std::fabs(want) + 1); };
        for (std::size_t i = 0; i < one.X.size(); ++i) {
            const double x = one.X[i] / 1000;
            near(one.M[i], (psi[c] * 1.05 * 0.5 + 12) * x * (6 - x) / 2 * 1e6);
        }
        int marked = 0;
        for (const project::ModelDiagramLoad& q : one.Loads) {
            if (!q.SelfWeight) {
                EXPECT_EQ(q.Q1, 12) << "the load of case 2";
                continue;
            }
            ++marked;
            EXPECT_NEAR(q.Q1, psi[c] * 1.05 * 0.5, 1e-12);
        }
        if (psi[c] == 0) {
            EXPECT_TRUE(one.MSelf.empty());
            EXPECT_TRUE(one.NSelf.empty());
            EXPECT_EQ(marked, 0);
            continue;
        }
        EXPECT_EQ(marked, 1);
        ASSERT_EQ(one.MSelf.size(), one.X.size());
        ASSERT_EQ(one.NSelf.size(), one.X.size());
        for (std::size_t i = 0; i < one.X.size(); ++i) {
            const double x = one.X[i] / 1000;
            near(one.MSelf[i], psi[c] * 1.05 * 0.5 * x * (6 - x) / 2 * 1e6);
            if (x < 6 - 1e-6) near(one.NSelf[i], psi[c] * 1.05 * 2000);
        }
    }
    int rows = 0;
    for (std::size_t s = 0; s < md.Rows.size(); ++s) {
        const project::ModelRowDiagram& row = md.Rows[s];
        if (std::fabs(d->ModelRsuX[0][s] - 3) > 1e-6 || row.Combination != 0) continue;
        ++rows;
        const std::size_t at =
            static_cast<std::size_t>(std::lower_bound(row.X.begin(), row.X.end(), 3000.0) - row.X.begin());
        ASSERT_LT(at, row.MSelf.size());
        EXPECT_NEAR(row.MSelf[at], 2.3625e6, 30);
    }
    EXPECT_GE(rows, 1) << "the row of the largest moment";
}

// l_c of the model, when given, is every element's l_c (m to mm).
TEST(ModelTakeOver, RackOwnRestraintStep) {
    loads::LoadModel m(loads::ModelKind::Rack);
    m.RegionCount = 3;
    for (int r = 0; r < 3; ++r) {
        m.RegionLengths[static_cast<std::size_t>(r)] = 2;
        m.MuXZ[static_cast<std::size_t>(r)] = m.MuXY[static_cast<std::size_t>(r)] = 1;
    }
    m.Lc = 1.5;
    loads::RackRsu rsu;
    rsu.Regions = 3;
    rsu.Envelope[2][loads::kRackNmin] = {-5000, 0, 0, 0, 0, 4500};
    auto d = Filled();
    project::TakeOverRackRsu(m, rsu, *d);
    EXPECT_EQ(d->ElementCount, 3);
    for (std::size_t e = 0; e < 3; ++e) EXPECT_DOUBLE_EQ(d->l_c[e], 1500);
    ExpectRows(*d, 0, {});
    ExpectRows(*d, 2, {{-5, 0, 0, 4.5}});
}

// A region of 1 cm as the rack takes it (tops 3 and 3.01 m rise
// 3.01 - 3 = 0.00999999999999979 m in binary; any rise within the rack's
// margin of 1e-9 m below 0.01 m) becomes an element of 0.01 m, the least
// length of the element table, with lef = μ·0.01 m: μ 1 gives 10 mm (the
// element of 9.99999999999979 mm and its lef were refused by the table
// after the run). The other regions keep their lengths to the nanometre
// (6 - 3.01 = 2.99 m; 8 - 20/3 = 1.333333333 m).
TEST(ModelTakeOver, RackRegionsAsTheElementTableTakesThem) {
    const struct {
        const char* what;
        double below, rise;  // the top below the short region and its rise (m)
        double height;
    } cases[] = {
        {"3 and 3.01 of 6 m", 3, 3.01 - 3, 6},
        {"20/3 - 0.01 and 20/3 of 8 m", 20.0 / 3 - 0.01, 20.0 / 3 - (20.0 / 3 - 0.01), 8},
        {"a rise of 0.01 m less the margin", 3, 0.01 - 1e-9, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double above = c.below + c.rise;
        loads::LoadModel m(loads::ModelKind::Rack);
        m.L = c.height;
        m.RegionCount = 3;
        m.RegionLengths = {c.below, c.rise, c.height - above};
        ASSERT_LT(m.RegionLengths[1], 0.01) << "the rise in binary";
        m.MuXZ = {1, 1, 2};
        m.MuXY = {1, 2.5, 0.7};
        loads::RackRsu rsu;
        rsu.Regions = 3;
        auto d = Filled();
        ASSERT_TRUE(project::TakeOverRackRsu(m, rsu, *d));
        EXPECT_EQ(d->L[1], 10);
        EXPECT_EQ(d->lef_XZ[1], 10);
        EXPECT_DOUBLE_EQ(d->lef_XY[1], 25);
        EXPECT_EQ(d->l_c[1], 10) << "no l_c: the element's own length";
        // The table reads the lengths it shows in m: 0.01 m is its least.
        EXPECT_GE(d->L[1] / 1000, 0.01);
        EXPECT_GE(d->lef_XZ[1] / 1000, 0.01);
        EXPECT_NEAR(d->L[0], c.below * 1000, 1e-6);
        EXPECT_NEAR(d->L[2], (c.height - above) * 1000, 1e-6);
        EXPECT_NEAR(d->lef_XZ[2], 2 * (c.height - above) * 1000, 1e-6);
    }
}

// Envelopes of the beam's edge cases, entries in N, N*m and mm. Each row of
// the table names the criteria set and the rows expected in kN, kN*m, m.
struct BeamCase {
    const char* name;
    std::vector<std::pair<int, RsuEntry>> criteria;
    std::vector<Row> rows;
};

TEST(ModelTakeOver, BeamRows) {
    using namespace loads;
    const std::vector<BeamCase> cases{
        // N 0 at every point: neither Nmax nor Nmin gives a row.
        {"no axial force",
         {{kRsuMaxShear, {0, 30000, 0, 0, 0, 0}},
          {kRsuMmax, {0, 0, 45000, 0, 0, 3000}},
          {kRsuMmin, {0, 0, -5000, 0, 0, 6000}}},
         {{0, 0, 30, 0}, {0, 45, 0, 3}, {0, -5, 0, 6}}},
        // My nowhere negative: Mmin none; σmax at Mmax's point repeats its My.
        {"no hogging",
         {{kRsuNmax, {2000, 10000, 20000, 0, 0, 1000}},
          {kRsuMmax, {2000, 0, 45000, 0, 0, 3000}},
          {kRsuMmin, {0, 0, 0, 0, 0, 0}},
          {kRsuSigmaMax, {2000, 0, 45000, 0, 0, 3000}},
          {kRsuSigmaMin, {2000, 0, 45000, 0, 0, 3000}}},
         {{2, 20, 10, 1}, {2, 45, 0, 3}}},
        // |Q|max with the Qz of the Nmax row, Mmax with its My, but each with
        // another N and moment or shear: kept (a row repeats another only
        // when N, My and |Qz| all agree; before, sharing Qz or My alone
        // dropped them). Mmin repeats nothing.
        {"sharing one force only",
         {{kRsuNmax, {1000, 15000, 45000, 0, 0, 3000}},
          {kRsuMaxShear, {0, 15000, 0, 0, 0, 0}},
          {kRsuMmax, {0, 0, 45000, 0, 0, 3000}},
          {kRsuMmin, {0, 15010, -2000, 0, 0, 500}}},
         {{1, 45, 15, 3}, {0, 0, 15, 0}, {0, 45, 0, 3}, {0, -2, 15.01, 0.5}}},
        // |Q|max, Mmax and σmax at the point of Nmax (the shear of |Q|max is
        // kept unsigned): repeats of it, skipped.
        {"repeats",
         {{kRsuNmax, {1000, -15000, 45000, 0, 0, 3000}},
          {kRsuMaxShear, {1000, 15000, 45000, 0, 0, 3000}},
          {kRsuMmax, {1000, -15000, 45000, 0, 0, 3000}},
          {kRsuSigmaMax, {1000, -15000, 45000, 0, 0, 3000}}},
         {{1, 45, -15, 3}}},
        // Rounded to tens, the next Qz is 10 N away: no repeat.
        {"shear ten newtons apart",
         {{kRsuNmin, {-1000, 15000, 0, 0, 0, 0}}, {kRsuMaxShear, {0, 15010, 0, 0, 0, 100}}},
         {{-1, 0, 15, 0}, {0, 0, 15.01, 0.1}}},
        // The largest shear has the sign of the diagram where it acts: a
        // negative one is a row as a positive one is.
        {"shear negative",
         {{kRsuMaxShear, {0, -30000, 0, 0, 0, 0}}, {kRsuSigmaMin, {0, 0, -1000, 0, 0, 0}}},
         {{0, 0, -30, 0}, {0, -1, 0, 0}}},
        {"no shear", {{kRsuMaxShear, {0, 0, 0, 0, 0, 0}}, {kRsuMmax, {0, 0, 1000, 0, 0, 0}}}, {{0, 1, 0, 0}}},
    };
    for (const BeamCase& c : cases) {
        SCOPED_TRACE(c.name);
        loads::LoadModel m(loads::ModelKind::Beam);
        m.L = 6;
        RsuEnvelope env;
        for (const auto& [slot, entry] : c.criteria) env.Criteria[static_cast<std::size_t>(slot)] = entry;
        auto d = Filled();
        project::TakeOverBeamRsu(m, env, *d);
        EXPECT_EQ(d->ElementCount, 1);
        ExpectRows(*d, 0, c.rows);
    }
}

// Lengths, restraint steps and the count of restraints of the beam, a 6 m
// member: bracing XY 0 (the ends only) gives lef_XY = L = 6000, μ_XY 1,
// restraint steps falling back to it, k = 1 (item 0); upper step 3 m: k = 2,
// "Одно в середине" (2); 2 m: k = 3, "Два и более..." (1); XY step 1.5 m:
// lef_XY 1500, μ_XY 0.25.
TEST(ModelTakeOver, BeamLengthsAndSteps) {
    struct Case {
        double xy, upper, lower;
        double lefXY, muXY, step1, step2;
        int item;
    };
    const std::vector<Case> cases{
        // μ_XY was 0 with the step 0 (0 / L), which the check reads as forces
        // not obtained: it is lef_XY / L, now that the ends only stay 0.
        {0, 0, 0, 6000, 1, 6000, 6000, 0},
        {0, 3, 0, 6000, 1, 3000, 6000, 2},
        {1.5, 2, 0.5, 1500, 0.25, 2000, 500, 1},
        {1.5, 0, 0, 1500, 0.25, 1500, 1500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "XY " << c.xy << " upper " << c.upper);
        loads::LoadModel m(loads::ModelKind::Beam);
        m.L = 6;
        m.BracingStepXY = c.xy;
        m.BracingStepUpper = c.upper;
        m.BracingStepLower = c.lower;
        // The governing segment's deflection, self-weight part and limit
        // length are what the checks judge (the largest deflection of the
        // beam and its longest span no longer are: an overhang is judged by
        // twice its length).
        loads::RsuEnvelope env;
        env.MaxDeflection = 99;
        env.SelfWeightDeflection = 9;
        env.LongestSpan = 5000;
        env.GoverningDeflection = 12.5;
        env.GoverningSelfWeightDeflection = 1.5;
        env.DeflectionLimitLength = 6000;
        env.MaxPlateMomentSum = 1;
        env.MaxPlateLoadSum = 2;
        env.MaxLowerFlangeLoadSum = 3;
        env.InertiaAtCreation = 2e8;
        env.MassAtCreation = 42;
        auto d = Filled();
        d->l_c[0] = 777;
        project::TakeOverBeamRsu(m, env, *d);
        EXPECT_DOUBLE_EQ(d->L[0], 6000);
        EXPECT_DOUBLE_EQ(d->lef_XZ[0], 6000);
        EXPECT_DOUBLE_EQ(d->lef_XY[0], c.lefXY);
        EXPECT_DOUBLE_EQ(d->mu_XZ[0], 1);
        EXPECT_DOUBLE_EQ(d->mu_XY[0], c.muXY);
        EXPECT_EQ(d->l_c[0], 0);
        EXPECT_DOUBLE_EQ(d->ModelRestraintStep1, c.step1);
        EXPECT_DOUBLE_EQ(d->ModelRestraintStep2, c.step2);
        EXPECT_EQ(project::BeamRestraintCountItem(d->L[0], d->ModelRestraintStep1), c.item);
        EXPECT_EQ(d->ModelDeflection, 12.5);
        EXPECT_EQ(d->CorrectedDeflection, 12.5);
        EXPECT_EQ(d->ModelSelfWeightDeflection, 1.5);
        EXPECT_EQ(d->ModelMaxSpan, 6000);
        EXPECT_EQ(d->ModelMaxima, (std::array<double, 3>{1, 2, 3}));
        EXPECT_EQ(d->ModelI0, 2e8);
        EXPECT_EQ(d->ModelUnitMass, 42);
    }
}

// "Разрезная балка" for a beam that statics alone solves: in its plane of
// bending a beam has three unknowns of support (two taken by the vertical
// equilibrium and that of moments once the axial one is set apart), so two
// transverse restraints (pin and roller, with or without an overhang) or one
// support holding both translation and rotation (a cantilever) leave it
// determinate; a third restraint (a middle support, a clamped end of a
// propped or fixed beam) makes it continuous. (Before, the ratio of the
// moment over a support to the span's decided, so that an overhang, whose
// moment over its support is no redistribution, unticked the box.)
TEST(ModelTakeOver, SimplySupportedIsStaticallyDeterminate) {
    using solver_test::Clamp;
    using solver_test::Pin;
    using solver_test::Roller;
    struct Case {
        const char* what;
        double L;  // m
        std::vector<loads::SupportRecord> supports;
        bool simple;
    };
    const Case cases[] = {
        {"pin and roller at the ends", 6, {Pin(0), Roller(6)}, true},
        {"hinge at 0, support at 6, L 8: an overhang", 8, {Pin(0), Roller(6)}, true},
        {"overhangs at both ends", 8, {Roller(1), Pin(7)}, true},
        {"cantilever on its clamp", 3, {Clamp(0)}, true},
        {"three supports: continuous", 6, {Pin(0), Roller(3), Roller(6)}, false},
        {"clamp and roller: propped cantilever", 6, {Clamp(0), Roller(6)}, false},
        {"clamped at both ends", 6, {Clamp(0), Clamp(6)}, false},
        {"an elastic middle support still restrains", 6, {Pin(0), {3, 0, 1e4, 0}, Roller(6)}, false},
        {"a support holding the axis only takes no bending", 6, {Pin(0), Roller(6), {3, 1e30, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, c.L);
        m.Supports = c.supports;
        EXPECT_EQ(project::BeamIsSimplySupported(m), c.simple) << c.what;
    }
}

// The count item of a step that is no number of a length is item 0.
TEST(ModelTakeOver, CountGuards) {
    EXPECT_EQ(project::BeamRestraintCountItem(6000, 0), 0);
    EXPECT_EQ(project::BeamRestraintCountItem(6000, 1999.99), 1);  // k = 3.00002
    EXPECT_EQ(project::BeamRestraintCountItem(6000, 2000.01), 2);  // k = 2.99999
    EXPECT_EQ(project::BeamRestraintCountItem(6000, 3000.01), 0);  // k = 1.99999
}

// A take-over whose values are no numbers (an envelope built elsewhere, or
// lengths that overflow on the way to mm) refuses and leaves the project's
// rows, lengths and model values as they were.
TEST(ModelTakeOver, ValuesThatAreNoNumberTakeNothing) {
    struct Case {
        const char* name;
        bool rack;
        void (*spoil)(loads::LoadModel&, loads::RsuEnvelope&, loads::RackRsu&);
    };
    const Case cases[] = {
        {"beam Mmax infinite", false,
         [](loads::LoadModel&, loads::RsuEnvelope& e, loads::RackRsu&) {
             e.Criteria[loads::kRsuMmax].My = std::numeric_limits<double>::infinity();
         }},
        {"beam self-weight part of a taken row", false,
         [](loads::LoadModel&, loads::RsuEnvelope& e, loads::RackRsu&) {
             e.SelfWeightParts[loads::kRsuMmax].Qz = std::numeric_limits<double>::quiet_NaN();
         }},
        {"beam deflection", false,
         [](loads::LoadModel&, loads::RsuEnvelope& e, loads::RackRsu&) {
             e.GoverningDeflection = std::numeric_limits<double>::quiet_NaN();
         }},
        // 1e308 m is 1e311 mm: beyond a double.
        {"beam length", false,
         [](loads::LoadModel& m, loads::RsuEnvelope&, loads::RackRsu&) { m.L = 1e308; }},
        {"rack Nmin", true,
         [](loads::LoadModel&, loads::RsuEnvelope&, loads::RackRsu& r) {
             r.Envelope[1][loads::kRackNmin].N = -std::numeric_limits<double>::infinity();
         }},
        {"rack effective length", true,
         [](loads::LoadModel& m, loads::RsuEnvelope&, loads::RackRsu&) { m.MuXZ[1] = 1e308; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loads::LoadModel m(c.rack ? loads::ModelKind::Rack : loads::ModelKind::Beam);
        m.L = 6;
        m.RegionCount = 2;
        m.RegionLengths[0] = m.RegionLengths[1] = 3;
        m.MuXZ[0] = m.MuXZ[1] = m.MuXY[0] = m.MuXY[1] = 1;
        loads::RsuEnvelope env;
        env.Criteria[loads::kRsuMmax] = {0, 15000, 45000, 0, 0, 3000};
        loads::RackRsu rsu;
        rsu.Regions = 2;
        rsu.Envelope[1][loads::kRackNmin] = {-1000, 0, 0, 0, 0, 4000};
        c.spoil(m, env, rsu);
        auto d = Filled();
        const auto before = std::make_unique<SelectProfData>(*d);
        const bool taken =
            c.rack ? project::TakeOverRackRsu(m, rsu, *d) : project::TakeOverBeamRsu(m, env, *d);
        EXPECT_FALSE(taken);
        std::vector<std::uint8_t> a(SelectProfData::kSize), b(SelectProfData::kSize);
        d->WriteTo(a.data());
        before->WriteTo(b.data());
        EXPECT_TRUE(a == b) << "the project changed";
    }
}

// The loads of a cantilever model by the kinds of table Ж.2: a transverse
// point load anywhere on the cantilever counts with the tip load (a load
// 2 mm or 0.1·l inside the tip and at midlength counted as distributed
// before, and a selection took a section that fails under the tip kind); a
// point load over the clamp loads nothing; a load over a length and the
// self weight count as distributed; a concentrated moment (counted as
// distributed before, 2.6 times its elastic critical moment) and a pure
// axial load as neither: the check judges a moment row by row.
TEST(ModelTakeOver, TheLoadsOfACantileverByTheirKind) {
    using project::CantileverLoads;
    const auto q = [](double start, double length, double value) {
        loads::CaseLoads c;
        c.QLoads = {{start, length, value, value}};
        c.PlaceCodes = {-1};
        c.Distances = {0};
        return c;
    };
    const auto points = [](std::vector<loads::PointLoad> p) {
        loads::CaseLoads c;
        c.PointLoads = std::move(p);
        return c;
    };
    struct Case {
        const char* what;
        double clamp;  // m
        std::vector<model_test::CaseInput> cases;
        CantileverLoads kind;
    };
    const auto live = model_test::Fields(1, "1.2", "1");
    const auto own = model_test::Fields(0, "1.05", "1", true);
    const Case cases[] = {
        {"no cases", 0, {}, CantileverLoads::kNone},
        {"a tip load", 0, {{points({{5, 0, 15, 0}}), live}}, CantileverLoads::kTipPoint},
        {"a tip load 0.5 mm short of the end",
         0,
         {{points({{4.9995, 0, 15, 0}}), live}},
         CantileverLoads::kTipPoint},
        {"a tip load, clamped at the far end",
         5,
         {{points({{0, 0, 15, 0}}), live}},
         CantileverLoads::kTipPoint},
        {"a tip load 2 mm short of the end",
         0,
         {{points({{4.998, 0, 15, 0}}), live}},
         CantileverLoads::kTipPoint},
        {"a point load 0.1·l short of the end",
         0,
         {{points({{4.5, 0, 15, 0}}), live}},
         CantileverLoads::kTipPoint},
        {"a point load 0.1·l short of the end, clamped at the far end",
         5,
         {{points({{0.5, 0, 15, 0}}), live}},
         CantileverLoads::kTipPoint},
        {"a point load at midlength", 0, {{points({{2.5, 0, 15, 0}}), live}}, CantileverLoads::kTipPoint},
        {"a point load over the clamp", 0, {{points({{0, 0, 15, 0}}), live}}, CantileverLoads::kNone},
        {"a tip moment", 0, {{points({{5, 0, 0, 10}}), live}}, CantileverLoads::kNone},
        {"the self weight and a tip moment",
         0,
         {{q(0, 5, 0.4), own}, {points({{5, 0, 0, 10}}), live}},
         CantileverLoads::kDistributed},
        {"the self weight and a point load 0.1·l short of the end",
         0,
         {{q(0, 5, 0.4), own}, {points({{4.5, 0, 15, 0}}), live}},
         CantileverLoads::kBoth},
        {"an axial tip load", 0, {{points({{5, -100, 0, 0}}), live}}, CantileverLoads::kNone},
        {"a distributed load", 0, {{q(0, 5, 10), live}}, CantileverLoads::kDistributed},
        {"the self weight", 0, {{q(0, 5, 0.4), own}}, CantileverLoads::kDistributed},
        {"the self weight and a tip load",
         0,
         {{q(0, 5, 0.4), own}, {points({{5, 0, 15, 0}}), live}},
         CantileverLoads::kBoth},
        {"a tip load and a load over a part",
         0,
         {{points({{5, 0, 15, 0}}), live}, {q(1, 2, 3), live}},
         CantileverLoads::kBoth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 5);
        m.Supports = {solver_test::Clamp(c.clamp)};
        model_test::AddCases(m, c.cases);
        EXPECT_EQ(project::ClassifyCantileverLoads(m), c.kind);
    }

    // A rack's own weight acts along it: a column clamped at its foot under
    // its own weight and a horizontal load at the top is loaded at its tip
    // alone (it counted as both kinds, like a beam's own weight, before the
    // rack's cantilevers were judged as such).
    loads::CaseLoads weight;
    weight.NLoads = {{0, 4, -0.614, -0.614}};
    weight.NEccentricities = {0};
    loads::CaseLoads top = points({{4, -200, 8, 0}});
    top.PointEccentricities = {0};
    const struct {
        const char* what;
        std::vector<model_test::CaseInput> cases;
        CantileverLoads kind;
    } racks[] = {
        {"a rack's own weight", {{weight, own}}, CantileverLoads::kNone},
        {"a rack's own weight and H at the top", {{weight, own}, {top, live}}, CantileverLoads::kTipPoint},
    };
    for (const auto& r : racks) {
        SCOPED_TRACE(r.what);
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Rack, 4);
        m.Supports = {solver_test::Clamp(0)};
        model_test::AddCases(m, r.cases);
        EXPECT_TRUE(project::ModelIsCantilever(m));
        EXPECT_EQ(project::ClassifyCantileverLoads(m), r.kind);
    }
}

// «Поперечная нагрузка приложена…» from a beam model's loads (q > 0 acts
// downwards, as the beam's own weight): the place that lowers the critical
// moment most of those a load of the combinations takes. A load pointing
// at the beam's axis from its flange (down on the upper flange, up on the
// lower one) destabilises (the load-height term of formula (Ж.1) reduces
// ψ), one on the whole section has no such term, one pointing away from
// its flange stabilises. The plates of a composed beam lie at the lower
// flange. The point loads act at the one place the model gives them, what
// ever the item shown (it took the item shown, a place the user never gave
// them, while the model's list showed them on the whole section). A q load
// without a place tells nothing: it takes the item shown; so does a model
// without transverse loads. A case no combination takes (ψ 0) is no load of
// the model's design forces.
TEST(ModelTakeOver, TheLoadFlangeIsTheMostDestabilisingPlaceOfTheLoads) {
    constexpr int kUpper = project::kLoadOnUpperFlange, kLower = project::kLoadOnLowerFlange,
                  kWhole = project::kLoadOnWholeSection;
    constexpr int A = loads::kPlaceWholeSection, U = loads::kPlaceUpperFlange, D = loads::kPlaceLowerFlange,
                  LR = loads::kPlaceBothPlates, kNoPlace = -1;
    struct Q {
        int place;
        double value;               // kN/m at the start, > 0 downwards
        double end = std::nan("");  // at the end: the start's value when not given
    };
    struct Case {
        const char* what;
        std::vector<std::vector<Q>> cases;  // the q loads of each case
        double pointLoad;                   // kN at midspan in one more case (0: none)
        std::vector<double> psi;            // of the one combination, per case
        int shown;
        int item;
        int pointPlace = A;  // of the model's point loads
    };
    const Case cases[] = {
        {"own weight on the whole section", {{{A, 0.406}}}, 0, {1}, kUpper, kWhole},
        {"down on the upper flange", {{{A, 0.406}}, {{U, 20}}}, 0, {1, 1}, kWhole, kUpper},
        {"down on the lower flange, with the own weight",
         {{{A, 0.406}}, {{D, 20}}},
         0,
         {1, 1},
         kUpper,
         kWhole},
        {"down on the lower flange alone", {{{D, 20}}}, 0, {1}, kUpper, kLower},
        {"up on the lower flange (uplift)", {{{A, 0.406}}, {{D, -5}}}, 0, {1, 1}, kUpper, kLower},
        {"up on the upper flange (suction)", {{{A, 0.406}}, {{U, -5}}}, 0, {1, 1}, kUpper, kWhole},
        {"down on the upper flange, up on the lower", {{{U, 20}}, {{D, -5}}}, 0, {1, 1}, kWhole, kUpper},
        // Both point away from their flange: the downward load's place, in
        // either order of the cases (the first case's place was taken; 30Б1
        // simple span 6 m, q 12 kN/m on the lower flange and P -40 kN on the
        // upper flange, check 8 1.5792 or 1.4213 by the order of the cases).
        {"down on the lower flange, up on the upper", {{{D, 20}}, {{U, -5}}}, 0, {1, 1}, kWhole, kLower},
        {"up on the upper flange, down on the lower", {{{U, -5}}, {{D, 20}}}, 0, {1, 1}, kWhole, kLower},
        {"a load varying from down to up on the lower flange", {{{D, 10, -4}}}, 0, {1}, kUpper, kLower},
        {"on the plates of a composed beam", {{{LR, 20}}}, 0, {1}, kUpper, kLower},
        {"the upper flange in a case no combination takes",
         {{{A, 0.406}}, {{U, 20}}},
         0,
         {1, 0},
         kLower,
         kWhole},
        {"a case of negative ψ turns its load", {{{U, 20}, {A, 0.406}}}, 0, {-1}, kLower, kWhole},
        {"a point load on the whole section", {}, 15, {1}, kLower, kWhole},
        {"a point load down on the upper flange", {}, 15, {1}, kWhole, kUpper, U},
        {"a point load down on the lower flange, the own weight beside",
         {{{A, 0.406}}},
         15,
         {1, 1},
         kUpper,
         kWhole,
         D},
        {"a point load up on the lower flange", {}, -15, {1}, kUpper, kLower, D},
        {"a point load up on the upper flange", {}, -15, {1}, kLower, kUpper, U},
        {"a q load without a place takes the item shown", {{{kNoPlace, 20}}}, 0, {1}, kUpper, kUpper},
        {"a place not told beside the own weight",
         {{{A, 0.406}}, {{kNoPlace, 20}}},
         0,
         {1, 1},
         kLower,
         kWhole},
        {"no transverse load", {}, 0, {}, kLower, kLower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 6);
        std::vector<model_test::CaseInput> input;
        for (const std::vector<Q>& loads : c.cases) {
            loads::CaseLoads k;
            for (const Q& q : loads) {
                k.QLoads.push_back({0, 6, q.value, std::isnan(q.end) ? q.value : q.end});
                k.PlaceCodes.push_back(q.place);
                k.Distances.push_back(q.place == LR ? 50 : 0);
            }
            input.push_back({k, model_test::Fields(1, "1.2", "1")});
        }
        if (c.pointLoad != 0) {
            loads::CaseLoads k;
            k.PointLoads = {{3, 0, c.pointLoad, 0}};
            input.push_back({k, model_test::Fields(1, "1.2", "1")});
        }
        model_test::AddCases(m, input);
        m.PointLoadPlace = c.pointPlace;
        std::vector<double> psi = c.psi;
        psi.resize(input.size(), 1);
        m.Combinations = {1, 1, psi.empty() ? std::vector<double>{0} : psi};
        EXPECT_EQ(project::ModelLoadFlangeItem(m, c.shown), c.item);
    }
}

}  // namespace
