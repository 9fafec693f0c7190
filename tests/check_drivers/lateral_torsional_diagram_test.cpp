// Lateral-torsional stability (check 8, п. 8.4.1 and appendix Ж of СП
// 16.13330.2017) on the user's road: φb read with the member's own moment
// diagram and never above its elastic critical moment. The expected
// critical moments come from the tests' own Ritz model (tests/checks/
// ltb_reference.h: sine and cosine series over the member, a method of its
// own), from closed forms and from hand values; the checks run through
// Check_profil with the window's flags.
//
// The invariant behind every case: at the factor λ of its loads the member
// buckles, the moment of its peak row then λ·M; so check 8 of that row is
// at least 1/λ (φb ≤ φ1 = λ·M/(Wc·Ry) while φ1 ≤ 0.85, less above it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "checks/check_status.h"
#include "checks/coefficients/phi_b.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "loads/model/analysis_run.h"
#include "loads/model/beam_envelope.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/checks/ltb_reference.h"
#include "tests/checks/welded_i_section.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using driver_testing::RowOf;
using namespace ltb_reference;

constexpr double kE = 206000;
constexpr double kG = 78000;  // table Г.10 of СП 16.13330.2017

// The rolled 30Б1 (H 298, b 149, tw 5.5, tf 8) as plates, with the
// catalogue's Iy 442 cm4, Ix 6318.22 cm4 and It = 1.29/3·(2·149·8³ + 282·
// 5.5³) = 85781 mm4; Wc = Ix/149 = 424041.6 mm3.
PlatesSection Section30B1() {
    PlatesSection s = RolledPlatesSection(298, 149, 5.5, 8);
    s.p.Iy = 4.42e6;
    s.p.Ix = 63182200;
    s.p.It = 85781;
    return s;
}
constexpr double kWc30B1 = 424041.6;

// A member of the section in the frame with flange 1 (the upper one) up: M
// positive where it compresses flange 1, loads downward positive at the
// height of their flange (0 upper, 1 lower, 2 the centroid).
struct Loading {
    double L;
    bool cantilever;  // clamped at 0, free at L; else forks at 0 and L
    std::function<double(double)> m;
    std::vector<std::pair<double, double>> points{};  // (x, P)
    double q = 0;                                     // over the whole length
    int flange = 0;
};

// λ of the reference model: the member buckles under λ times its loads. A
// moment at a cantilever's free end may be applied along the flanges or
// not; the lower λ of the two.
double ReferenceFactor(const PlatesSection& s, const Loading& g) {
    const Constants c = ConstantsOf(s, 1);
    Energy r{kE * s.p.Iy, kE * c.Iw, kG * s.p.It, 2 * c.zj, g.L, g.cantilever, g.m};
    r.points = g.points;
    r.q = g.q;
    r.e = LoadHeight(g.flange, 1, c.hc, c.hb) - c.zs;
    double lambda = CriticalLoadFactor(r);
    if (g.cantilever && g.m(g.L) != 0) {
        r.flangeEndMoment = g.m(g.L);
        lambda = std::min(lambda, CriticalLoadFactor(r));
    }
    return lambda;
}

// 30Б1 in C245 (Ry 240 MPa at 8 mm) with the window's flags: one element of
// L and the rows given (N, My, Qz, Mz, Qy in kN, kN·m), the scheme, the
// restraints, the load kind and the load flange; check 8.
struct Rolled : Project {
    Rolled(double L, int scheme, int restraints, int load, int flange, const char* name = "30Б1",
           const char* steel = "C245") {
        data->Series = sectiondata::kSeriesB;
        SetSteel(steel);
        driver_testing::WindowFlags(*this);
        data->SupportScheme = scheme;
        data->G1_Count = restraints;
        data->G1_Load = load;
        data->QyPosition = flange;
        AddElement(L);
        section = name;
    }
    double Check8() {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::uint8_t flag = 0;
        Check_profil(ctx, RowOf(sectiondata::kSeriesB, section), 0, flag);
        return utilisation->factor[checks::kBending][8];
    }
    const checks::PhiBResult& Record() const { return checks::GlobalConditionRecord().lateral_torsional; }
    const char* section;
};

