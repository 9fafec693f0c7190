// The load store of the beam and rack models: records of every kind kept
// case by case through storing, adding and deleting cases, the capacity
// refusals, the section's values in every case, the self-weight load, and
// the soundness check of a store read from a file.
#include "loads/model/load_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using loads::CaseLoads;
using loads::LoadModel;
using loads::ModelKind;
using namespace model_test;
using solver_test::kEI;

// Flags every refusal box in these tests is expected with: an OK button together with the error
// icon, joined by bitwise OR.
constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
// Length in m of every model built here; Stored expects one region over 0..kLength.
constexpr double kLength = 6;

// How many q loads, n loads and point loads Tagged makes for a case. It is also the record count
// that a case's consecutive offsets in the store must span.
struct Counts {
    int q = 0, n = 0, p = 0;
};

// Loads of a case whose every value tells its case version (tag) and index,
// with the parallel values of the model's kind.
CaseLoads Tagged(ModelKind kind, int tag, Counts c) {
    CaseLoads out;
    // Each q load carries tag + i/1000 and its negative, so a record read from the wrong case or
    // slot shows up. For example, tag 3, i 2 gives 3.002 and -3.002.
    for (int i = 0; i < c.q; ++i) {
        out.QLoads.push_back({0.01 * i, 0.01, tag + i / 1000.0, -tag - i / 1000.0});
        // Place codes and distances are filled only for a beam, so a rack's stored cases must give
        // them back empty. (tag + i) % 6 keeps each code in 0..5.
        if (kind == ModelKind::Beam) {
            out.PlaceCodes.push_back((tag + i) % 6);
            out.Distances.push_back(tag * 10.0 + i);
        }
    }
    for (int i = 0; i < c.n; ++i) {
        // The n values start at 100 + tag, so they never equal a q value of the same case.
        out.NLoads.push_back({0.02 * i, 0.02, 100 + tag + i / 1000.0, 200.0 + tag});
        if (kind == ModelKind::Rack) out.NEccentricities.push_back(tag + i * 0.5);
    }
    for (int i = 0; i < c.p; ++i) {
        // Point loads carry the tag in their second and last values. Eccentricities are added only
        // for a rack.
        out.PointLoads.push_back({0.03 * i, tag * 1.0, i * 1.0, -tag - i / 1000.0});
        if (kind == ModelKind::Rack) out.PointEccentricities.push_back(-tag - i * 0.25);
    }
    return out;
}

// The case as the store must give it back: the loads and the region with EI.
CaseLoads Stored(ModelKind kind, int tag, Counts c) {
    // The expected region holds kEI in both ends, though the working region is entered with 0.
    // Storing a case writes the section's EI into its region, and NewModel has already put the
    // section in.
    CaseLoads out = Tagged(kind, tag, c);
    out.Regions = {{0, kLength, kEI, kEI}};
    return out;
}

// Everything of a store that a refused step must leave as it was.
void ExpectSameStore(const LoadModel& after, const LoadModel& before) {
    // This is an assertion so that the loop below, which walks before.CaseCount cases, never reads
    // past the cases of after.
    ASSERT_EQ(after.CaseCount, before.CaseCount);
    EXPECT_EQ(after.CurrentCase, before.CurrentCase);
    // The offset rows are compared whole, so a refused step must not move the start of any case's
    // records.
    EXPECT_EQ(after.Store.OffsetRows, before.Store.OffsetRows);
    for (int k = 0; k < before.CaseCount; ++k) {
        SCOPED_TRACE("case " + std::to_string(k + 1));
        ExpectSameLoads(after.CaseAt(k), before.CaseAt(k));
        EXPECT_EQ(after.Cases[k].Kind, before.Cases[k].Kind);
        EXPECT_EQ(after.Cases[k].GammaF, before.Cases[k].GammaF);
        EXPECT_EQ(after.Cases[k].Reduction, before.Cases[k].Reduction);
    }
}

