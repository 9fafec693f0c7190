// Check 8 of the beam model's element (п. 8.4.1 and appendix Ж of
// СП 16.13330.2017) reads each load of a combination where the model puts
// it: point loads at the model's place of its point loads, each q load at
// its own place, each acting the way its sign in that combination says.
// The window's «Поперечная нагрузка приложена…», which the take-over sets to
// the most destabilising place of any load of the model, is the rule's (table
// Ж.1), never the place of a load in the elastic bound: one load case must
// not move where another combination's loads stand.
//
// Each model below is taken over as the window takes it and checked through
// Check_profil with the window's flags (C245, braced at its ends only),
// against the tests' own Ritz model of the elastic critical load
// (ltb_reference.h: series of sines and cosines, each load at its own height
// above the shear centre, a different method from the engine's finite
// elements): each combination's check 8 is at least its own 1/λ, and where
// the bound governs (φ1 ≤ 0.85: φb = φ1 = Mcr/(Wc·Ry), check 8 = M/Mcr) it
// is 1/λ to 1 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/coefficients/elastic_ltb.h"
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
#include "tests/checks/ltb_reference.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using namespace ltb_reference;

constexpr double kE = 206000;
constexpr double kG = 78000;  // table Г.10 of СП 16.13330.2017

// Where a load stands on the section.
enum Place { kUpper, kLower, kCentroid };

int ModelPlace(Place p) {
    return p == kUpper   ? loads::kPlaceUpperFlange
           : p == kLower ? loads::kPlaceLowerFlange
                         : loads::kPlaceWholeSection;
}

// A load of one case: a point load P (kN, downward positive) at x1, at the
// model's place of its point loads, or q (kN/m) over x1..x2 at `place`.
struct Load {
    bool point;
    double x1, x2, value;
    Place place;
};
struct Case {
    std::vector<Load> loads;
    const char* gammaF;
};
// A rolled beam of series Б: a simple span (pin at 0, roller at the end) or
// a cantilever clamped at 0, its length in m.
struct Model {
    const char* what;
    const char* rolled;
    double length;
    bool cantilever;
    Place points;
    std::vector<Case> cases;
    std::vector<std::vector<double>> combinations;  // ψ of each case
};

// The issue's two members and more of every place and direction:
// (a) 30Б1, 9 m, point loads at the centroid (the model's default): P 20 kN
//     at 4.5 m (γf 1.2) and an uplift of 2 kN/m on the lower flange (γf
//     1.4). The uplift made the window's item the lower flange, where P of
//     (1, 0) was read under gravity (stabilising): 0.9475 for the 1.2550 of
//     P alone at the centroid.
// (b) 40Б1, 12 m, q 5 kN/m on the upper flange (γf 1.05), point loads on the
//     lower flange: an uplift P −40 kN at 6 m (γf 1.2). The q made the item
//     the upper flange, where the uplift of (0, 1) was read (stabilising):
//     1.3508 for its 1.8089.
// (c) 30Б1, 6 m, point loads on the lower flange under gravity, q on the
//     upper: the item (upper) put P above the centroid, a bound too strict.
// (d) 30Б1, 9 m, point loads at the centroid of both senses, q of both
//     senses on either flange; (0, 1, 0, 1) hogs under uplift.
// (e) 30Б1 cantilever of 4 m, point loads at the centroid: P 10 kN at the
//     tip, an uplift of 3 kN/m on the lower flange in another case.
const Model kModels[] = {
    {"(a) 30Б1 9 m, P at the centroid, uplift on the lower flange",
     "30Б1",
     9,
     false,
     kCentroid,
     {{{{true, 4.5, 4.5, 20, kCentroid}}, "1.2"}, {{{false, 0, 9, -2, kLower}}, "1.4"}},
     {{1, 0}, {1, 1}}},
    {"(b) 40Б1 12 m, q on the upper flange, an uplift P on the lower",
     "40Б1",
     12,
     false,
     kLower,
     {{{{false, 0, 12, 5, kUpper}}, "1.05"}, {{{true, 6, 6, -40, kLower}}, "1.2"}},
     {{1, 0}, {1, 1}, {0, 1}}},
    {"(c) 30Б1 6 m, P under gravity on the lower flange, q on the upper",
     "30Б1",
     6,
     false,
     kLower,
     {{{{true, 3, 3, 30, kLower}}, "1.2"}, {{{false, 0, 6, 2, kUpper}}, "1.05"}},
     {{1, 0}, {0, 1}, {1, 1}}},
    {"(d) 30Б1 9 m, both senses at every place",
     "30Б1",
     9,
     false,
     kCentroid,
     {{{{true, 4.5, 4.5, 20, kCentroid}}, "1.2"},
      {{{false, 0, 9, -2, kLower}}, "1.4"},
      {{{false, 0, 9, 1, kUpper}}, "1.05"},
      {{{true, 3, 3, -10, kCentroid}}, "1.2"}},
     {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}}},
    {"(e) 30Б1 cantilever 4 m, P at the centroid, uplift on the lower flange",
     "30Б1",
     4,
     true,
     kCentroid,
     {{{{true, 4, 4, 10, kCentroid}}, "1.2"}, {{{false, 0, 4, -3, kLower}}, "1.4"}},
     {{1, 0}, {1, 1}}},
};

