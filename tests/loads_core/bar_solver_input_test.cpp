// The bar solver with awkward input: load ranges in any order, coincident
// loads and supports, many short segments, faulty values. Every expectation
// is statics worked by hand (units as in bar_solver_closed_form_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/loads_core/solver_fixture.h"

namespace {

using loads::BarQuantity;
using loads::LinearRange;
using loads::TMultiSupportBeam;
using namespace solver_test;

std::vector<StaticsCase> InputCases() {
    std::vector<StaticsCase> cases;
    {
        // q = 10 on the second half [3, 6] m of a 6 m simple beam: resultant 30000 N at
        // 4.5 m, R(0) = 30000·1.5/6 = 7500, R(6) = 22500. M(3000) = 7500·3000.
        Member m = Member::Span(6);
        m.Q = {Uniform(3, 3, 10)};
        m.Supports = {Pin(0), Roller(6)};
        cases.push_back({"load on the second half of the span",
                         m,
                         30000,
                         {{What::Rv, 0, 7500}, {What::Rv, 6000, 22500}, {What::M, 3000, 2.25e7}}});
    }
    {
        // 10 on [0, 6] and 5 on [2, 4], given the short one first: R = (60000 + 10000)/2 =
        // 35000; M(3000) = 35000·3000 - 10·3000²/2 - 5·1000²/2 = 5.75e7.
        Member m = Member::Span(6);
        m.Q = {Uniform(2, 2, 5), Uniform(0, 6, 10)};
        m.Supports = {Pin(0), Roller(6)};
        cases.push_back({"overlapping loads",
                         m,
                         70000,
                         {{What::Rv, 0, 35000}, {What::Rv, 6000, 35000}, {What::M, 3000, 5.75e7}}});
    }
    {
        // q from 2 to 8 over 6 m, cut into segments by P = 3000 N at 2 m. Uniform part 2:
        // 6000 to each support; triangle 0 to 6 (18000 N at 4 m): 6000 and 12000; P: 2000
        // and 1000. R(0) = 14000, R(6) = 19000, total 33000.
        Member m = Member::Span(6);
        m.Q = {{0, 6, 2, 8}};
        m.Loads = {{2, 0, 3, 0}};
        m.Supports = {Pin(0), Roller(6)};
        cases.push_back(
            {"trapezoid across segments", m, 33000, {{What::Rv, 0, 14000}, {What::Rv, 6000, 19000}}});
    }
    {
        // Two loads of 5000 N at midspan act as one of 10000 N: M = PL/4 = 1.5e7.
        Member m = Member::Span(6);
        m.Loads = {{3, 0, 5, 0}, {3, 0, 5, 0}};
        m.Supports = {Pin(0), Roller(6)};
        cases.push_back({"duplicate point loads",
                         m,
                         10000,
                         {{What::Rv, 0, 5000}, {What::M, 3000, 1.5e7}, {What::Q, 3000, 5000}}});
    }
    {
        // The same two loads 0.1 µm apart.
        Member m = Member::Span(6);
        m.Loads = {{3, 0, 5, 0}, {3.0000001, 0, 5, 0}};
        m.Supports = {Pin(0), Roller(6)};
        cases.push_back({"loads 0.1 µm apart", m, 10000, {{What::Rv, 6000, 5000}, {What::M, 3000, 1.5e7}}});
    }
    {
        // A roller and a spring at one end: rigid stays rigid, v(L) = 0; P = 10000 N at
        // midspan gives R = 5000 each.
        Member m = Member::Span(6);
        m.Loads = {{3, 0, 10, 0}};
        m.Supports = {Pin(0), Roller(6), {6, 0, 1000, 0}};
        cases.push_back({"rigid support and spring together", m, 10000, {{What::Rv, 6000, 5000}}});
    }
    {
        // Two springs of 500 N/mm at one end add to 1000 N/mm: v(L) = -5000/1000 = -5 mm.
        Member m = Member::Span(6);
        m.Loads = {{3, 0, 10, 0}};
        m.Supports = {Pin(0), {6, 0, 500, 0}, {6, 0, 500, 0}};
        cases.push_back({"two springs together", m, 10000, {{What::V, 6000, -5}, {What::Rv, 6000, 5000}}});
    }
    {
        // A q range of 5 mm, shorter than the tolerance 0.001·6 m, is ignored: only P = 1000 N
        // at midspan remains.
        Member m = Member::Span(6);
        m.Q = {Uniform(3, 0.005, 10)};
        m.Loads = {{3, 0, 1, 0}};
        m.Supports = {Pin(0), Roller(6)};
        cases.push_back({"load range shorter than the tolerance", m, 1000, {{What::Rv, 0, 500}}});
    }
    {
        // A point load 3 mm before the end (within 0.001·L = 6 mm) snaps to the end of the
        // segment it closes: the mesh stops at 5997 mm, the roller joins that boundary and the
        // last 3 mm of q (30 N, 0.05 %) are dropped. Total 10·5997 + 1000 = 60970 N.
        Member m = Member::Span(6);
        m.Q = {Uniform(0, 6, 10)};
        m.Loads = {{5.997, 0, 1, 0}};
        m.Supports = {Pin(0), Roller(6)};
        cases.push_back(
            {"load near the end shortens the mesh", m, 60970, {{What::Rv, 5997, 10 * 5997.0 / 2 + 1000}}});
    }
    return cases;
}

TEST(BarSolverInput, AwkwardLoadsAreCarriedAsStaticsSays) {
    for (const StaticsCase& c : InputCases()) ExpectSolvedAsStated(c);
}

TEST(BarSolverInput, CoincidentLoadsMakeNoShortSegment) {
    // Loads 0.1 µm apart at midspan: two segments of 3 m, 50 elements each.
    Member m = Member::Span(6);
    m.Loads = {{3, 0, 5, 0}, {3.0000001, 0, 5, 0}};
    m.Supports = {Pin(0), Roller(6)};
    TMultiSupportBeam s;
    ASSERT_EQ(m.Solve(s), 0);
    EXPECT_EQ(s.SegmentCount(), 2);
    EXPECT_EQ(s.ElementCount(), 100);
    EXPECT_DOUBLE_EQ(s.MeshLength(), 6000);
}

TEST(BarSolverInput, ElementCountsFollowTheCappedDensity) {
    // Segments 4 m and 1 m on 5 m: d = min(1000, 50, ⌊500·4/5⌋) = 50; k = 50 and
    // RoundTo(1·50/4 = 12.5) = 13.
    Member twoSegments = Member::Span(5);
    twoSegments.Q = {Uniform(0, 5, 1)};
    twoSegments.Supports = {Pin(0), Roller(4)};
    // 64 segments of 0.125 m on 8 m (a load every 0.125 m): d = ⌊500·0.125/8⌋ = 7 per segment.
    Member manyShort = Member::Span(8);
    for (int i = 1; i < 64; ++i) manyShort.Loads.push_back({0.125 * i, 0, 1, 0});
    manyShort.Supports = {Pin(0), Roller(8)};

    TMultiSupportBeam s;
    ASSERT_EQ(twoSegments.Solve(s), 0);
    EXPECT_EQ(s.SegmentCount(), 2);
    EXPECT_EQ(s.ElementCount(), 63);
    ASSERT_EQ(manyShort.Solve(s), 0);
    EXPECT_EQ(s.SegmentCount(), 64);
    EXPECT_EQ(s.ElementCount(), 64 * 7);
    // A density set below the cap rules: 10 on the longer segment, RoundTo(2.5) = 3.
    ASSERT_EQ(twoSegments.Solve(s, 10), 0);
    EXPECT_EQ(s.ElementCount(), 13);
}

TEST(BarSolverInput, ManyPointLoadsKeepTheirStatics) {
    // 49 loads of 1000 N at 0.2, 0.4 ... 9.8 m on a simple beam of 10 m:
    // R = 24500 each; M(5000) = 24500·5000 - 1000·Σ(5000 - 200i, i = 1..24)
    // = 1.225e8 - 1000·(120000 - 60000) = 6.25e7.
    Member m = Member::Span(10);
    for (int i = 1; i <= 49; ++i) m.Loads.push_back({0.2 * i, 0, 1, 0});
    m.Supports = {Pin(0), Roller(10)};
    TMultiSupportBeam s;
    ASSERT_EQ(m.Solve(s), 0);
    EXPECT_NEAR(SumRv(s), 49000, 49000 * 1e-6);
    EXPECT_NEAR(Read(s, What::Rv, 0), 24500, 24500 * 1e-6);
    EXPECT_NEAR(Read(s, What::M, 5000), 6.25e7, 6.25e7 * 1e-6);

    // A hundred loads of 1000 N spaced 6.1 mm (just over the tolerance of 6 mm) up to the
    // tip of a 6 m cantilever: the clamp carries them all, Q(0) = 100000 N.
    Member c = Member::Span(6);
    for (int i = 0; i < 100; ++i) c.Loads.push_back({6 - 0.0061 * (99 - i), 0, 1, 0});
    c.Supports = {Clamp(0)};
    ASSERT_EQ(c.Solve(s), 0);
    EXPECT_EQ(s.SegmentCount(), 100);
    EXPECT_NEAR(Read(s, What::Q, 0), 100000, 100000 * 1e-4);
    EXPECT_NEAR(SumRv(s), 100000, 100000 * 1e-4);
}

TEST(BarSolverInput, InteriorStationaryPointsGiveTheExtremes) {
    const double q = 10, L = 6000;
    // Propped cantilever (clamp at 0, roller at L): span moment 9qL²/128 at 3L/8 from the
    // roller (3750 mm, inside an element of 120 mm); largest deflection where
    // L³ - 9Ls² + 8s³ = 0, s/L = t = (1 + √33)/16 from the roller, of
    // qL⁴/48EI·(t - 3t³ + 2t⁴).
    Member propped = Member::Span(6);
    propped.Q = {Uniform(0, 6, q)};
    propped.Supports = {Clamp(0), Roller(6)};
    TMultiSupportBeam s;
    ASSERT_EQ(propped.Solve(s), 0);
    EXPECT_NEAR(s.Max(BarQuantity::M).Value, 9 * q * L * L / 128, 1e-6 * 2.53e7);
    EXPECT_NEAR(s.Max(BarQuantity::M).X, 3750, 1e-3);
    const double t = (1 + std::sqrt(33.0)) / 16;
    const double vmax = q * std::pow(L, 4) / (48 * kEI) * (t - 3 * t * t * t + 2 * t * t * t * t);
    EXPECT_NEAR(s.Min(BarQuantity::V).Value, -vmax, 1e-5 * vmax);
    EXPECT_NEAR(s.Min(BarQuantity::V).X, L * (1 - t), 0.5);

    // q from -10 to +20 N/mm over a 6 m simple beam: R(0) = (1/L)∫q(L - x)dx
    // = (-5L² + 5L²)/L = 0, so Q(x) = 10x - 15x²/L, largest where q = 0 (x = L/3 = 2000,
    // inside an element): Q = 20000 - 10000 = 10000 N.
    Member trapezoid = Member::Span(6);
    trapezoid.Q = {{0, 6, -10, 20}};
    trapezoid.Supports = {Pin(0), Roller(6)};
    ASSERT_EQ(trapezoid.Solve(s), 0);
    EXPECT_NEAR(s.Max(BarQuantity::Q).Value, 10000, 1e-6 * 10000);
    EXPECT_NEAR(s.Max(BarQuantity::Q).X, 2000, 1e-6);
}

TEST(BarSolverInput, PositionsOutsideTheMemberGiveZeros) {
    Member m = Member::Span(6);
    m.Q = {Uniform(0, 6, 10)};
    m.Supports = {Pin(0), Roller(6)};
    TMultiSupportBeam s;
    ASSERT_EQ(m.Solve(s), 0);
    for (double x : {-1.0, 6000.001, 1e9}) {
        const loads::BarValues v = s.GetValuesAt(x);
        EXPECT_EQ(v.N, 0);
        EXPECT_EQ(v.Q, 0);
        EXPECT_EQ(v.M, 0);
        EXPECT_EQ(v.U, 0);
        EXPECT_EQ(v.V, 0);
        EXPECT_EQ(v.Theta, 0);
    }
    // At the shared node of two elements the element that ends there is used: its Q is
    // the one on the left of a point load.
    Member p = Member::Span(6);
    p.Loads = {{3, 0, 10, 0}};
    p.Supports = {Pin(0), Roller(6)};
    ASSERT_EQ(p.Solve(s), 0);
    EXPECT_NEAR(s.GetValuesAt(3000).Q, 5000, 1e-3);
    EXPECT_NEAR(s.GetValuesAt(3000.001).Q, -5000, 1e-3);
}

TEST(BarSolverInput, FaultyInputGivesAStatusAndNoResults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fault {
        std::string name;
        Member member;
        int status;
        std::string text;  // a fragment of FailureText(), empty when none
    };
    Member good = Member::Span(6);
    good.Q = {Uniform(0, 6, 10)};
    good.Supports = {Pin(0), Roller(6)};
    std::vector<Fault> faults;
    {
        Member m = good;
        m.Regions[0].Value1 = 0;
        faults.push_back({"EI 0 at one end", m, 3, "EI"});
    }
    {
        Member m = good;
        m.Regions[0] = {0, 6, -kEI, -kEI};
        faults.push_back({"EI negative", m, 3, "EI"});
    }
    {
        Member m = good;
        m.EA = 0;
        faults.push_back({"EA 0", m, 3, "EA"});
    }
    {
        Member m = good;
        m.Q[0].Value2 = nan;
        faults.push_back({"q not a number", m, 3, "нечисловое"});
    }
    {
        Member m = good;
        m.Supports[1].TZ = std::numeric_limits<double>::infinity();
        faults.push_back({"infinite spring", m, 3, "нечисловое"});
    }
    {
        Member m = good;
        m.Regions.clear();
        faults.push_back({"no region", m, 3, "длина"});
    }
    {
        Member m = good;
        m.Regions = {{0, 8, kEI, kEI}, {8, -2, kEI, kEI}};
        faults.push_back({"region of negative length", m, 3, "длина"});
    }
    {
        // A load behind the cut: loads out of order (4 m, then 2 m).
        Member m = good;
        m.Loads = {{4, 0, 1, 0}, {2, 0, 1, 0}};
        faults.push_back({"loads out of order", m, 2, ""});
    }
    {
        Member m = good;
        m.Loads = {{-1, 0, 1, 0}};
        faults.push_back({"load before the start", m, 2, ""});
    }
    {
        Member m = good;
        m.Supports = {Pin(0)};
        faults.push_back({"one pin only: the member turns about it", m, 1, ""});
    }
    {
        // 1e300 kN/m: q L^2 / 8 = 1e300 N/mm x 3.6e7 mm2 / 8 = 4.5e306 N*mm is
        // still a double, but the products of the solution overflow on the way.
        Member m = good;
        m.Q = {Uniform(0, 6, 1e300)};
        faults.push_back({"loads beyond what the results hold", m, TMultiSupportBeam::kResultsNotFinite,
                          "не являются конечными числами"});
    }

    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        TMultiSupportBeam s;
        ASSERT_EQ(good.Solve(s), 0);  // earlier results that must not survive
        EXPECT_EQ(f.member.Solve(s), f.status);
        EXPECT_EQ(s.ElementCount(), 0);
        EXPECT_TRUE(s.Reactions().empty());
        EXPECT_EQ(s.GetValuesAt(3000).M, 0);
        if (!f.text.empty()) {
            EXPECT_NE(s.FailureText().find(f.text), std::string::npos) << s.FailureText();
        }
    }
}