// Records past the last case are zero: nothing stale stays behind a move.
void ExpectTailClear(const LoadModel& m) {
    // These are value-initialised records, compared byte for byte with memcmp against each slot
    // past the last case.
    const loads::LinearRange zeroRange{};
    const loads::PointLoad zeroPoint{};
    // Start(kind, CaseCount) is the first slot after the last case's records. From there up to
    // kStoreCapacity, every slot must read as zero after each step.
    for (int i = m.Store.Start(loads::kOffsetQLoads, m.CaseCount); i < loads::kStoreCapacity; ++i) {
        EXPECT_EQ(std::memcmp(&m.Store.QLoads[i], &zeroRange, sizeof zeroRange), 0) << "q " << i;
        EXPECT_EQ(m.Store.PlaceCodes[i], 0) << i;
        EXPECT_EQ(m.Store.Distances[i], 0) << i;
    }
    for (int i = m.Store.Start(loads::kOffsetNLoads, m.CaseCount); i < loads::kStoreCapacity; ++i) {
        EXPECT_EQ(std::memcmp(&m.Store.NLoads[i], &zeroRange, sizeof zeroRange), 0) << "n " << i;
        EXPECT_EQ(m.Store.NEccentricities[i], 0) << i;
    }
    for (int i = m.Store.Start(loads::kOffsetPointLoads, m.CaseCount); i < loads::kStoreCapacity; ++i) {
        EXPECT_EQ(std::memcmp(&m.Store.PointLoads[i], &zeroPoint, sizeof zeroPoint), 0) << "point " << i;
        EXPECT_EQ(m.Store.PointEccentricities[i], 0) << i;
    }
}

// The first three steps make cases 1 to 3. The later steps store existing cases again with fewer
// or more records, so the records of every later case must shift within the store.
TEST(LoadStore, LaterCasesKeepTheirRecordsAsCountsGrowAndShrink) {
    struct Step {
        int caseIndex;
        Counts counts;
    };
    // Three cases are made, then stored again with fewer and more loads of every kind.
    const std::vector<Step> steps{
        {0, {3, 1, 2}}, {1, {2, 2, 0}}, {2, {1, 0, 3}}, {0, {1, 3, 2}},
        {1, {4, 0, 5}}, {2, {0, 0, 0}}, {0, {5, 5, 5}}, {1, {0, 2, 0}},
    };
    for (ModelKind kind : {ModelKind::Beam, ModelKind::Rack}) {
        SCOPED_TRACE(kind == ModelKind::Beam ? "beam" : "rack");
        LoadModel m = NewModel(kind, kLength);
        std::vector<std::pair<int, Counts>> expected;  // tag and counts of each case
        for (std::size_t s = 0; s < steps.size(); ++s) {
            SCOPED_TRACE("step " + std::to_string(s));
            const int tag = static_cast<int>(s) + 1;
            const Step& step = steps[s];
            // Only a step that names the case one past the last makes a new case. Step 0 stores
            // case 1 directly, because a new model already has case 1 current.
            if (step.caseIndex == m.CaseCount && m.CaseCount > 0) {
                ASSERT_EQ(m.NewCase(Fields(0, "1.1", "1")), 0);
            }
            // CurrentCase is set directly to choose which case Put_beam_data overwrites.
            m.CurrentCase = step.caseIndex;
            m.Working = Tagged(kind, tag, step.counts);
            // The region is entered with EI 0 here; the store must give it back with kEI.
            m.Working.Regions = {{0, kLength, 0, 0}};
            ASSERT_EQ(m.Put_beam_data(Fields(1, "1.2", "0.9")), 0);
            // expected grows only when a step made a new case. A case that is stored again gets
            // the new tag and counts.
            if (step.caseIndex == static_cast<int>(expected.size())) expected.emplace_back();
            expected[step.caseIndex] = {tag, step.counts};

            ASSERT_EQ(m.CaseCount, static_cast<int>(expected.size()));
            EXPECT_TRUE(m.CheckStore());
            for (int k = 0; k < m.CaseCount; ++k) {
                SCOPED_TRACE("case " + std::to_string(k + 1));
                const auto& [caseTag, c] = expected[k];
                ExpectSameLoads(m.CaseAt(k), Stored(kind, caseTag, c));
                // The gap between the starts of cases k and k+1 is case k's record count. For step
                // 0 with {3,1,2}, the q starts are 0 and 3.
                EXPECT_EQ(m.Store.Start(loads::kOffsetQLoads, k + 1) - m.Store.Start(loads::kOffsetQLoads, k),
                          c.q);
                EXPECT_EQ(m.Store.Start(loads::kOffsetNLoads, k + 1) - m.Store.Start(loads::kOffsetNLoads, k),
                          c.n);
                EXPECT_EQ(m.Store.Start(loads::kOffsetPointLoads, k + 1) -
                              m.Store.Start(loads::kOffsetPointLoads, k),
                          c.p);
                // Every case holds exactly one region, so the region start after case k is k + 1.
                EXPECT_EQ(m.Store.Start(loads::kOffsetRegions, k + 1), k + 1);
            }
            ExpectTailClear(m);
            // In both kinds, columns 2, 3 and 6 of every offset row stay zero through all eight
            // steps.
            for (const loads::OffsetRow& row : m.Store.OffsetRows) {
                EXPECT_EQ(row[2], 0);
                EXPECT_EQ(row[3], 0);
                EXPECT_EQ(row[6], 0);
            }
        }
    }
}

