// The elastic critical moment of lateral-torsional buckling by finite
// elements against closed forms of the theory of thin-walled beams
// (Timoshenko & Gere, "Theory of elastic stability", ch. 6).
#include "checks/coefficients/elastic_ltb.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <Eigen/Eigenvalues>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace checks;

constexpr double kPi = 3.14159265358979323846;
constexpr double kE = 206000;

// A doubly symmetric I: web 600 x 8 between flanges 250 x 14 (mid-planes
// 614 apart), E 206000, G 78000: Iz = 2·14·250³/12 + 600·8³/12 = 36484267
// mm⁴, It = (2·250·14³ + 600·8³)/3 = 559733 mm⁴, Iw = If·h²/2 = 18229167·
// 614²/2 = 3.43614e12 mm⁶ (If = 14·250³/12).
ElasticLtbSection DoublySymmetric() {
    ElasticLtbSection s;
    const double iF = 14.0 * 250 * 250 * 250 / 12;
    s.EIz = kE * (2 * iF + 600.0 * 8 * 8 * 8 / 12);
    s.GIt = 78000.0 * (2 * 250.0 * 14 * 14 * 14 + 600.0 * 8 * 8 * 8) / 3;
    s.EIw = kE * iF * 614.0 * 614.0 / 2;
    s.z1 = 307;
    s.z2 = -307;
    return s;
}

// Mcr of a uniform moment between forks: (π/L)·√(E·Iz·(G·It + π²·E·Iw/L²)).
double UniformMomentMcr(const ElasticLtbSection& s, double L) {
    return kPi / L * std::sqrt(s.EIz * (s.GIt + kPi * kPi * s.EIw / (L * L)));
}

ElasticLtbMember SimpleBeam(double L, std::function<double(double)> m) {
    ElasticLtbMember b;
    b.length = L;
    b.supports = {{0, false}, {L, false}};
    b.moment = std::move(m);
    return b;
}

// A uniform moment between forks, doubly symmetric and with unequal flanges
// under either sign: π²·E·Iz/L²·(±zj + √(zj² + Iw/Iz + L²·G·It/(π²·E·Iz))),
// zj = βf/2, + where flange 1 is compressed (M > 0). The mesh's cubics
// reach the closed form to 1e-5.
TEST(ElasticLtb, UniformMomentMatchesTheClosedForm) {
    ElasticLtbSection mono = DoublySymmetric();
    mono.betaF = 2 * 95.0;  // a larger flange 1: zj = 95 mm
    mono.zs = 120;
    for (const ElasticLtbSection& s : {DoublySymmetric(), mono})
        for (double L : {1500.0, 6000.0, 18000.0})
            for (double sign : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message() << "zj " << s.betaF / 2 << ", L " << L << ", sign " << sign);
                const double zj = sign * s.betaF / 2;
                const double a = kPi * kPi * s.EIz / (L * L);
                const double closed = a * (zj + std::sqrt(zj * zj + s.EIw / s.EIz + s.GIt / a));
                const double lambda =
                    ElasticCriticalFactor(s, SimpleBeam(L, [sign](double) { return sign; }));
                EXPECT_NEAR(lambda / closed, 1, 1e-5);
                if (s.betaF == 0) {
                    EXPECT_NEAR(lambda / UniformMomentMcr(s, L), 1, 1e-5);
                }
            }
}

// A cantilever clamped at its root (deflection, slope, twist and warping
// held) under a moment at its free end applied by forces along the flanges
// buckles as a beam of twice its length in pure bending: (π/2l)·√(E·Iz·(G·It
// + π²·E·Iw/(2l)²)). The same moment taken by −∫M·v''·φ alone (no work along
// the flanges' slopes at the tip) gives more: the two ways differ.
TEST(ElasticLtb, CantileverUnderAMomentAtItsTip) {
    const ElasticLtbSection s = DoublySymmetric();
    for (double l : {2000.0, 6000.0}) {
        SCOPED_TRACE(l);
        ElasticLtbMember m;
        m.length = l;
        m.supports = {{0, true}};
        m.moment = [](double) { return -1.0; };
        m.endMomentsByFlanges = true;
        EXPECT_NEAR(ElasticCriticalFactor(s, m) / UniformMomentMcr(s, 2 * l), 1, 1e-5);
        m.endMomentsByFlanges = false;
        EXPECT_GT(ElasticCriticalFactor(s, m), 1.05 * UniformMomentMcr(s, 2 * l));
    }
}