// The model with `cases` alone (their indices, in order) and the
// combinations given (ψ of those cases).
Model Reduced(const Model& m, const std::vector<int>& cases, const std::vector<std::vector<double>>& psi) {
    Model r = m;
    r.cases.clear();
    for (const int k : cases) r.cases.push_back(m.cases[static_cast<std::size_t>(k)]);
    r.combinations = psi;
    return r;
}

// The checked project of a model of `section`, taken over as the window does
// it from the window's start-up item «ко всему сечению», with the list's
// load kind `listItem` of a beam (the start-up item 1 «Равномерно
// распределенная», or 0 «Сосредоточенная»: the rule's alone).
struct Checked : Project {
    Checked(const Model& model, const char* section, int listItem = 1) : name(section) {
        data->Series = sectiondata::kSeriesB;
        SetSteel("C245");
        driver_testing::WindowFlags(*this);
        data->QyPosition = 2;
        data->G1_Load = listItem;
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        row = driver_testing::RowOf(sectiondata::kSeriesB, section);
        checks::GlobalCatalogue().SetSectionFromRow(record, row);
        sectiondata::Get_param_sect(record, props);
        Take(model);
    }
    void Take(const Model& model) {
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, model.length);
        m.PutParamSect(props);
        m.PointLoadPlace = ModelPlace(model.points);
        if (model.cantilever)
            m.Supports = {solver_test::Clamp(0)};
        else
            m.Supports = {solver_test::Pin(0), solver_test::Roller(model.length)};
        std::vector<model_test::CaseInput> cases;
        for (const Case& c : model.cases) {
            loads::CaseLoads l;
            for (const Load& q : c.loads) {
                if (q.point) {
                    l.PointLoads.push_back({q.x1, 0, q.value, 0});
                } else {
                    l.QLoads.push_back({q.x1, q.x2 - q.x1, q.value, q.value});
                    l.PlaceCodes.push_back(ModelPlace(q.place));
                    l.Distances.push_back(0);
                }
            }
            cases.push_back({l, model_test::Fields(0, c.gammaF, "1")});
        }
        model_test::AddCases(m, cases);
        std::vector<double> psi;
        for (const std::vector<double>& c : model.combinations) psi.insert(psi.end(), c.begin(), c.end());
        m.Combinations = {1, static_cast<int>(model.combinations.size()), psi};
        m.BracingStepXY = model.length;
        ASSERT_TRUE(driver_testing::TakeOverAsTheWindow(m, *this, data->QyPosition));
    }
    double Check8() {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::uint8_t flag = 0;
        checks::Check_profil(ctx, row, 0, flag);
        return utilisation->factor[checks::kBending][8];
    }
    const checks::PhiBResult& Record() const { return checks::GlobalConditionRecord().lateral_torsional; }
    const char* name;
    int row = 0;
    sectiondata::SectionRecord record{};
    sectiondata::SectionProps props{};
};

// The reference's section: the catalogue's plates (no fillets) with its Ix,
// Iy and It.
PlatesSection ReferenceSection(const char* name) {
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    return CatalogueSection(checks::GlobalCatalogue(), name);
}

