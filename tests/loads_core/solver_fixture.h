#pragma once
// Members for the bar solver tests: an I-section with I = 1e8 mm4 and
// A = 5000 mm2 of steel with E = 206000 MPa, so EI = 2.06e13 N*mm2 and
// EA = 1.03e9 N; supports with the restraint value the load frames store.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loads/model/analysis_run.h"
#include "loads/model/bar_solver.h"
#include "loads/model/load_records.h"

namespace solver_test {

inline constexpr double kEI = 2.06e13;
inline constexpr double kEA = 1.03e9;
inline constexpr double kFixed = 1e30;

inline loads::SupportRecord Pin(double x) {
    return {x, kFixed, kFixed, 0};
}
inline loads::SupportRecord Roller(double x) {
    return {x, 0, kFixed, 0};
}
inline loads::SupportRecord Clamp(double x) {
    return {x, kFixed, kFixed, kFixed};
}
inline loads::LinearRange Uniform(double start, double length, double value) {
    return {start, length, value, value};
}

// One load case as the solver takes it; lengths and positions in m, loads in
// kN, kN/m and kN*m.
struct Member {
    std::vector<loads::LinearRange> Regions;
    std::vector<loads::LinearRange> N, Q, M;
    std::vector<loads::PointLoad> Loads;
    std::vector<loads::SupportRecord> Supports;
    double EA = kEA;

    static Member Span(double length) {
        Member m;
        m.Regions = {{0, length, kEI, kEI}};
        return m;
    }
    int Solve(loads::TMultiSupportBeam& solver, int density = 1000) const {
        solver.SetCalcParam(density);
        return solver.Calculate(Regions, N, Q, M, Loads, Supports, EA);
    }
};

inline double SumRv(const loads::TMultiSupportBeam& s) {
    double sum = 0;
    for (const auto& r : s.Reactions()) sum += r.Rv;
    return sum;
}

// A value the tests read after a solution: a quantity at x, or a reaction at x.
enum class What { N, Q, M, U, V, Theta, Rv, Rc };

struct Probe {
    What what;
    double x;  // mm
    double expected;
};

inline double Read(const loads::TMultiSupportBeam& s, What what, double x) {
    if (what == What::Rv || what == What::Rc) {
        for (const auto& r : s.Reactions())
            if (std::fabs(r.X - x) < 1e-6) return what == What::Rv ? r.Rv : r.Rc;
        ADD_FAILURE() << "no reaction at " << x;
        return NAN;
    }
    const loads::BarValues v = s.GetValuesAt(x);
    switch (what) {
        case What::N:
            return v.N;
        case What::Q:
            return v.Q;
        case What::M:
            return v.M;
        case What::U:
            return v.U;
        case What::V:
            return v.V;
        case What::Theta:
            return v.Theta;
        default:
            return NAN;
    }
}

// Forces 1e-6, displacements 1e-5 of the expected value.
inline double Tolerance(What what, double expected) {
    const bool displacement = what == What::U || what == What::V || what == What::Theta;
    return (displacement ? 1e-5 : 1e-6) * std::fabs(expected);
}

// A member with the values of the solved probes and the total transverse
// load (N) that the reactions must carry.
struct StaticsCase {
    std::string name;
    Member member;
    double totalLoad;
    std::vector<Probe> probes;
};

inline void ExpectSolvedAsStated(const StaticsCase& c) {
    SCOPED_TRACE(c.name);
    loads::TMultiSupportBeam solver;
    ASSERT_EQ(c.member.Solve(solver), loads::TMultiSupportBeam::kSolved);
    for (const Probe& p : c.probes)
        EXPECT_NEAR(Read(solver, p.what, p.x), p.expected, Tolerance(p.what, p.expected))
            << "probe " << static_cast<int>(p.what) << " at x = " << p.x;
    EXPECT_NEAR(SumRv(solver), c.totalLoad, 1e-6 * c.totalLoad + 1e-6);
}

// The section of the member: h = 200, y0 = 80 (not symmetric, so that the two
// stress points differ), I = 1e8, A = 5000, plate width w = 200 mm.
inline loads::SectionValues TestSection() {
    loads::SectionValues s;
    s.H = 200;
    s.Y0 = 80;
    s.I = 1e8;
    s.A = 5000;
    s.EI = kEI;
    s.EA = kEA;
    s.W = 200;
    return s;
}

}  // namespace solver_test