// Loads at the shear centre of a beam without warping stiffness (a narrow
// rectangle, Iw = 0): a uniform load buckles at qcr = 28.31·√(E·Iz·G·It)/
// L³, M = qL²/8 = 3.539·√(EIz·GIt)/L, 1.126 of the uniform moment's
// π·√(EIz·GIt)/L; a point load at mid-span at Pcr = 16.94·√(EIz·GIt)/L²,
// M = PL/4 = 4.235·√(EIz·GIt)/L, 1.348 of it (Timoshenko & Gere, §6.3). A
// cantilever clamped at its root under a tip load: Pcr = 4.013·√(EIz·GIt)/L²
// (§6.4). With warping (the I above) the factors C1 of the classical
// tables, 1.132 and 1.365 (1.13 and 1.35 rounded down), hold within 0.5 %
// over the lengths where warping matters.
TEST(ElasticLtb, LoadsAtTheShearCentreGiveTheFactorsOfTheTheory) {
    ElasticLtbSection rect = DoublySymmetric();
    rect.EIw = 0;
    const double root = std::sqrt(rect.EIz * rect.GIt);
    for (double L : {3000.0, 12000.0}) {
        SCOPED_TRACE(L);
        const double uniform = ElasticCriticalFactor(
            rect, SimpleBeam(L, [L](double x) { return 0.5 * x * (L - x); }));  // q = 1 N/mm
        ElasticLtbMember spread = SimpleBeam(L, [L](double x) { return 0.5 * x * (L - x); });
        spread.spreads = {{0, L, 1, 1, rect.zs}};
        EXPECT_NEAR(ElasticCriticalFactor(rect, spread), uniform, 1e-9 * uniform);  // at the shear centre
        EXPECT_NEAR(uniform / (28.31 * root / (L * L * L)), 1, 2e-3);
        ElasticLtbMember point = SimpleBeam(L, [L](double x) { return 0.5 * std::min(x, L - x); });
        point.points = {{L / 2, 1, rect.zs}};
        EXPECT_NEAR(ElasticCriticalFactor(rect, point) / (16.94 * root / (L * L)), 1, 2e-3);

        ElasticLtbMember tip;
        tip.length = L;
        tip.supports = {{0, true}};
        tip.moment = [L](double x) { return -(L - x); };  // hogging under a downward tip load of 1 N
        tip.points = {{L, 1, rect.zs}};
        EXPECT_NEAR(ElasticCriticalFactor(rect, tip) / (4.013 * root / (L * L)), 1, 2e-3);
    }
    const ElasticLtbSection s = DoublySymmetric();
    for (double L : {4000.0, 8000.0, 16000.0}) {
        SCOPED_TRACE(L);
        const double mcr = UniformMomentMcr(s, L);
        const double uniform =
            ElasticCriticalFactor(s, SimpleBeam(L, [L](double x) { return 0.5 * x * (L - x); })) * L * L / 8;
        EXPECT_NEAR(uniform / mcr, 1.132, 0.005 * 1.132);
        const double point =
            ElasticCriticalFactor(s, SimpleBeam(L, [L](double x) { return 0.5 * std::min(x, L - x); })) * L /
            4;
        EXPECT_NEAR(point / mcr, 1.365, 0.005 * 1.365);
    }
}