// Kind index 2 gives kCaseShortTerm, and the reduction 1.5 is kept. In the second store, kind -1
// keeps that kind, a false flag clears SelfWeight, and the texts "1,05" and "2*0.5" are read as
// 1.05 and 1.0.
TEST(LoadStore, StoringTakesTheKindFlagAndFactorsOfTheFields) {
    // A stored case takes any positive reduction factor, 1.5 included; a kind index
    // that is no kind leaves the kind as it was.
    LoadModel m = NewModel(ModelKind::Beam, kLength);
    m.Working.QLoads = {{0, kLength, 1, 1}};
    ASSERT_EQ(m.Put_beam_data(Fields(2, "1.3", "1.5", true)), 0);
    EXPECT_EQ(m.Cases[0].Kind, loads::kCaseShortTerm);
    EXPECT_EQ(m.Cases[0].SelfWeight, 1);
    EXPECT_DOUBLE_EQ(m.Cases[0].GammaF, 1.3);
    EXPECT_DOUBLE_EQ(m.Cases[0].Reduction, 1.5);
    ASSERT_EQ(m.Put_beam_data(Fields(-1, "1,05", "2*0.5")), 0);
    EXPECT_EQ(m.Cases[0].Kind, loads::kCaseShortTerm);
    EXPECT_EQ(m.Cases[0].SelfWeight, 0);
    EXPECT_DOUBLE_EQ(m.Cases[0].GammaF, 1.05);
    EXPECT_DOUBLE_EQ(m.Cases[0].Reduction, 1.0);
}

TEST(LoadStore, AFactorThatIsNoNumberLeavesTheRecordsStoredAndTheCountAsItWas) {
    // Kept as the program has it: the records are stored before the factors are read.
    testing_support::ScriptedMessageBoxes boxes;
    // The text is matched as a substring only; the caption is checked in full below.
    boxes.ExpectContaining("не может быть преобразована в число");
    LoadModel m = NewModel(ModelKind::Beam, kLength);
    m.Working.QLoads = {{0, 3, 2, 2}, {3, 3, 4, 4}};
    // A non-zero return is a refusal, yet Start(q, 1) = 2 and the second record's value 4 show
    // both q loads already sit in the store, while CaseCount stays 0.
    EXPECT_NE(m.Put_beam_data(Fields(0, "abc", "1")), 0);
    EXPECT_EQ(m.CaseCount, 0);
    EXPECT_EQ(m.Store.Start(loads::kOffsetQLoads, 1), 2);
    EXPECT_EQ(m.Store.QLoads[1].Value1, 4);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption,
              "Недопустимое числовое значение в поле \"Коэффициент надежности по нагрузке\"");
}

