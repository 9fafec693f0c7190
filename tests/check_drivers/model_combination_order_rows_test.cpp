// The rows that the beam model hands to the check, and the check's outcome,
// do not depend on the order in which the combinations were typed: each
// order of a model's combinations is taken over as the window takes it and
// checked through Check_profil with the window's flags.
//
// A cantilever of 70Б4 (C255: its 25 mm flanges lie past C245's 20 mm), 10 m, clamped at 0, point loads on
// the lower flange, braced at its ends. Cases: self weight q = 0.5 kN/m (γf 1.05); at the tip N = 4.1 kN
// (tension) and P = 4.5 kN (γf 1.2); a tip moment of −0.4 kN·m of the model (γf 1.4), My = +0.56 kN·m along
// the member; a tip P = 50.4 kN (γf 1.2). Combinations (0, .5, 0, .5), (1, 1, 0, 0),
// (.5, 0, 1, 0), (1, 1, 1, .5). With s = 10 − x (m), kN and kN·m:
//   (1, 1, 0, 0): N 4.92, My = −0.2625 s² − 5.4 s, Q = 0.525 s + 5.4;
//   (.5, 0, 1, 0): N 0, My = 0.56 − 0.13125 s², Q = 0.2625 s;
//   (1, 1, 1, .5): N 4.92, My = 0.56 − 0.2625 s² − 35.64 s, Q = 0.525 s + 35.64
//   (35.64 = 1.2·4.5 + 0.5·1.2·50.4).
// Two criteria tie at the rounding of the rows:
//  - Nmax: 4.92 in (1, 1, 0, 0) and (1, 1, 1, .5) alike; the second carries
//    the larger moment at the clamp, −0.2625·100 − 356.4 + 0.56 = −382.09
//    kN·m with Q 40.89 (the first −80.25 with 10.65);
//  - Mmax: 0.56 kN·m at the tip in (1, 1, 1, .5) with N 4.92 and Q 35.64; in
//    (.5, 0, 1, 0) from x = 9.81 m on (0.56 − 0.13125·0.19² = 0.555 → 0.56)
//    with N 0 and Q 0.05.
// Of each tie the row with the larger |N|, then |My|, then |Qz| is kept: the
// rows are (4.92, −382.09, 40.89) at 0, which is also |Q|max, Mmin and
// σmin, and (4.92, 0.56, 35.64) at 10 m; their self-weight parts (the whole
// self weight in (1, 1, 1, .5)): My −0.525·10²/2 = −26.25, Q 5.25 at the
// clamp, none at the tip. The tension with the small moment at the tip makes
// that row tension-bent, which the beam model's rows may not be: every order
// is refused alike (before, the order decided which row of each tie the
// check saw, and so whether it refused the member).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "loads/model/analysis_run.h"
#include "loads/model/beam_envelope.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/check_drivers/model_takeover_fixture.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;

const std::vector<std::vector<double>> kCombinations = {
    {0, .5, 0, .5}, {1, 1, 0, 0}, {.5, 0, 1, 0}, {1, 1, 1, .5}};