// λ of the combination ψ by the reference: its loads (N, mm) each at the
// height of its place above the shear centre, the moment by statics
// (positive where the upper flange is compressed): of a simple span
// R0·x − (the loads left of x)·their arms, of a cantilever clamped at 0
// −(the loads right of x)·their arms.
struct Reference {
    double lambda;
    double peak;  // the largest |M| of the combination, N·mm
};
Reference ReferenceOf(const Model& model, const std::vector<double>& psi, const PlatesSection& s) {
    const Constants c = ConstantsOf(s, 1);
    const auto height = [&](Place p) { return (p == kUpper ? c.hc : p == kLower ? c.hb : 0.0) - c.zs; };
    const double L = model.length * 1000;
    Energy r{kE * s.p.Iy, kE * c.Iw, kG * s.p.It, 2 * c.zj, L, model.cantilever, nullptr};
    for (std::size_t k = 0; k < model.cases.size(); ++k) {
        const double f = std::stod(model.cases[k].gammaF) * psi[k];
        if (f == 0) continue;
        for (const Load& q : model.cases[k].loads) {
            if (q.point)
                r.pointsAt.push_back({q.x1 * 1000, f * q.value * 1000, height(model.points)});
            else
                r.spreadsAt.push_back({q.x1 * 1000, q.x2 * 1000, f * q.value, height(q.place)});
        }
    }
    double R0 = 0;
    for (const Energy::PointAt& p : r.pointsAt) R0 += p.P * (L - p.x) / L;
    for (const Energy::SpreadAt& q : r.spreadsAt) R0 += q.q * (q.x2 - q.x1) * (L - (q.x1 + q.x2) / 2) / L;
    const bool cantilever = model.cantilever;
    r.m = [points = r.pointsAt, spreads = r.spreadsAt, R0, cantilever](double x) {
        double M = cantilever ? 0 : R0 * x;
        for (const Energy::PointAt& p : points) {
            if (!cantilever && p.x < x) M -= p.P * (x - p.x);
            if (cantilever && p.x > x) M -= p.P * (p.x - x);
        }
        for (const Energy::SpreadAt& q : spreads) {
            const double a = cantilever ? std::max(x, q.x1) : q.x1;
            const double b = cantilever ? q.x2 : std::min(x, q.x2);
            if (b > a) M -= q.q * (b - a) * (cantilever ? (a + b) / 2 - x : x - (a + b) / 2);
        }
        return M;
    };
    r.terms = 24;
    double peak = 0;
    for (int i = 0; i <= 3600; ++i) peak = std::max(peak, std::fabs(r.m(L * i / 3600)));
    for (const Energy::PointAt& p : r.pointsAt) peak = std::max(peak, std::fabs(r.m(p.x)));
    return {CriticalLoadFactor(r), peak};
}
double ReferenceLambda(const Model& model, const std::vector<double>& psi, const PlatesSection& s) {
    return ReferenceOf(model, psi, s).lambda;
}

// Check 8 of a combination whose elastic critical moment bounds φb (п. Ж.1:
// φb = φ1 up to 0.85, else 0.68 + 0.21·φ1 and at most 1, with φ1 =
// Mcr/(Wc·Ry), Mcr = λ·M): M/(φb·Wc·Ry); 1/λ itself where φ1 ≤ 0.85. Wc =
// Ix/(H/2) of the symmetric section, Ry 240 MPa of C245.
double BoundFactor(const Reference& r, const PlatesSection& s) {
    const double WcRy = s.p.Ix / (s.p.H / 2) * 240;
    const double phi1 = r.lambda * r.peak / WcRy;
    const double phiB = phi1 <= 0.85 ? phi1 : std::min(0.68 + 0.21 * phi1, 1.0);
    return r.peak / (phiB * WcRy);
}

