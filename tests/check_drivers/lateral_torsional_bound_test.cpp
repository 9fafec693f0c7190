// Check 8 (п. 8.4.1 and appendix Ж of СП 16.13330.2017) where the member's
// elastic critical moment bounds φb, through Check_profil with the window's
// flags: typed and the beam model's cantilevers, braced on their compressed
// flange, loaded on their upper flange, with moments of both senses. Where
// the bound governs, φb = φ1 = Mcr/(Wc·Ry) (φ1 ≤ 0.85 in every case here)
// and check 8 of the peak row is M/Mcr = 1/λ, λ the factor of the loads at
// which the member buckles, by the tests' own Ritz model (ltb_reference.h:
// series of sines and cosines, the braces by stiff springs). Each case is
// held from both sides, to 1 %: a bound too weak (the member allowed more
// than its elastic critical load) fails, and so does one too strict.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "checks/coefficients/phi_b.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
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
using namespace ltb_reference;

constexpr double kE = 206000;
constexpr double kG = 78000;  // table Г.10 of СП 16.13330.2017

// Web tw x hw between flange 1 (upper, b1 x t1) and flange 2 (b2 x t2), mm.
struct Plates {
    double tw, hw, b1, t1, b2, t2;
};
constexpr Plates kEqual{6, 400, 200, 10, 200, 10};
// The larger flange below: its shear centre lies below the centroid, and a
// load on the upper flange stands higher above it than above the centroid.
constexpr Plates kLargerBelow{8, 600, 180, 10, 300, 16};

// A welded section in C245 (Ry 240 MPa) with the window's flags, one
// element of length L (mm), the settings of the lateral-torsional checks.
struct Welded : Project {
    Welded(const Plates& g, double L, int scheme, int load, int flange) : plates(g) {
        SetSteel("C245");
        data->SectionKind = project::kSectionWeldedI;
        SetWelds();
        data->WeldCheckCount = 24;
        weldedSection = checks_testing::WeldedPlates(g.tw, g.hw, g.b1, g.t1, g.b2, g.t2);
        driver_testing::WindowFlags(*this);
        data->SupportScheme = scheme;
        data->G1_Count = 0;
        data->G1_Load = load;
        data->QyPosition = flange;
        AddElement(L);
    }
    double Check8() {
        std::uint8_t flag = 0;
        Check_profil(ctx, 0, 0, flag);
        return utilisation->factor[checks::kBending][8];
    }
    const checks::PhiBResult& Record() const { return checks::GlobalConditionRecord().lateral_torsional; }
    // The reference's section: the plates, with the Ix, Iy and It of the
    // section's properties.
    PlatesSection Reference() const {
        sectiondata::SectionProps props;
        sectiondata::Get_param_sect(weldedSection, props);
        PlatesSection s =
            WeldedPlatesSection(plates.tw, plates.hw, plates.b1, plates.t1, plates.b2, plates.t2);
        s.p.Ix = props.Ix;
        s.p.Iy = props.Iy;
        s.p.It = props.It;
        return s;
    }
    Plates plates;
};

// A cantilever of the reference, clamped at 0 and free at l (mm): its
// moment at the factor 1 (N·mm, positive where the upper flange is
// compressed), a point load P (N, downward) at the tip on the upper flange,
// and the lower flange's braces.
struct Cantilever {
    double l;
    std::function<double(double)> m;
    double P;
    std::vector<double> lowerBraces{};
};

// λ of the reference; a moment at the free end applied along the flanges or
// not, the lower λ (the check takes the less favourable of the two).
double ReferenceFactor(const PlatesSection& s, const Cantilever& g) {
    const Constants c = ConstantsOf(s, 1);
    Energy r{kE * s.p.Iy, kE * c.Iw, kG * s.p.It, 2 * c.zj, g.l, true, g.m};
    r.points = {{g.l, g.P}};
    r.e = c.hc - c.zs;
    for (const double x : g.lowerBraces) r.braces.push_back({x, c.hb - c.zs});
    r.terms = 24;
    double lambda = CriticalLoadFactor(r);
    if (g.m(g.l) != 0) {
        r.flangeEndMoment = g.m(g.l);
        lambda = std::min(lambda, CriticalLoadFactor(r));
    }
    return lambda;
}