// Each row stores two cases, then stores case 1 again over a limit of 100. For point loads, 60 +
// 40 = 100 is held, and 61 + 40 = 101 is refused. Where both q and point loads go over, the box
// names point loads.
TEST(LoadStore, CapacityRefusalsShowTheirTextAndChangeNothing) {
    struct Row {
        const char* name;
        Counts first, second;  // the two stored cases
        Counts edited;         // case 1 as it is stored again
        int supports;
        std::string text;
    };
    const std::string prefix = "Нарушение программного ограничения. Суммарное количество ";
    const std::vector<Row> rows{
        {"one point load more than the store holds",
         {0, 0, 60},
         {0, 0, 40},
         {0, 0, 61},
         2,
         prefix + "сосредоточенных нагрузок превысило 100"},
        {"q loads",
         {50, 0, 0},
         {50, 0, 0},
         {51, 0, 0},
         2,
         prefix + "поперечных погонных нагрузок превысило 100"},
        {"n loads",
         {0, 30, 0},
         {0, 70, 0},
         {0, 31, 0},
         2,
         prefix + "продольных распределенных нагрузок превысило 100"},
        {"the last kind over names the box",
         {50, 0, 60},
         {50, 0, 40},
         {51, 0, 61},
         2,
         prefix + "сосредоточенных нагрузок превысило 100"},
        {"more than 100 q loads in one case",
         {0, 0, 0},
         {1, 0, 0},
         {101, 0, 0},
         2,
         prefix + "поперечных погонных нагрузок превысило 100"},
        {"the 101st support",
         {1, 1, 1},
         {1, 1, 1},
         {1, 1, 1},
         101,
         "Нарушение программного ограничения. Количество опор превысило 100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadModel m = NewModel(ModelKind::Beam, kLength);
        AddCases(m, {{Tagged(ModelKind::Beam, 1, row.first), Fields(0, "1.1", "1")},
                     {Tagged(ModelKind::Beam, 2, row.second), Fields(1, "1.2", "1")}});
        // row.supports copies of Pin(1). Only the last row goes over 100, and its load counts stay
        // small.
        m.Supports.assign(static_cast<std::size_t>(row.supports), solver_test::Pin(1));
        m.CurrentCase = 0;
        m.Working = Tagged(ModelKind::Beam, 3, row.edited);
        m.Working.Regions = {{0, kLength, 0, 0}};
        // A whole copy of the model, so ExpectSameStore can show that the refused store and
        // NewCase changed nothing.
        const LoadModel before = m;

        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(row.text, " ", kErrorBox);
        // A capacity refusal returns exactly 1, after its box is shown.
        EXPECT_EQ(m.Put_beam_data(Fields(2, "1.4", "1")), 1);
        boxes.VerifyAllShown();
        ExpectSameStore(m, before);
        // Case 1 was stored with kind index 0. The refused store, which asks for index 2, leaves
        // that kind.
        EXPECT_EQ(m.Cases[0].Kind, loads::kCasePermanent);
        // Making a new case stores the current one first: refused the same way, it
        // makes no case and keeps the edits in the working set.
        boxes.Expect(row.text, " ", kErrorBox);
        // NewCase stores the current case first, so it meets the same limit and returns 1. The
        // edited loads stay in the working set.
        EXPECT_EQ(m.NewCase(Fields(0, "1.1", "1")), 1);
        ExpectSameStore(m, before);
        ExpectSameLoads(m.Working, before.Working);
    }
}

TEST(LoadStore, RackResetKeepsItsRegionsAndFlags) {
    LoadModel m = NewModel(ModelKind::Rack, 9);
    AddCases(m, {{Tagged(ModelKind::Rack, 1, {1, 1, 1}), Fields(1, "1.2", "0.9")},
                 {Tagged(ModelKind::Rack, 2, {2, 0, 1}), Fields(2, "1.3", "0.8")}});
    m.Supports = {solver_test::Clamp(0), solver_test::Roller(9)};
    m.RegionCount = 3;
    m.RegionLengths[0] = 3;
    m.RegionLengths[1] = 2.5;
    m.RegionLengths[2] = 3.5;
    m.MuXZ[1] = 0.7;
    m.MuXY[2] = 2;
    m.RegionsApplied = 1;
    m.XYTopRestraint = 1;
    m.Lc = 1.5;
    m.SchemeRestraintSteps = {9, 4.5};
    m.BracingStepXY = 2;
    m.Combinations.Set = 1;
    m.Combinations.Count = 1;
    m.Combinations.Psi = {1, 1};

    // Reset keeps the rack's region count, lengths, μ values, RegionsApplied and XYTopRestraint.
    // It clears Lc, the scheme restraint steps and the bracing step.
    m.Reset();
    EXPECT_EQ(m.RegionCount, 3);
    EXPECT_EQ(m.RegionLengths[1], 2.5);
    EXPECT_EQ(m.MuXZ[1], 0.7);
    EXPECT_EQ(m.MuXY[2], 2);
    EXPECT_EQ(m.RegionsApplied, 1);
    EXPECT_EQ(m.XYTopRestraint, 1);
    EXPECT_EQ(m.Lc, 0);
    EXPECT_EQ(m.SchemeRestraintSteps[0], 0);
    EXPECT_EQ(m.SchemeRestraintSteps[1], 0);
    EXPECT_EQ(m.BracingStepXY, 0);

    // A new project: no case stored, case 1 current with the fields' initial texts, an
    // empty working set over the length 0, no supports and a 1 x 1 combination table.
    EXPECT_EQ(m.L, 0);
    EXPECT_EQ(m.CaseCount, 0);
    EXPECT_EQ(m.CurrentCase, 0);
    EXPECT_EQ(m.WorkingCapacity, 100);
    // Case 1 takes 1.1 and 1 from the fields' initial texts. A GammaF of 0 in case 2 shows the
    // other case slots are cleared.
    EXPECT_DOUBLE_EQ(m.Cases[0].GammaF, 1.1);
    EXPECT_DOUBLE_EQ(m.Cases[0].Reduction, 1);
    EXPECT_EQ(m.Cases[1].GammaF, 0);
    // The working region spans 0..0 but still carries kEI, because the section put in by NewModel
    // outlives Reset.
    ExpectSameLoads(m.Working, CaseLoads{{{0, 0, kEI, kEI}}, {}, {}, {}, {}, {}, {}, {}});
    EXPECT_TRUE(m.Supports.empty());
    EXPECT_EQ(m.Combinations.Set, 0);
    EXPECT_EQ(m.Combinations.Count, 0);
    // A 1 x 1 combination table is one zero ψ.
    EXPECT_EQ(m.Combinations.Psi, std::vector<double>{0.0});
    // Start(q, 2) = 0 shows no q record offsets survive the reset.
    EXPECT_EQ(m.Store.Start(loads::kOffsetQLoads, 2), 0);
    EXPECT_TRUE(m.CheckStore());
}

// This model gets its section only after three cases are stored, so every stored region holds 0
// until PutParamSect spreads EI into each of them.
TEST(LoadStore, SectionStiffnessReachesEveryStoredCase) {
    // I = 1e8 mm4, A = 5000 mm2: EI = 1e8 * 206000 = 2.06e13 N*mm2, EA = 5000 * 206000 =
    // 1.03e9 N, mass 5000 * 7850e-6 = 39.25 kg/m.
    LoadModel m(ModelKind::Beam);
    m.Reset();
    m.L = 6;
    m.Working.Regions = {{0, 6, 0, 0}};
    AddCases(m, {{Tagged(ModelKind::Beam, 1, {1, 0, 0}), Fields(0, "1.1", "1")},
                 {Tagged(ModelKind::Beam, 2, {0, 1, 0}), Fields(0, "1.1", "1")},
                 {Tagged(ModelKind::Beam, 3, {0, 0, 1}), Fields(0, "1.1", "1")}});
    // Regions[2] is the third case's region, since each case holds one region.
    EXPECT_EQ(m.Store.Regions[2].Value1, 0);  // stored before the section came

    // EI = Ix * 206000, EA = A * 206000 and mass = A * 7850e-6, as traced in the comment above.
    m.PutParamSect(TestProps());
    EXPECT_DOUBLE_EQ(m.Section.EI, 2.06e13);
    EXPECT_DOUBLE_EQ(m.Section.EA, 1.03e9);
    EXPECT_DOUBLE_EQ(m.Section.MassPerMetre, 39.25);
    EXPECT_EQ(m.Section.H, 200);
    EXPECT_EQ(m.Section.Y0, 80);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(m.CaseAt(k).Regions.at(0).Value1, 2.06e13) << k;
        EXPECT_DOUBLE_EQ(m.CaseAt(k).Regions.at(0).Value2, 2.06e13) << k;
    }
    // The working region gets it when the case is next stored.
    EXPECT_EQ(m.Working.Regions[0].Value1, 0);
    ASSERT_EQ(m.Put_beam_data(Fields(0, "1.1", "1")), 0);
    EXPECT_DOUBLE_EQ(m.Working.Regions[0].Value1, 2.06e13);
}

