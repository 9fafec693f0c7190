// Result curves of a load case and of a combination: the result points, the
// seven columns against beam theory, the rounding of the extremes, and the
// superposition of cases over one list of points.
#include "loads/model/result_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "tests/loads_core/solver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using loads::CaseLoads;
using loads::ModelKind;
using loads::ResultCurves;
using loads::SupportRecord;
using loads::TMultiSupportBeam;
using namespace solver_test;

CaseLoads Span(double length) {
    CaseLoads c;
    c.Regions = {{0, length, kEI, kEI}};
    return c;
}

TEST(ResultPositions, RegionPointsLoadsAndSupports) {
    // One region of 5 m, supports at 0 and 5 m: 1000 points 0, 5, ..., 4995 mm, plus 0
    // and 0.5 (= L/10000) of the first support, 5000 of the second (5000.5 is past L).
    CaseLoads c = Span(5);
    const std::vector<SupportRecord> supports{Pin(0), Roller(5)};
    const std::vector<float> p = loads::ResultPositions(c, supports, 5, 1000);
    ASSERT_EQ(p.size(), 1002u);
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(p[1], 0.5f);
    EXPECT_EQ(p[2], 5.0f);
    EXPECT_EQ(p[1000], 4995.0f);
    EXPECT_EQ(p[1001], 5000.0f);

    // A point load at 2.5 m adds 2500.5 (2500 is a region point already); a point load and
    // a support at 1.234 m give 1234 and 1234.5 once each.
    c.PointLoads = {{2.5, 0, 1, 0}, {1.234, 0, 1, 0}};
    std::vector<SupportRecord> more = supports;
    more.push_back(Roller(1.234));
    const std::vector<float> q = loads::ResultPositions(c, more, 5, 1000);
    EXPECT_EQ(q.size(), 1002u + 1 + 2);
    EXPECT_TRUE(std::is_sorted(q.begin(), q.end()));
    EXPECT_EQ(std::adjacent_find(q.begin(), q.end()), q.end());
    EXPECT_EQ(std::count(q.begin(), q.end(), 2500.5f), 1);
    EXPECT_EQ(std::count(q.begin(), q.end(), static_cast<float>(1234.0)), 1);
    EXPECT_EQ(std::count(q.begin(), q.end(), static_cast<float>(1234.0 + 0.5)), 1);
}

TEST(ResultPositions, AnEnvelopeSamplesBothEndsAndTheLoadsOfEveryCase) {
    // A cantilever of 6 m clamped at 0 sampled with 4 points per region: 0, 1500, 3000,
    // 4500 and 0.6 (= L/10000) of the support. The shown case has no point load; another
    // case has one at 2 m (2000 and 2000.6) and one at the free end (6000; 6000.6 is past
    // L); a third has one at 3 m (3000 is a region point already, 3000.6 is added). The
    // free end 6000 is a result point even without a load there.
    const CaseLoads shown = Span(6);
    CaseLoads other;
    other.PointLoads = {{2, 0, 1, 0}, {6, 0, 1, 0}};
    CaseLoads third;
    third.PointLoads = {{3, 0, 1, 0}};
    const std::vector<SupportRecord> supports{Clamp(0)};
    const std::vector<CaseLoads> cases{shown, other, third};
    EXPECT_EQ(loads::EnvelopePositions(shown, cases, supports, 6, 4),
              (std::vector<float>{0, 0.6f, 1500, 2000, 2000.6f, 3000, 3000.6f, 4500, 6000}));
    // Without any load at the end: the end is added all the same.
    EXPECT_EQ(loads::EnvelopePositions(shown, std::vector<CaseLoads>{shown}, supports, 6, 4),
              (std::vector<float>{0, 0.6f, 1500, 3000, 4500, 6000}));
}

TEST(ResultCurves, ExtremesAreRoundedHalfUp) {
    // N, Q, My to 0 decimals, v to 2, stresses to 1; an exact half goes up.
    ResultCurves c;
    c.Max = {1234.5f, 0.4f, 812.5f, 0.004f, 12.34f, 12.35f, -12.35f};
    c.Min = {-1234.5f, -0.5f, -812.5f, -0.456f, -12.34f, 0, 0};
    loads::RoundExtremes(c);
    EXPECT_EQ(c.Max[loads::kResultN], 1235.0f);
    EXPECT_EQ(c.Min[loads::kResultN], -1234.0f);
    EXPECT_EQ(c.Max[loads::kResultQ], 0.0f);
    EXPECT_EQ(c.Min[loads::kResultQ], 0.0f);
    EXPECT_EQ(c.Max[loads::kResultMy], 813.0f);
    EXPECT_EQ(c.Min[loads::kResultMy], -812.0f);
    EXPECT_EQ(c.Max[loads::kResultDeflection], 0.0f);
    EXPECT_EQ(c.Min[loads::kResultDeflection], -0.46f);
    EXPECT_EQ(c.Max[loads::kResultSigma0], 12.3f);
    EXPECT_EQ(c.Min[loads::kResultSigma0], -12.3f);
}

