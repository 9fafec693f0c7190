// The beam model runs with the section the window held when it ran (mass
// m0) and its self-weight case carries that section's own weight. The rows
// it hands over carry it too, and the check of a section of mass m grows
// their self-weight parts with m/m0 (model_self_weight_rows_test.cpp). Check
// 8 (п. 8.4.1 and appendix Ж of СП 16.13330.2017) reads besides the rows the
// model's own moment diagrams: each row's and every combination's, with
// their loads in the elastic bound of φb. Those carry the same own weight,
// and the check grows their self-weight part alike: M + (m/m0 − 1)·M_self,
// N likewise, the self-weight load times m/m0. So a section checked over a
// model that ran with another section reads the diagrams of its own weight,
// as over a model that ran with it.
//
// Each member below is taken over as the window takes it (its own weight
// the window's load of the self-weight case: mass per metre · 9.81·10⁻³
// kN/m, to three decimals, at the whole section) and checked through
// Check_profil with the window's flags (C245, braced at its ends only).
// Before, the diagrams kept the model's own weight, and every member of the
// table read another member's diagrams (check 8 over the far section's
// model → over its own): 35Б1 over 50Б1 0.0475 → 0.0525 (two spans); 30Б1
// over 50Б1 0.2662 → 0.1539; 40Б1 over 25Б1 0.5500 → 0.5185 (the bound;
// the reference's 1/λ 0.5184); 25Б1 over 40Б1 0.2713 → 0.2130; 30Б1 over
// 20Б1 (cantilever) 0.3857 → 0.3722; 30Б1 over 20Б1 (span 11.5 m) 0.3771 →
// 0.3920 (the bound; 1/λ 0.3919); 30Б2 over 45Б1 0.2780 → 0.2483 (the
// bound; 1/λ 0.2483); 45Б1 over 20Б1 (two spans) 0.0496 → 0.0756.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/executive.h"
#include "checks/global_catalogue.h"
#include "loads/model/analysis_run.h"
#include "loads/model/beam_envelope.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "sectiondata/common/numeric.h"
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

enum Place { kUpper, kLower, kCentroid };

int ModelPlace(Place p) {
    return p == kUpper   ? loads::kPlaceUpperFlange
           : p == kLower ? loads::kPlaceLowerFlange
                         : loads::kPlaceWholeSection;
}

// A load of a case: a point load P (kN, downward positive) at x1 at the
// model's place of its point loads, a moment (kN·m) at x1, or q (kN/m) over
// x1..x2 at `place`.
struct Load {
    enum Kind { kPoint, kMoment, kSpread } kind;
    double x1, x2, value;
    Place place = kCentroid;
};
// A case of loads, or the self-weight case (its own load the section's,
// beside `loads`).
struct Case {
    std::vector<Load> loads;
    const char* gammaF;
    bool selfWeight = false;
};
// A simple span, two spans (pin at 0, rollers at `inner` and the end), a
// cantilever clamped at 0, or a span from `inner` to the end with an
// overhang of `inner` before it.
enum Scheme { kSimple, kTwoSpans, kCantilever, kOverhang };
struct Member {
    const char* what;
    const char* checked;  // the section under check
    const char* far;      // another section the model ran with
    double length;        // m
    Scheme scheme;
    double inner;  // the inner support of two spans or of the overhang, m
    Place points;
    std::vector<Case> cases;
    std::vector<std::vector<double>> combinations;  // ψ of each case
};

using driver_testing::PropsOf;

// The window's load of the self-weight case of a section (kN/m).
double OwnWeight(const char* name) {
    return common::RoundTo(PropsOf(name).A * 7850e-6 * 9.81e-3, 3);
}

