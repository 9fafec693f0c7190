// Check 8 of the beam model's element (п. 8.4.1 and appendix Ж of
// СП 16.13330.2017) reads every combination of the model, whatever the
// order in which they were typed: each model below is taken over as the
// window takes it and checked through Check_profil with the window's flags,
// in every order of its combinations. Its factor must not change with the
// order, and must reach 1/λ of the combination that buckles first, λ the
// elastic critical factor of that combination's real loading by our solver
// (held to closed forms in elastic_ltb_test.cpp) over a moment diagram the
// test draws by statics. A row that a support's shear gave keeps its
// combination's diagram.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/coefficients/elastic_ltb.h"
#include "checks/coefficients/phi_b.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/executive.h"
#include "checks/global_catalogue.h"
#include "loads/model/analysis_run.h"
#include "loads/model/beam_envelope.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/check_drivers/model_takeover_fixture.h"
#include "tests/checks/welded_i_section.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;

// A load of one case: a point load P (kN, downward positive) or a moment m
// (kN·m, as the model takes it) at x1, or q (kN/m) over x1..x2 on the upper
// flange (on the lower one: kSpreadBelow); or an axial force at x1 (kN, as
// the model takes it), which bends nothing.
struct Load {
    enum Kind { kPoint, kMoment, kSpread, kSpreadBelow, kAxial } kind;
    double x1, x2, value;
};
struct Case {
    std::vector<Load> loads;
    const char* gammaF;
};
struct Support {
    double x;  // m
    enum Kind { kPin, kRoller, kClamp } kind;
};
// A beam model in C245 braced at its ends only, point loads on the upper
// flange: a rolled section of series Б, or welded plates.
struct Model {
    const char* what;
    const char* rolled;  // nullptr: welded
    std::vector<double> plates;
    double length;  // m
    std::vector<Support> supports;
    std::vector<Case> cases;
    std::vector<std::vector<double>> combinations;  // ψ of each case
    double upperBracing = 0, lowerBracing = 0;      // m; 0: at the ends only
};

double GammaF(const Case& c) {
    return std::stod(c.gammaF);
}

// The checked project of the model with its combinations in `order`, taken
// over as the window does it.
struct Checked : Project {
    explicit Checked(const Model& model) {
        data->Series = sectiondata::kSeriesB;
        SetSteel("C245");
        driver_testing::WindowFlags(*this);
        if (model.rolled == nullptr) {
            const std::vector<double>& w = model.plates;
            data->SectionKind = project::kSectionWeldedI;
            SetWelds();
            data->WeldCheckCount = 24;
            weldedSection = checks_testing::WeldedPlates(w[0], w[1], w[2], w[3], w[4], w[5]);
            driver_testing::WindowFlags(*this);
        } else {
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
            row = driver_testing::RowOf(sectiondata::kSeriesB, model.rolled);
            checks::GlobalCatalogue().SetSectionFromRow(section, row);
        }
        if (model.rolled == nullptr) section = weldedSection;
        sectiondata::Get_param_sect(section, props);
    }
    checks::ElasticLtbSection Elastic() const {
        return checks::ElasticSectionOfPlates(checks::IPlates(section), props, 206000);
    }
    loads::LoadModel Take(const Model& model, const std::vector<int>& order) {
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, model.length);
        m.PutParamSect(props);
        m.PointLoadPlace = loads::kPlaceUpperFlange;
        for (const Support& s : model.supports)
            m.Supports.push_back(s.kind == Support::kClamp ? solver_test::Clamp(s.x)
                                 : s.kind == Support::kPin ? solver_test::Pin(s.x)
                                                           : solver_test::Roller(s.x));
        std::vector<model_test::CaseInput> cases;
        for (const Case& c : model.cases) {
            loads::CaseLoads l;
            for (const Load& q : c.loads) {
                if (q.kind == Load::kPoint) l.PointLoads.push_back({q.x1, 0, q.value, 0});
                if (q.kind == Load::kMoment) l.PointLoads.push_back({q.x1, 0, 0, q.value});
                if (q.kind == Load::kAxial) l.PointLoads.push_back({q.x1, q.value, 0, 0});
                if (q.kind == Load::kSpread || q.kind == Load::kSpreadBelow) {
                    l.QLoads.push_back({q.x1, q.x2 - q.x1, q.value, q.value});
                    l.PlaceCodes.push_back(q.kind == Load::kSpread ? loads::kPlaceUpperFlange
                                                                   : loads::kPlaceLowerFlange);
                    l.Distances.push_back(0);
                }
            }
            cases.push_back({l, model_test::Fields(0, c.gammaF, "1")});
        }
        model_test::AddCases(m, cases);
        std::vector<double> psi;
        for (const int k : order)
            psi.insert(psi.end(), model.combinations[static_cast<std::size_t>(k)].begin(),
                       model.combinations[static_cast<std::size_t>(k)].end());
        m.Combinations = {1, static_cast<int>(order.size()), psi};
        m.BracingStepXY = model.length;
        m.BracingStepUpper = model.upperBracing;
        m.BracingStepLower = model.lowerBracing;
        EXPECT_TRUE(driver_testing::TakeOverAsTheWindow(m, *this, 0));
        return m;
    }
    double Check8() {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::uint8_t flag = 0;
        checks::Check_profil(ctx, row, 0, flag);
        return utilisation->factor[checks::kBending][8];
    }
    int row = 0;
    sectiondata::SectionRecord section{};
    sectiondata::SectionProps props{};
};