TEST(LoadStore, GetBeamDataOutsideTheCasesChangesNothing) {
    LoadModel m = NewModel(ModelKind::Beam, kLength);
    AddCases(m, {{Tagged(ModelKind::Beam, 1, {2, 1, 1}), Fields(0, "1.1", "1")},
                 {Tagged(ModelKind::Beam, 2, {1, 0, 2}), Fields(0, "1.1", "1")}});
    const CaseLoads working = m.Working;
    // Two cases exist, so 2 is one past the last case. Each index outside 0..1 returns 1 with the
    // working set untouched, and CaseAt gives no region for it.
    for (int k : {2, 3, -1, -100}) {
        EXPECT_EQ(m.Get_beam_data(k), 1) << k;
        ExpectSameLoads(m.Working, working);
        EXPECT_TRUE(m.CaseAt(k).Regions.empty()) << k;
    }
    EXPECT_EQ(m.Get_beam_data(0), 0);
    ExpectSameLoads(m.Working, Stored(ModelKind::Beam, 1, {2, 1, 1}));
    // After AddCases, case 2 was current. Loading case 1 fills the working set but leaves
    // CurrentCase at 1.
    EXPECT_EQ(m.CurrentCase, 1);  // the caller makes the case current
}

TEST(LoadStore, GetRegionStoresTheEditedCaseFirst) {
    LoadModel m = NewModel(ModelKind::Beam, kLength);
    m.Working.QLoads = {{0, 6, 3, 3}};
    int index = -1;
    // GetRegion first stores the working case, which makes case 1 and CaseCount 1. It hands back
    // the working set itself and writes the current index into its out parameter.
    loads::CaseLoads& handed = m.GetRegion(Fields(0, "1.1", "1"), index);
    EXPECT_EQ(&handed, &m.Working);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(m.CaseCount, 1);
    EXPECT_EQ(m.CaseAt(0).QLoads.size(), 1u);
}