// Typed cantilevers of 30Б1, 6 m, «Сосредоточенная на конце консоли», the
// load on the upper flange, each with its rows and the diagram they define:
//  - a tip load alone (P 10 kN: root −60 kN·m): the table's φb 0.435 (ψ = 1 +
//    0.16·12.12 = 2.939, φ1 = 2.939·(4.42/63.18)·(298/6000)²·206000/240 =
//    0.435), check 8 = 60e6/(0.435·424041.6·240) = 1.3553, below the
//    elastic critical moment of the tip load;
//  - a moment alone at the free end (28.6 kN·m, no shear): π²E·Iy/lef²·
//    √(Iw/Iy + lef²·G·It/(π²E·Iy)), lef = 12 m: 22.344 kN·m (applied along
//    the flanges; as the diagram alone takes it 28.4), φ1 = 22.344e6/
//    (424041.6·240) = 0.21956, no longer rounded down (issue 80: the rows of
//    one diagram are bounded alike whatever their moments; 0.219 and 1.2832
//    before): check 8 = 28.6/22.344 = 1.2800;
//  - a moment of −20 kN·m at the free end with 10 kN at 0.5·l (3 m) and at
//    0.93·l (5.58 m): the rows at the root (−50 and −75.8 kN·m, Qz 10) and at
//    the free end (−20, no shear) reveal the load's place;
//  - a counter moment of 0.5 and 0.7·P·l at the tip of a tip load of 10 kN
//    (rows −30 / +30 and −18 / +42 kN·m, Qz 10 both): of 0.5 the member
//    buckles under P_cr = 7.7 kN where the moment at the tip does no work
//    along the flanges' slopes, 4.5 kN where forces along the flanges apply
//    it (the program allowed 1.9 × the first, and 3.55 × with 0.7), so check
//    8 ≥ 1/0.446 = 2.24.
// Each check 8 is at least the peak row's moment over the reference
// critical moment of its diagram (the member's own, 0.5 % for the mesh).
TEST(LateralTorsionalDiagram, CantileversAgainstTheElasticCriticalMomentOfTheirRows) {
    const PlatesSection s = Section30B1();
    const double l = 6000;
    struct Case {
        const char* what;
        std::vector<project::SelectProfData::Forces> rows;
        Loading reference;  // at the rows' forces
        double peak;        // the largest moment of the rows, N·mm
        double check8;      // a hand value, or 0
    };
    const auto line = [](double M0, double P, double a) {
        return [M0, P, a](double x) { return M0 - P * std::max(a - x, 0.0); };
    };
    const Case cases[] = {
        {"a tip load alone", {{0, -60, 10, 0, 0}}, {l, true, line(0, 1e4, l), {{l, 1e4}}}, 60e6, 1.3553},
        {"a moment alone", {{0, -28.6, 0, 0, 0}}, {l, true, [](double) { return -28.6e6; }}, 28.6e6, 1.2800},
        {"an end moment with a load at 0.5·l",
         {{0, -50, 10, 0, 0}, {0, -20, 0, 0, 0}},
         {l, true, line(-20e6, 1e4, 3000), {{3000, 1e4}}},
         50e6,
         0},
        {"an end moment with a load at 0.93·l",
         {{0, -75.8, 10, 0, 0}, {0, -20, 0, 0, 0}},
         {l, true, line(-20e6, 1e4, 5580), {{5580, 1e4}}},
         75.8e6,
         0},
        {"a counter moment of 0.5·P·l",
         {{0, -30, 10, 0, 0}, {0, 30, 10, 0, 0}},
         {l, true, line(30e6, 1e4, l), {{l, 1e4}}},
         30e6,
         0},
        {"a counter moment of 0.7·P·l",
         {{0, -18, 10, 0, 0}, {0, 42, 10, 0, 0}},
         {l, true, line(42e6, 1e4, l), {{l, 1e4}}},
         42e6,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        Rolled p(l, 1, 0, 0, 0);
        for (const auto& r : c.rows) p.AddRow(0, r);
        const double u = p.Check8();
        const double lambda = ReferenceFactor(s, c.reference);
        EXPECT_GE(u, (1 - 0.005) / lambda)
            << "the allowed moment above the elastic critical moment " << lambda * c.peak / 1e6 << " kN·m";
        if (c.check8 > 0) {
            EXPECT_NEAR(u, c.check8, 2e-4);
        }
    }
    // The counter moment of 0.5·P·l: P_cr = 7.74 kN (λ 0.774) as the issue
    // measured where the moment at the tip does no work along the flanges,
    // 4.46 kN applied along them; check 8 = 30e6/(φb·424041.6·240) with φb =
    // φ1 = 0.446·30e6/(424041.6·240) = 0.131: 2.24.
    const Loading counter{l, true, line(30e6, 1e4, l), {{l, 1e4}}};
    EXPECT_NEAR(ReferenceFactor(s, counter), 0.446, 0.005);
}

// A typed hogging row of 30Б1, 6 m, «Равномерно распределенная», My −30
// kN·m, Qz 30 kN, the load on the upper flange (the end row of a span fixed
// at its ends: q = 10 kN/m, q·L²/12 = 30), with «Разрезная балка» checked or
// not alike (issue 80: a beam with an overhang hogs over its support under
// gravity, and so does a fixed end typed with the box left checked; the
// box read the row as a simple span under uplift before, φb 0.829 bounded
// to 0.817, 1.24 × the fixed end's elastic critical moment): the sign does
// not tell the load's direction: the load is
//    taken on the side it comes from, as gravity on the upper flange: α =
//    (It/Iy)(l/H)² = 7.87, ψ = 1.13·(√(0.95·7.87 + 6.09·0.46² + 5.78) − 2.47·
//    0.46) = 3.0257, φ1 = 3.0257·(4.42/63.18)·(298/6000)²·206000/240 = 0.448
//    = φb, check 8 = 30e6/(0.448·424041.6·240) = 0.6580 (0.3608 with the
//    stabilising reading before: the end's elastic critical moment 56.9
//    kN·m allows φ 0.559, 1.48 × below what it gave). The allowed moment is
//    below the elastic critical moment of the span fixed at its ends and of
//    a uniform moment over it (a span between loaded neighbours), which the
//    row allows.
// Each flange and the centre are taken with either setting.
TEST(LateralTorsionalDiagram, HoggingRowsOfSimpleAndContinuousBeams) {
    const PlatesSection s = Section30B1();
    const double L = 6000;
    for (const int flange : {0, 1, 2})
        for (const bool simple : {true, false}) {
            SCOPED_TRACE(testing::Message() << "flange " << flange << (simple ? ", simple" : ", continuous"));
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            Rolled p(L, 0, 0, 1, flange);
            p.data->SimpleBeam = simple ? 1 : 0;
            p.AddRow(0, {0, -30, 30, 0, 0});
            const double u = p.Check8();
            const auto parabola = [L](double x) { return -x * (L - x) / 2; };  // q = 1 N/mm upward
            {
                // Uplift, as the box read it before: bounded too.
                const double lambda = ReferenceFactor(s, {L, false, parabola, {}, -1, flange}) * L * L / 8;
                EXPECT_GE(u, (1 - 0.005) * 30e6 / lambda);
                EXPECT_EQ(p.Record().NotSimple, simple ? 2 : 1);
            }
            {
                // Fixed at both ends under q downward: −q·L²/12 at the ends.
                const auto fixed = [L](double x) { return x * (L - x) / 2 - L * L / 12; };
                const double endMcr = ReferenceFactor(s, {L, false, fixed, {}, 1, flange}) * L * L / 12;
                const double uniform = ReferenceFactor(s, {L, false, [](double) { return -1.0; }});
                EXPECT_GE(u, (1 - 0.005) * 30e6 / endMcr);
                EXPECT_GE(u, (1 - 0.005) * 30e6 / uniform);
                if (flange != 2) {
                    EXPECT_EQ(p.Record().Direction, checks::kDirectionUnknown);
                }
                if (flange == 0) {
                    EXPECT_NEAR(p.Record().PhiB, 0.448, 1e-12);
                    EXPECT_NEAR(u, 0.6580, 2e-4);
                    EXPECT_NEAR(endMcr, 56.9e6, 0.6e6);  // the figure
                }
            }
        }
}

// Restraints never cost capacity, and a shorter step never gives less than
// a longer one:
//  - welded 800 x 8, upper flange 200 x 10, lower 400 x 20, 18 m, a uniform
//    load on the tension flange, My 100 kN·m (the smaller flange
//    compressed): «Два и более…» with a step of L/2 gave 142.7 kN·m against
//    203.9 without restraints (φb·Wc·Ry); every item with every step that
//    divides the span (L/2, L/3, L/6) gives at least the beam without them,
//    and of the same item the shorter step no less;
//  - 20Б1 in C245, 10.5 m, restraints at L/3 (3.5 m) against one in
//    mid-span (the least favourable load of its list) and none.
TEST(LateralTorsionalDiagram, RestraintsNeverCostCapacity) {
    struct Member {
        const char* what;
        bool welded;
        double L;
        int flange;
    };
    const Member members[] = {{"welded 800 x 8, 200 x 10 / 400 x 20, 18 m", true, 18000, 1},
                              {"20Б1, 10.5 m", false, 10500, 0}};
    for (const Member& m : members) {
        SCOPED_TRACE(m.what);
        const auto allowed = [&](int restraints, int load, double step) {
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            Project p;
            if (m.welded) {
                p.data->SectionKind = project::kSectionWeldedI;
                p.SetSteel("C245");
                p.SetWelds();
                p.data->WeldCheckCount = 24;
                p.weldedSection = checks_testing::WeldedPlates(8, 800, 200, 10, 400, 20);
            } else {
                p.data->Series = sectiondata::kSeriesB;
                p.SetSteel("C245");
            }
            driver_testing::WindowFlags(p);
            p.data->G1_Count = restraints;
            p.data->G1_Load = load;
            p.data->QyPosition = m.flange;
            p.data->l_c[p.AddElement(m.L)] = step;
            p.AddRow(0, {0, 100, 0, 0, 0});
            std::uint8_t flag = 0;
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
            Check_profil(p.ctx, m.welded ? 0 : RowOf(sectiondata::kSeriesB, "20Б1"), 0, flag);
            const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
            return cr.governing.Get(232) * cr.governing.Get(275) * 240;
        };
        double none = 1e300;
        for (const int load : {0, 1}) none = std::min(none, allowed(0, load, 0));
        double mid = 1e300;
        for (const int load : {0, 1, 2}) {
            const double v = allowed(2, load, 0);
            EXPECT_GE(v, none * (1 - 1e-9)) << "one restraint in mid-span, load " << load;
            mid = std::min(mid, v);
        }
        double longer = 0;
        for (const double parts : {2.0, 3.0, 6.0}) {
            SCOPED_TRACE(parts);
            const double v = allowed(1, 0, m.L / parts);
            EXPECT_GE(v, none * (1 - 1e-9));
            // A shorter step than one restraint's (at the same step «Любая»
            // is the less favourable load of its parts, a uniform moment).
            if (parts > 2) {
                EXPECT_GE(v, mid * (1 - 1e-9));
            }
            EXPECT_GE(v, longer * (1 - 0.002)) << "a shorter step";
            longer = v;
        }
        if (m.welded) {
            EXPECT_GT(allowed(1, 0, m.L / 2), 203.0e6) << "142.7 kN·m before";
        }
    }
}

// Sweeps of the length (2 to 15 m in steps of 4 %) across the settings of
// a simple and a continuous beam, restraints and cantilevers, for the
// rolled 30Б1 and a welded section of unequal flanges (600 x 8, 300 x 16 /
// 180 x 10) under either sign of the moment: no allowed moment φb·Wc·Ry
// rises with the length (0.3 % for the rounding of φ1 and α to their
// decimals); scaled loads (the row's My and Qz times 0.5 and 2) leave it as
// it is.
TEST(LateralTorsionalDiagram, NoAllowedMomentRisesWithLengthOrLoad) {
    struct Setting {
        const char* what;
        int scheme, restraints, load, flange;
        bool simple;
        double shear;  // Qz over |My| per metre of length (a tip load 1/l)
    };
    const Setting settings[] = {
        {"simple, uniform, upper", 0, 0, 1, 0, true, 0},
        {"continuous, point, upper", 0, 0, 0, 0, false, 0},
        {"one restraint, quarter points, lower", 0, 2, 1, 1, true, 0},
        {"restraints, any", 0, 1, 0, 0, false, 0},
        {"cantilever, tip load, upper", 1, 0, 0, 0, true, 1},
        {"cantilever, tip load and an end moment, centre", 1, 0, 0, 2, true, 0.6},
        {"cantilever, uniform, lower", 1, 0, 1, 1, true, 2},
    };
#if defined(NDEBUG)
    constexpr double kStep = 1.04;
#else
    constexpr double kStep = 1.3;
#endif
    for (const bool welded : {false, true})
        for (const double sign : {-1.0, 1.0})
            for (const Setting& g : settings) {
                SCOPED_TRACE(testing::Message()
                             << g.what << (welded ? ", welded" : ", rolled") << ", sign " << sign);
                double before = 1e300;
                for (double L = 2000; L <= 15000; L *= kStep) {
                    SCOPED_TRACE(L);
                    const auto allowed = [&](double scale) {
                        testing_support::ScriptedMessageBoxes boxes;
                        boxes.AllowAny();
                        Rolled p(L, g.scheme, g.restraints, g.load, g.flange);
                        if (welded) {
                            p.data->SectionKind = project::kSectionWeldedI;
                            p.SetWelds();
                            p.data->WeldCheckCount = 24;
                            p.weldedSection = checks_testing::WeldedPlates(8, 600, 300, 16, 180, 10);
                            driver_testing::WindowFlags(p);
                        }
                        p.data->SimpleBeam = g.simple ? 1 : 0;
                        // One restraint in mid-span or steps of a third of the span.
                        p.data->l_c[0] = g.restraints == 1 ? L / 3 : 0;
                        const double My = 50 * scale * sign;
                        p.AddRow(0, {0, My, std::fabs(My) * g.shear / (L / 1000), 0, 0});
                        if (welded) {
                            std::uint8_t flag = 0;
                            Check_profil(p.ctx, 0, 0, flag);
                        } else {
                            p.Check8();
                        }
                        const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
                        return cr.governing.Get(232) * cr.governing.Get(275) * 240;
                    };
                    const double a = allowed(1);
                    EXPECT_GT(a, 0);
                    EXPECT_LE(a, before * 1.003);
                    before = a;
                    if (L < 3000 || L > 9000) continue;  // the loads scaled at a few lengths
                    EXPECT_NEAR(allowed(0.5), a, 1e-6 * a);
                    EXPECT_NEAR(allowed(2), a, 1e-6 * a);
                }
            }
}

// The beam model's own diagram through the take-over: a cantilever of 35Б1
// in С255Б (Ry 250), 3 m, clamped at 0, in one case of γf 1.2: a moment of
// 51 kN·m at the free end and a point load of 34 kN at 1.5 m, both hogging
// (no own weight). Root: M = −(51 + 34·1.5)·1.2 = −122.4 kN·m, Qz 40.8 kN.
// The rule of its tip-load kind with the end moment's share from the real
// diagram, m = 61.2/122.4 = 0.5 (the share 1 − 1.02·|Q|·l/|M| took every
// point load at the tip: m < 0, no end moment, φb 0.872, check 8 0.89):
//  φ1,q of the tip load on the upper flange: α = 1.54·(139552/7.9154e6)·
//  (3000/346)² = 2.04, ψ = min(1 + 0.16α, 0.68 + 0.24α) = 1.1696, φ1,q =
//  1.1696·(791.54/11094.49)·(346/3000)²·206000/250 = 0.915;
//  φ1,M of the moment over lef = 6 m: π²E·Iy/lef²·√(Iw/Iy + lef²·G·It/
//  (π²E·Iy)) = 447031·√(28344.3 + 24350.0) = 102.62 kN·m, 102.62e6/
//  (641300·250) = 0.640;
//  φ1 = 1/(0.5/0.915 + 0.5/0.640) = 0.753 = φb, check 8 = 122.4e6/(0.753·
//  641300·250) = 1.0139: the member fails (its elastic critical moment by the
//  reference, its peak row over it, bounds check 8 from below too).
// A tip load of 10 kN with a counter moment of 30 kN·m at the free end (30Б1,
// C245, 6 m): check 8 ≥ 1/0.774.
TEST(LateralTorsionalDiagram, TheBeamModelsOwnDiagramThroughTheTakeOver) {
    struct Case {
        const char* what;
        const char* section;
        const char* steel;
        double L;
        loads::PointLoad tip, inside;
        double gammaF;
        double check8;  // hand value (0: none)
        double share;
    };
    const Case cases[] = {
        {"end moment and a load at 1.5 m",
         "35Б1",
         "С255Б",
         3,
         {3, 0, 0, 51},
         {1.5, 0, 34, 0},
         1.2,
         1.0139,
         0.5},
        {"tip load and a counter moment", "30Б1", "C245", 6, {6, 0, 10, -30}, {0, 0, 0, 0}, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        Project p;
        project::SelectProfData& d = *p.data;
        d.Series = sectiondata::kSeriesB;
        p.SetSteel(c.steel);
        driver_testing::WindowFlags(p);
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        const int row = RowOf(sectiondata::kSeriesB, c.section);
        sectiondata::SectionRecord rec;
        checks::GlobalCatalogue().SetSectionFromRow(rec, row);
        sectiondata::SectionProps props;
        ASSERT_EQ(sectiondata::Get_param_sect(rec, props), sectiondata::kPropsOk);

        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, c.L);
        m.PutParamSect(props);
        // The point loads on the upper flange, as the reference has them: the
        // model's own place of its point loads (the check once read them at
        // the window's item, 0 here; it now reads each where the model puts
        // it).
        m.PointLoadPlace = loads::kPlaceUpperFlange;
        m.Supports = {solver_test::Clamp(0)};
        loads::CaseLoads points;
        points.PointLoads = {c.tip};
        if (c.inside.Q != 0) points.PointLoads.push_back(c.inside);
        model_test::AddCases(m, {{points, model_test::Fields(0, std::to_string(c.gammaF), "1")}});
        m.Combinations = {1, 1, {1}};
        m.BracingStepXY = c.L;
        loads::RsuEnvelope e;
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        ASSERT_TRUE(project::TakeOverBeamRsu(m, e, d));
        d.RsuSource = project::kRsuBeamModel;
        d.SupportScheme = 1;
        d.G1_Load = 0;  // the take-over's kind of point loads
        d.QyPosition = 0;
        p.state.CantileverPointLoads = 1;
        p.state.ModelDiagrams = project::DiagramsOfTakenOverRows(m, d);
        ASSERT_EQ(p.state.ModelDiagrams.Rows.size(), static_cast<std::size_t>(d.RsuCount[0]));

        std::uint8_t flag = 0;
        Check_profil(p.ctx, row, 0, flag);
        const double u = p.utilisation->factor[checks::kBending][8];
        const checks::PhiBResult& r = checks::GlobalConditionRecord().lateral_torsional;
        EXPECT_EQ(r.Reading, checks::kReadingModel);
        if (c.check8 > 0) {
            EXPECT_NEAR(u, c.check8, 0.002);
            EXPECT_NEAR(r.MomentShare, c.share, 1e-3);
        }
        // The reference's critical factor of the model's diagram.
        const double l = c.L * 1000, P = c.tip.Q * 1000 * c.gammaF, a = c.inside.X * 1000;
        // The model's moment load: positive hogs (the rows of the first
        // case: −122.4 kN·m at the root).
        const double P2 = c.inside.Q * 1000 * c.gammaF, M0 = -c.tip.My * 1e6 * c.gammaF;
        PlatesSection s =
            c.section[0] == '3' && c.section[1] == '5' ? RolledPlatesSection(346, 174, 6, 9) : Section30B1();
        s.p.Iy = props.Iy;
        s.p.Ix = props.Ix;
        s.p.It = props.It;
        Loading g{l, true, [=](double x) { return M0 - P * (l - x) - P2 * std::max(a - x, 0.0); }};
        if (P != 0) g.points.push_back({l, P});
        if (P2 != 0) g.points.push_back({a, P2});
        const double lambda = ReferenceFactor(s, g);
        const double peak = std::max(std::fabs(M0 - P * l - P2 * a), std::fabs(M0));
        EXPECT_GE(u, (1 - 0.005) * 1 / lambda) << "peak " << peak / 1e6 << " kN·m, λ " << lambda;
    }
}

}  // namespace