// The members: cantilevers, spans and two spans; gravity and uplift; the
// own weight in some combinations only, of ψ 0, 0.5 and 1; the model run
// with a heavier and with a lighter section.
const Member kMembers[] = {
    {"35Б1 over 50Б1: two spans 8.5 m, uplift at the centroid",
     "35Б1",
     "50Б1",
     8.5,
     kTwoSpans,
     5.5,
     kCentroid,
     {{{}, "1.05", true},
      {{{Load::kMoment, 0, 0, -2.4}}, "1.05"},
      {{{Load::kSpread, 4, 8.5, 0.55, kUpper}, {Load::kSpread, 0, 8.5, -0.9, kCentroid}}, "1"},
      {{{Load::kPoint, 7.5, 7.5, 1.8}, {Load::kPoint, 5.5, 5.5, 2.4}}, "1.4"}},
     {{1, 1, 1, 1}, {1, 0.7, 0.7, 0}, {1, 1, 0.9, 1}, {1, 0.9, 0, 0.7}, {0, 0.7, 0, 0}}},
    {"30Б1 over 50Б1: span 9 m, the own weight alone governs",
     "30Б1",
     "50Б1",
     9,
     kSimple,
     0,
     kUpper,
     {{{}, "1.05", true}, {{{Load::kPoint, 4.5, 4.5, 1}}, "1.2"}},
     {{1, 0}, {0.5, 1}}},
    {"40Б1 over 25Б1: span 12 m, uplift on the lower flange against the own weight",
     "40Б1",
     "25Б1",
     12,
     kSimple,
     0,
     kCentroid,
     {{{}, "1.05", true}, {{{Load::kSpread, 0, 12, -1.6, kLower}}, "1.4"}},
     {{0.5, 1}, {1, 1}, {1, 0.5}}},
    {"25Б1 over 40Б1: cantilever 4 m, a tip load on the upper flange",
     "25Б1",
     "40Б1",
     4,
     kCantilever,
     0,
     kUpper,
     {{{}, "1.05", true},
      {{{Load::kPoint, 4, 4, 1.5}}, "1.2"},
      {{{Load::kSpread, 0, 4, -0.6, kLower}}, "1.4"}},
     {{1, 1, 0}, {0.5, 0, 1}, {0, 1, 0}, {1, 0, 0}}},
    {"30Б1 over 20Б1: cantilever 5 m, uplift on the lower flange",
     "30Б1",
     "20Б1",
     5,
     kCantilever,
     0,
     kCentroid,
     {{{}, "1.05", true},
      {{{Load::kSpread, 0, 5, -1.2, kLower}}, "1.4"},
      {{{Load::kPoint, 5, 5, 0.8}}, "1.2"}},
     {{0.5, 1, 0}, {1, 0, 1}, {1, 1, 0}}},
    {"30Б1 over 20Б1: span 11.5 m, point loads on the lower flange",
     "30Б1",
     "20Б1",
     11.5,
     kSimple,
     0,
     kLower,
     {{{}, "1.05", true},
      {{{Load::kPoint, 8.5, 8.5, 1.4}, {Load::kPoint, 1, 1, 3}}, "1.2"},
      {{{Load::kSpread, 0, 11.5, -0.6, kCentroid}, {Load::kPoint, 8.5, 8.5, 3}}, "1.2"},
      {{{Load::kPoint, 1.5, 1.5, 2.5}, {Load::kPoint, 10.5, 10.5, 2.3}}, "1.2"},
      {{{Load::kPoint, 6.5, 6.5, -2.9}}, "1.05"},
      {{{Load::kPoint, 4, 4, 1.4}}, "1.4"}},
     {{1, 0.5, 0.7, 0.5, 0.7, 1},
      {1, 0.9, 0.7, 0, 1, 1},
      {1, 0.5, 0, 0.9, 0.7, 1},
      {1, 0.7, 0, 0, 1, 0.9},
      {0, 0.9, 0.5, 0.9, 0.7, 1}}},
    {"30Б2 over 45Б1: span 7 m, point loads of both senses on the lower flange",
     "30Б2",
     "45Б1",
     7,
     kSimple,
     0,
     kLower,
     {{{}, "1.05", true},
      {{{Load::kPoint, 5.5, 5.5, -1.1}, {Load::kPoint, 3, 3, -3.4}}, "1.05"},
      {{{Load::kPoint, 3, 3, 3.8}, {Load::kSpread, 0, 7, 0.65, kCentroid}}, "1.05"},
      {{{Load::kSpread, 0, 7, 0.9, kCentroid}, {Load::kPoint, 5.5, 5.5, -0.8}}, "1"}},
     {{0, 0.9, 0.7, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 1, 1}, {1, 0.9, 0, 0.7}}},
    {"45Б1 over 20Б1: two spans 14 m, uplift on the lower flange",
     "45Б1",
     "20Б1",
     14,
     kTwoSpans,
     7,
     kUpper,
     {{{}, "1.05", true},
      {{{Load::kPoint, 3.5, 3.5, 1}}, "1.2"},
      {{{Load::kSpread, 7, 14, -0.8, kLower}}, "1.4"}},
     {{0.5, 0, 1}, {1, 1, 1}, {1, 0, 0}}},
    {"30Б1 over 35Б1: a span of 3 m with an overhang of 2 m, a row beside the support",
     "30Б1",
     "35Б1",
     5,
     kOverhang,
     2,
     kUpper,
     {{{}, "1.05", true}, {{{Load::kPoint, 2.5, 2.5, 3.1}}, "1.4"}},
     {{1, 1}, {1, 0.7}, {0, 1}}},
};