// Loads far beyond any real member, whose results are still doubles, solve:
// q = 1e100 kN/m = 1e100 N/mm on a simple span of 6 m gives
// M = q L^2 / 8 = 1e100 x 6000^2 / 8 = 4.5e106 N*mm at midspan and
// R = q L / 2 = 3e103 N at each support.
TEST(BarSolverInput, LargeFiniteResultsAreKept) {
    Member m = Member::Span(6);
    m.Q = {Uniform(0, 6, 1e100)};
    m.Supports = {Pin(0), Roller(6)};
    TMultiSupportBeam s;
    ASSERT_EQ(m.Solve(s), 0) << s.FailureText();
    EXPECT_NEAR(std::fabs(s.GetValuesAt(3000).M), 4.5e106, 4.5e106 * 1e-6);
    EXPECT_NEAR(std::fabs(Read(s, What::Rv, 0)), 3e103, 3e103 * 1e-6);
}

TEST(BarSolverInput, EquilibriumIsCheckedAfterEverySolve) {
    // The bound: 1e-4·(ΣF + ΣRv + (ΣM + ΣRc)/L + 1) = 1e-4·(1000 + 1000 + (2e6 + 0)/2000 + 1)
    // = 1e-4·3001 = 0.3001 N.
    loads::EquilibriumSums sums{1000, 1000, 1000, 1000, 2e6, 0, 2000};
    sums.SumRv = 1000 + 0.3000;
    EXPECT_TRUE(loads::EquilibriumHolds(sums, 1e-4));
    sums.SumRv = 1000 + 0.3002;
    EXPECT_FALSE(loads::EquilibriumHolds(sums, 1e-4));
    sums.SumRv = 1000 - 0.3002;
    EXPECT_FALSE(loads::EquilibriumHolds(sums, 1e-4));
    sums.SumRv = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(loads::EquilibriumHolds(sums, 1e-4));

    // A solution whose residual the test refuses is status 4 with its text, no results.
    Member m = Member::Span(6);
    m.Q = {Uniform(0, 6, 10)};
    m.Supports = {Pin(0), Roller(6)};
    TMultiSupportBeam s;
    ASSERT_EQ(m.Solve(s), 0);
    EXPECT_NEAR(s.Equilibrium().SumF, 60000, 1e-6);
    EXPECT_NEAR(s.Equilibrium().SumRv, 60000, 1e-3);
    s.SetEquilibriumTolerance(-1);
    EXPECT_EQ(m.Solve(s), TMultiSupportBeam::kNotInEquilibrium);
    EXPECT_NE(s.FailureText().find("реакций"), std::string::npos);
    EXPECT_EQ(s.ElementCount(), 0);
}