// The combination's real loading by statics (N, mm): the sagging moment at
// x is that of everything to the right of x, the reactions of two supports
// included (a clamp at the left end takes the rest).
checks::ElasticLtbMember RealLoading(const Model& model, const std::vector<double>& psi,
                                     const checks::ElasticLtbSection& s, bool endMomentsByFlanges) {
    struct Force {
        double x, P;  // mm, N downward
    };
    struct Spread {
        double x1, x2, q;  // mm, N/mm downward
    };
    std::vector<Force> forces;
    std::vector<Spread> spreads;
    std::vector<std::pair<double, double>> moments;  // x (mm), sagging moment it adds to its left (N·mm)
    checks::ElasticLtbMember m;
    m.length = model.length * 1000;
    for (std::size_t k = 0; k < model.cases.size(); ++k) {
        const double f = GammaF(model.cases[k]) * psi[k];
        if (f == 0) continue;
        for (const Load& q : model.cases[k].loads) {
            if (q.kind == Load::kPoint) {
                forces.push_back({q.x1 * 1000, f * q.value * 1000});
                m.points.push_back({q.x1 * 1000, f * q.value * 1000, s.z1});
            } else if (q.kind == Load::kSpread || q.kind == Load::kSpreadBelow) {
                spreads.push_back({q.x1 * 1000, q.x2 * 1000, f * q.value});
                m.spreads.push_back({q.x1 * 1000, q.x2 * 1000, f * q.value, f * q.value,
                                     q.kind == Load::kSpread ? s.z1 : s.z2});
            } else if (q.kind == Load::kMoment) {
                // A moment m of the model at its free end sags the member by
                // −m there.
                moments.push_back({q.x1 * 1000, -f * q.value * 1e6});
            }
        }
    }
    // Reactions of two supports a < b by moments about a and the sum of
    // forces (a moment sagging to its left lowers the reaction at b).
    double a = 0, b = 0, Ra = 0, Rb = 0;
    const bool twoSupports = model.supports.size() == 2;
    if (twoSupports) {
        a = model.supports[0].x * 1000;
        b = model.supports[1].x * 1000;
        double about = 0;
        for (const Force& p : forces) about += p.P * (p.x - a);
        for (const Spread& q : spreads) about += q.q * (q.x2 - q.x1) * ((q.x1 + q.x2) / 2 - a);
        double total = 0;
        for (const Force& p : forces) total += p.P;
        for (const Spread& q : spreads) total += q.q * (q.x2 - q.x1);
        for (const auto& [x, mo] : moments) about -= mo;
        Rb = about / (b - a);
        Ra = total - Rb;
    }
    for (const Support& sp : model.supports) m.supports.push_back({sp.x * 1000, sp.kind == Support::kClamp});
    // The model's bracing of each flange, held at every step inside the length.
    for (const auto& [step, z] : {std::pair{model.upperBracing, s.z1}, std::pair{model.lowerBracing, s.z2}})
        for (int k = 1; step > 0 && k * step < model.length - 1e-9; ++k)
            m.braces.push_back({k * step * 1000, z});
    m.moment = [=](double x) {
        double M = 0;
        for (const Force& p : forces)
            if (p.x > x) M -= p.P * (p.x - x);
        for (const Spread& q : spreads) {
            const double from = std::max(q.x1, x);
            if (q.x2 > from) M -= q.q * (q.x2 - from) * ((q.x2 + from) / 2 - x);
        }
        for (const auto& [xm, mo] : moments)
            if (xm > x || (xm >= x && xm >= m.length)) M += mo;
        if (twoSupports && b > x) M += Rb * (b - x);
        if (twoSupports && a > x) M += Ra * (a - x);
        return M;
    };
    m.endMomentsByFlanges = endMomentsByFlanges;
    m.elements = 48;
    return m;
}