// The checked project of `member` whose model ran with `modelSection`, as
// the window takes it over (its start-up item «ко всему сечению» and load
// kind «Равномерно распределенная»).
struct Checked : Project {
    Checked(const Member& member, const char* modelSection) {
        data->Series = sectiondata::kSeriesB;
        SetSteel("C245");
        driver_testing::WindowFlags(*this);
        data->QyPosition = 2;
        data->G1_Load = 1;
        row = driver_testing::RowOf(sectiondata::kSeriesB, member.checked);
        Take(member, modelSection);
    }
    void Take(const Member& member, const char* modelSection) {
        const double L = member.length;
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, L);
        m.PutParamSect(PropsOf(modelSection));
        m.PointLoadPlace = ModelPlace(member.points);
        if (member.scheme == kCantilever)
            m.Supports = {solver_test::Clamp(0)};
        else if (member.scheme == kSimple)
            m.Supports = {solver_test::Pin(0), solver_test::Roller(L)};
        else if (member.scheme == kOverhang)
            m.Supports = {solver_test::Pin(member.inner), solver_test::Roller(L)};
        else
            m.Supports = {solver_test::Pin(0), solver_test::Roller(member.inner), solver_test::Roller(L)};
        const double w = OwnWeight(modelSection);
        std::vector<model_test::CaseInput> cases;
        for (const Case& c : member.cases) {
            loads::CaseLoads l;
            if (c.selfWeight) {
                l.QLoads.push_back({0, L, w, w});
                l.PlaceCodes.push_back(loads::kPlaceWholeSection);
                l.Distances.push_back(0);
            }
            for (const Load& q : c.loads) {
                if (q.kind == Load::kPoint) l.PointLoads.push_back({q.x1, 0, q.value, 0});
                if (q.kind == Load::kMoment) l.PointLoads.push_back({q.x1, 0, 0, q.value});
                if (q.kind == Load::kSpread) {
                    l.QLoads.push_back({q.x1, q.x2 - q.x1, q.value, q.value});
                    l.PlaceCodes.push_back(ModelPlace(q.place));
                    l.Distances.push_back(0);
                }
            }
            cases.push_back({l, model_test::Fields(0, c.gammaF, "1", c.selfWeight)});
        }
        model_test::AddCases(m, cases);
        std::vector<double> psi;
        for (const std::vector<double>& c : member.combinations) psi.insert(psi.end(), c.begin(), c.end());
        m.Combinations = {1, static_cast<int>(member.combinations.size()), psi};
        m.BracingStepXY = L;
        ASSERT_TRUE(driver_testing::TakeOverAsTheWindow(m, *this, data->QyPosition));
    }
    double Check8() {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::uint8_t flag = 0;
        status = checks::Check_profil(ctx, row, 0, flag);
        return utilisation->factor[checks::kBending][8];
    }
    std::string Selection() {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::int32_t best = -1;
        double mass = 0;
        status = checks::Executive(ctx, -1, 0, best, mass);
        return status == checks::kStatusPassed ? state.SectionName : std::string("(none)");
    }
    int row = 0;
    int status = 0;
};

// The reference's section: the catalogue's plates (no fillets) with its Ix,
// Iy and It.
PlatesSection ReferenceSection(const char* name) {
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord r;
    checks::GlobalCatalogue().SetSectionFromRow(r, driver_testing::RowOf(sectiondata::kSeriesB, name));
    const sectiondata::SectionProps p = PropsOf(name);
    PlatesSection s = WeldedPlatesSection(r.tw, r.hw, r.b1, r.t1, r.b2, r.t2);
    s.p.Ix = p.Ix;
    s.p.Iy = p.Iy;
    s.p.It = p.It;
    return s;
}