// Cases of distinct kinds, flags, factors and loads.
std::vector<CaseInput> FourCases(ModelKind kind) {
    // Only the first case sets the self-weight flag. The kind indices 0, 1, 2 and 1 and the
    // factors differ from case to case.
    return {{Tagged(kind, 1, {2, 1, 0}), Fields(0, "1.05", "1", true)},
            {Tagged(kind, 2, {0, 2, 3}), Fields(1, "1.2", "0.35")},
            {Tagged(kind, 3, {3, 0, 1}), Fields(2, "1.4", "0.5")},
            {Tagged(kind, 4, {1, 1, 1}), Fields(1, "1.3", "0.95")}};
}
// These must match the counts in FourCases, because Stored rebuilds the expected loads from them.
const Counts kFourCounts[] = {{2, 1, 0}, {0, 2, 3}, {3, 0, 1}, {1, 1, 1}};

TEST(LoadCases, DeletingACaseMovesTheLaterOnesDown) {
    for (ModelKind kind : {ModelKind::Beam, ModelKind::Rack}) {
        for (int deleted : {0, 1, 3}) {
            SCOPED_TRACE(std::string(kind == ModelKind::Beam ? "beam" : "rack") + ", case " +
                         std::to_string(deleted + 1));
            LoadModel m = NewModel(kind, kLength);
            const std::vector<CaseInput> inputs = FourCases(kind);
            AddCases(m, inputs);
            m.CurrentCase = 2;
            m.Combinations.Count = 2;
            // The ψ table has Count rows of 4 case columns, laid out row * 4 + case. Deleting a
            // case removes its column from each row: for case 2, {1,3,4,5,7,8}.
            m.Combinations.Psi = {1, 2, 3, 4, 5, 6, 7, 8};

            m.DeleteCase(deleted);
            ASSERT_EQ(m.CaseCount, 3);
            EXPECT_TRUE(m.CheckStore());
            std::vector<double> psi;
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 4; ++k)
                    if (k != deleted) psi.push_back(j * 4 + k + 1);
            EXPECT_EQ(m.Combinations.Psi, psi);
            // from runs over the original cases and skips the deleted one, so case k is compared
            // with the input it moved down from.
            for (int k = 0, from = 0; k < 3; ++k, ++from) {
                if (from == deleted) ++from;
                SCOPED_TRACE("case " + std::to_string(k + 1));
                ExpectSameLoads(m.CaseAt(k), Stored(kind, from + 1, kFourCounts[from]));
                EXPECT_EQ(m.Cases[k].Kind, inputs[from].Fields.KindIndex);
                EXPECT_EQ(m.Cases[k].SelfWeight, from == 0 ? 1 : 0);
                EXPECT_DOUBLE_EQ(m.Cases[k].GammaF, std::stod(inputs[from].Fields.GammaF));
                EXPECT_DOUBLE_EQ(m.Cases[k].Reduction, std::stod(inputs[from].Fields.Reduction));
            }
            // The slot left free past the last case is cleared.
            EXPECT_EQ(m.Cases[3].GammaF, 0);
            ExpectTailClear(m);
            // Case 1 is loaded and current.
            EXPECT_EQ(m.CurrentCase, 0);
            ExpectSameLoads(m.Working, m.CaseAt(0));
        }
    }
}