// Simple beam of 6 m, q = 10 N/mm, P = 20000 N at midspan, and N = 50000 N at the
// roller; section h = 200, y0 = 80, I = 1e8, A = 5000.
//   M(x) = 10·x(6000 - x)/2 + 10000·x for x ≤ 3000 (N·mm); M(3000) = 4.5e7 + 3e7 = 7.5e7,
//   My = 75000 N·m; Q(3000-) = 10000, Q(3000+) = -10000.
//   σ0 = 50000/5000 = 10; at midspan σ1 = 10 - 7.5e7·80/1e8 = -50, σ2 = 10 + 7.5e7·120/1e8 = 100.
//   v(3000) = -5qL⁴/384EI - PL³/48EI = -8.1918 - 4.3689 = -12.5607 -> -12.56.
TEST(ResultCurves, ColumnsAndExtremesOfALoadCase) {
    CaseLoads c = Span(6);
    c.QLoads = {Uniform(0, 6, 10)};
    c.PointLoads = {{3, 0, 20, 0}, {6, 50, 0, 0}};
    const std::vector<SupportRecord> supports{Pin(0), Roller(6)};
    testing_support::ScriptedMessageBoxes boxes;
    TMultiSupportBeam solver;
    loads::PlateSums sums;
    ASSERT_EQ(loads::CalculateExecute(ModelKind::Beam, c, supports, TestSection(), 0, solver, sums), 0);
    const std::vector<float> positions = loads::ResultPositions(c, supports, 6, 1000);
    ResultCurves r;
    loads::GetResult(solver, positions, TestSection(), r);
    ASSERT_EQ(r.Count(), static_cast<int>(positions.size()));

    const auto mid = std::find(r.Positions.begin(), r.Positions.end(), 3000.0f) - r.Positions.begin();
    ASSERT_LT(mid + 1, r.Count());
    EXPECT_EQ(r.Positions[mid + 1], 3000.6f);
    const loads::ResultRow& at = r.Values[mid];
    EXPECT_NEAR(at[loads::kResultN], 50000, 0.05);
    EXPECT_NEAR(at[loads::kResultQ], 10000, 0.05);
    EXPECT_NEAR(r.Values[mid + 1][loads::kResultQ], -10006, 0.05);  // 40000 - 10·3000.6 - 20000
    EXPECT_NEAR(at[loads::kResultMy], 75000, 0.05);
    EXPECT_NEAR(at[loads::kResultSigma0], 10, 1e-5);
    EXPECT_NEAR(at[loads::kResultSigma1], -50, 1e-4);
    EXPECT_NEAR(at[loads::kResultSigma2], 100, 1e-4);
    const double v = -5 * 10 * std::pow(6000.0, 4) / (384 * kEI) - 20000 * std::pow(6000.0, 3) / (48 * kEI);
    EXPECT_NEAR(at[loads::kResultDeflection], v, 1e-4);

    EXPECT_EQ(r.Max[loads::kResultMy], 75000.0f);
    EXPECT_EQ(r.MaxAt[loads::kResultMy], 3000.0f);
    EXPECT_EQ(r.Min[loads::kResultDeflection], -12.56f);
    EXPECT_EQ(r.Max[loads::kResultQ], 40000.0f);  // qL/2 + P/2
    EXPECT_EQ(r.Min[loads::kResultSigma1], -50.0f);
    EXPECT_EQ(r.MinAt[loads::kResultSigma1], 3000.0f);
    EXPECT_EQ(r.Max[loads::kResultSigma2], 100.0f);
    EXPECT_EQ(r.Max[loads::kResultN], 50000.0f);
}

