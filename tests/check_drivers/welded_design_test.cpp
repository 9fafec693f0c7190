// The design of a welded I-section through the selection driver: the
// refusals before any row, the rows that end the design, the candidate of a
// row, the choice of the winner, the correction rounds, held dimensions,
// the start sections of a draft and the stop asked by the window. Sections
// and values of the algorithms are those of data/welded_design_reference.py.
#include "checks/drivers/welded_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/design/design_input.h"
#include "checks/drivers/executive.h"
#include "platform/core/message_box.h"
#include "sectiondata/plates.h"
#include "tests/check_drivers/welded_design_fixture.h"
#include "tests/check_drivers/welded_design_judge.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using project::SelectProfData;
using sectiondata::SectionRecord;
using welded_testing::WeldedProject;

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

// One element of 6 m (C255 beam) with restraints and stiffeners every
// 1000 mm and the given rows (N, My, Qz, Mz, Qy in kN, kN·m).
void BeamRows(WeldedProject& p, const std::vector<SelectProfData::Forces>& rows) {
    const int e = p.AddElement(6000);
    p.data->l_c[e] = 1000;
    p.data->EdgeStepGiven = 1;
    for (const auto& f : rows) p.AddRow(e, f);
}

// A C345 column of one element of 6 m (Ry at 20 mm: 320 MPa).
struct ColumnProject : WeldedProject {
    ColumnProject() : WeldedProject("C345", 320) {}
};

bool SamePlates(const SectionRecord& s, double tw, double hw, double b1, double t1, double b2, double t2) {
    return s.tw == tw && s.hw == hw && s.b1 == b1 && s.t1 == t1 && s.b2 == b2 && s.t2 == t2;
}

// The design alone, as Executive calls it.
int Design(WeldedProject& p) {
    double mass = 0;
    return checks::WeldedSectionSelection(p.ctx, mass);
}

// --- Before the first row and at the row that ends the design ----------------------

struct Refusal {
    const char* name;
    std::function<void(WeldedProject&)> setUp;
    const char* text;
    const char* caption;
    int status;
    int checks;  // check runs before the end
};

const Refusal kRefusals[] = {
    {"AlgorithmOneWithoutStiffenerStep", [](WeldedProject& p) { p.weldedSettings.EdgeStep = 0; },
     "При подборе сечения Алгоритмом 1 должен быть задан шаг ребер", " ", checks::kStatusInputFault, 0},
    {"NoEffectiveLengthOfTheFirstElement", [](WeldedProject& p) { p.data->mu_XZ[0] = 0; },
     "Проверки не выполняются, т.к. РСУ не получены.", "", checks::kStatusInputFault, 0},
    {"NoMethodChosen", [](WeldedProject& p) { p.host.options.algorithm = 3; },
     "Не выбран метод подбора сечения", " ", checks::kStatusInputFault, 0},
    {"SteelNotInTheTables", [](WeldedProject& p) { p.materials.records[0].SetGradeKeyBytes("C999"); },
     "Стали С999 нет в списке сталей", "", checks::kStatusUnknownGrade, 0},
    // Algorithm 2 alone for a bent row (e = My / 1 N) refuses the row; the search of the
    // plates that follows designs it when a section passes (a refusal used to end the design
    // here), so the box of the algorithm comes when none does. My = 3·10⁶ kN·m is beyond every
    // section of the plates: a web of 4000 x 160 with flanges of 160 mm as wide as their
    // overhang allows (2·160·0.6·√(206000/265) ≈ 5350 mm) has W ≈ 160·4000²/6 + 5350·160·4160 ≈
    // 4.0·10⁹ mm³ and carries at most 1.2·4.0·10⁹·265 N·mm ≈ 1.3·10⁶ kN·m (c <= 1.2, table Е.1).
    // Nothing is checked. (Algorithm 1 alone for a row in tension with the moment, both faces
    // in tension, refused it too, with its box; it designs such a row now, see below.)
    {"BentRowForAlgorithmTwo",
     [](WeldedProject& p) {
         p.host.options.algorithm = 2;
         p.data->Rsu[0][0][1] = 3e6;
     },
     "Элемент изгибаемый, алгоритм №2 неприменим", "", checks::kStatusInputFault, 0},
    // Limits on: flanges at most 200 x 10 mm cannot carry 300 kN·m (Ac about 1400 mm²).
    {"SizeLimitsCannotBeMet",
     [](WeldedProject& p) {
         p.host.options.algorithm = 1;
         p.weldedSettings.OwnLimits = 1;
         p.weldedSettings.MaxFlangeWidth = 100;
         p.weldedSettings.MaxFlangeThickness = 10;
     },
     "Сечение не может быть подобрано при заданных ограничениях на размеры сечения (элемент 1, РСУ 1).", " ",
     checks::kStatusInputFault, 0},
    // A missing weld leg is known before the first row: the design refuses
    // before any check (it used to run one check, whose refusal came up
    // beside the progress dialog).
    {"NoWeldLeg", [](WeldedProject& p) { p.data->kf = 0; }, "Не задан катет сварных швов", " ",
     checks::kStatusInputFault, 0},
};