TEST(LoadCases, DeletingOutsideTheCasesOrTheLastOne) {
    LoadModel m = NewModel(ModelKind::Beam, kLength);
    AddCases(m, FourCases(ModelKind::Beam));
    const LoadModel before = m;
    // Four cases exist, so indices 4, 5 and -1 name no case and change nothing.
    for (int k : {4, 5, -1}) {
        m.DeleteCase(k);
        ExpectSameStore(m, before);
    }

    // The only case deleted: no case, the working loads emptied, the region kept.
    LoadModel one = NewModel(ModelKind::Beam, kLength);
    AddCases(one, {{Tagged(ModelKind::Beam, 1, {1, 1, 1}), Fields(0, "1.1", "1")}});
    one.DeleteCase(0);
    EXPECT_EQ(one.CaseCount, 0);
    EXPECT_EQ(one.CurrentCase, 0);
    EXPECT_TRUE(one.CheckStore());
    EXPECT_TRUE(one.Working.QLoads.empty() && one.Working.NLoads.empty() && one.Working.PointLoads.empty());
    // The working set keeps its single region over the length, while its loads are emptied.
    EXPECT_EQ(one.Working.Regions.size(), 1u);
    ExpectTailClear(one);
}

TEST(LoadCases, TheHundredthCaseIsMadeAndTheNextRefused) {
    LoadModel m = NewModel(ModelKind::Beam, kLength);
    // Each NewCase stores the current case before making the next one. After 99 calls, case 100 is
    // current, but only 99 are stored.
    for (int k = 1; k < 100; ++k) ASSERT_EQ(m.NewCase(Fields(k % 3, "1.1", "1")), 0) << k;
    EXPECT_EQ(m.CurrentCase, 99);
    EXPECT_EQ(m.CaseCount, 99);  // the 100th counts once it is stored

    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Количество загружений достигло предельного количества 100", " ", kErrorBox);
    EXPECT_EQ(m.NewCase(Fields(0, "1.1", "1")), 1);
    // The refused NewCase still stored case 100 before it refused to make the 101st.
    EXPECT_EQ(m.CaseCount, 100);
    EXPECT_EQ(m.CurrentCase, 99);
    EXPECT_TRUE(m.CheckStore());
    // With one region per case, the region start after 100 cases is 100.
    EXPECT_EQ(m.Store.Start(loads::kOffsetRegions, 100), 100);
}

TEST(LoadCases, ANewCaseTakesAReductionUpToOneAndReadsItFirst) {
    LoadModel m = NewModel(ModelKind::Beam, kLength);
    m.Working.QLoads = {{0, 6, 3, 3}};
    const CaseLoads working = m.Working;
    {
        // Refused before anything changes: the current case is neither stored nor left.
        testing_support::ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("выходит за рамки допустимого диапазона");
        // NewCase reads the reduction before storing anything and refuses values above 1.
        // Put_beam_data, just below, accepts 1.5.
        EXPECT_NE(m.NewCase(Fields(1, "1.2", "1.5")), 0);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].caption, "Поле \"Понижающий коэффициент\"");
        EXPECT_EQ(m.CaseCount, 0);
        EXPECT_EQ(m.CurrentCase, 0);
        ExpectSameLoads(m.Working, working);
    }
    // Storing the case takes 1.5.
    ASSERT_EQ(m.Put_beam_data(Fields(1, "1.2", "1.5")), 0);
    EXPECT_DOUBLE_EQ(m.Cases[0].Reduction, 1.5);

    // Accepted: the case is stored, the new one is current and empty over the length,
    // with the fields' kind and factors and no self-weight flag.
    ASSERT_EQ(m.NewCase(Fields(2, "1.3", "0.7", true)), 0);
    EXPECT_EQ(m.CaseCount, 1);
    EXPECT_EQ(m.CurrentCase, 1);
    EXPECT_EQ(m.Cases[1].Kind, loads::kCaseShortTerm);
    EXPECT_EQ(m.Cases[1].SelfWeight, 0);
    EXPECT_DOUBLE_EQ(m.Cases[1].GammaF, 1.3);
    EXPECT_DOUBLE_EQ(m.Cases[1].Reduction, 0.7);
    ExpectSameLoads(m.Working, CaseLoads{{{0, kLength, kEI, kEI}}, {}, {}, {}, {}, {}, {}, {}});
}