// The reference's loads at their own heights read as the loads at one
// height when they share it, and its λ agrees with the engine's solver
// (held to closed forms elsewhere) where they do not: 30Б1, 9 m, P 24 kN at
// mid-span at the centroid and an uplift of 2.8 kN/m on the lower flange.
TEST(ModelLoadPlacesLtb, TheReferenceReadsEachLoadAtItsOwnHeight) {
    const PlatesSection s = ReferenceSection("30Б1");
    const Constants c = ConstantsOf(s, 1);
    const double L = 9000;
    const auto m = [L](double x) { return 24000 * std::min(x, L - x) / 2 + 1.4 * x * (L - x) / 2 * -2; };
    Energy one{kE * s.p.Iy, kE * c.Iw, kG * s.p.It, 2 * c.zj, L, false, m};
    one.terms = 24;
    one.points = {{L / 2, 24000}};
    one.q = -2.8;
    one.e = c.hb - c.zs;
    Energy each = one;
    each.points.clear();
    each.q = 0;
    each.pointsAt = {{L / 2, 24000, c.hb - c.zs}};
    each.spreadsAt = {{0, L, -2.8, c.hb - c.zs}};
    EXPECT_NEAR(CriticalLoadFactor(each) / CriticalLoadFactor(one), 1, 1e-9);

    each.pointsAt[0].e = -c.zs;
    checks::ElasticLtbSection engine;
    engine.EIz = kE * s.p.Iy;
    engine.EIw = kE * c.Iw;
    engine.GIt = kG * s.p.It;
    engine.zs = c.zs;
    engine.betaF = 2 * c.zj;
    engine.z1 = c.hc;
    engine.z2 = c.hb;
    checks::ElasticLtbMember member;
    member.length = L;
    member.supports = {{0, false}, {L, false}};
    member.moment = m;
    member.points = {{L / 2, 24000, 0}};
    member.spreads = {{0, L, -2.8, -2.8, c.hb}};
    member.elements = 48;
    EXPECT_NEAR(checks::ElasticCriticalFactor(engine, member) / CriticalLoadFactor(each), 1, 0.005);
}

// Each combination alone (every case of the model kept) reaches its own
// 1/λ, and where the bound governs the bound's factor to 1 % (1/λ itself
// where φ1 ≤ 0.85); the whole model reaches the largest of them; whatever
// the list's load kind (the rule's alone). Before, (a) gave 0.9475 (1.1844
// with the list's start-up item; 1/λ of (1, 0): 1.2550), (b) 1.3508 (1/λ of
// (0, 1): 1.8089), (b)'s (1, 1) alone 0.7083 (1/λ 1.3553), (e)'s (1, 1)
// alone 0.2717 (1/λ 0.3358).
TEST(ModelLoadPlacesLtb, EachCombinationReachesItsOwnElasticBound) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const Model& model : kModels) {
        SCOPED_TRACE(model.what);
        const PlatesSection s = ReferenceSection(model.rolled);
        std::vector<double> inverses, bounds;
        for (const std::vector<double>& psi : model.combinations) {
            const Reference r = ReferenceOf(model, psi, s);
            inverses.push_back(1 / r.lambda);
            bounds.push_back(BoundFactor(r, s));
        }
        const double worst = *std::max_element(inverses.begin(), inverses.end());
        const double worstBound = *std::max_element(bounds.begin(), bounds.end());
        for (const int listItem : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "«Вид нагрузки» item " << listItem);
            for (std::size_t c = 0; c < model.combinations.size(); ++c) {
                SCOPED_TRACE(testing::Message() << "ψ " << testing::PrintToString(model.combinations[c]));
                Model alone = model;
                alone.combinations = {model.combinations[c]};
                Checked p(alone, model.rolled, listItem);
                const double u = p.Check8();
                EXPECT_GE(u, (1 - 0.005) * inverses[c]) << "1/λ " << inverses[c];
                if (p.Record().ElasticBound == 1) {
                    EXPECT_NEAR(u / bounds[c], 1, 0.01) << "1/λ " << inverses[c];
                }
            }
            Checked p(model, model.rolled, listItem);
            const double u = p.Check8();
            EXPECT_GE(u, (1 - 0.005) * worst) << "the largest 1/λ " << worst;
            if (p.Record().ElasticBound == 1) {
                EXPECT_NEAR(u / worstBound, 1, 0.01) << "the largest 1/λ " << worst;
            }
        }
    }
}