// 1/λ of the combination ψ of a span or a cantilever with the own weight of
// the section checked, by the tests' own Ritz model: its loads (N, mm) each
// at its height above the shear centre, the own weight at the centroid, the
// moment by statics (positive where the upper flange is compressed): of a
// simple span R0·x − (the loads left of x)·their arms, of a cantilever
// clamped at 0 −(the loads right of x)·their arms.
double ReferenceInverse(const Member& member, const std::vector<double>& psi) {
    const PlatesSection s = ReferenceSection(member.checked);
    const Constants c = ConstantsOf(s, 1);
    const auto height = [&](Place p) { return (p == kUpper ? c.hc : p == kLower ? c.hb : 0.0) - c.zs; };
    const double L = member.length * 1000;
    const bool cantilever = member.scheme == kCantilever;
    Energy r{kE * s.p.Iy, kE * c.Iw, kG * s.p.It, 2 * c.zj, L, cantilever, nullptr};
    for (std::size_t k = 0; k < member.cases.size(); ++k) {
        const double f = std::stod(member.cases[k].gammaF) * psi[k];
        if (f == 0) continue;
        if (member.cases[k].selfWeight)
            r.spreadsAt.push_back({0, L, f * OwnWeight(member.checked), height(kCentroid)});
        for (const Load& q : member.cases[k].loads) {
            if (q.kind == Load::kPoint)
                r.pointsAt.push_back({q.x1 * 1000, f * q.value * 1000, height(member.points)});
            if (q.kind == Load::kSpread)
                r.spreadsAt.push_back({q.x1 * 1000, q.x2 * 1000, f * q.value, height(q.place)});
        }
    }
    double R0 = 0;
    for (const Energy::PointAt& p : r.pointsAt) R0 += p.P * (L - p.x) / L;
    for (const Energy::SpreadAt& q : r.spreadsAt) R0 += q.q * (q.x2 - q.x1) * (L - (q.x1 + q.x2) / 2) / L;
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
    return 1 / CriticalLoadFactor(r);
}

// Check 8 of each section over a model that ran with a far section equals
// its check 8 over a model that ran with it (to 0.5 %: the stations of the
// two models' diagrams differ where their rows lie), and it is at least the
// largest 1/λ of its combinations with its own weight (spans and
// cantilevers, by the reference: check 8 = M/(φb·Wc·Ry) with φb at most
// φ1 = Mcr/(Wc·Ry) of п. Ж.1 is at least M/Mcr).
TEST(ModelSelfWeightLtb, TheDiagramsCarryTheOwnWeightOfTheSectionChecked) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const Member& member : kMembers) {
        SCOPED_TRACE(member.what);
        Checked own(member, member.checked);
        const double u = own.Check8();
        ASSERT_LE(own.status, checks::kStatusFailed);
        ASSERT_GT(u, 0);
        Checked far(member, member.far);
        const double v = far.Check8();
        ASSERT_LE(far.status, checks::kStatusFailed);
        EXPECT_NEAR(v, u, 0.005 * u) << "over the model of " << member.far;
        if (member.scheme != kSimple && member.scheme != kCantilever) continue;
        double inverse = 0;
        for (const std::vector<double>& psi : member.combinations)
            inverse = std::max(inverse, ReferenceInverse(member, psi));
        EXPECT_GE(v, (1 - 0.005) * inverse) << "the largest 1/λ with the own weight of " << member.checked;
        // Where the bound governs with φ1 ≤ 0.85 (φb = φ1), check 8 is 1/λ.
        const checks::PhiBResult& bound = checks::GlobalConditionRecord().lateral_torsional;
        if (bound.ElasticBound == 1 && bound.PhiB <= 0.85) {
            EXPECT_NEAR(v, inverse, 0.01 * inverse) << "the elastic bound of the own weight";
        }
    }
}