// The height of the load: above the shear centre a downward load buckles
// the beam sooner, below it later, and an upward load the other way round;
// the brace of the compressed flange at mid-span raises the critical load,
// the brace of the tension flange less, and braces of both flanges make
// the half span a span of its own (a fork at mid-span: the uniform moment's
// Mcr of L/2).
TEST(ElasticLtb, LoadHeightAndBracesActTheRightWay) {
    const ElasticLtbSection s = DoublySymmetric();
    const double L = 8000;
    const auto beam = [&](double P, double z) {
        ElasticLtbMember b = SimpleBeam(L, [L, P](double x) { return P * 0.5 * std::min(x, L - x); });
        b.points = {{L / 2, P, z}};
        return ElasticCriticalFactor(s, b);
    };
    const double centre = beam(1, 0);
    EXPECT_LT(beam(1, s.z1), 0.9 * centre);
    EXPECT_GT(beam(1, s.z2), 1.1 * centre);
    EXPECT_NEAR(beam(-1, s.z1), beam(1, s.z2), 1e-9 * centre);  // uplift on the upper flange: turned over
    EXPECT_NEAR(beam(-1, 0), centre, 1e-9 * centre);

    ElasticLtbMember uniform = SimpleBeam(L, [](double) { return 1.0; });
    const double free = ElasticCriticalFactor(s, uniform);
    uniform.braces = {{L / 2, s.z1}};
    const double compressedBraced = ElasticCriticalFactor(s, uniform);
    uniform.braces = {{L / 2, s.z2}};
    const double tensionBraced = ElasticCriticalFactor(s, uniform);
    uniform.braces = {{L / 2, s.z1}, {L / 2, s.z2}};
    const double forked = ElasticCriticalFactor(s, uniform);
    EXPECT_GT(compressedBraced, 1.5 * free);
    EXPECT_GT(tensionBraced, free);
    EXPECT_LT(tensionBraced, compressedBraced);
    EXPECT_NEAR(forked / UniformMomentMcr(s, L / 2), 1, 1e-4);
    EXPECT_LE(compressedBraced, forked * (1 + 1e-9));
}

// The height of a load spread along the span: a simple beam under a
// uniform load on its upper flange, at its centre and on its lower flange
// against the three-factor formula (ENV 1993-1-1 annex F, C1 = 1.132, C2 =
// 0.459 for a uniform load between forks, zg positive above the shear
// centre for a downward load): Mcr = C1·π²EIz/L²·(√(Iw/Iz + L²·G·It/
// (π²·E·Iz) + (C2·zg)²) − C2·zg). The section of 600 x 8, 2 x 250 x 14
// over 8 m: π²EIz/L² = 1.15900e6 N (Iw/Iz 94186 mm², L²GIt/(π²EIz) =
// 37672 mm²): at the centre 1.132·1.159e6·√131858 = 476.4 kN·m; on the
// upper flange (zg 307, C2·zg 140.9) 1.132·1.159e6·(√151711 − 140.9) =
// 326.1 kN·m; on the lower one 1.132·1.159e6·(389.5 + 140.9) = 695.9 kN·m.
// The formula's C2 is fitted to a few per cent: 3 % here. An uplift on the
// upper flange is the downward load on the lower one turned over.
TEST(ElasticLtb, TheHeightOfASpreadLoad) {
    const ElasticLtbSection s = DoublySymmetric();
    const double L = 8000;
    const auto beam = [&](double q, double z) {
        ElasticLtbMember b = SimpleBeam(L, [L, q](double x) { return q * x * (L - x) / 2; });
        b.spreads = {{0, L, q, q, z}};
        b.elements = 24;
        return ElasticCriticalFactor(s, b) * L * L / 8;  // the critical mid-span moment, q = 1
    };
    const double a = kPi * kPi * s.EIz / (L * L);
    const double k = s.EIw / s.EIz + s.GIt / a;
    const auto formula = [&](double zg) {
        return 1.132 * a * (std::sqrt(k + 0.459 * 0.459 * zg * zg) - 0.459 * zg);
    };
    EXPECT_NEAR(beam(1, 0) / formula(0), 1, 0.01);
    EXPECT_NEAR(beam(1, s.z1) / formula(s.z1), 1, 0.03);
    EXPECT_NEAR(beam(1, s.z2) / formula(s.z2), 1, 0.03);
    EXPECT_LT(beam(1, s.z1), 0.75 * beam(1, 0));
    EXPECT_NEAR(beam(-1, s.z1), beam(1, s.z2), 1e-6 * beam(1, 0));
}