// The project of the model with its combinations in `order`, taken over as
// the window takes it (from the start-up item «ко всему сечению» and load
// kind «Равномерно распределенная»), and checked.
struct Checked : Project {
    explicit Checked(const std::vector<int>& order) {
        data->Series = sectiondata::kSeriesB;
        SetSteel("C255");
        driver_testing::WindowFlags(*this);
        data->QyPosition = 2;
        data->G1_Load = 1;
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        row = driver_testing::RowOf(sectiondata::kSeriesB, "70Б4");
        checks::GlobalCatalogue().SetSectionFromRow(record, row);
        sectiondata::Get_param_sect(record, props);

        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 10);
        m.PutParamSect(props);
        m.PointLoadPlace = loads::kPlaceLowerFlange;
        m.Supports = {solver_test::Clamp(0)};
        loads::CaseLoads weight;
        weight.QLoads = {{0, 10, 0.5, 0.5}};
        weight.PlaceCodes = {loads::kPlaceWholeSection};
        weight.Distances = {0};
        loads::CaseLoads tip, moment, heavy;
        tip.PointLoads = {{10, 4.1, 4.5, 0}};
        moment.PointLoads = {{10, 0, 0, -0.4}};
        heavy.PointLoads = {{10, 0, 50.4, 0}};
        model_test::AddCases(m, {{weight, model_test::Fields(0, "1.05", "1", true)},
                                 {tip, model_test::Fields(0, "1.2", "1")},
                                 {moment, model_test::Fields(0, "1.4", "1")},
                                 {heavy, model_test::Fields(0, "1.2", "1")}});
        std::vector<double> psi;
        for (const int c : order)
            psi.insert(psi.end(), kCombinations[static_cast<std::size_t>(c)].begin(),
                       kCombinations[static_cast<std::size_t>(c)].end());
        m.Combinations = {1, static_cast<int>(order.size()), psi};
        m.BracingStepXY = 10;
        EXPECT_TRUE(driver_testing::TakeOverAsTheWindow(m, *this, data->QyPosition));
        // Each row's combinations, by their place in the list as first typed.
        for (const project::ModelRowDiagram& r : state.ModelDiagrams.Rows) {
            std::set<int> giving;
            if (!r.X.empty()) giving.insert(order[static_cast<std::size_t>(r.Combination)]);
            for (const project::ModelRowDiagram& other : r.AlsoGiving)
                giving.insert(order[static_cast<std::size_t>(other.Combination)]);
            combinationsOfRows.push_back(giving);
        }

        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        std::uint8_t flag = 0;
        status = checks::Check_profil(ctx, row, 0, flag);
        for (const testing_support::ShownBox& b : boxes.Shown()) shown.push_back(b.text);
    }
    int row = 0;
    sectiondata::SectionRecord record{};
    sectiondata::SectionProps props{};
    std::vector<std::set<int>> combinationsOfRows;
    int status = -1;
    std::vector<std::string> shown;
};

TEST(ModelCombinationOrder, EveryOrderGivesTheSameRowsAndTheSameOutcome) {
    std::vector<int> order = {0, 1, 2, 3};
    const Checked given(order);
    const project::SelectProfData& g = *given.data;

    // The rows by hand (kN, kN·m, m), with their self-weight parts.
    ASSERT_EQ(g.RsuCount[0], 2);
    const project::SelectProfData::Forces rows[] = {{4.92, -382.09, 40.89, 0, 0}, {4.92, 0.56, 35.64, 0, 0}};
    const project::SelectProfData::Forces parts[] = {{0, -26.25, 5.25, 0, 0}, {0, 0, 0, 0, 0}};
    const double xs[] = {0, 10};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        for (int f = 0; f < 5; ++f) {
            EXPECT_NEAR(g.Rsu[0][r][f], rows[r][f], 1e-9) << f;
            EXPECT_NEAR(g.ModelSelfWeightRsu[r][f], parts[r][f], 1e-9) << f;
        }
        EXPECT_NEAR(g.ModelRsuX[0][r], xs[r], 1e-9);
        // Each row's diagram is its combination's, (1, 1, 1, .5).
        EXPECT_EQ(given.combinationsOfRows[static_cast<std::size_t>(r)], std::set<int>{3});
    }
    EXPECT_EQ(given.status, checks::kStatusBeamModelRow);
    ASSERT_EQ(given.shown.size(), 1u);
    EXPECT_NE(given.shown[0].find("РСУ на балке не соответствует изгибаемому элементу."), std::string::npos);

    int orders = 0;
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        const Checked other(order);
        const project::SelectProfData& d = *other.data;
        ASSERT_EQ(d.RsuCount[0], g.RsuCount[0]);
        for (int r = 0; r < g.RsuCount[0]; ++r) {
            EXPECT_EQ(d.Rsu[0][r], g.Rsu[0][r]) << r;
            EXPECT_EQ(d.ModelSelfWeightRsu[r], g.ModelSelfWeightRsu[r]) << r;
            EXPECT_EQ(d.ModelRsuX[0][r], g.ModelRsuX[0][r]) << r;
        }
        EXPECT_EQ(other.combinationsOfRows, given.combinationsOfRows);
        EXPECT_EQ(d.ModelDeflection, g.ModelDeflection);
        EXPECT_EQ(d.ModelSelfWeightDeflection, g.ModelSelfWeightDeflection);
        EXPECT_EQ(other.status, given.status);
        EXPECT_EQ(other.shown, given.shown);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 24);
}

}  // namespace
