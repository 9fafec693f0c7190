// The selection from a beam model's rows reads of each candidate section
// only what decides whether it passes: its check 8 stops at the first
// combination that fails it, and a candidate no lighter than a section that
// has passed reads no combination at all; the model's diagrams are made once
// for all the candidates (and scaled to the own weight of each where the
// model carries its own weight). A cantilever loaded both at its tip
// and along its length is judged by a run of each load kind of table Ж.2,
// the second reusing where the first found the member stable. None of this
// may change a result: the selection takes the lightest section of the
// series whose own check, computed whole, passes, and the run of both load
// kinds gives check 8 of the larger of the two runs made alone. Each model is
// taken over as the window takes it and checked through Check_profil with
// the window's flags.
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
#include "sectiondata/section_props_i.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/check_drivers/model_takeover_fixture.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

// A load of one case: a point load P (kN, downward positive) or a moment
// (kN·m, as the model takes it) at x1, or q (kN/m) over x1..x2 on the upper
// flange (kSpreadBelow: on the lower one).
struct Load {
    enum Kind { kPoint, kMoment, kSpread, kSpreadBelow } kind;
    double x1, x2, value;
};
struct Case {
    std::vector<Load> loads;
    const char* gammaF;
};
struct Support {
    double x;  // m
    bool clamp;
};
// A beam model of length L braced at its ends, point loads on the upper
// flange; its combinations given (ψ of each case, one combination after the
// other), or drawn from a fixed sequence: the first case in each, every
// other case at ψ 0, 0.7 or 1.
struct Model {
    const char* what;
    double length;
    std::vector<Support> supports;
    std::vector<Case> cases;
    int combinations;
    std::vector<double> psi = {};
    // The first case is the own weight of the model's section (its load the
    // window's: mass per metre · 9.81·10⁻³ kN/m at the whole section), which
    // each candidate's check scales with its own mass.
    bool ownWeight = false;
};

// The first two decide their selection by a combination that gives no row:
// the cantilever of 9 m with a counter moment at its tip, whose (1,1,1,0)
// buckles first (30Б1: 1/λ = 6.466, its rows alone 5.956), here at ψ 0.16
// (30Б1 fails at 1.035 by that combination alone); and a span of 6 m under q
// on its lower flange and end moments of 40 kN·m that bend it uniformly
// (that combination lies inside the load's envelope, 45 kN·m and 30 kN).
const Model kModels[] = {
    {"the cantilever with a counter moment",
     9,
     {{0, true}},
     {{{{Load::kSpread, 0, 9, 3}}, "1.05"},
      {{{Load::kPoint, 9, 9, 8}}, "1.2"},
      {{{Load::kMoment, 9, 9, -43.2}}, "1"},
      {{{Load::kSpread, 0, 9, -4}}, "1.4"}},
     4,
     {0.16, 0.16, 0, 0, 0.16, 0.16, 0.16, 0, 0.16, 0, 0, 0.16, 0.16, 0.16, 0.16, 0.16}},
    {"a span with end moments inside the envelope of its load",
     6,
     {{0, false}, {6, false}},
     {{{{Load::kSpreadBelow, 0, 6, 10}}, "1"},
      {{{Load::kMoment, 0, 0, 40}, {Load::kMoment, 6, 6, -40}}, "1"}},
     2,
     {1, 0, 0, 1}},
    {"a cantilever of 6 m loaded at its tip and along it",
     6,
     {{0, true}},
     {{{{Load::kSpread, 0, 6, 3}}, "1.05"},
      {{{Load::kPoint, 6, 6, 8}}, "1.2"},
      {{{Load::kPoint, 3, 3, 6}}, "1.2"},
      {{{Load::kMoment, 6, 6, -20}}, "1"},
      {{{Load::kSpread, 0, 6, -2}}, "1.4"},
      {{{Load::kSpreadBelow, 2, 6, 4}}, "1.2"}},
     12},
    {"a cantilever of 4 m loaded along it",
     4,
     {{0, true}},
     {{{{Load::kSpread, 0, 4, 5}}, "1.05"},
      {{{Load::kSpreadBelow, 1, 4, 3}}, "1.2"},
      {{{Load::kSpread, 0, 4, -3}}, "1.4"},
      {{{Load::kSpread, 2, 4, 6}}, "1.2"}},
     8},
    {"a simple span of 9 m",
     9,
     {{0, false}, {9, false}},
     {{{{Load::kSpread, 0, 9, 4}}, "1.05"},
      {{{Load::kPoint, 4.5, 4.5, 20}}, "1.2"},
      {{{Load::kSpreadBelow, 0, 9, -2}}, "1.4"},
      {{{Load::kMoment, 0, 0, 30}, {Load::kMoment, 9, 9, -30}}, "1"}},
     10},
    {"a span of 6 m with an overhang of 2 m",
     8,
     {{0, false}, {6, false}},
     {{{{Load::kSpread, 0, 8, 4}}, "1.05"},
      {{{Load::kPoint, 8, 8, 10}}, "1.2"},
      {{{Load::kSpread, 0, 6, 6}}, "1.2"},
      {{{Load::kSpread, 0, 8, -3}}, "1.4"}},
     8},
    {"a span of 12 m under its own weight in some combinations",
     12,
     {{0, false}, {12, false}},
     {{{}, "1.05"}, {{{Load::kSpread, 0, 12, 2}}, "1.2"}, {{{Load::kPoint, 4, 4, 3}}, "1.2"}},
     5,
     {1, 1, 0, 1, 0.5, 1, 0.5, 1, 1, 0, 1, 1, 1, 0, 1},
     true},
};