// The constants of a section of plates, by hand: flange 1 300 x 16, web
// 600 x 8, flange 2 180 x 10 (depths 8, 316, 621 below the upper face).
// A = 4800 + 4800 + 1800 = 11400; y0 = (4800·8 + 4800·316 + 1800·621)/
// 11400 = 234.4737; I1 = 16·300³/12 = 3.6e7, I2 = 10·180³/12 = 4.86e6;
// z1 = 226.4737, z2 = -386.5263, h = 613; zs = z1 − h·I2/(I1 + I2) =
// 226.4737 − 613·0.118943 = 153.5618; Iw = I1·I2·h²/(I1 + I2) =
// 3.6e7·0.118943·613² = 1.60903e12.
TEST(ElasticLtb, ConstantsOfASectionOfPlates) {
    sectiondata::SectionRecord r{};
    r.tw = 8;
    r.hw = 600;
    r.b1 = 300;
    r.t1 = 16;
    r.b2 = 180;
    r.t2 = 10;
    sectiondata::SectionProps p{};
    p.y0 = 234.4737;
    p.Ix = 7.0e8;
    p.Iy = 4.0886e7;
    p.It = 6.0e5;
    const ElasticLtbSection s = ElasticSectionOfPlates(IPlates(r), p, kE);
    EXPECT_NEAR(s.z1, 226.4737, 1e-4);
    EXPECT_NEAR(s.z2, -386.5263, 1e-4);
    EXPECT_NEAR(s.zs, 153.5618, 1e-3);
    EXPECT_NEAR(s.Iw / 1.60903e12, 1, 1e-5);
    EXPECT_NEAR(s.G, 78000, 1e-9);
    EXPECT_NEAR(s.GIt, 78000 * 6.0e5, 1e-3);
    // ∫z·(y² + z²)dA: flange 1 4800·(z1³ + z1·64) + z1·3.6e7, the web
    // 4800·(zw³ + zw·90000) + zw·25600 (zw = -81.5263), flange 2
    // 1800·(z2³ + z2·25) + z2·4.86e6.
    const double z1 = 226.4737, zw = -81.5263, z2 = -386.5263;
    const double wagner = 4800 * (z1 * z1 * z1 + z1 * 64) + z1 * 3.6e7 + 4800 * (zw * zw * zw + zw * 90000) +
                          zw * 25600 + 1800 * (z2 * z2 * z2 + z2 * 25) + z2 * 4.86e6;
    EXPECT_NEAR(s.Wagner / wagner, 1, 1e-5);
    EXPECT_NEAR(s.betaF, 2 * (153.5618 - wagner / 1.4e9), 1e-2);
}

// A moment straight between the loads and supports may be taken at the
// mesh's nodes alone (the assembly of a cantilever's readings of a point
// load): the point loads above at the shear centre, at mid-span between
// forks (16.94) and at a cantilever's tip (4.013); and a cantilever's point
// load at 0.4·L on its upper flange with a moment beyond it, where the
// diagram bends, as Gauss's points take it.
TEST(ElasticLtb, AMomentStraightBetweenNodesTakenAtTheNodes) {
    ElasticLtbSection rect = DoublySymmetric();
    rect.EIw = 0;
    const double root = std::sqrt(rect.EIz * rect.GIt);
    const double L = 6000;
    ElasticLtbMember point = SimpleBeam(L, [L](double x) { return 0.5 * std::min(x, L - x); });
    point.points = {{L / 2, 1, rect.zs}};
    point.momentStraightBetweenNodes = true;
    EXPECT_NEAR(ElasticCriticalFactor(rect, point) / (16.94 * root / (L * L)), 1, 2e-3);
    ElasticLtbMember tip;
    tip.length = L;
    tip.supports = {{0, true}};
    tip.moment = [L](double x) { return -(L - x); };
    tip.points = {{L, 1, rect.zs}};
    tip.momentStraightBetweenNodes = true;
    EXPECT_NEAR(ElasticCriticalFactor(rect, tip) / (4.013 * root / (L * L)), 1, 2e-3);
    // The load inside the length, on the upper flange of the I with warping:
    // the same factor to the solver's tolerance either way.
    const ElasticLtbSection s = DoublySymmetric();
    ElasticLtbMember inside;
    inside.length = L;
    inside.supports = {{0, true}};
    inside.moment = [](double x) { return -0.3 * 6000 - std::max(2400 - x, 0.0); };
    inside.points = {{2400, 1, s.z1}};
    const double byGauss = ElasticCriticalFactor(s, inside);
    inside.momentStraightBetweenNodes = true;
    EXPECT_NEAR(ElasticCriticalFactor(s, inside), byGauss, 1e-7 * byGauss);
}