std::vector<double> Steps(double step, double l) {
    std::vector<double> x;
    for (double at = step; at < l * (1 - 1e-9); at += step) x.push_back(at);
    return x;
}

// The beam model's cantilever of l (m), clamped at 0, its point loads on
// the upper flange, through the take-over and the settings as the window
// makes them; check 8.
struct ModelCantilever {
    double l;
    std::vector<loads::CaseLoads> cases;  // γf 1 each
    int combinations;
    std::vector<double> psi;
    double lowerStep = 0;  // m, 0: the ends only
};
double RunModel(Welded& p, const ModelCantilever& c) {
    project::SelectProfData& d = *p.data;
    sectiondata::SectionProps props;
    sectiondata::Get_param_sect(p.weldedSection, props);
    loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, c.l);
    m.PutParamSect(props);
    m.Supports = {solver_test::Clamp(0)};
    std::vector<model_test::CaseInput> in;
    for (const loads::CaseLoads& loads : c.cases) in.push_back({loads, model_test::Fields(0, "1", "1")});
    model_test::AddCases(m, in);
    m.Combinations = {1, c.combinations, c.psi};
    m.PointLoadPlace = loads::kPlaceUpperFlange;
    m.BracingStepXY = c.l;
    m.BracingStepLower = c.lowerStep;
    loads::RsuEnvelope e;
    EXPECT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
    EXPECT_TRUE(project::TakeOverBeamRsu(m, e, d));
    d.RsuSource = project::kRsuBeamModel;
    d.QyPosition = project::ModelLoadFlangeItem(m, d.QyPosition);
    EXPECT_TRUE(project::ModelIsCantilever(m));
    d.SupportScheme = 1;
    d.SimpleBeam = project::BeamIsSimplySupported(m) ? 1 : 0;
    EXPECT_EQ(project::ClassifyCantileverLoads(m), project::CantileverLoads::kTipPoint);
    p.state.CantileverPointLoads = 1;
    d.G1_Load = 0;  // «Сосредоточенная на конце консоли»
    p.state.ModelDiagrams = project::DiagramsOfTakenOverRows(m, d);
    return p.Check8();
}

// Typed cantilevers of 6 m, «Сосредоточенная на конце консоли» on the upper
// flange, the row at the root My −60, Qz 10 (P = 10 kN at the tip), the
// compressed (lower) flange braced at l_c = 2 m (braces at 2 and 4 m) and
// 2.4 m (at 2.4 and 4.8 m: stretches of 2.4 and 1.2 m, which the solver's
// mesh cuts into elements of unequal lengths); the equal flanges of 400 x 6
// + 2 x 200 x 10 and the larger flange below of 600 x 8, 180 x 10 / 300 x
// 16 (the load on the upper flange stands 540 mm above the shear centre, 387
// above the centroid). The rule takes the short l_c and allows nearly the
// whole strength (φb 0.98 to 1); the braced member buckles first: check 8
// = 1/λ of the member braced at its steps, about 0.40 and 0.25 (unbraced,
// the equal flanges would buckle at a load 1.19 times lower).
TEST(LateralTorsionalBound, TypedCantileversBracedAtTheirStep) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const double l = 6000;
    for (const Plates& g : {kEqual, kLargerBelow})
        for (const double step : {2000.0, 2400.0}) {
            SCOPED_TRACE(testing::Message() << "flange 1 " << g.b1 << " x " << g.t1 << ", l_c " << step);
            Welded p(g, l, 1, 0, 0);
            p.data->l_c[0] = step;
            p.AddRow(0, {0, -60, 10, 0, 0});
            const double u = p.Check8();
            const Cantilever real{l, [l](double x) { return -1e4 * (l - x); }, 1e4, Steps(step, l)};
            const double lambda = ReferenceFactor(p.Reference(), real);
            EXPECT_NEAR(u * lambda, 1, 0.01) << "1/λ " << 1 / lambda;
            EXPECT_EQ(p.Record().ElasticBound, 1);
        }
}