std::vector<double> Psi(const Model& model) {
    if (!model.psi.empty()) return model.psi;
    constexpr double kPsi[] = {0, 0.7, 1};
    std::uint32_t seed = 2024;
    std::vector<double> psi;
    for (int c = 0; c < model.combinations; ++c)
        for (std::size_t k = 0; k < model.cases.size(); ++k) {
            seed = seed * 1664525u + 1013904223u;
            psi.push_back(k == 0 ? 1.0 : kPsi[(seed >> 16) % 3]);
        }
    return psi;
}

// The project of the model in series Б, C245, the window's flags, taken
// over as the window does it (30Б1 for the analysis).
struct ModelProject : driver_testing::Project {
    explicit ModelProject(const Model& model) {
        data->Series = sectiondata::kSeriesB;
        SetSteel("C245");
        driver_testing::WindowFlags(*this);
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        sectiondata::SectionRecord section;
        checks::GlobalCatalogue().SetSectionFromRow(section,
                                                    driver_testing::RowOf(sectiondata::kSeriesB, "30Б1"));
        sectiondata::SectionProps props;
        sectiondata::Get_param_sect(section, props);
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, model.length);
        m.PutParamSect(props);
        m.PointLoadPlace = loads::kPlaceUpperFlange;
        for (const Support& s : model.supports)
            m.Supports.push_back(s.clamp ? solver_test::Clamp(s.x) : solver_test::Pin(s.x));
        if (m.Supports.size() == 2) m.Supports[1] = solver_test::Roller(model.supports[1].x);
        std::vector<model_test::CaseInput> cases;
        for (const Case& c : model.cases) {
            loads::CaseLoads l;
            const bool own = model.ownWeight && &c == &model.cases.front();
            if (own) {
                const double w = std::round(props.A * 7850e-6 * 9.81) / 1000;
                l.QLoads.push_back({0, model.length, w, w});
                l.PlaceCodes.push_back(loads::kPlaceWholeSection);
                l.Distances.push_back(0);
            }
            for (const Load& q : c.loads) {
                if (q.kind == Load::kPoint) l.PointLoads.push_back({q.x1, 0, q.value, 0});
                if (q.kind == Load::kMoment) l.PointLoads.push_back({q.x1, 0, 0, q.value});
                if (q.kind == Load::kSpread || q.kind == Load::kSpreadBelow) {
                    l.QLoads.push_back({q.x1, q.x2 - q.x1, q.value, q.value});
                    l.PlaceCodes.push_back(q.kind == Load::kSpread ? loads::kPlaceUpperFlange
                                                                   : loads::kPlaceLowerFlange);
                    l.Distances.push_back(0);
                }
            }
            cases.push_back({l, model_test::Fields(0, c.gammaF, "1", own)});
        }
        model_test::AddCases(m, cases);
        m.Combinations = {1, model.combinations, Psi(model)};
        m.BracingStepXY = model.length;
        EXPECT_TRUE(driver_testing::TakeOverAsTheWindow(m, *this, 0));
    }
    // The status of catalogue row `row` checked alone, and its check 8.
    int Check(int row) {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::uint8_t flag = 0;
        return checks::Check_profil(ctx, row, 0, flag);
    }
    double Check8() const { return utilisation->factor[checks::kBending][8]; }
};