TEST(BarSolverInput, RangesAreNormalisedEndToEnd) {
    auto same = [](const std::vector<LinearRange>& got, const std::vector<LinearRange>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].Start, want[i].Start, 1e-12) << i;
            EXPECT_NEAR(got[i].Length, want[i].Length, 1e-12) << i;
            EXPECT_NEAR(got[i].Value1, want[i].Value1, 1e-12) << i;
            EXPECT_NEAR(got[i].Value2, want[i].Value2, 1e-12) << i;
        }
    };
    // End to end from 0: unchanged, also past the end and with a zero-length range.
    const std::vector<LinearRange> chain{{0, 2, 1, 2}, {2, 0, 5, 5}, {2, 5, 3, 4}};
    same(loads::NormaliseRanges(chain, 6), chain);
    // Overlaps add up at every breakpoint.
    same(loads::NormaliseRanges(std::vector<LinearRange>{{2, 2, 5, 5}, {0, 6, 10, 10}}, 6),
         {{0, 2, 10, 10}, {2, 2, 15, 15}, {4, 2, 10, 10}});
    // A gap before a load is filled with zeros; beyond the end it is cut (1 -> 3 over 4 m,
    // 2 at 6 m).
    same(loads::NormaliseRanges(std::vector<LinearRange>{{4, 4, 1, 3}}, 6), {{0, 4, 0, 0}, {4, 2, 1, 2}});
    // Unsorted, touching: sorted.
    same(loads::NormaliseRanges(std::vector<LinearRange>{{3, 3, 2, 2}, {0, 3, 1, 1}}, 6),
         {{0, 3, 1, 1}, {3, 3, 2, 2}});
}

}  // namespace