// The bisection on the factorisation of K − λ·G against Eigen's solver of
// the generalised eigenproblem G·x = μ·K·x (λ = 1/μ of the largest μ) on
// the same matrices, where no closed form exists: a cantilever under a tip
// load on its upper flange and a counter moment at its tip (a moment
// diagram of both senses), and a beam of two spans braced on its upper
// flange at third points under a uniform load on its lower flange.
TEST(ElasticLtb, BisectionAgreesWithAGeneralEigenSolver) {
    ElasticLtbSection s = DoublySymmetric();
    s.betaF = 2 * 40.0;
    s.zs = 60;
    ElasticLtbMember cantilever;
    cantilever.length = 6000;
    cantilever.supports = {{0, true}};
    cantilever.moment = [](double x) { return 0.5 * 6000 - (6000 - x); };
    cantilever.points = {{6000, 1, s.z1}};
    ElasticLtbMember spans;
    spans.length = 12000;
    spans.supports = {{0, false}, {6000, false}, {12000, false}};
    // Two equal spans under q = 1: M = 3x/8 − x²/2 over the first span, mirrored.
    spans.moment = [](double x) {
        const double u = x <= 6000 ? x : 12000 - x;
        return 3 * 6000 * u / 8 - u * u / 2;
    };
    spans.spreads = {{0, 12000, 1, 1, s.z2}};
    spans.braces = {{2000, s.z1}, {4000, s.z1}, {8000, s.z1}, {10000, s.z1}};
    for (const ElasticLtbMember* m : {&cantilever, &spans}) {
        ElasticLtbProblem problem(s, *m);
        ASSERT_TRUE(problem.Valid());
        const int n = problem.Size();
        const std::vector<double> k = problem.DenseK(), g = problem.DenseG();
        const Eigen::MatrixXd K = Eigen::Map<const Eigen::MatrixXd>(k.data(), n, n);
        const Eigen::MatrixXd G = Eigen::Map<const Eigen::MatrixXd>(g.data(), n, n);
        const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> eig(G, K, Eigen::EigenvaluesOnly);
        ASSERT_EQ(eig.info(), Eigen::Success);
        const double mu = eig.eigenvalues().maxCoeff();
        ASSERT_GT(mu, 0);
        EXPECT_NEAR(problem.CriticalFactor() * mu, 1, 1e-6);
    }
}

// A moment at a free end applied along the flanges or as the diagram takes
// it: CriticalFactorBelow gives the less favourable application's critical
// factor, solving the one along the flanges first and the other only where
// it buckles below that one's. A cantilever of 6 m under a tip load on its
// upper flange and a moment at its tip of half the load's root moment, of
// the load's own sense (the diagram's application the less favourable: had
// the other been taken for both, the member would be allowed more than it
// carries) and against it (the flanges' the less favourable); each
// application's factor by Eigen's solver.
TEST(ElasticLtb, TheLessFavourableApplicationOfAMomentAtAFreeEnd) {
    const ElasticLtbSection s = DoublySymmetric();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double l = 6000;
    for (const double share : {-0.5, 0.5}) {
        SCOPED_TRACE(share);
        ElasticLtbMember m;
        m.length = l;
        m.supports = {{0, true}};
        m.moment = [share, l](double x) { return share * l - (l - x); };
        m.points = {{l, 1, s.z1}};
        ElasticLtbProblem problem(s, m);
        const auto eigen = [&problem](bool byFlanges) {
            problem.SetEndMomentsByFlanges(byFlanges);
            const int n = problem.Size();
            const std::vector<double> k = problem.DenseK(), g = problem.DenseG();
            const Eigen::MatrixXd K = Eigen::Map<const Eigen::MatrixXd>(k.data(), n, n);
            const Eigen::MatrixXd G = Eigen::Map<const Eigen::MatrixXd>(g.data(), n, n);
            const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> eig(G, K, Eigen::EigenvaluesOnly);
            return 1 / eig.eigenvalues().maxCoeff();
        };
        const double diagram = eigen(false), flanges = eigen(true);
        if (share < 0)
            EXPECT_LT(diagram, 0.95 * flanges);
        else
            EXPECT_LT(flanges, 0.95 * diagram);
        const double least = std::min(diagram, flanges), most = std::max(diagram, flanges);
        problem.SetEndMomentsByFlanges(false);
        EXPECT_NEAR(problem.CriticalFactorBelow(1.5 * most, true), least, 1e-6 * least) << "both buckle";
        EXPECT_NEAR(problem.CriticalFactorBelow(0.5 * (least + most), true), least, 1e-6 * least)
            << "the less favourable alone buckles";
        EXPECT_EQ(problem.CriticalFactorBelow(0.9 * least, true), kInf);
        problem.SetEndMomentsByFlanges(true);
        EXPECT_NEAR(problem.CriticalFactorBelow(1.5 * most, false), flanges, 1e-6 * flanges)
            << "as it stands";
    }
}

}  // namespace