// The selection of `model` takes the lightest section of series Б that
// passes its own check, computed whole (the first of equal mass, in the
// catalogue's order), and shows it with its own check 8.
void ExpectTheLightestThatPassesItsWholeCheck(const Model& model) {
    ModelProject p(model);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    const int count = checks::GlobalCatalogue().Count;
    int lightest = -1;
    double lightestMass = 0;
    int failing = 0;
    for (int row = 0; row < count; ++row) {
        const int status = p.Check(row);
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        const double mass = checks::GlobalCatalogue().GetRow(row)[sectiondata::kColMass];
        if (status != checks::kStatusPassed) {
            ++failing;
            continue;
        }
        if (lightest < 0 || mass < lightestMass) {
            lightest = row;
            lightestMass = mass;
        }
    }
    ASSERT_GE(lightest, 0) << "a section of the series passes";
    EXPECT_GT(failing, 3) << "lighter sections fail";
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    std::int32_t best = -1;
    double mass = 0;
    EXPECT_EQ(checks::Executive(p.ctx, -1, 0, best, mass), checks::kStatusPassed);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    EXPECT_EQ(best, lightest) << checks::GlobalCatalogue().Name(best) << " taken for "
                              << checks::GlobalCatalogue().Name(lightest);
    // The section shown is checked whole: its check 8 is its own.
    const double shown = p.Check8();
    p.Check(lightest);
    EXPECT_EQ(shown, p.Check8());
}

// A candidate's check that stops early, or reads no combination, must leave
// its verdict as the whole check gives it.
TEST(ModelSelectionCandidates, TheSelectionTakesTheLightestSectionThatPassesItsWholeCheck) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const Model& model : kModels) {
        SCOPED_TRACE(model.what);
        ExpectTheLightestThatPassesItsWholeCheck(model);
    }
}

// A lone candidate's check 8 solves exactly only the combinations that
// could take it above 1: a threshold any higher passes a section that
// fails its whole check. Simple spans under q on the lower flange and end
// moments M = ±k·qL²/8 that bend them uniformly (M at the left end, −M at
// the right), combinations (1, 0) and (0, 1), both γf 1: the uniform moment
// lies inside the load's envelope (k < 1, no row) and its combination
// buckles first. 4.5 m, q 10 kN/m, M = 0.9·10·4.5²/8 = 22.78 kN·m: 18Б2
// fails its whole check (1.045 by check 8 of the moment's combination);
// the selection takes 20Б1. A threshold of 1.25 took 18Б2 there, and moved
// five more of these selections.
TEST(ModelSelectionCandidates, TheThresholdOfALoneCandidateIsOne) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const double L : {3.0, 4.5, 6.0, 9.0})
        for (const double q : {10.0, 20.0})
            for (const double k : {0.8, 0.9, 0.95})
                for (const double sign : {1.0, -1.0}) {
                    const double M = sign * k * q * L * L / 8;
                    const std::string what = "L " + std::to_string(L) + " m, q " + std::to_string(q) +
                                             " kN/m, M " + std::to_string(M) + " kN·m";
                    SCOPED_TRACE(what);
                    const Model model{what.c_str(),
                                      L,
                                      {{0, false}, {L, false}},
                                      {{{{Load::kSpreadBelow, 0, L, q}}, "1"},
                                       {{{Load::kMoment, 0, 0, M}, {Load::kMoment, L, L, -M}}, "1"}},
                                      2,
                                      {1, 0, 0, 1}};
                    ExpectTheLightestThatPassesItsWholeCheck(model);
                }
}

}  // namespace