// The least elastic critical factor of the model's combinations (a moment
// at a free end applied either way, the less favourable).
double LeastLambda(const Model& model, const checks::ElasticLtbSection& s, int* which = nullptr) {
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t c = 0; c < model.combinations.size(); ++c)
        for (const bool byFlanges : {false, true}) {
            const double lambda =
                checks::ElasticCriticalFactor(s, RealLoading(model, model.combinations[c], s, byFlanges));
            if (lambda < least) {
                least = lambda;
                if (which) *which = static_cast<int>(c);
            }
        }
    return least;
}

// The issue-free statement of the models below: q on the upper flange,
// point loads on it too, braced at the ends only.
// 30Б1, cantilever 9 m: q 3 kN/m (γf 1.05), P 8 kN at the tip (γf 1.2), a
// moment at the tip (−43.2 of the model: +43.2 kN·m sagging there, γf 1),
// uplift 4 kN/m (γf 1.4). (1,1,1,0) has the root shear of (1,1,0,0),
// 3.15·9 + 9.6 = 37.95 kN (a moment adds none), a root moment of 43.2 −
// 86.4 − 127.575 = −170.8 kN·m inside the envelope, and buckles first: its
// sagging tip makes the free end twist under the least load.
// Welded 600 x 8, upper flange 180 x 10, lower 300 x 16, pin at 0, roller at
// 4 m, overhang to 6 m: q 4 kN/m over 0–6 m (γf 1.05), 10 kN at 6 m (γf 1.2),
// q 6 kN/m over 0–4 m (γf 1.2). Over the roller M = −(4.2·2·1 + 12·2) =
// −32.4 kN·m with the overhang's shear 4.2·2 + 12 = 20.4 kN, larger than the
// span side's: that row must keep its combination's diagram.
// 30Б1, simple span 6 m: q 10 kN/m on the lower flange against moments of
// 40 kN·m at both supports bending the span uniformly (sagging): the
// uniform moment (40 kN·m, no shear) lies inside the uniform load's
// (45 kN·m, 30 kN) and gives no row, but it buckles first.
// The same span hogged: moments of 40 kN·m at the supports bending it
// uniformly upward (−40 kN·m, no shear) beside an uplift of 12 kN/m on the
// upper flange (−54 kN·m, 36 kN): the uniform hogging moment gives no row
// and governs, its hogging peak read by the rule (φb 0.513 of a load of
// unknown direction taken on the side it comes from; 40/(0.513·101.77) =
// 0.766) above its 1/λ = 0.733; read at its sagging peak alone (a mutant)
// it was never read: 0.649 of the uplift.
// Welded 600 x 6 + 2 x 120 x 8, simple span 12 m, the lower flange braced
// every metre (a deck below), the load item «Сосредоточенная в середине»:
// an uplift of 1.2 kN/m on the lower flange with moments of 1.8 kN·m
// sagging its ends (−19.8 kN·m in the span, +1.8 at the supports: 9 % of
// it); 0.15 kN/m down on the lower flange (2.7 kN·m); an uplift of 10
// kN/m over the first metre (the largest shear, 9.58 kN, at a support of
// no moment). The uplift's sagging ends govern (see
// EachSenseOfACombinationIsRead below).
const Model kModels[] = {
    {"a cantilever with a counter moment",
     "30Б1",
     {},
     9,
     {{0, Support::kClamp}},
     {{{{Load::kSpread, 0, 9, 3}}, "1.05"},
      {{{Load::kPoint, 9, 9, 8}}, "1.2"},
      {{{Load::kMoment, 9, 9, -43.2}}, "1"},
      {{{Load::kSpread, 0, 9, -4}}, "1.4"}},
     {{1, 1, 0, 0}, {1, 1, 1, 0}, {1, 0, 0, 1}, {1, 1, 1, 1}}},
    {"an overhang, unequal flanges",
     nullptr,
     {8, 600, 180, 10, 300, 16},
     6,
     {{0, Support::kPin}, {4, Support::kRoller}},
     {{{{Load::kSpread, 0, 6, 4}}, "1.05"},
      {{{Load::kPoint, 6, 6, 10}}, "1.2"},
      {{{Load::kSpread, 0, 4, 6}}, "1.2"}},
     {{1, 1, 0}, {1, 1, 1}}},
    {"an overhang at the left",
     nullptr,
     {8, 600, 180, 10, 300, 16},
     6,
     {{2, Support::kPin}, {6, Support::kRoller}},
     {{{{Load::kSpread, 0, 6, 4}}, "1.05"},
      {{{Load::kPoint, 0, 0, 10}}, "1.2"},
      {{{Load::kSpread, 2, 6, 6}}, "1.2"}},
     {{1, 1, 0}, {1, 1, 1}}},
    {"a simple span, a uniform moment inside the envelope",
     "30Б1",
     {},
     6,
     {{0, Support::kPin}, {6, Support::kRoller}},
     {{{{Load::kSpreadBelow, 0, 6, 10}}, "1"},
      {{{Load::kMoment, 0, 0, 40}, {Load::kMoment, 6, 6, -40}}, "1"}},
     {{1, 0}, {0, 1}}},
    {"a simple span, a uniform hogging moment inside the envelope",
     "30Б1",
     {},
     6,
     {{0, Support::kPin}, {6, Support::kRoller}},
     {{{{Load::kMoment, 0, 0, -40}, {Load::kMoment, 6, 6, 40}}, "1"}, {{{Load::kSpread, 0, 6, -12}}, "1"}},
     {{1, 0}, {0, 1}}},
    {"a simple span braced below, an uplift with sagging ends",
     nullptr,
     {6, 600, 120, 8, 120, 8},
     12,
     {{0, Support::kPin}, {12, Support::kRoller}},
     {{{{Load::kSpreadBelow, 0, 12, -1.2}}, "1"},
      {{{Load::kMoment, 0, 0, 1.8}, {Load::kMoment, 12, 12, -1.8}}, "1"},
      {{{Load::kSpreadBelow, 0, 12, 0.15}}, "1"},
      {{{Load::kSpreadBelow, 0, 1, -10}}, "1"}},
     {{1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
     0,
     1},
};

TEST(ModelCombinationsLtb, EveryOrderOfTheCombinationsGivesOneFactorAtLeastTheElasticBound) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const Model& model : kModels) {
        SCOPED_TRACE(model.what);
        std::vector<int> order(model.combinations.size());
        std::iota(order.begin(), order.end(), 0);
        double first = -1;
        int orders = 0;
        Checked probe(model);
        const checks::ElasticLtbSection s = probe.Elastic();
        int worst = -1;
        const double lambda = LeastLambda(model, s, &worst);
        do {
            SCOPED_TRACE(testing::Message() << "order " << ::testing::PrintToString(order));
            Checked p(model);
            p.Take(model, order);
            const double u = p.Check8();
            if (first < 0) first = u;
            EXPECT_NEAR(u, first, 1e-6 * first) << "the order of the combinations changed check 8";
            EXPECT_GE(u, (1 - 0.005) / lambda);
            // The report names the combination whose diagram gave φb, in the
            // order typed.
            const checks::PhiBResult& r = checks::GlobalConditionRecord().lateral_torsional;
            if (r.ElasticBound == 1) {
                ASSERT_GE(r.Combination, 1);
                EXPECT_EQ(order[static_cast<std::size_t>(r.Combination - 1)], worst);
            }
            ++orders;
        } while (std::next_permutation(order.begin(), order.end()) && orders < 100);
    }
}