class WeldedDesignEnd : public testing::TestWithParam<Refusal> {};

TEST_P(WeldedDesignEnd, OneBoxAndTheUsersSectionStays) {
    const Refusal& c = GetParam();
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(c.text, c.caption, kErrorBox);
    WeldedProject p;
    BeamRows(p, {{0, 300, 200, 0, 0}});
    c.setUp(p);
    const SectionRecord user = p.weldedSection;
    EXPECT_EQ(Design(p), c.status);
    EXPECT_EQ(p.host.checkRuns, c.checks);
    EXPECT_EQ(p.weldedSection.ToBytes(), user.ToBytes());
}

INSTANTIATE_TEST_SUITE_P(Cases, WeldedDesignEnd, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

// Algorithm 1 alone: rows without a moment give it nothing to design (-1), a row
// without forces takes no part. The search of the plates still finds a section for the
// column (N = -500 kN on 6 m; it used to be refused with the box); for N = -3·10⁶ kN no
// section of the plates has A·Ry >= |N| (A >= 3·10⁹ / 265 ≈ 1.1·10⁷ mm², see above): nothing
// is checked, the box, the user's section.
TEST(WeldedDesign, WithoutACandidateTheUsersSectionStays) {
    {
        testing_support::ScriptedMessageBoxes boxes;
        WeldedProject p;
        p.host.options.algorithm = 1;
        BeamRows(p, {{-500, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
        EXPECT_EQ(Design(p), checks::kStatusPassed);
        EXPECT_GT(p.host.checkRuns, 0);
    }
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(
        "Подбор сечения не выполнен: ни для одного РСУ не получено сечение. Сечение сварного двутавра "
        "оставлено без изменений.",
        " ", kErrorBox);
    WeldedProject p;
    p.host.options.algorithm = 1;
    BeamRows(p, {{-3e6, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
    const SectionRecord user = p.weldedSection;
    EXPECT_EQ(Design(p), checks::kStatusInputFault);
    EXPECT_EQ(p.host.checkRuns, 0);
    EXPECT_EQ(p.weldedSection.ToBytes(), user.ToBytes());
    EXPECT_EQ(p.host.progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
}

// C255, 6 m, N = +2000 kN, My = 50 kN·m, Qz = 20 kN, welds of 6 and 8 mm: the tension leaves
// both faces of the algorithm's start section in tension. Algorithm 1 alone refused the row
// ("в сечении нет сжатого пояса", status 101) after a held box of a check of a section the user
// never saw; it designs the row as algorithms 0 and 2 do now, with no box, and the section
// passes the whole check. Its mass is that of the others (the same search follows the rows).
TEST(WeldedDesign, AlgorithmOneDesignsATensionBentRow) {
    for (const double kf : {6.0, 8.0}) {
        SCOPED_TRACE(kf);
        double masses[3] = {0, 0, 0};
        for (const int algorithm : {0, 1, 2}) {
            SCOPED_TRACE(algorithm);
            testing_support::ScriptedMessageBoxes boxes;
            WeldedProject p;
            p.data->kf = kf;
            p.host.options.algorithm = algorithm;
            BeamRows(p, {{2000, 50, 20, 0, 0}});
            ASSERT_EQ(Design(p), checks::kStatusPassed);
            EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed)
                << welded_testing::FailingChecks(*p.utilisation);
            const SectionRecord& s = p.weldedSection;
            masses[algorithm] = s.hw * s.tw + s.b1 * s.t1 + s.b2 * s.t2;
        }
        EXPECT_LE(masses[1], 1.25 * std::min(masses[0], masses[2]));
    }
}

// A flange beyond the steel's thicknesses ends the design with 100 after the lookup's box
// only: C235 of table В.3 spans 2 to 4 mm; 300 kN·m asks for flanges of about 8 mm in pass 2.
// The welds of 4 mm, which plates of 4 mm take (at least 4 mm by table 38, at most 1.2·4 =
// 4.8 mm): with the fixture's 6 mm no plate of C235 takes the legs, and the design now
// says so before any row.
TEST(WeldedDesign, AFlangeBeyondTheSteelEndsTheDesignAfterTheLookupsBox) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("превышает верхнюю границу 4 мм для стали С235");
    WeldedProject p("C235", 230);
    p.data->kf = 4;
    p.host.options.algorithm = 1;
    BeamRows(p, {{0, 300, 200, 0, 0}});
    const SectionRecord user = p.weldedSection;
    EXPECT_EQ(Design(p), checks::kStatusInputFault);
    EXPECT_EQ(p.weldedSection.ToBytes(), user.ToBytes());
}

// --- The candidate of a row and the winner ------------------------------------------

// Status 0: the run's section passed its checks; -1: it did not. Only a section that passed
// is a candidate: a passing run beats a lighter one that failed (the lighter one used to win
// by its mass alone, and two failing runs gave the lighter of them).
TEST(WeldedDesign, TheCandidateOfARow) {
    struct Case {
        int s1;
        double m1;
        int s2;
        double m2;
        int candidate;
    } cases[] = {
        {0, 100, 0, 100, 1},    // equal masses: algorithm 1
        {0, 100, 0, 90, 2},     // the lighter of two that passed
        {0, 110, -1, 90, 1},    // passed but heavier than one that failed: the one that passed
        {-1, 90, 0, 110, 2},    // the mirror case
        {-1, 90, -1, 110, 0},   // neither passed: none
        {-1, 110, -1, 90, 0},   //
        {-1, 1e9, 1, 1e9, 0},   // algorithm 1 alone, not passed (or no moment)
        {0, 100, 1, 1e9, 1},    // algorithm 1 alone, passed
        {1, 1e9, 0, 50, 2},     // algorithm 2 alone
        {100, 1e9, 0, 50, 2},   // algorithm 1 refused, algorithm 2 passed
        {-1, 1e9, -1, 1e9, 0},  // both without a section of their own
    };
    for (const Case& c : cases)
        EXPECT_EQ(checks::RowCandidate(c.s1, c.m1, c.s2, c.m2), c.candidate)
            << c.s1 << " " << c.m1 << " " << c.s2 << " " << c.m2;
}

// My = 300 kN·m, Qz = 200 kN, C255: algorithm 1 gives web 640 x 5 and flanges 175 x 10
// (the reference script); algorithm 2 refuses the bent row (1001) without ending the
// design. With the draft that start section is checked once and kept.
TEST(WeldedDesign, ADraftKeepsTheStartSectionAfterOneCheck) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldedProject p;
    p.host.options.draft = true;
    BeamRows(p, {{0, 300, 200, 0, 0}});
    double mass = 0;
    ASSERT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
    EXPECT_EQ(p.host.checkRuns, 1);
    EXPECT_TRUE(SamePlates(p.weldedSection, 5, 640, 175, 10, 175, 10));
    // (175·10·2 + 640·5)·7.85e-6 kg/mm3 · 6000 mm = 315.6 kg.
    EXPECT_NEAR(mass, 315.57, 0.01);
    EXPECT_EQ(p.host.progress, (std::vector<std::pair<int, int>>{{1, 1}}));
}

// Rows of 100 and 300 kN·m: the section designed for 100 kN·m is the lighter one but fails
// under 300 kN·m; the winner is the lightest that passed, and passes the final check.
TEST(WeldedDesign, TheWinnerPassesItsFinalCheck) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldedProject p;
    p.host.options.algorithm = 1;
    BeamRows(p, {{0, 100, 60, 0, 0}, {0, 300, 200, 0, 0}});
    p.host.watchedSection = &p.weldedSection;
    std::int32_t best = 0;
    double mass = 0;
    EXPECT_EQ(checks::Executive(p.ctx, -1, -1, best, mass), checks::kStatusPassed);
    ASSERT_GE(p.host.checkedSections.size(), 3u);
    const SectionRecord& light = p.host.checkedSections.front();
    const SectionRecord& winner = p.weldedSection;
    EXPECT_LT(light.hw * light.tw + light.b1 * light.t1 + light.b2 * light.t2,
              winner.hw * winner.tw + winner.b1 * winner.t1 + winner.b2 * winner.t2);
    EXPECT_EQ(best, -1);
    EXPECT_NEAR(
        mass, (winner.hw * winner.tw + winner.b1 * winner.t1 + winner.b2 * winner.t2) * 7.85e-6 * 6000, 1e-9);
}

// A row given twice designs what it designs once, and with as many check runs: the second
// row's rounds meet only sections the first one's checked, and a section met again is not
// checked again (every check of the two rows is that of the one row, the same forces twice).
TEST(WeldedDesign, ARowGivenTwiceCostsNoCheckRunMore) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldedProject once, twice;
    BeamRows(once, {{0, 200, 100, 0, 0}});
    BeamRows(twice, {{0, 200, 100, 0, 0}, {0, 200, 100, 0, 0}});
    ASSERT_EQ(Design(once), checks::kStatusPassed);
    ASSERT_EQ(Design(twice), checks::kStatusPassed);
    EXPECT_EQ(twice.weldedSection.ToBytes(), once.weldedSection.ToBytes());
    EXPECT_GT(once.host.checkRuns, 0);
    EXPECT_EQ(twice.host.checkRuns, once.host.checkRuns);
}

// Algorithm 1 starts from the user's 700 mm web height when its box is ticked; the
// design keeps it.
TEST(WeldedDesign, AHeldWebHeightStays) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldedProject p;
    p.host.options.algorithm = 1;
    p.host.options.keep[checks::kKeepHw] = 1;
    p.weldedSection.hw = 700;
    BeamRows(p, {{0, 300, 200, 0, 0}});
    ASSERT_EQ(Design(p), checks::kStatusPassed);
    EXPECT_EQ(p.weldedSection.hw, 700);
}

// --- The rounds ----------------------------------------------------------------------

// N = -1000 kN on 6 m, C345, algorithm 2: web 150 x 4, flanges 255 x 8 (reference script).
// The checks of kind 1 are cut down to strength, which no rule reads, and the weld checks are
// off (a compressed member checks its welds too now, and no leg can weld a 4 mm web to 8 mm
// flanges of C345: at most 4.8, at least 5 mm); a web-stability factor
// of kind 2 left from before would thicken the web if a round read it. The section passes its
// first check; the lightening and the search that follow it (which used to be absent: one
// check) only make it lighter, never give it that thicker web.
TEST(WeldedDesign, ARoundReadsOnlyItsOwnCheck) {
    testing_support::ScriptedMessageBoxes boxes;
    ColumnProject p;
    p.host.options.algorithm = 2;
    p.host.watchedSection = &p.weldedSection;
    p.Perform(1, "1");
    p.Perform(checks::UtilisationTable::kWeldPerformRow, "");
    const int e = p.AddElement(6000);
    p.AddRow(e, {-1000, 0, 0, 0, 0});
    p.utilisation->factor[2][13] = 5;
    ASSERT_EQ(Design(p), checks::kStatusPassed);
    const std::vector<SectionRecord>& seen = p.host.checkedSections;
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(SamePlates(seen.front(), 4, 150, 255, 8, 255, 8));
    for (const SectionRecord& s : seen) EXPECT_FALSE(SamePlates(s, 5, 150, 255, 8, 255, 8));
    const SectionRecord& w = p.weldedSection;
    EXPECT_LE(w.hw * w.tw + w.b1 * w.t1 + w.b2 * w.t2, 150 * 4 + 2 * 255 * 8);
}

// With γc = 0.05 in the checks (the design's own γc stays 1) the stability in the plane of
// the flanges never passes: every round thickens both flanges to the next thickness of the
// list that carries widths (5, 6, 7, 8, 10, 12, 16, 20, 24, 30) until 30 mm, the end of the
// list, where they stay. The other failing checks move the other plates, so the rounds end
// when no correction changes the section any more, well before their limit: nothing passed.
// The design shows the section that failed least, with no box of its own: the window names
// its failing checks (the design used to refuse with a box and keep the user's section, which
// showed the user nothing of what the settings keep from passing).
// The checks refuse a γc below 0.5 now, so the project holds γc = 0.5 and ten times the force
// (N/γc as before).
TEST(WeldedDesign, APlateAtTheEndOfItsListEndsTheRounds) {
    testing_support::ScriptedMessageBoxes boxes;
    ColumnProject p;
    p.host.options.algorithm = 2;
    p.weldedSettings.PlateList = 2;
    p.data->gamma_c = 0.5;
    p.host.watchedSection = &p.weldedSection;
    const int e = p.AddElement(6000);
    p.AddRow(e, {-10000, 0, 0, 0, 0});
    const SectionRecord user = p.weldedSection;
    EXPECT_EQ(Design(p), checks::kStatusFailed);
    EXPECT_NE(p.weldedSection.ToBytes(), user.ToBytes());
    EXPECT_NE(welded_testing::WholeCheck(p), checks::kStatusPassed);
    const std::vector<SectionRecord>& seen = p.host.checkedSections;
    ASSERT_FALSE(seen.empty());
    const auto list = sectiondata::PlateThicknessList(sectiondata::kPlateListWithWidths);
    std::size_t i = 0;
    while (i < list.size() && list[i] != seen.front().t1) ++i;
    ASSERT_LT(i, list.size());
    ASSERT_GE(seen.size(), list.size() - i);  // one check per thickness from the first to 30 mm
    for (std::size_t k = 0; k < list.size() - i; ++k) {
        EXPECT_EQ(seen[k].t1, list[i + k]);
        EXPECT_EQ(seen[k].t2, list[i + k]);
    }
    // The rounds end at 30 mm; the search of the plates that follows them checks sections of
    // the list too, and finds none that passes.
    for (const SectionRecord& s : seen) EXPECT_LE(s.t1, 30);
}

// --- Forces of a row -------------------------------------------------------------------

// γn = 1.1. Typed row: N = 1000·N·γn, My = 10⁶·My·γn, ... A row with qz = 10 kN/m on 6 m
// loses qz·L²·γn/8 = 10·6000²·1.1/8 N·mm = 49.5 kN·m of its moment. A beam-model row with the
// section's 60 kg/m for the model's 40 kg/m adds (60/40 - 1) = 0.5 of its self-weight part;
// with no model mass nothing is added.
TEST(WeldedDesign, TheForcesOfARow) {
    WeldedProject p;
    SelectProfData& d = *p.data;
    d.gamma_n = 1.1;
    const int e = p.AddElement(6000);
    p.AddRow(e, {-100, 200, 30, 4, 5});
    p.AddRow(e, {-100, 200, 30, 4, 5}, 10);
    d.ModelSelfWeightRsu[0] = {-2, 10, 4, 0, 0};
    struct Case {
        int source;
        double modelMass;
        int row;
        checks::DesignForces expected;
    } cases[] = {
        {project::kRsuTyped, 40, 0, {-110e3, 220e6, 33e3, 4.4e6, 5.5e3}},
        {project::kRsuTyped, 40, 1, {-110e3, 220e6 - 49.5e6, 33e3, 4.4e6, 5.5e3}},
        {project::kRsuBeamModel, 40, 0, {-110e3 - 1.1e3, 220e6 + 5.5e6, 33e3 + 2.2e3, 4.4e6, 5.5e3}},
        {project::kRsuBeamModel, 0, 0, {-110e3, 220e6, 33e3, 4.4e6, 5.5e3}},
    };
    for (const Case& c : cases) {
        d.RsuSource = c.source;
        d.ModelUnitMass = c.modelMass;
        const checks::DesignForces f = checks::RowDesignForces(d, e, c.row, 60);
        SCOPED_TRACE(c.source * 10 + c.row);
        EXPECT_NEAR(f.N, c.expected.N, 1e-6);
        EXPECT_NEAR(f.My, c.expected.My, 1e-3);
        EXPECT_NEAR(f.Qz, c.expected.Qz, 1e-6);
        EXPECT_NEAR(f.Mz, c.expected.Mz, 1e-3);
        EXPECT_NEAR(f.Qy, c.expected.Qy, 1e-6);
    }
}

// The beam model's self-weight scales with the user's section as it was before the design,
// not with a section checked on the way. Row 1: My = 100 kN·m, none of it self-weight; row 2:
// My = 40 kN·m, all of it self-weight. Algorithm 1, draft: one check per designed row.
//   No user plates (m = 0), m0 = 40: row 2 has 40 + (0/40 - 1)·40 = 0: no forces, no run,
//   although row 1 has checked a section of its own mass: 1 check.
//   The user's 8x500 + 2·300x20 = 16000 mm² = 125.6 kg/m, m0 = 125.6: 40 + 0·40: 2 checks.
//   No user plates, m0 = 0: no correction, row 2 keeps its 40 kN·m: 2 checks.
TEST(WeldedDesign, TheSelfWeightScalesWithTheUsersSection) {
    struct Case {
        bool userPlates;
        double modelMass;
        int checks;
    } cases[] = {{false, 40, 1}, {true, 125.6, 2}, {false, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelMass);
        testing_support::ScriptedMessageBoxes boxes;
        WeldedProject p;
        p.host.options.algorithm = 1;
        p.host.options.draft = true;
        if (!c.userPlates) p.weldedSection = SectionRecord{};
        BeamRows(p, {{0, 100, 0, 0, 0}, {0, 40, 0, 0, 0}});
        SelectProfData& d = *p.data;
        d.RsuSource = project::kRsuBeamModel;
        d.ModelUnitMass = c.modelMass;
        d.ModelSelfWeightRsu[0] = {0, 0, 0, 0, 0};
        d.ModelSelfWeightRsu[1] = {0, 40, 0, 0, 0};
        EXPECT_EQ(Design(p), checks::kStatusPassed);
        EXPECT_EQ(p.host.checkRuns, c.checks);
    }
}

// --- A stop -----------------------------------------------------------------------------

// The window asks to stop after the first of two rows: no box, and the project data block,
// the design settings (whose rounding step of 0 the design sets to 10 mm) and the welded
// section are as before.
TEST(WeldedDesign, AStopLeavesTheProjectAsItWas) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldedProject p;
    p.host.stopAfterRows = 1;
    p.weldedSettings.RoundHeight = 0;
    BeamRows(p, {{0, 300, 200, 0, 0}, {0, 200, 100, 0, 0}});
    p.data->Ry = 123;
    const std::vector<std::uint8_t> data = p.data->ToBytes();
    const auto settings = p.weldedSettings.ToBytes();
    const auto section = p.weldedSection.ToBytes();
    EXPECT_EQ(Design(p), checks::kStatusStopped);
    EXPECT_GE(p.host.checkRuns, 1);
    EXPECT_EQ(p.host.progress, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(p.data->ToBytes() == data);
    EXPECT_EQ(p.weldedSettings.ToBytes(), settings);
    EXPECT_EQ(p.weldedSection.ToBytes(), section);
}

// --- Sections met again ---------------------------------------------------------------

// The design keeps what the check of each section left and gives it back when it meets the
// section again; two sections are one only when all six plates agree. With a flange held the
// flanges part, and the design meets sections that differ in one flange's thickness alone
// (the lightening thins either flange by itself): each is judged by its own check, so the
// section the design shows as passing passes the window's whole check. Kept by five plates
// (without flange 2's thickness, a mutant), the first case showed web 640 x 5, flanges 75 x 20
// and 75 x 5 as passing, which fails its strength (1.75) and check 8 (1.17); kept without
// flange 1's, the second showed flanges 175 x 5 and 175 x 12, failing check 8 (1.46).
TEST(WeldedDesign, SectionsThatDifferInOneFlangeAreCheckedEach) {
    const struct {
        const char* what;
        std::array<std::uint8_t, 6> keep;
        SectionRecord user;
    } cases[] = {
        {"flange 1 held at 20 mm",
         {0, 1, 0, 0, 0, 0},
         {8, 500, 300, 20, 300, 20, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        // Its width follows flange 1's under «Равная ширина полок»; its thickness stays.
        {"flange 2 held at 12 mm",
         {0, 0, 0, 0, 1, 1},
         {8, 500, 400, 25, 200, 12, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        WeldedProject p;
        p.weldedSection = c.user;
        p.host.options.keep = c.keep;
        p.host.watchedSection = &p.weldedSection;
        BeamRows(p, {{0, 300, 200, 0, 0}});
        ASSERT_EQ(Design(p), checks::kStatusPassed);
        // Two sections checked that differ in one flange's thickness alone.
        const std::vector<SectionRecord>& seen = p.host.checkedSections;
        bool pair = false;
        for (const SectionRecord& a : seen)
            for (const SectionRecord& b : seen)
                pair = pair || (a.tw == b.tw && a.hw == b.hw && a.b1 == b.b1 && a.b2 == b.b2 &&
                                ((a.t1 == b.t1) != (a.t2 == b.t2)));
        EXPECT_TRUE(pair);
        const SectionRecord designed = p.weldedSection;
        EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed)
            << designed.hw << " x " << designed.tw << " / " << designed.b1 << " x " << designed.t1 << " / "
            << designed.b2 << " x " << designed.t2 << ": " << welded_testing::FailingChecks(*p.utilisation);
    }
}

}  // namespace