TEST(LoadCases, SelfWeightLoadFollowsTheSection) {
    // w = 39.25 kg/m * 9.81 * 0.001 = 0.3850425 kN/m, stored as 0.385 (rack: -0.385 as
    // an n load). Case 2 is a self-weight case without such a load: left alone, and the
    // first load of case 3 stays 7.
    for (ModelKind kind : {ModelKind::Beam, ModelKind::Rack}) {
        SCOPED_TRACE(kind == ModelKind::Beam ? "beam" : "rack");
        const bool rack = kind == ModelKind::Rack;
        CaseLoads own, none, other;
        (rack ? own.NLoads : own.QLoads) = {{0, kLength, 0.2, 0.2}, {0, 1, 5, 5}};
        (rack ? none.QLoads : none.NLoads) = {{0, 1, 6, 6}};
        (rack ? other.NLoads : other.QLoads) = {{0, 1, 7, 7}};
        LoadModel m = NewModel(kind, kLength);
        AddCases(m, {{own, Fields(0, "1.05", "1", true)},
                     {none, Fields(0, "1.05", "1", true)},
                     {other, Fields(1, "1.2", "1")}});
        // 39.25 kg/m * 9.81 * 0.001 = 0.3850425 kN/m. The first load of a self-weight case
        // receives 0.385 in both values, negative for a rack because there it is an n load.
        m.SetSelfWeightLoad(39.25 * 9.81 * 0.001);
        const auto& first = rack ? m.CaseAt(0).NLoads : m.CaseAt(0).QLoads;
        const double w = rack ? -0.385 : 0.385;
        EXPECT_DOUBLE_EQ(first[0].Value1, w);
        EXPECT_DOUBLE_EQ(first[0].Value2, w);
        // Only the first load of the case is replaced; its second load keeps 5.
        EXPECT_EQ(first[1].Value1, 5);
        EXPECT_EQ((rack ? m.CaseAt(1).QLoads : m.CaseAt(1).NLoads)[0].Value1, 6);
        EXPECT_EQ((rack ? m.CaseAt(2).NLoads : m.CaseAt(2).QLoads)[0].Value1, 7);
    }
}

TEST(LoadStore, CheckStoreRefusesWhatCannotBeWalked) {
    struct Row {
        const char* name;
        void (*damage)(LoadModel&);
    };
    const Row rows[] = {
        {"101 cases", [](LoadModel& m) { m.CaseCount = 101; }},
        {"negative cases", [](LoadModel& m) { m.CaseCount = -1; }},
        {"store above 100", [](LoadModel& m) { m.Store.Capacity = 101; }},
        {"q offsets falling", [](LoadModel& m) { m.Store.OffsetRows[1][loads::kOffsetQLoads] = 1; }},
        {"point offsets beyond the store",
         [](LoadModel& m) { m.Store.OffsetRows[2][loads::kOffsetPointLoads] = 101; }},
        {"n offset negative", [](LoadModel& m) { m.Store.OffsetRows[0][loads::kOffsetNLoads] = -1; }},
        {"two regions in a case", [](LoadModel& m) { m.Store.OffsetRows[0][loads::kOffsetRegions] = 2; }},
        {"101 supports", [](LoadModel& m) { m.Supports.resize(101); }},
        {"combination table too short", [](LoadModel& m) { m.Combinations.Psi.pop_back(); }},
        {"negative combination count", [](LoadModel& m) { m.Combinations.Count = -1; }},
    };
    // The sound model has four cases and 2 combinations over 8 ψ values, 2 rows times 4 cases, so
    // popping one value makes the table too short.
    LoadModel sound = NewModel(ModelKind::Beam, kLength);
    AddCases(sound, FourCases(ModelKind::Beam));
    sound.Combinations.Count = 2;
    sound.Combinations.Psi.assign(8, 1.0);
    ASSERT_TRUE(sound.CheckStore());
    for (const Row& row : rows) {
        // Each row damages a fresh copy of the sound model, so each false result comes from that
        // one change alone.
        LoadModel m = sound;
        row.damage(m);
        EXPECT_FALSE(m.CheckStore()) << row.name;
    }
}

}  // namespace