// The figures of the cantilever: λ of (1,1,1,0) 0.1547, so check 8 ≥
// 6.466 in every order (5.956 when (1,1,0,0) came first).
TEST(ModelCombinationsLtb, ACombinationInsideTheEnvelopeBucklesFirst) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const Model& model = kModels[0];
    Checked probe(model);
    int worst = -1;
    const double lambda = LeastLambda(model, probe.Elastic(), &worst);
    EXPECT_EQ(worst, 1);
    EXPECT_NEAR(lambda, 0.1547, 0.0015);
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{1, 0, 2, 3}}) {
        Checked p(model);
        p.Take(model, order);
        EXPECT_GE(p.Check8(), (1 - 0.005) * 6.466) << "5.956 with (1,1,0,0) first";
    }
    // The simple span: the uniform moment buckles before the uniform load
    // though it gives no row.
    const Model& span = kModels[3];
    Checked q(span);
    EXPECT_EQ((LeastLambda(span, q.Elastic(), &worst), worst), 1);
}

// A row taken over at a support carries the shear of the side where |Q| is
// larger; its combination's diagram is found by that shear, so that the
// check reads every row of an overhang by the model's own diagram.
TEST(ModelCombinationsLtb, ASupportRowKeepsItsDiagram) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const Model* model : {&kModels[1], &kModels[2]}) {
        SCOPED_TRACE(model->what);
        for (const std::vector<int>& order : {std::vector<int>{0, 1}, std::vector<int>{1, 0}}) {
            Checked p(*model);
            p.Take(*model, order);
            const project::SelectProfData& d = *p.data;
            const double support = model->supports[model == &kModels[1] ? 1 : 0].x;
            bool supportRow = false;
            ASSERT_EQ(p.state.ModelDiagrams.Rows.size(), static_cast<std::size_t>(d.RsuCount[0]));
            for (int s = 0; s < d.RsuCount[0]; ++s) {
                SCOPED_TRACE(testing::Message() << "row " << s + 1 << " at " << d.ModelRsuX[0][s] << " m");
                const bool atSupport = std::fabs(d.ModelRsuX[0][s] - support) < 1e-3;
                supportRow = supportRow || (atSupport && d.Rsu[0][s][project::kRsuMy] < 0);
                EXPECT_FALSE(p.state.ModelDiagrams.Rows[static_cast<std::size_t>(s)].X.empty());
            }
            EXPECT_TRUE(supportRow) << "the model gives a row over its support";
            p.Check8();
            EXPECT_EQ(checks::GlobalConditionRecord().lateral_torsional.Reading, checks::kReadingModel);
        }
    }
}