// Every row the take-over gave a diagram is read with it: the check finds
// the row's station where the take-over put it, at the float of its
// position. A row beside a support lay at x + L/10000 (2000.5 mm of the
// overhang's member), whose double lay just beyond its float station: the
// check took the next station's moment, found it another and read the row
// by the rules alone (the overhang's check 8 0.0340 for its diagram's
// 0.0312). Such a row now stands at the support's own section (its moment
// is that section's): the rows over an inner support are counted, so that
// the case stays in the table.
TEST(ModelSelfWeightLtb, EveryRowKeepsTheDiagramTheTakeOverGaveIt) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    int beside = 0;
    for (const Member& member : kMembers) {
        for (const char* model : {member.checked, member.far}) {
            SCOPED_TRACE(std::string(member.what) + ", the model run with " + model);
            Checked p(member, model);
            p.Check8();
            const checks::ConditionRecord& r = checks::GlobalConditionRecord();
            ASSERT_TRUE(r.input.member_diagrams);
            const project::BeamModelDiagrams& md = p.state.ModelDiagrams;
            ASSERT_EQ(r.input.member_diagrams->size(), md.Rows.size());
            for (std::size_t s = 0; s < md.Rows.size(); ++s) {
                if (md.Rows[s].X.empty()) continue;
                const double x = p.data->ModelRsuX[0][s] * 1000;
                if (member.inner > 0 && std::fabs(x - member.inner * 1000) < 1e-3) ++beside;
                EXPECT_FALSE((*r.input.member_diagrams)[s].x.empty())
                    << "row " << s + 1 << " at " << x << " mm";
            }
        }
    }
    EXPECT_GT(beside, 0) << "a row over an inner support";
}

// A selection keeps the diagrams one candidate's check made for the next
// (CheckContext::keptDiagrams): the next, of another mass, scales them to
// its own weight, and one of the same mass takes them as they are. Each
// member of the table, its model run with the far section, is checked after
// a check of 70Б1 and of 10Б1 with the diagrams kept, then again: check 8
// is the one it gets alone, to the last bit.
TEST(ModelSelfWeightLtb, DiagramsKeptFromAnotherCandidateCarryTheOwnWeightOfTheSectionChecked) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const Member& member : kMembers) {
        SCOPED_TRACE(member.what);
        Checked alone(member, member.far);
        const double u = alone.Check8();
        Checked kept(member, member.far);
        kept.ctx.keptDiagrams = {};
        kept.ctx.keptDiagrams.keep = true;
        for (const char* before : {"70Б1", "10Б1"}) {
            SCOPED_TRACE(std::string("after ") + before);
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
            std::uint8_t flag = 0;
            checks::Check_profil(kept.ctx, driver_testing::RowOf(sectiondata::kSeriesB, before), 0, flag);
            EXPECT_EQ(kept.Check8(), u);
            EXPECT_EQ(kept.Check8(), u) << "the same section again";
        }
    }
}

// The selection in series Б over a model that ran with a far section (the
// lightest and a heavy one of the series' usual range) takes the section it
// takes over a model that ran with the section it took, for two members
// where check 8 decides: two spans of 7 m under a point load on the upper
// flange of the first and an uplift on the lower flange of the second, and
// the span of 11.5 m of the table under three times and six times its loads.
// Before, over the model of 70Б1 the selection took 25Б1 and 30Б3, each
// failing over its own model (25Б2 and 35Б1 are the sections that pass).
TEST(ModelSelfWeightLtb, TheSelectionOverAFarSectionsModelTakesTheSameSection) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const auto scaled = [](Member m, double k) {
        for (Case& c : m.cases)
            for (Load& q : c.loads) q.value *= k;
        return m;
    };
    const Member twoSpans = {"two spans of 7 m",
                             "30Б1",
                             "",
                             14,
                             kTwoSpans,
                             7,
                             kUpper,
                             {{{}, "1.05", true},
                              {{{Load::kPoint, 3.5, 3.5, 3}}, "1.2"},
                              {{{Load::kSpread, 7, 14, -2.4, kLower}}, "1.4"}},
                             {{0.5, 0, 1}, {1, 1, 1}, {1, 0, 0}}};
    const Member members[] = {twoSpans, scaled(kMembers[5], 6)};
    for (const Member& member : members) {
        for (const char* far : {"20Б1", "70Б1"}) {
            SCOPED_TRACE(std::string(member.what) + ", the model run with " + far);
            Checked overFar(member, far);
            const std::string taken = overFar.Selection();
            ASSERT_NE(taken, "(none)");
            Checked overTaken(member, taken.c_str());
            EXPECT_EQ(overTaken.Selection(), taken);
        }
    }
}

}  // namespace