// The issue's figures, with «Сосредоточенная» in the list as they were
// measured: (a) 1.2550 (was 0.9475), the elastic 1/λ of (1, 0) with P at
// the centroid; (b) 1.8089 (was 1.3508), that of (0, 1) with the uplift on
// the lower flange. Both are the bound's: φ1 = M/(Wc·Ry)/(1/λ), of (a)
// 54e6/(424041.6·240)/1.255 = 0.42 ≤ 0.85.
TEST(ModelLoadPlacesLtb, TheIssuesMembers) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const Model& a = kModels[0];
    EXPECT_NEAR(1 / ReferenceLambda(a, {1, 0}, ReferenceSection("30Б1")), 1.2550, 0.0126);
    Checked pa(a, "30Б1", 0);
    EXPECT_NEAR(pa.Check8(), 1.2550, 0.0126) << "0.9475 before";
    EXPECT_EQ(pa.Record().ElasticBound, 1);
    EXPECT_EQ(pa.Record().Combination, 1);

    const Model& b = kModels[1];
    EXPECT_NEAR(1 / ReferenceLambda(b, {0, 1}, ReferenceSection("40Б1")), 1.8089, 0.018);
    Checked pb(b, "40Б1", 0);
    EXPECT_NEAR(pb.Check8(), 1.8089, 0.018) << "1.3508 before";
    EXPECT_EQ(pb.Record().ElasticBound, 1);
    EXPECT_EQ(pb.Record().Combination, 3);
}

// A case that does not act with a combination moves none of its loads: each
// combination with the cases it does not combine acting in another, light
// combination (ψ 0.1 each: far from governing, but it may set the window's
// item) gives the check 8 of that combination over a model of its own cases
// alone, where the bound governs both (the rule reads the item, which may
// differ). (a) with the uplift of (0, 0.1) beside (1, 0) gave 0.9475 for
// the 1.2550 of P alone.
TEST(ModelLoadPlacesLtb, ACaseActingElsewhereMovesNoLoadOfACombination) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    int compared = 0;
    for (const Model& model : kModels)
        for (const std::vector<double>& psi : model.combinations) {
            std::vector<int> acting;
            std::vector<double> own, elsewhere;
            for (std::size_t k = 0; k < psi.size(); ++k) {
                elsewhere.push_back(psi[k] != 0 ? 0.0 : 0.1);
                if (psi[k] != 0) {
                    acting.push_back(static_cast<int>(k));
                    own.push_back(psi[k]);
                }
            }
            if (acting.size() == psi.size()) continue;
            for (const int listItem : {1, 0}) {
                SCOPED_TRACE(testing::Message() << model.what << ", ψ " << testing::PrintToString(psi)
                                                << ", «Вид нагрузки» item " << listItem);
                Model with = model;
                with.combinations = {psi, elsewhere};
                Checked p(with, model.rolled, listItem);
                const double u = p.Check8();
                const int boundWith = p.Record().ElasticBound;
                Checked alone(Reduced(model, acting, {own}), model.rolled, listItem);
                const double v = alone.Check8();
                if (boundWith == 1 && alone.Record().ElasticBound == 1) {
                    ++compared;
                    EXPECT_NEAR(u, v, 1e-6 * v) << "a case of another combination moved this one's loads";
                }
            }
        }
    EXPECT_GE(compared, 4);
}

// The selection in series Б follows: it never takes a section whose
// combinations buckle elastically below their loads (the winner's largest
// 1/λ by the reference at most 1, and its check 8 at least that). (a): 30Б1
// buckles at 1/1.2550 of (1, 0); the selection took it before (0.9475 with
// «Сосредоточенная»), now 30Б2. (b): 40Б2 buckles as well; it was taken
// before (0.9762).
TEST(ModelLoadPlacesLtb, TheSelectionInSeriesBFollows) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const auto largestInverse = [](const Model& model, const char* section) {
        const PlatesSection s = ReferenceSection(section);
        double worst = 0;
        for (const std::vector<double>& psi : model.combinations)
            worst = std::max(worst, 1 / ReferenceLambda(model, psi, s));
        return worst;
    };
    const struct {
        const Model& model;
        const char* takenBefore;
    } cases[] = {{kModels[0], "30Б1"}, {kModels[1], "40Б2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.what);
        EXPECT_GT(largestInverse(c.model, c.takenBefore), 1.005)
            << c.takenBefore << " buckles below its loads";
        for (const int listItem : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "«Вид нагрузки» item " << listItem);
            Checked p(c.model, c.model.rolled, listItem);
            std::int32_t best = -1;
            double mass = 0;
            ASSERT_EQ(checks::Executive(p.ctx, -1, 0, best, mass), checks::kStatusPassed);
            const std::string winner = p.state.SectionName;
            const double worst = largestInverse(c.model, winner.c_str());
            EXPECT_LE(worst, 1.005) << winner << " buckles below its loads";
            EXPECT_GE(p.utilisation->factor[checks::kBending][8], (1 - 0.005) * worst) << winner;
            if (&c.model == &kModels[0]) {
                EXPECT_EQ(winner, "30Б2") << "30Б1 before";
            }
        }
    }
}