// Each combination is read at its largest moment of either sense, however
// small the one beside the other: a sense the rows do not give may govern.
//  - 30Б1, the uniform hogging moment of −40 kN·m inside the uplift's
//    −54 kN·m: check 8 at least its 1/λ, the combination named.
//  - The welded span braced below: the uplift's sagging ends, 1.8 kN·m
//    (9 % of its −19.8 kN·m, a sense below no row of the envelope: the
//    rows are its hogging, the downward load's 2.7 kN·m and the short
//    uplift's shear at a support), stand on the upper flange free over
//    12 m, the uplift acting on the compressed flange's side. The rule of a
//    beam without restraints under «Сосредоточенная в середине» (Ix =
//    6·600³/12 + 2·(120·8³/12 + 960·304²) = 285448960 mm⁴, Iy = 2·8·120³/12 +
//    600·6³/12 = 2314800 mm⁴, W = Ix/308 = 926782 mm³; α = 4·(12000·8/(616·
//    120))²·(1 + 0.5·616·6³/(120·8³)) = 14.05, ψ = 1.37·(√(0.95·14.05 +
//    6.09·0.55² + 5.78) − 2.47·0.55) = 4.412, φ1 = 4.412·(2314800/
//    285448960)·(608/12000)²·206000/240 = 0.079 = φb) gives it 1.8e6/(0.079·
//    926782·240) = 0.1024, and φb is never above the rule: check 8 at least
//    that. The braced hogging gives 19.8e6/(926782·240) = 0.0890, the
//    downward load 2.7e6/(0.145·926782·240) = 0.0837 (its load on the far
//    side: ψ 8.135). A sense ignored below 10 % of the combination's peak
//    (a mutant) dropped check 8 to 0.0890.
TEST(ModelCombinationsLtb, EachSenseOfACombinationIsRead) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    {
        SCOPED_TRACE("the uniform hogging moment");
        const Model& model = kModels[4];
        Checked probe(model);
        const checks::ElasticLtbSection s = probe.Elastic();
        const double lambda =
            checks::ElasticCriticalFactor(s, RealLoading(model, model.combinations[0], s, false));
        EXPECT_NEAR(1 / lambda, 0.733, 0.002);
        for (const std::vector<int>& order : {std::vector<int>{0, 1}, std::vector<int>{1, 0}}) {
            Checked p(model);
            p.Take(model, order);
            for (int r = 0; r < p.data->RsuCount[0]; ++r)
                EXPECT_GT(std::fabs(p.data->Rsu[0][r][project::kRsuMy] + 40), 1)
                    << "a row of the uniform moment";
            EXPECT_GE(p.Check8(), (1 - 0.005) / lambda) << "0.649 read at its sagging peak alone";
            const checks::PhiBResult& r = checks::GlobalConditionRecord().lateral_torsional;
            ASSERT_GE(r.Combination, 1);
            EXPECT_EQ(order[static_cast<std::size_t>(r.Combination - 1)], 0);
        }
    }
    {
        SCOPED_TRACE("the sagging ends of an uplift");
        const Model& model = kModels[5];
        std::vector<int> order = {0, 1, 2};
        do {
            SCOPED_TRACE(testing::Message() << "order " << ::testing::PrintToString(order));
            Checked p(model);
            p.Take(model, order);
            for (int r = 0; r < p.data->RsuCount[0]; ++r)
                EXPECT_GT(std::fabs(p.data->Rsu[0][r][project::kRsuMy] - 1.8), 0.1)
                    << "a row of the sagging ends";
            EXPECT_GE(p.Check8(), 0.1024 * (1 - 2e-4)) << "0.0890 with the smaller sense ignored";
            const checks::PhiBResult& r = checks::GlobalConditionRecord().lateral_torsional;
            ASSERT_GE(r.Combination, 1);
            EXPECT_EQ(order[static_cast<std::size_t>(r.Combination - 1)], 0);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// The cantilever above with an axial force at its tip in every combination
// (a fifth case, γf 1, ψ 1 in each), its transverse loads scaled by ψ: the
// force bends nothing, so the factor is still 1/λ of the transverse loads.
Model WithTipAxialForce(double N, double scale) {
    Model model = kModels[0];
    for (std::vector<double>& psi : model.combinations) {
        for (double& f : psi) f *= scale;
        psi.push_back(1);
    }
    model.cases.push_back({{{Load::kAxial, 9, 9, N}}, "1"});
    return model;
}

// A combination is read with its own axial force, whatever it is: a tension
// of 0.1 to 20 kN in every combination (the model's rows stay bending rows,
// m = |M/N|·A/Wx ≥ (99.23e6/20e3)·4080/424 041 = 47.7 > 20 at the least
// moment of a row) and a compression within the zero band (0.04 kN; a larger
// one makes the model's rows compressed, which the model road refuses).
// Each was skipped beyond the band: (1,1,1,0), inside the envelope, was read
// only where it gave the row, and check 8 was 5.956 in 12 of the 24 orders.
// Every order must give 1/λ of (1,1,1,0) (6.466) within 1 %.
TEST(ModelCombinationsLtb, ACombinationIsReadWhateverItsAxialForce) {
    testing_support::ScriptedMessageBoxes boxes;
    for (const double N : {0.1, 1.0, 5.0, 20.0, -0.04}) {
        SCOPED_TRACE(testing::Message() << "N " << N << " kN at the tip");
        const Model model = WithTipAxialForce(N, 1);
        Checked probe(model);
        int worst = -1;
        const double lambda = LeastLambda(model, probe.Elastic(), &worst);
        EXPECT_EQ(worst, 1);
        std::vector<int> order = {0, 1, 2, 3};
        do {
            SCOPED_TRACE(testing::Message() << "order " << ::testing::PrintToString(order));
            Checked p(model);
            p.Take(model, order);
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
            std::uint8_t flag = 0;
            EXPECT_EQ(checks::Check_profil(p.ctx, p.row, 0, flag), checks::kStatusFailed);
            const double u = p.utilisation->factor[checks::kBending][8];
            EXPECT_NEAR(u, 1 / lambda, 0.01 / lambda) << "5.956 where (1,1,1,0) gave no row";
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// The selection that follows, with the transverse loads at 0.16 of the
// cantilever's and 1 kN of tension at the tip: 30Б1 then buckles at 1/λ =
// 0.16·6.466 = 1.035, while the combinations its rows give alone allow
// 0.16·5.956 = 0.953. In every order the selection takes one section, and
// one that its own loads do not buckle: 1/λ ≤ 1 by our solver, its check 8
// at least that.
TEST(ModelCombinationsLtb, TheSelectionTakesNoSectionThatBucklesWhateverTheAxialForce) {
    testing_support::ScriptedMessageBoxes boxes;
    const Model model = WithTipAxialForce(1, 0.16);
    int taken = -1;
    std::vector<int> order = {0, 1, 2, 3};
    do {
        SCOPED_TRACE(testing::Message() << "order " << ::testing::PrintToString(order));
        Checked p(model);
        p.Take(model, order);
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::int32_t best = -1;
        double mass = 0;
        ASSERT_EQ(checks::Executive(p.ctx, -1, 0, best, mass), checks::kStatusPassed);
        if (taken < 0) taken = best;
        EXPECT_EQ(best, taken) << "the order of the combinations changed the section";
        sectiondata::SectionRecord section;
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        checks::GlobalCatalogue().SetSectionFromRow(section, best);
        sectiondata::SectionProps props;
        sectiondata::Get_param_sect(section, props);
        const double lambda =
            LeastLambda(model, checks::ElasticSectionOfPlates(checks::IPlates(section), props, 206000));
        SCOPED_TRACE(checks::GlobalCatalogue().Name(best));
        EXPECT_LE(1 / lambda, 1.005) << "the section buckles under its loads";
        EXPECT_GE(p.utilisation->factor[checks::kBending][8], (1 - 0.01) / lambda);
    } while (std::next_permutation(order.begin(), order.end()));
}

// A combination read at its own largest moment is a design row like any
// other: its forces are the model's times the project's γn, as every design
// row's are, and so is its check 8. The cantilever above with γn 1.1 and
// 1.2: (1,1,1,0), which gives no row, governs with 1/λ = 6.466 at γn 1, so
// check 8 must reach γn·6.466 (7.11, 7.76) in either order. Read with the
// model's forces alone it stayed at the rows' γn·5.956 (6.55, 7.15).
TEST(ModelCombinationsLtb, ACombinationIsReadWithTheDesignFactorOfEveryRow) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const Model& model = kModels[0];
    Checked probe(model);
    const double lambda = LeastLambda(model, probe.Elastic());
    for (const double gammaN : {1.1, 1.2})
        for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{1, 0, 2, 3}}) {
            SCOPED_TRACE(testing::Message()
                         << "γn " << gammaN << ", order " << ::testing::PrintToString(order));
            Checked p(model);
            p.data->gamma_n = gammaN;
            p.Take(model, order);
            EXPECT_GE(p.Check8(), (1 - 0.005) * gammaN / lambda)
                << "γn·5.956 where the rows alone were scaled";
        }
}

}  // namespace
