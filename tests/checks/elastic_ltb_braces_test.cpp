// A flange braced at a step far below any real one (a damaged input): the
// mesh stays of a sound size and the critical moment that of a continuous
// restraint.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/coefficients/elastic_ltb.h"

namespace {

using namespace checks;

constexpr double kPi = 3.14159265358979323846;

// A doubly symmetric I, E 206000, G 78000: web 600 x 8, flanges 250 x 14
// (mid-planes 614 apart): Iz = 2·14·250³/12 + 600·8³/12 mm⁴, It = (2·250·
// 14³ + 600·8³)/3 mm⁴, Iw = If·614²/2 (If = 14·250³/12).
ElasticLtbSection DoublySymmetric() {
    ElasticLtbSection s;
    const double iF = 14.0 * 250 * 250 * 250 / 12;
    s.EIz = 206000 * (2 * iF + 600.0 * 8 * 8 * 8 / 12);
    s.GIt = 78000.0 * (2 * 250.0 * 14 * 14 * 14 + 600.0 * 8 * 8 * 8) / 3;
    s.EIw = 206000 * iF * 614.0 * 614.0 / 2;
    s.z1 = 307;
    s.z2 = -307;
    return s;
}

// A uniform moment (flange 1 compressed) between forks 6 m apart, flange 2
// (in tension) held sideways every 0.06 mm: 100,000 braces. A continuous
// restraint at a = 307 mm below the shear centre (v = −a·φ) leaves the
// twist alone: ½∫((E·Iz·a² + E·Iw)·φ''² + G·It·φ'²)dx − M·a·∫φ'²dx with
// φ = sin(πx/L) buckles at
//   Mcr = (G·It + π²·(E·Iw + E·Iz·a²)/L²) / (2·a)
// (the restrained-axis moment). The mesh keeps no element shorter than
// L/2000 (4 DOFs a node); the braces were a node each, 400,000 DOFs.
TEST(ElasticLtbBraces, BracesCloserThanTheMeshTakesHoldAsAContinuousRestraint) {
    const ElasticLtbSection s = DoublySymmetric();
    const double L = 6000, a = 307;
    ElasticLtbMember m;
    m.length = L;
    m.supports = {{0, false}, {L, false}};
    m.moment = [](double) { return 1.0; };
    const int braces = 100000;
    for (int i = 1; i < braces; ++i) m.braces.push_back({L * i / braces, s.z2});
    m.elements = 48;

    ElasticLtbProblem problem(s, m);
    EXPECT_LE(problem.Size(), 4 * (2000 + 48 + 2));
    const double expected = (s.GIt + kPi * kPi * (s.EIw + s.EIz * a * a) / (L * L)) / (2 * a);
    EXPECT_NEAR(ElasticCriticalFactor(s, m) / expected, 1.0, 0.005);
}

}  // namespace