// A case that acts in no combination (ψ 0 in each) changes nothing: every
// model above, and a cantilever of loads over its length alone (20Б1,
// 2.5 m: q 4.5 kN/m at the centroid, γf 1), each with a case of a point load
// of 50 kN at mid-length and an uplift of 5 kN/m on the upper flange
// beside its own. The idle point load made the cantilever's loads «both
// kinds» (check 8 judged with a tip load as well): (f) 0.3177 → 0.3522. The
// stations the idle load adds move a factor by the diagrams' interpolation
// alone (1e-7 of it).
TEST(ModelLoadPlacesLtb, ACaseInNoCombinationChangesNothing) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    std::vector<Model> models(std::begin(kModels), std::end(kModels));
    models.push_back({"(f) 20Б1 cantilever 2.5 m, q at the centroid alone",
                      "20Б1",
                      2.5,
                      true,
                      kLower,
                      {{{{false, 0, 2.5, 4.5, kCentroid}}, "1"}},
                      {{1}, {0.7}}});
    for (const Model& model : models) {
        SCOPED_TRACE(model.what);
        Model idle = model;
        idle.cases.push_back(
            {{{true, model.length / 2, model.length / 2, 50, kUpper}, {false, 0, model.length, -5, kUpper}},
             "1.2"});
        for (std::vector<double>& psi : idle.combinations) psi.push_back(0);
        Checked p(model, model.rolled);
        const double u = p.Check8();
        Checked q(idle, model.rolled);
        EXPECT_NEAR(q.Check8(), u, 1e-6 * u) << "a case in no combination changed check 8";
    }
}

}  // namespace

namespace {

// Loads of a combination whose resultant cancels tell the rule no direction
// (it takes the less favourable one), whether they cancel exactly or to the
// rounding of γf·ψ: 30Б1, a span of 12 m, point loads on the lower flange,
// P 3.3 kN down at 4 m and up at 8 m. Exactly: γf 1, ψ 1 both. To the
// rounding: the downward load 10 kN at γf 1.1 and ψ 0.3, 3.3000000000000003
// kN, which read as a net downward load, the favourable direction of a load
// on the lower flange: 0.1622 for the 0.1787 («Сосредоточенная») and 0.2089
// («Равномерно распределенная») of the exact loads.
TEST(ModelLoadPlacesLtb, LoadsThatCancelToTheRoundingTellNoDirection) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const Model exact{"exact", "30Б1",
                      12,      false,
                      kLower,  {{{{true, 4, 4, 3.3, kLower}}, "1"}, {{{true, 8, 8, -3.3, kLower}}, "1"}},
                      {{1, 1}}};
    Model rounded = exact;
    rounded.what = "to the rounding";
    rounded.cases[0] = {{{true, 4, 4, 10, kLower}}, "1.1"};
    rounded.combinations = {{0.3, 1}};
    ASSERT_NE(1.1 * 0.3 * 10, 3.3) << "the rounding this test is about";
    for (const int listItem : {0, 1}) {
        SCOPED_TRACE(listItem);
        Checked a(exact, "30Б1", listItem);
        const double u = a.Check8();
        ASSERT_GT(u, 0);
        Checked b(rounded, "30Б1", listItem);
        EXPECT_NEAR(b.Check8(), u, 1e-6 * u);
    }
}

}  // namespace
