// The finite elements of lateral-torsional buckling (elastic_ltb.h) against
// the tests' own Ritz model (ltb_reference.h: sine and cosine series, the
// braces by stiff springs) and a closed form, where the mesh is cut unevenly
// by a brace or a load and where a point load stands on a section of unequal
// flanges. Both solvers get the same constants, computed by the hand
// formulas of ltb_reference.h, so that only the solvers are compared.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "checks/coefficients/elastic_ltb.h"
#include "tests/checks/ltb_reference.h"

namespace {

using namespace ltb_reference;

constexpr double kPi = 3.14159265358979323846;
constexpr double kE = 206000;
constexpr double kG = 78000;  // table Г.10 of СП 16.13330.2017

// A section of plates with flange 1 up, as both solvers take it: the
// engine's heights above the centroid, the reference's above the shear
// centre.
struct Both {
    PlatesSection plates;
    Constants c;  // flange 1 compressed
    checks::ElasticLtbSection engine;
};
Both SectionOf(const PlatesSection& s) {
    Both b{s, ConstantsOf(s, 1), {}};
    b.engine.EIz = kE * s.p.Iy;
    b.engine.EIw = kE * b.c.Iw;
    b.engine.GIt = kG * s.p.It;
    b.engine.zs = b.c.zs;
    b.engine.betaF = 2 * b.c.zj;
    b.engine.z1 = b.c.hc;
    b.engine.z2 = b.c.hb;
    return b;
}

// A member for both: forks at both ends or a cantilever clamped at 0, its
// moment diagram (positive where flange 1 is compressed), point loads
// (x, P downward) at the height zLoad above the centroid, braces (x, z
// above the centroid).
struct Case {
    const char* what;
    double L;
    bool cantilever;
    std::function<double(double)> m;
    std::vector<std::pair<double, double>> points;
    double zLoad;
    std::vector<std::pair<double, double>> braces;
};

double EngineFactor(const Both& s, const Case& c) {
    checks::ElasticLtbMember m;
    m.length = c.L;
    if (c.cantilever)
        m.supports = {{0, true}};
    else
        m.supports = {{0, false}, {c.L, false}};
    m.moment = c.m;
    for (const auto& [x, P] : c.points) m.points.push_back({x, P, c.zLoad});
    for (const auto& [x, z] : c.braces) m.braces.push_back({x, z});
    return checks::ElasticCriticalFactor(s.engine, m);  // the mesh as every check takes it
}

double ReferenceFactor(const Both& s, const Case& c) {
    Energy r{kE * s.plates.p.Iy, kE * s.c.Iw, kG * s.plates.p.It, 2 * s.c.zj, c.L, c.cantilever, c.m};
    r.points = c.points;
    r.e = c.zLoad - s.c.zs;
    r.terms = 24;  // a load inside a cantilever's length bends its twist sharply
    for (const auto& [x, z] : c.braces) r.braces.push_back({x, z - s.c.zs});
    return CriticalLoadFactor(r);
}

// The reference's braces: both flanges held at mid-span make a fork there,
// so a uniform moment buckles as over half the span: π²EIz/(L/2)²·(zj +
// √(zj² + Iw/Iz + (L/2)²·G·It/(π²E·Iz))), zj of the compressed flange 1.
TEST(ElasticLtbReference, BracesOfBothFlangesMakeAFork) {
    for (const PlatesSection& plates :
         {WeldedPlatesSection(8, 600, 250, 14, 250, 14), WeldedPlatesSection(8, 600, 180, 10, 300, 16)}) {
        const Both s = SectionOf(plates);
        const double L = 9000, l = L / 2;
        const double a = kPi * kPi * kE * plates.p.Iy / (l * l);
        const double zj = s.c.zj;
        const double closed = a * (zj + std::sqrt(zj * zj + s.c.Iw / plates.p.Iy +
                                                  l * l * kG * plates.p.It / (kPi * kPi * kE * plates.p.Iy)));
        const Case c{"fork", L, false, [](double) { return 1.0; }, {}, 0, {{l, s.c.hc}, {l, s.c.hb}}};
        EXPECT_NEAR(ReferenceFactor(s, c) / closed, 1, 1e-4);
        EXPECT_NEAR(EngineFactor(s, c) / closed, 1, 1e-4);
    }
}

// Meshes cut unevenly: a brace at 0.4·L or a point load at 0.3·L makes
// stretches that the mesh divides into elements of unequal lengths (of 0.08
// and 0.0857·L where 12 elements are asked for: each element's stiffness is
// its own length's). Welded 600 x 8, flange 1 180 x 10, flange 2 300 x 16
// (flange 1 the smaller, compressed by positive moments), and a doubly
// symmetric 600 x 8 + 2 x 250 x 14: forks and a uniform moment braced on
// either flange, a point load at 0.3·L on either flange between forks, a
// cantilever of 6 m under a tip load on the upper flange with the lower
// (compressed) flange braced at 0.4·l, and under a load at 0.3·l. The two
// solvers agree to 0.1 % (the reference's series of 24 terms to 2e-4).
TEST(ElasticLtbReference, MeshesCutUnevenly) {
    const Both mono = SectionOf(WeldedPlatesSection(8, 600, 180, 10, 300, 16));
    const Both twin = SectionOf(WeldedPlatesSection(8, 600, 250, 14, 250, 14));
    for (const Both* s : {&mono, &twin}) {
        const double L = 8000, l = 6000;
        const double z1 = s->c.hc, z2 = s->c.hb;
        const auto uniform = [](double) { return 1.0; };
        const auto pointAt = [L](double a) {  // P = 1 at a between forks
            return [L, a](double x) { return x < a ? x * (L - a) / L : a * (L - x) / L; };
        };
        const Case cases[] = {
            {"uniform moment, flange 1 braced at 0.4·L", L, false, uniform, {}, 0, {{0.4 * L, z1}}},
            {"uniform moment, flange 2 braced at 0.4·L", L, false, uniform, {}, 0, {{0.4 * L, z2}}},
            {"a point load at 0.3·L on flange 1", L, false, pointAt(0.3 * L), {{0.3 * L, 1}}, z1, {}},
            {"a point load at 0.3·L on flange 2", L, false, pointAt(0.3 * L), {{0.3 * L, 1}}, z2, {}},
            {"a cantilever, flange 2 braced at 0.4·l",
             l,
             true,
             [l](double x) { return -(l - x); },
             {{l, 1}},
             z1,
             {{0.4 * l, z2}}},
            {"a cantilever, a load at 0.3·l",
             l,
             true,
             [l](double x) { return -std::max(0.3 * l - x, 0.0); },
             {{0.3 * l, 1}},
             z1,
             {}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (s == &mono ? "unequal flanges, " : "equal flanges, ") << c.what);
            const double reference = ReferenceFactor(*s, c);
            EXPECT_NEAR(EngineFactor(*s, c) / reference, 1, 1e-3);
        }
    }
}

// A point load at mid-span of a beam between forks, 9 m, on a section of
// unequal flanges: web 600 x 8, flange 1 (upper, compressed) 180 x 10,
// flange 2 300 x 16. Its height counts from the shear centre, which lies
// below the centroid, toward the larger flange.
//  A = 1800 + 4800 + 4800 = 11400 mm², y0 = (1800·5 + 4800·310 + 4800·618)/
//  11400 = 391.526 mm; Iz = 10·180³/12 + 600·8³/12 + 16·300³/12 = 4.08856e7
//  mm⁴, It = (180·10³ + 600·8³ + 300·16³)/3 = 572000 mm⁴; I1 = 4.86e6, I2 =
//  3.6e7, the flanges' mid-planes at hc = 386.526 and hb = −226.474 mm
//  (h = 613): zs = hc − h·I2/(I1 + I2) = 386.526 − 540.088 = −153.562 mm,
//  Iw = I1·I2·h²/(I1 + I2) = 1.60902e12 mm⁶; zj = zs − ∫z(y² + z²)dA/(2Ix)
//  = −211.210 mm (Ix = 6.91139e8 mm⁴).
// The closed form of the energy method with the sine over the span for
// both the deflection and the twist (Rayleigh–Ritz with one term: above the
// exact critical moment, a few per cent here):
//  Mcr = C1·Ncr·(√((C2·e − C3·zj)² + Iw/Iz + L²·G·It/(π²·E·Iz)) − (C2·e −
//  C3·zj)), Ncr = π²E·Iz/L², e the load's height above the shear centre,
//  with s = ∫(M/P)·sin²(πx/L)dx/L² = 1/16 + 1/(4π²) = 0.087829: C1 = 1/(8s)
//  = 1.4232, C2 = 1/(2π²s) = 0.5768, C3 = (1/8 − s)/s = 0.4232.
//  Ncr = π²·206000·4.08856e7/9000² = 1.02625e6 N; Iw/Iz = 39354.2 mm²,
//  L²·G·It/(π²E·Iz) = 43474.9 mm², together 82829.1.
//  Upper flange, e = 386.526 + 153.562 = 540.088: C2·e − C3·zj = 311.52 +
//  89.38 = 400.907, √(400.907² + 82829.1) = 493.514, Mcr = 1.4232·1.02625e6·
//  92.607 = 135.26 kN·m (from the centroid, e = 386.5, it would give 164.1).
//  Lower flange, e = −72.912: −42.05 + 89.38 = 47.328, √(47.328² +
//  82829.1) = 291.666, Mcr = 356.87 kN·m (from the centroid 484.9).
//  At the centroid, e = 153.562: 88.57 + 89.38 = 177.958, √ = 338.376,
//  Mcr = 234.30 kN·m (from the centroid, e = 0, 309.6).
// The solver lies below the closed form and within 7 % of it, and within
// 0.2 % of the reference's series.
TEST(ElasticLtbReference, APointLoadOnUnequalFlangesStandsAboveTheShearCentre) {
    const Both s = SectionOf(WeldedPlatesSection(8, 600, 180, 10, 300, 16));
    ASSERT_NEAR(s.c.zs, -153.562, 1e-3);
    ASSERT_NEAR(s.c.zj, -211.210, 1e-3);
    const double L = 9000;
    struct Height {
        const char* what;
        double z, closed;  // above the centroid; Mcr, N·mm
    } const heights[] = {
        {"upper flange", s.c.hc, 135.26e6}, {"lower flange", s.c.hb, 356.87e6}, {"centroid", 0, 234.30e6}};
    for (const Height& h : heights) {
        SCOPED_TRACE(h.what);
        const Case c{h.what,       L,   false, [L](double x) { return 0.5 * std::min(x, L - x); },
                     {{L / 2, 1}}, h.z, {}};
        const double mcr = EngineFactor(s, c) * L / 4;
        EXPECT_LE(mcr, h.closed * 1.0005);
        EXPECT_GE(mcr, h.closed * 0.93);
        EXPECT_NEAR(mcr / (ReferenceFactor(s, c) * L / 4), 1, 2e-3);
    }
    // The larger flange up: the shear centre lies above the centroid, and a
    // height counted from the centroid would take the load on the upper
    // flange as the more destabilising (0.75 of the critical moment).
    const Both turned = SectionOf(WeldedPlatesSection(8, 600, 300, 16, 180, 10));
    for (const double z : {turned.c.hc, turned.c.hb, 0.0}) {
        SCOPED_TRACE(z);
        const Case c{"turned",     L, false, [L](double x) { return 0.5 * std::min(x, L - x); },
                     {{L / 2, 1}}, z, {}};
        EXPECT_NEAR(EngineFactor(turned, c) / ReferenceFactor(turned, c), 1, 2e-3);
    }
}

}  // namespace