// Two cases on a simple beam of 6 m: case 1 q = 10 N/mm, case 2 P = 20000 N at 3 m
// (the current case, whose points are used). γf = 1.1 and 1.2, ψ = 1 and 0.5.
//   M(x) = 1.1·10·x(6000 - x)/2 + 0.6·20000·min(x, 6000 - x)/2          (N·mm)
//   v(x) = -1.1·10·x(L³ - 2Lx² + x³)/24EI - 0.6·20000·s(3L² - 4s²)/48EI, s = min(x, L - x)
//   My max = (1.1·4.5e7 + 0.6·3e7)/1000 = 67500 N·m at 3000.
TEST(Superpose, TwoCasesPointByPoint) {
    const double L = 6000;
    CaseLoads uniform = Span(6);
    uniform.QLoads = {Uniform(0, 6, 10)};
    CaseLoads point = Span(6);
    point.PointLoads = {{3, 0, 20, 0}};
    const std::vector<CaseLoads> cases{uniform, point};
    const std::vector<SupportRecord> supports{Pin(0), Roller(6)};
    const std::vector<float> positions = loads::ResultPositions(point, supports, 6, 1000);

    testing_support::ScriptedMessageBoxes boxes;
    TMultiSupportBeam solver;
    ResultCurves r;
    ASSERT_EQ(loads::Superpose(ModelKind::Beam, cases, std::vector<double>{1.1, 1.2},
                               std::vector<double>{1, 0.5}, supports, TestSection(), positions, solver, r),
              0);
    ASSERT_EQ(r.Count(), static_cast<int>(positions.size()));
    for (int i = 0; i < r.Count(); ++i) {
        const double x = r.Positions[i];
        const double s = std::min(x, L - x);
        const double m = 1.1 * 10 * x * (L - x) / 2 + 0.6 * 20000 * s / 2;
        const double v = -1.1 * 10 * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * kEI) -
                         0.6 * 20000 * s * (3 * L * L - 4 * s * s) / (48 * kEI);
        ASSERT_NEAR(r.Values[i][loads::kResultMy], m / 1000, 1e-5 * 67500) << x;
        ASSERT_NEAR(r.Values[i][loads::kResultDeflection], v, 1e-5 * 12) << x;
    }
    EXPECT_EQ(r.Max[loads::kResultMy], 67500.0f);
    EXPECT_EQ(r.MaxAt[loads::kResultMy], 3000.0f);
    EXPECT_EQ(r.Min[loads::kResultMy], 0.0f);
}

TEST(Superpose, EveryCaseAtTheFirstCasesPoints) {
    // The current case has no point load; another has five (1000 N at 1 ... 5 m). Both
    // are evaluated at the current case's 1002 points. At midspan: qL²/8 = 4.5e7 and, with
    // R(0) = 1000·(5 + 4 + 3 + 2 + 1)/6 = 2500, 2500·3000 - 1000·(2000 + 1000) = 4.5e6.
    CaseLoads uniform = Span(6);
    uniform.QLoads = {Uniform(0, 6, 10)};
    CaseLoads many = Span(6);
    for (int i = 1; i <= 5; ++i) many.PointLoads.push_back({double(i), 0, 1, 0});
    const std::vector<CaseLoads> cases{uniform, many};
    const std::vector<SupportRecord> supports{Pin(0), Roller(6)};
    const std::vector<float> positions = loads::ResultPositions(uniform, supports, 6, 1000);
    ASSERT_EQ(positions.size(), 1002u);

    testing_support::ScriptedMessageBoxes boxes;
    TMultiSupportBeam solver;
    ResultCurves r;
    ASSERT_EQ(loads::Superpose(ModelKind::Beam, cases, std::vector<double>{1, 1}, std::vector<double>{1, 1},
                               supports, TestSection(), positions, solver, r),
              0);
    EXPECT_EQ(r.Count(), 1002);
    const auto mid = std::find(r.Positions.begin(), r.Positions.end(), 3000.0f) - r.Positions.begin();
    EXPECT_NEAR(r.Values[mid][loads::kResultMy], (4.5e7 + 4.5e6) / 1000, 0.05);
}

TEST(Superpose, ACaseWithoutLoadsCountsAsZeroAnotherFailureKeepsTheCurves) {
    CaseLoads uniform = Span(6);
    uniform.QLoads = {Uniform(0, 6, 10)};
    const CaseLoads empty = Span(6);
    const std::vector<SupportRecord> supports{Pin(0), Roller(6)};
    const std::vector<float> positions = loads::ResultPositions(uniform, supports, 6, 1000);
    const std::vector<double> gamma{1.1, 1.3}, psi{1, 1};
    TMultiSupportBeam solver;
    ResultCurves r;
    {
        // 1.1·qL²/8 = 1.1·45000 = 49500 N·m.
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect("В загружении 2 не задан ни один из видов нагрузки", " ",
                     platform::kMbOk | platform::kMbIconError);
        ASSERT_EQ(loads::Superpose(ModelKind::Beam, std::vector<CaseLoads>{uniform, empty}, gamma, psi,
                                   supports, TestSection(), positions, solver, r),
                  0);
        EXPECT_EQ(r.Max[loads::kResultMy], 49500.0f);
    }
    {
        CaseLoads broken = uniform;
        broken.Regions[0].Value2 = 0;
        testing_support::ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("EI");
        EXPECT_EQ(loads::Superpose(ModelKind::Beam, std::vector<CaseLoads>{uniform, broken}, gamma, psi,
                                   supports, TestSection(), positions, solver, r),
                  TMultiSupportBeam::kInvalidInput);
        EXPECT_EQ(r.Max[loads::kResultMy], 49500.0f);
        EXPECT_EQ(r.Count(), static_cast<int>(positions.size()));
    }
}

}  // namespace