// The beam model's cantilevers of 6 m, P 5 kN at the tip on the upper
// flange, the lower flange braced every 2 and 2.4 m (the upper one at the
// ends only): the lower flange's braces hold the compressed flange; placed
// at the height of the upper flange (a brace of the other flange) they
// would let the member carry 1.3 times more.
TEST(LateralTorsionalBound, ModelCantileverBracedOnItsLowerFlange) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const double l = 6;
    for (const Plates& g : {kEqual, kLargerBelow})
        for (const double step : {2.0, 2.4}) {
            SCOPED_TRACE(testing::Message() << "flange 1 " << g.b1 << " x " << g.t1 << ", step " << step);
            loads::CaseLoads tip;
            tip.PointLoads = {{l, 0, 5, 0}};
            Welded p(g, l * 1000, 1, 0, 0);
            const double u = RunModel(p, {l, {tip}, 1, {1}, step});
            const double L = l * 1000;
            const Cantilever real{L, [L](double x) { return -5000 * (L - x); }, 5000, Steps(step * 1000, L)};
            const double lambda = ReferenceFactor(p.Reference(), real);
            EXPECT_NEAR(u * lambda, 1, 0.01) << "1/λ " << 1 / lambda;
            EXPECT_EQ(p.Record().ElasticBound, 1);
            EXPECT_EQ(p.Record().Reading, checks::kReadingModel);
        }
}

// The beam model's cantilever of 400 x 6 + 2 x 200 x 10, 6 m: case 1 P = 5
// kN at the tip on the upper flange (root −30 kN·m), case 2 a moment at the
// tip against it, sagging, of 0.3 or 1.0·P·l (9 or 30 kN·m). Combinations
// ψ (1, 0) and (1, 1), and (1, 0.5) and (1, 1), each in either order: the
// diagrams of (1, 0.5) and (1, 1) carry the same transverse load and differ
// in their moments alone. Of 0.3·P·l the combination (1, 1) gives the row
// at the tip, +9 kN·m, while its root, −21, is no row (the root of (1, 0)
// or (1, 0.5) is larger): the row of the smaller sense of its diagram, whose
// critical moment is λ times its own +9, not the root's 21. Check 8 is 1/λ
// of the combination that buckles first, (1, 1) in every case, the same in
// either order.
TEST(LateralTorsionalBound, ModelCantileverCombinationsOfBothSignsInEveryOrder) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const double l = 6, P = 5;
    for (const double share : {0.3, 1.0})
        for (const double other : {0.0, 0.5}) {
            SCOPED_TRACE(testing::Message()
                         << "tip moment " << share << "·P·l, ψ (1, " << other << ") and (1, 1)");
            loads::CaseLoads tip, moment;
            tip.PointLoads = {{l, 0, P, 0}};
            moment.PointLoads = {{l, 0, 0, -share * P * l}};  // sagging at the tip
            double worst = 0;
            for (const double psi : {other, 1.0}) {
                const double L = l * 1000, Mt = psi * share * P * l * 1e6;
                const Cantilever real{L, [L, Mt, P](double x) { return Mt - P * 1000 * (L - x); }, P * 1000};
                Welded p(kEqual, L, 1, 0, 0);
                worst = std::max(worst, 1 / ReferenceFactor(p.Reference(), real));
            }
            std::vector<double> factors;
            for (const bool ones : {false, true}) {
                Welded p(kEqual, l * 1000, 1, 0, 0);
                const std::vector<double> psi =
                    ones ? std::vector<double>{1, 1, 1, other} : std::vector<double>{1, other, 1, 1};
                factors.push_back(RunModel(p, {l, {tip, moment}, 2, psi}));
                EXPECT_NEAR(factors.back() / worst, 1, 0.01) << (ones ? "(1, 1) first" : "(1, 1) second");
                EXPECT_EQ(p.Record().ElasticBound, 1);
            }
            EXPECT_NEAR(factors[0], factors[1], 1e-6 * factors[0]) << "the order of the combinations";
        }
}

}  // namespace
