// The bar solver against the closed-form results of beam theory. Member:
// EI = 2.06e13 N*mm2, EA = 1.03e9 N (solver_fixture.h). Units of the
// expectations: N, N*mm, mm, rad; q in N/mm (= kN/m), lengths in mm.
// Signs: positive q and Q act downward (against +v), so a sagging span has
// M > 0 and v < 0; Rv is the upward support force, Rc the support moment
// in the sense of +θ.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/loads_core/solver_fixture.h"

namespace {

using loads::BarQuantity;
using loads::TMultiSupportBeam;
using namespace solver_test;

std::vector<StaticsCase> Cases() {
    const double q = 10;  // N/mm
    std::vector<StaticsCase> cases;
    {
        // Simply supported, L = 6000, uniform q: R = qL/2 = 30000, M(L/2) = qL²/8 = 4.5e7,
        // v(L/2) = -5qL⁴/384EI, θ(0) = -qL³/24EI, Q(0) = +qL/2, Q(L) = -qL/2.
        Member m = Member::Span(6);
        m.Q = {Uniform(0, 6, q)};
        m.Supports = {Pin(0), Roller(6)};
        const double L = 6000;
        cases.push_back({"simple beam, uniform q",
                         m,
                         q * L,
                         {{What::Rv, 0, q * L / 2},
                          {What::Rv, L, q * L / 2},
                          {What::M, L / 2, q * L * L / 8},
                          {What::V, L / 2, -5 * q * std::pow(L, 4) / (384 * kEI)},
                          {What::Theta, 0, -q * std::pow(L, 3) / (24 * kEI)},
                          {What::Q, 0, q * L / 2},
                          {What::Q, L, -q * L / 2}}});
    }
    {
        // Cantilever clamped at 0, L = 3000, P = 5000 N at the tip: M(0) = -PL = -1.5e7,
        // v(L) = -PL³/3EI, θ(L) = -PL²/2EI; the clamp carries Rv = P and Rc = +PL.
        Member m = Member::Span(3);
        m.Loads = {{3, 0, 5, 0}};
        m.Supports = {Clamp(0)};
        const double L = 3000, P = 5000;
        cases.push_back({"cantilever, tip load",
                         m,
                         P,
                         {{What::M, 0, -P * L},
                          {What::M, L / 2, -P * L / 2},
                          {What::V, L, -P * L * L * L / (3 * kEI)},
                          {What::Theta, L, -P * L * L / (2 * kEI)},
                          {What::Rv, 0, P},
                          {What::Rc, 0, P * L}}});
    }
    {
        // Propped cantilever, L = 6000, uniform q: M(0) = -qL²/8, R(L) = 3qL/8, R(0) = 5qL/8;
        // the span moment 9qL²/128 lies 3L/8 from the roller.
        Member m = Member::Span(6);
        m.Q = {Uniform(0, 6, q)};
        m.Supports = {Clamp(0), Roller(6)};
        const double L = 6000;
        cases.push_back({"propped cantilever, uniform q",
                         m,
                         q * L,
                         {{What::M, 0, -q * L * L / 8},
                          {What::Rv, L, 3 * q * L / 8},
                          {What::Rv, 0, 5 * q * L / 8},
                          {What::M, 5 * L / 8, 9 * q * L * L / 128}}});
    }
    {
        // Two equal spans ℓ = 5000, uniform q: support moment -qℓ²/8, reactions
        // 3/8, 10/8, 3/8 of qℓ.
        Member m = Member::Span(10);
        m.Q = {Uniform(0, 10, q)};
        m.Supports = {Pin(0), Roller(5), Roller(10)};
        const double l = 5000;
        cases.push_back({"two-span continuous beam, uniform q",
                         m,
                         2 * q * l,
                         {{What::M, l, -q * l * l / 8},
                          {What::Rv, 0, 3 * q * l / 8},
                          {What::Rv, l, 10 * q * l / 8},
                          {What::Rv, 2 * l, 3 * q * l / 8}}});
    }
    {
        // Fixed at both ends, L = 6000, uniform q: M(0) = -qL²/12, M(L/2) = qL²/24,
        // v(L/2) = -qL⁴/384EI.
        Member m = Member::Span(6);
        m.Q = {Uniform(0, 6, q)};
        m.Supports = {Clamp(0), Clamp(6)};
        const double L = 6000;
        cases.push_back({"fixed-fixed beam, uniform q",
                         m,
                         q * L,
                         {{What::M, 0, -q * L * L / 12},
                          {What::M, L, -q * L * L / 12},
                          {What::M, L / 2, q * L * L / 24},
                          {What::V, L / 2, -q * std::pow(L, 4) / (384 * kEI)},
                          {What::Rv, 0, q * L / 2}}});
    }
    {
        // Axial point load N = 20000 N at the free end of a member held along its axis at 0:
        // N = +20000 (tension) everywhere, u(L) = NL/EA.
        Member m = Member::Span(6);
        m.Loads = {{6, 20, 0, 0}};
        m.Supports = {Pin(0), Roller(6)};
        cases.push_back({"axial point load",
                         m,
                         0,
                         {{What::N, 0, 20000}, {What::N, 3000, 20000}, {What::U, 6000, 20000 * 6000 / kEA}}});
    }
    {
        // Uniform axial load n = 2 N/mm toward the free end: N(x) = n(L - x), u(L) = nL²/2EA.
        Member m = Member::Span(6);
        m.N = {Uniform(0, 6, 2)};
        m.Supports = {Pin(0), Roller(6)};
        cases.push_back({"uniform axial load",
                         m,
                         0,
                         {{What::N, 0, 12000},
                          {What::N, 3000, 6000},
                          {What::U, 3000, 2 * (6000.0 * 3000 - 3000.0 * 3000 / 2) / kEA},
                          {What::U, 6000, 2 * 6000.0 * 6000 / (2 * kEA)}}});
    }
    {
        // A spring of k = 1000 N/mm under the right end of a simple beam, P = 10000 N at
        // midspan: statically determinate, R = P/2 each; the spring sinks R/k = 5 mm, so
        // v(L/2) = -PL³/48EI - 2.5 mm.
        Member m = Member::Span(6);
        m.Loads = {{3, 0, 10, 0}};
        m.Supports = {Pin(0), {6, 0, 1000, 0}};
        const double L = 6000, P = 10000;
        cases.push_back({"spring support",
                         m,
                         P,
                         {{What::Rv, 0, P / 2},
                          {What::Rv, L, P / 2},
                          {What::V, L, -5},
                          {What::V, L / 2, -P * L * L * L / (48 * kEI) - 2.5},
                          {What::M, L / 2, P * L / 4}}});
    }
    {
        // Cantilever whose EI falls linearly from 2EI at the clamp to EI at the tip,
        // P = 5000 N at the tip, L = 4000. With s = L - x: EI = EI(1 + s/L), M = -Ps, so
        // v(L) = -P/EI ∫ s²/(1 + s/L) ds = -(ln 2 - 1/2)·PL³/EI and
        // θ(L) = -P/EI ∫ s/(1 + s/L) ds = -(1 - ln 2)·PL²/EI.
        Member m;
        m.Regions = {{0, 4, 2 * kEI, kEI}};
        m.Loads = {{4, 0, 5, 0}};
        m.Supports = {Clamp(0)};
        const double L = 4000, P = 5000;
        cases.push_back({"EI varying linearly",
                         m,
                         P,
                         {{What::V, L, -(std::log(2.0) - 0.5) * P * L * L * L / kEI},
                          {What::Theta, L, -(1 - std::log(2.0)) * P * L * L / kEI},
                          {What::M, 0, -P * L}}});
    }
    {
        // End moment M0 = 10 kN*m at the roller of a simple beam, acting against +θ:
        // M(x) = -M0·x/L, Q = -M0/L, θ(0) = M0·L/6EI, θ(L) = -M0·L/3EI, Rv = ∓M0/L.
        Member m = Member::Span(6);
        m.Loads = {{6, 0, 0, 10}};
        m.Supports = {Pin(0), Roller(6)};
        const double L = 6000, M0 = 1e7;
        cases.push_back({"end moment",
                         m,
                         0,
                         {{What::M, L, -M0},
                          {What::M, L / 2, -M0 / 2},
                          {What::Q, L / 3, -M0 / L},
                          {What::Theta, 0, M0 * L / (6 * kEI)},
                          {What::Theta, L, -M0 * L / (3 * kEI)},
                          {What::Rv, 0, -M0 / L},
                          {What::Rv, L, M0 / L}}});
    }
    return cases;
}

TEST(BarSolverClosedForm, MatchesBeamTheoryAndCarriesEveryLoad) {
    for (const StaticsCase& c : Cases()) ExpectSolvedAsStated(c);
}

// Member extremes of the simple beam under q = 10 N/mm on 6000 mm: M max
// qL²/8 at midspan, v min -5qL⁴/384EI at midspan, Q from +qL/2 at 0 to -qL/2
// at L, θ from -qL³/24EI at 0 to +qL³/24EI at L.
TEST(BarSolverClosedForm, MemberExtremesOfASimpleBeam) {
    Member m = Member::Span(6);
    m.Q = {Uniform(0, 6, 10)};
    m.Supports = {Pin(0), Roller(6)};
    TMultiSupportBeam s;
    ASSERT_EQ(m.Solve(s), 0);
    const double L = 6000;
    EXPECT_NEAR(s.Max(BarQuantity::M).Value, 10 * L * L / 8, 1e-6 * 4.5e7);
    EXPECT_NEAR(s.Max(BarQuantity::M).X, L / 2, 1e-6);
    EXPECT_NEAR(s.Min(BarQuantity::V).Value, -5 * 10 * std::pow(L, 4) / (384 * kEI), 1e-5 * 8.19);
    EXPECT_NEAR(s.Min(BarQuantity::V).X, L / 2, 1e-6);
    EXPECT_NEAR(s.Max(BarQuantity::Q).Value, 30000, 1e-6 * 30000);
    EXPECT_DOUBLE_EQ(s.Max(BarQuantity::Q).X, 0);
    EXPECT_NEAR(s.Min(BarQuantity::Q).Value, -30000, 1e-6 * 30000);
    EXPECT_DOUBLE_EQ(s.Min(BarQuantity::Q).X, L);
    const double theta = 10 * L * L * L / (24 * kEI);
    EXPECT_NEAR(s.Min(BarQuantity::Theta).Value, -theta, 1e-5 * theta);
    EXPECT_NEAR(s.Max(BarQuantity::Theta).Value, theta, 1e-5 * theta);
    EXPECT_NEAR(s.Min(BarQuantity::M).Value, 0, 1.0);  // M = 0 at the supports
}

}  // namespace
