// Selection of the lightest passing section of a series and the check of a
// given section. Masses and areas are the figures of ГОСТ Р 57837-2017;
// steel C390Б has Ry = 380 MPa up to 30 mm, so a tensioned member of area A
// passes strength while N / (A * 380) is at most 1.00 at two decimals.
#include "checks/drivers/executive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "checks/check_status.h"
#include "checks/global_catalogue.h"
#include "loads/model/rack_rsu.h"
#include "platform/core/message_box.h"
#include "project/model_takeover.h"
#include "sectiondata/section_props.h"
#include "sectiondata/steels.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::Executive;
using driver_testing::Project;
using driver_testing::RowOf;
using driver_testing::WindowFlags;

struct Outcome {
    int status = -100;
    std::int32_t best = -100;
    double mass = -1;
};

Outcome RunExecutive(Project& p, int row = -1, int step = 0) {
    Outcome o;
    o.status = Executive(p.ctx, row, step, o.best, o.mass);
    return o;
}

// One element of 1 m under tension N (kN).
void TensionMember(Project& p, double N) {
    const int e = p.AddElement(1000);
    p.AddRow(e, {N, 0, 0, 0, 0});
}

TEST(Selection, LightestPassingSectionWins) {
    // N = 1000 kN needs A > 1e6 / (380 * 1.005) = 2618 mm2: 18Б2 (23.95 cm²)
    // fails, 20Б1 (27.16 cm², 21.3 kg/m) is the lightest that passes.
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    TensionMember(p, 1000);
    const Outcome o = RunExecutive(p);
    EXPECT_EQ(o.status, checks::kStatusPassed);
    EXPECT_EQ(o.best, RowOf(sectiondata::kSeriesB, "20Б1"));
    EXPECT_NEAR(o.mass, 21.3, 1e-9);
    EXPECT_EQ(p.state.SectionName, "20Б1");
    // The winner's results stay in the table with its largest factor.
    const double strength = 1e6 / (2716 * 380.0);
    EXPECT_NEAR(p.utilisation->factor[0][0], strength, 1e-9);
    EXPECT_NEAR(p.utilisation->max_factor, strength, 1e-9);
    EXPECT_EQ(p.utilisation->max_kind, 0);
    EXPECT_EQ(p.utilisation->max_element, 0);
    EXPECT_EQ(p.state.ThicknessRangeHit, 0);
}

TEST(Selection, EqualMassesKeepCatalogueOrder) {
    // Series К: 30К3 (134.78 cm²) and 30К4 (134.82 cm²) both weigh
    // 105.8 kg/m; N = 5100 kN passes both (0.996) and fails the lighter 25К5
    // (131.15 cm²: 1.02).
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    p.data->Series = sectiondata::kSeriesK;
    TensionMember(p, 5100);
    const Outcome o = RunExecutive(p);
    EXPECT_EQ(o.status, checks::kStatusPassed);
    EXPECT_EQ(o.best, RowOf(sectiondata::kSeriesK, "30К3"));
    EXPECT_NEAR(o.mass, 105.8, 1e-9);
}

TEST(Selection, SizeLimitsAtTheBoundaryAndNothingPassing) {
    // Nothing carries 100 000 kN: the last section checked is shown with its
    // factors. 40Б2 is 400 mm high and 200 mm wide; 60Б2 is the last
    // section of the series no wider than 200 mm, 60Б1 than 199 mm.
    struct Case {
        double width, height;
        const char* shown;
        double massPerMetre;
    };
    const Case cases[] = {
        {0, 400, "40Б2", 66.0},
        {0, 399.5, "40Б1", 56.6},
        {200, 0, "60Б2", 105.5},
        {199.5, 0, "60Б1", 94.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        testing_support::ScriptedMessageBoxes boxes;
        Project p;
        p.data->SizeLimitsOn = 1;
        p.data->LimitWidth = c.width;
        p.data->LimitHeight = c.height;
        TensionMember(p, 100000);
        const Outcome o = RunExecutive(p);
        EXPECT_EQ(o.status, checks::kStatusFailed);
        EXPECT_EQ(p.state.SectionName, c.shown);
        EXPECT_EQ(o.best, RowOf(sectiondata::kSeriesB, c.shown));
        EXPECT_NEAR(o.mass, c.massPerMetre, 1e-9);
        EXPECT_GT(p.utilisation->factor[0][0], 1);
    }
    // With the height limit of 400 mm the rows 10Б1 to 40Б2 are checked,
    // then the section shown once more.
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    p.data->SizeLimitsOn = 1;
    p.data->LimitHeight = 400;
    TensionMember(p, 100000);
    RunExecutive(p);
    EXPECT_EQ(p.host.checkRuns, RowOf(sectiondata::kSeriesB, "40Б2") + 1 + 1);
}

TEST(Selection, FallbackIsTheLastSectionWithinTheSteelRanges) {
    // C345K is rolled from 4 to 10 mm: 35Б1 (tf 9) is the last section of
    // the series whose flanges lie within its ranges; the thicker ones after
    // it end on the ranges.
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    p.SetSteel("C345K");
    TensionMember(p, 100000);
    const Outcome o = RunExecutive(p);
    EXPECT_EQ(o.status, checks::kStatusFailed);
    EXPECT_EQ(p.state.SectionName, "35Б1");
    EXPECT_EQ(o.best, RowOf(sectiondata::kSeriesB, "35Б1"));
    EXPECT_EQ(p.state.ThicknessRangeHit, 1);
    EXPECT_GT(p.utilisation->factor[0][0], 1);
}

// A stiffener step that is no real step stops the scan at its first
// candidate with the one box of the bending checks.
TEST(Selection, ABendingInputFaultStopsTheScan) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Для выполнения проверки шага поперечных ребер необходимо задать реальную величину шага",
                 "Изгибаемые элементы", platform::kMbOk | platform::kMbIconError);
    Project p;
    p.data->EdgeStepGiven = 1;
    p.data->EdgeStep = 0.5;
    const int e = p.AddElement(6000);
    p.AddRow(e, {0, 100, 0, 0, 0});
    EXPECT_EQ(RunExecutive(p).status, checks::kStatusInputFault);
    EXPECT_EQ(p.host.checkRuns, 1);
}

TEST(Selection, TubeScanVisitsEveryWall) {
    // Tension 300 kN in C245 (Ry = 240 MPa up to 20 mm): a square tube passes
    // with 300000/(A·240) below 1.005, A > 1243.8 mm²; the lightest such row
    // of ГОСТ 30245-2012 (columns A, mass) wins. Every wall of every size is
    // checked, and the winner once more.
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    p.UseTubes(sectiondata::kSeriesSquareTube);
    p.SetSteel("C245");
    TensionMember(p, 300);
    const Outcome o = RunExecutive(p);
    const sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    const int rows = catalogue.TubeCount;
    ASSERT_GT(rows, 100);
    int lightest = -1;
    for (int r = 0; r < rows; ++r) {
        const double* row = catalogue.GetTubeRow(r);
        const bool passes = 300000 / (row[5] * 240) < 1.005 && row[2] <= 20;
        if (passes && (lightest < 0 || row[6] < catalogue.GetTubeRow(lightest)[6])) lightest = r;
    }
    EXPECT_EQ(o.status, checks::kStatusPassed);
    EXPECT_EQ(o.best, lightest);
    EXPECT_NEAR(o.mass, catalogue.GetTubeRow(lightest)[6], 1e-9);
    EXPECT_EQ(p.host.checkRuns, rows + 1);
}

// A simple beam of 6 m under q = 15 kN/m in C255 (Ry = 240 MPa from 4 to
// 10 mm), class 1, square tubes, with the self weight of the tube as the
// beam model gives it: m0 = 40 kg/m, 0.41 kN/m with its factor, its part of
// the midspan moment 0.41·6²/8 = 1.85 kN·m, scaled by m/m0 for each tube.
//   200×200×6 (35.82 kg/m, W = 283.2 cm³): My = 67.5 + 1.85·35.82/40 = 69.157,
//     69.157e6/(283200·240) = 1.0175: fails.
//   200×200×6.5 (38.35 kg/m, W = 300 cm³): My = 67.5 + 1.85·38.355/40 = 69.274,
//     69.274e6/(300000·240) = 0.9621; walls by п. 8.5.1: λ̄w = (200 - 32.5)/6.5
//     ·sqrt(240/206000) = 0.8795, 0.8795/3.5 = 0.25: the lightest that passes.
// (The walls taken by formula (80) with one wall would fail it at 1.2 and
// choose 250×250×6, 45.24 kg/m.)
TEST(Selection, StockySquareTubeOfABeamPassesItsWalls) {
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    p.UseTubes(sectiondata::kSeriesSquareTube);
    p.SetSteel("C255");
    p.data->RsuSource = project::kRsuBeamModel;
    p.data->ModelUnitMass = 40;
    const int e = p.AddElement(6000);
    p.AddRow(e, {0, 67.5 + 1.85, 0, 0, 0});
    p.AddRow(e, {0, 0, 45 + 1.23, 0, 0});
    p.data->ModelSelfWeightRsu[0] = {0, 1.85, 0, 0, 0};
    p.data->ModelSelfWeightRsu[1] = {0, 0, 1.23, 0, 0};
    const Outcome o = RunExecutive(p);
    EXPECT_EQ(o.status, checks::kStatusPassed);
    const double* row = checks::GlobalCatalogue().GetTubeRow(o.best);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row[0], 200);
    EXPECT_EQ(row[2], 6.5);
    EXPECT_NEAR(row[6], 38.35, 1e-9);
    EXPECT_NEAR(p.utilisation->factor[3][0], 69.274e6 / (300000 * 240.0), 2e-4);
    EXPECT_NEAR(p.utilisation->factor[3][10], (200 - 32.5) / 6.5 * std::sqrt(240 / 206000.0) / 3.5, 1e-4);
}

// A rectangular tube turned by 90° is checked turned in every candidate: a
// column with lef_xz = 3000, lef_xy = 6000 mm chooses, turned, the tube that
// the unturned choice needs with the lengths exchanged, and lighter than
// the unturned one of the same lengths (its weak axis then buckles over 6 m).
TEST(Selection, TurnedRectangularTubesThroughoutTheScan) {
    struct Run {
        int orientation;
        double muXZ, muXY;
        Outcome outcome;
        int shownOrientation = -1;
    };
    Run runs[] = {{1, 1, 2, {}}, {0, 2, 1, {}}, {0, 1, 2, {}}};
    for (Run& r : runs) {
        testing_support::ScriptedMessageBoxes boxes;
        Project p;
        p.UseTubes(sectiondata::kSeriesRectTube);
        p.SetSteel("C245");
        p.state.TubeOrientation = r.orientation;
        p.AddRow(p.AddElement(3000, r.muXZ, r.muXY), {-300, 0, 0, 0, 0});
        r.outcome = RunExecutive(p);
        r.shownOrientation = p.state.ShownSection.orientation;
        EXPECT_EQ(r.outcome.status, checks::kStatusPassed);
    }
    EXPECT_EQ(runs[0].outcome.best, runs[1].outcome.best);
    EXPECT_NE(runs[0].outcome.best, runs[2].outcome.best);
    EXPECT_LT(runs[0].outcome.mass, runs[2].outcome.mass);
    EXPECT_EQ(runs[0].shownOrientation, 1);
    EXPECT_EQ(runs[1].shownOrientation, 0);
}

// A missing input stops a selection after its one box; a tube whose walls
// need stiffeners fails alone and the scan goes on (its box once).
struct TubeOutcomeCase {
    const char* name;
    int kind;  // the kind whose position is performed
    int position;
    project::SelectProfData::Forces forces;
    const char* text;
    const char* caption;
    bool stops;
};

class TubeOutcomes : public testing::TestWithParam<TubeOutcomeCase> {};

TEST_P(TubeOutcomes, OneBoxThenTheCommandStopsOrGoesOn) {
    const TubeOutcomeCase& c = GetParam();
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(c.text, c.caption, platform::kMbOk | platform::kMbIconError);
    Project p;
    p.UseTubes(c.stops ? sectiondata::kSeriesSquareTube : sectiondata::kSeriesRectTube);
    p.SetSteel("C245");
    if (c.stops) {
        p.utilisation->perform_flags[c.kind][c.position] = 1;
        if (c.kind == 3 && c.position == 0) p.data->QyPosition = -1;
    } else {
        // 500×300×7 and its like: λ̄w = 465/7·sqrt(240/50000) = 4.60 > 3.5,
        // the limit of п. 8.5.1 for an elastic member (class 1, the project's;
        // a class-2 member takes formula (80) of п. 8.5.8 and no box).
        p.data->ProfileMaterial.E = 50000;
    }
    p.AddRow(p.AddElement(3000), c.forces);
    const Outcome o = RunExecutive(p);
    boxes.VerifyAllShown();
    if (c.stops) {
        EXPECT_EQ(o.status, checks::kStatusInputFault);
        EXPECT_EQ(p.host.checkRuns, 1);
    } else {
        EXPECT_EQ(o.status, checks::kStatusPassed);
        EXPECT_EQ(p.host.checkRuns, checks::GlobalCatalogue().TubeCount + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tubes, TubeOutcomes,
    testing::Values(
        TubeOutcomeCase{"CompressionRestraints",
                        1,
                        12,
                        {-100, 0, 0, 0, 0},
                        "Для выполнения проверок 13 и 14 должны быть заданы предельные значения несущей "
                        "способности закрепляющих элементов",
                        "Центрально-сжатые элементы",
                        true},
        TubeOutcomeCase{"CompressedBentRestraints",
                        2,
                        13,
                        {-100, 5, 0, 0, 0},
                        "Для выполнения проверок 15 и 16 должны быть заданы предельные значения несущей "
                        "способности закрепляющих элементов",
                        "Сжато-изгибаемые элементы",
                        true},
        TubeOutcomeCase{"TensionBentRestraints",
                        4,
                        14,
                        {100, 5, 0, 0, 0},
                        "Для выполнения проверок 15 и 16 должны быть заданы предельные значения несущей "
                        "способности закрепляющих элементов",
                        "Сжато-изгибаемые элементы",
                        true},
        TubeOutcomeCase{"BendingRestraints",
                        3,
                        9,
                        {0, 5, 0, 0, 0},
                        "Для выполнения проверки 10 должны быть заданы предельные значения несущей "
                        "способности закрепляющих элементов",
                        "Изгибаемые элементы",
                        true},
        TubeOutcomeCase{"FlangePlaneForces",
                        3,
                        0,
                        {0, 5, 0, 2, 0},
                        "Изгибающий момент в плоскости поясов не равен нулю. На вкладке Данные о нагрузках "
                        "необходимо задать распределение усилий по поясам",
                        "Изгибаемые элементы",
                        true},
        TubeOutcomeCase{"WallsNeedStiffeners",
                        3,
                        10,
                        {0, 5, 0, 0, 0},
                        "Для выполнения проверки 11 (устойчивость стенки) необходимо задать шаг ребер",
                        "Изгибаемые элементы",
                        false}),
    [](const testing::TestParamInfo<TubeOutcomeCase>& i) { return std::string(i.param.name); });

TEST(Selection, ComposedCandidatesKeepTheirOwnWeldLeg) {
    // Tee 10БТ1 (4.05 kg/m, b 55, tw 4.1, tf 5.7) with the plate of kind 0:
    // width RoundUp(55 + 190, 10) = 250, thickness RoundUp(0.65 * 5.7, 5) = 5;
    // least fillet leg for 5 mm and Ryn 390 MPa (table 38): 4 mm.
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    p.data->SectionKind = project::kSectionComposed;
    p.data->ComposedKind = 0;
    p.data->SeriesItem = 0;
    // The welds of a composed member are checked in tension too: the weld
    // parameters and weld checks the window always supplies.
    p.SetWelds();
    driver_testing::WindowWeldFlags(p);
    p.data->kf = 3;
    TensionMember(p, 1);
    const Outcome o = RunExecutive(p);
    EXPECT_EQ(o.status, checks::kStatusPassed);
    EXPECT_EQ(o.best, 0);
    EXPECT_EQ(p.data->Series, sectiondata::kSeriesTeeB);
    EXPECT_EQ(p.data->PlateWidth, 250);
    EXPECT_EQ(p.data->PlateThickness, 5);
    EXPECT_EQ(p.data->kf, 4);  // not the leg of the heaviest tee scanned
    EXPECT_NEAR(o.mass, 4.05 + 5 * 7.85e-6 * 250 * 1000, 1e-9);
}

TEST(Selection, FallbackMassIncludesThePlate) {
    // Nothing passes: the last tee, 70БТ4 (194.8/2 kg/m, b 262, tf 25), is
    // shown with its plate 460 x 20 (RoundUp(452, 10), RoundUp(16.25, 5)) and
    // the leg 7 mm of a 20 mm plate.
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    p.data->SectionKind = project::kSectionComposed;
    p.data->ComposedKind = 0;
    p.SetWelds();  // the weld parameters and checks of the window, as above
    driver_testing::WindowWeldFlags(p);
    p.data->kf = 3;
    TensionMember(p, 100000);
    const Outcome o = RunExecutive(p);
    EXPECT_EQ(o.status, checks::kStatusFailed);
    EXPECT_EQ(p.state.SectionName, "70БТ4");
    EXPECT_EQ(p.data->PlateWidth, 460);
    EXPECT_EQ(p.data->PlateThickness, 20);
    EXPECT_EQ(p.data->kf, 7);
    EXPECT_NEAR(o.mass, 97.4 + 20 * 7.85e-6 * 460 * 1000, 1e-9);
}

TEST(Selection, AbortedCandidatesNeverWin) {
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    p.data->FlexTens = 0;  // infinite slenderness factors
    TensionMember(p, 1);
    const Outcome o = RunExecutive(p);
    EXPECT_EQ(o.status, checks::kStatusAborted);
}

TEST(Selection, FaultOfTheInputStopsTheCommandAfterOneBox) {
    struct Case {
        const char* what;
        void (*prepare)(Project&);
        const char* fragment;
        int status;
    };
    const Case cases[] = {
        {"no steel", [](Project& p) { p.data->ProfileMaterial = {}; }, "Не задана марка стали",
         checks::kStatusUnknownGrade},
        {"unknown steel", [](Project& p) { p.SetSteel("C999"); }, "Стали С999 нет в списке сталей",
         checks::kStatusUnknownGrade},
        {"more than 200 design rows",
         [](Project& p) {
             // One row and 3 x 50 rows with qz: 301 design rows.
             for (int n = 0; n < 3; ++n) {
                 const int e = p.AddElement(1000);
                 for (int r = 0; r < 50; ++r) p.AddRow(e, {-1, 0, 0, 0, 0}, 1);
             }
         },
         "(301) больше допустимого (200)", checks::kStatusInputFault},
        {"unreadable expansion ratio",
         [](Project& p) {
             p.data->SectionKind = project::kSectionPerforated;
             p.host.expansionRatio = "1,5*";
         },
         "не может быть преобразована в число", checks::kStatusInputFault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.ExpectContaining(c.fragment);
        Project p;
        TensionMember(p, 1);
        c.prepare(p);
        const Outcome o = RunExecutive(p);
        EXPECT_EQ(o.status, c.status);
        EXPECT_LE(p.host.checkRuns, 1);
    }
}

// A design value that is no number stops the command before any run, with
// one box naming it, its element and its row. Without the stop a row with
// My = NaN is skipped by every comparison and 20Б1 passes N = 1000 kN alone.
TEST(Selection, DesignValuesThatAreNoNumberStopTheCommand) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        void (*spoil)(Project&, double);
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"My of row 2", [](Project& p, double v) { p.data->Rsu[0][1][project::kRsuMy] = v; }, nan,
         "усилие My элемента 1 в строке РСУ 2"},
        {"N of row 1 of element 2", [](Project& p, double v) { p.data->Rsu[1][0][project::kRsuN] = v; }, -inf,
         "усилие N элемента 2 в строке РСУ 1"},
        {"qz", [](Project& p, double v) { p.data->qz[0][0] = v; }, inf, "нагрузка qz элемента 1 в строке РСУ 1"},
        {"length", [](Project& p, double v) { p.data->L[1] = v; }, nan, "длина L элемента 2"},
        {"μXY", [](Project& p, double v) { p.data->mu_XY[0] = v; }, inf, "коэффициент μXY элемента 1"},
        {"γn", [](Project& p, double v) { p.data->gamma_n = v; }, nan, "коэффициент γn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(std::string("Проверки не выполняются: ") + c.text + " не является конечным числом.", " ",
                     platform::kMbOk | platform::kMbIconError);
        Project p;
        TensionMember(p, 1000);
        p.AddRow(0, {0, 10, 0, 0, 0});
        TensionMember(p, 500);
        c.spoil(p, c.value);
        const Outcome o = RunExecutive(p);
        EXPECT_EQ(o.status, checks::kStatusInputFault);
        EXPECT_EQ(p.host.checkRuns, 0);
        EXPECT_EQ(o.best, -1);
        boxes.VerifyAllShown();
    }
}

TEST(Selection, ClassWarningIsShownOncePerCommand) {
    testing_support::ScriptedMessageBoxes boxes;
    const std::string text =
        "Для неразрезной балки задан класс элементов конструкции по НДС \"2\". \nРасчет будет выполняться в "
        "предположении упругой работы стали.";
    boxes.Expect(text, "Противоречивые условия", platform::kMbOk | platform::kMbIconWarning);
    boxes.Expect(text, "Противоречивые условия", platform::kMbOk | platform::kMbIconWarning);
    Project p;
    p.data->ElementClass = 2;
    p.data->SimpleBeam = 0;
    TensionMember(p, 1000);
    EXPECT_EQ(RunExecutive(p).status, checks::kStatusPassed);
    EXPECT_EQ(RunExecutive(p).status, checks::kStatusPassed);
}

TEST(GivenSection, CheckOfOneSectionWithItsMass) {
    // 30Б1 (40.8 cm², 32 kg/m) under 2000 kN over two elements of 3 m.
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    for (int e = 0; e < 2; ++e) {
        p.AddElement(3000);
        p.AddRow(e, {e == 0 ? 1000.0 : 2000.0, 0, 0, 0, 0});
    }
    const int row = RowOf(sectiondata::kSeriesB, "30Б1");
    const Outcome o = RunExecutive(p, row);
    EXPECT_EQ(o.status, checks::kStatusFailed);
    EXPECT_EQ(o.best, row);
    EXPECT_NEAR(o.mass, 32 * 6.0, 1e-9);
    EXPECT_EQ(p.host.checkRuns, 1);
    EXPECT_NEAR(p.utilisation->max_factor, 2e6 / (4080 * 380.0), 1e-9);
    EXPECT_EQ(p.utilisation->max_element, 1);
    EXPECT_EQ(p.utilisation->max_kind, 0);
}

TEST(ComposedPlate, SizesByKindAndTheLegOfTheThickerJoinedPart) {
    // Kind 0: RoundUp(b1 + 190, 10), RoundUp(0.65 t1, 5); kind 1: RoundUp(b1 - 200, 10),
    // RoundUp(1.7 t1, 5); kind 2: RoundUp(b2 + 190, 10), RoundUp(0.8 t2, 5). The least leg
    // (table 38, manual welding, double-sided joint) is that of the thicker of the plate and
    // the web (kinds 0, 1) or the lower flange (kind 2).
    const std::string key = "C255";
    testing_support::ScriptedMessageBoxes boxes;
    auto leg = [&](double ta, double tb) {
        int status = 0;
        return sectiondata::MinFilletLegForGrade(key, 0, 0, ta, tb, &status);
    };
    sectiondata::SectionRecord s;
    s.tw = 8;
    s.b1 = 200;
    s.t1 = 12;
    s.b2 = 250;
    s.t2 = 17;
    struct Case {
        int kind;
        double b1, width, thickness, legA, legB;
    };
    const Case cases[] = {
        {0, 200, 390, 10, 8, 10},   // 0.65 * 12 = 7.8 -> 10
        {1, 300, 100, 25, 8, 25},   // 300 - 200 = 100 stays; 1.7 * 12 = 20.4 -> 25
        {2, 300, 440, 15, 17, 15},  // b2 = 250; 0.8 * 17 = 13.6 -> 15; the flange (17) is the thicker part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        s.b1 = c.b1;
        double width = -1, thickness = -1, weldLeg = -1;
        checks::ComposedPlateSize(c.kind, s, key, width, thickness, weldLeg);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(thickness, c.thickness);
        EXPECT_EQ(weldLeg, leg(c.legA, c.legB));
    }
    // The flange's 17 mm falls in a thicker class of table 38 than the plate's 15 mm.
    ASSERT_NE(leg(17, 15), leg(8, 15));
    double width = -1, thickness = -2, weldLeg = -3;
    checks::ComposedPlateSize(3, s, key, width, thickness, weldLeg);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(thickness, -2);
    EXPECT_EQ(weldLeg, -3);
}

}  // namespace


// What a selection leaves behind is what «Проверить» gives for the section
// it shows: every factor of every kind (-1 where the kind never ran), the
// largest factor, its kind and its element. Before, the table was cleared
// once per selection, so the kinds the shown section never ran kept a
// lighter candidate's factors and max_factor was taken over them.
struct SelectionCase {
    const char* name;
    void (*prepare)(Project&);
    int status;
    const char* shown;  // nullptr: nothing shown as selected
};

void Member(Project& p, const char* steel, double L,
            std::initializer_list<project::SelectProfData::Forces> rows, double restraintStep = 0) {
    WindowFlags(p);
    p.SetSteel(steel);
    const int e = p.AddElement(L);
    p.data->l_c[e] = restraintStep;
    for (const auto& f : rows) p.AddRow(e, f);
}
void Limits(Project& p, double width, double height) {
    p.data->SizeLimitsOn = 1;
    p.data->LimitWidth = width;
    p.data->LimitHeight = height;
}
void Composed(Project& p, int kind) {
    p.data->SectionKind = project::kSectionComposed;
    p.data->ComposedKind = kind;
    p.data->SeriesItem = 0;
    p.SetWelds();
    p.data->WeldCheckCount = 24;
}
// The beam model's rows: one element, restraint steps of the flanges L,
// the model's own section taken as the checked one (no self-weight change).
void BeamModel(Project& p, double L) {
    p.data->RsuSource = project::kRsuBeamModel;
    p.data->ModelRestraintStep1 = L;
    p.data->ModelRestraintStep2 = L;
    p.data->ModelMaxSpan = L;
}

// The overall width and height of the shown composed section (kinds 0, 1: a
// tee hw + t1 high; kind 2: an I-beam) with its plate below or above.
std::pair<double, double> ComposedEnvelope(const Project& p) {
    const sectiondata::SectionRecord& s = p.state.ShownSection;
    const project::SelectProfData& d = *p.data;
    const double h = d.ComposedKind == 2 ? s.hw + s.t1 + s.t2 : s.hw + s.t1;
    return {std::max({s.b1, d.ComposedKind == 2 ? s.b2 : 0.0, d.PlateWidth}), h + d.PlateThickness};
}

class SelectionLeavesTheShownSection : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionLeavesTheShownSection, AsTheCheckOfThatSectionGivesIt) {
    const SelectionCase& c = GetParam();
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    Project p;
    c.prepare(p);
    const Outcome o = RunExecutive(p);
    EXPECT_EQ(o.status, c.status);
    if (c.shown == nullptr) {
        EXPECT_EQ(o.best, -1);
        return;
    }
    EXPECT_EQ(p.state.SectionName, c.shown);
    const checks::UtilisationTable selected = *p.utilisation;
    const double plateWidth = p.data->PlateWidth;

    const Outcome check = RunExecutive(p, o.best, 0);
    EXPECT_EQ(check.status, o.status);
    EXPECT_EQ(p.data->PlateWidth, plateWidth);
    for (int g = 0; g < 5; ++g) {
        for (int k = 0; k < checks::kMaxChecksPerKind; ++k) {
            SCOPED_TRACE(testing::Message() << "kind " << g << ", check " << k);
            EXPECT_EQ(selected.factor[g][k], p.utilisation->factor[g][k]);
            EXPECT_EQ(selected.factor_element[g][k], p.utilisation->factor_element[g][k]);
        }
    }
    EXPECT_EQ(selected.max_factor, p.utilisation->max_factor);
    EXPECT_EQ(selected.max_kind, p.utilisation->max_kind);
    EXPECT_EQ(selected.max_element, p.utilisation->max_element);
    if (p.data->SectionKind == project::kSectionComposed && p.data->SizeLimitsOn) {
        const auto [width, height] = ComposedEnvelope(p);
        if (p.data->LimitWidth > 0) {
            EXPECT_LE(width, p.data->LimitWidth);
        }
        if (p.data->LimitHeight > 0) {
            EXPECT_LE(height, p.data->LimitHeight);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Selections, SelectionLeavesTheShownSection,
    testing::Values(
        // Nothing passes within 300 mm: 30Б2 is shown; it fails tension first
        // (1.2e6/(4678·240) = 1.069) and never runs the compressed-bent kind.
        SelectionCase{
            "FallbackFailsTensionFirst",
            [](Project& p) {
                Member(p, "C245", 3000, {{1200, 0, 0, 0, 0}, {-400, 240, 120, 0, 0}, {0, 480, 200, 0, 0}});
                Limits(p, 0, 300);
            },
            checks::kStatusFailed, "30Б2"},
        SelectionCase{"PassingCompressedBent",
                      [](Project& p) {
                          Member(p, "C255Б", 6000, {{-60, 50, 60, 0, 0}});
                      },
                      checks::kStatusPassed, "40Б1"},
        SelectionCase{"BeamModelRowsSkipDeeperSections",
                      [](Project& p) {
                          Member(p, "C255Б", 6000, {{40, 100, 60, 0, 0}});
                          BeamModel(p, 6000);
                      },
                      checks::kStatusPassed, "25Б4"},
        SelectionCase{"TeeWithPlateBelowWithinTheWidth",
                      [](Project& p) {
                          Composed(p, 0);
                          Member(p, "C255Б", 6000, {{0, 150, 80, 0, 0}}, 1500);
                          Limits(p, 300, 0);
                      },
                      checks::kStatusFailed, "20БТ3"},
        SelectionCase{"IBeamWithPlateWithinTheWidth",
                      [](Project& p) {
                          Composed(p, 2);
                          Member(p, "C255Б", 6000, {{0, 300, 80, 0, 0}}, 1500);
                          Limits(p, 250, 0);
                      },
                      checks::kStatusFailed, "10Б1"},
        SelectionCase{"IBeamWithPlateWithinTheHeight",
                      [](Project& p) {
                          Composed(p, 2);
                          Member(p, "C255Б", 6000, {{0, 300, 80, 0, 0}}, 1500);
                          Limits(p, 0, 450);
                      },
                      checks::kStatusPassed, "40Б3"},
        SelectionCase{"NoRowWithinTheWidth",
                      [](Project& p) {
                          Member(p, "C255Б", 1000, {{10, 0, 0, 0, 0}});
                          Limits(p, 40, 0);
                      },
                      checks::kStatusNothingFits, nullptr}),
    [](const testing::TestParamInfo<SelectionCase>& i) { return std::string(i.param.name); });

// 30Б2 (A = 46.78 cm², tf 10.2 mm: C245 Ry = 240 MPa over 10 mm) shown
// after nothing passes within 300 mm: tension 1.2e6/(4678·240) = 1.069
// fails first, so the compressed-bent kind never runs and shows "-".
TEST(Selection, TheShownFallbackKeepsOnlyItsOwnFactors) {
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    Member(p, "C245", 3000, {{1200, 0, 0, 0, 0}, {-400, 240, 120, 0, 0}, {0, 480, 200, 0, 0}});
    Limits(p, 0, 300);
    EXPECT_EQ(RunExecutive(p).status, checks::kStatusFailed);
    EXPECT_NEAR(p.utilisation->factor[0][0], 1.2e6 / (4678 * 240.0), 5e-4);
    for (int g = 1; g < 5; ++g)
        for (int k = 0; k < checks::kMaxChecksPerKind; ++k) EXPECT_EQ(p.utilisation->factor[g][k], -1);
    EXPECT_EQ(p.utilisation->max_kind, 0);
    EXPECT_NEAR(p.utilisation->max_factor, p.utilisation->factor[0][0], 1e-12);
}

// With the beam model's rows a row is a bending row only while
// m_ef = η·|M/N|·A·(h/2)/I exceeds 20: the deeper sections of the series
// give 99 and are passed over. The selection is the lightest row whose own
// check passes, found by checking every row of the series; 99 only when
// every row gives 99 (My 1 kN·m beside N 60 kN: e = 17 mm, m < 20 for all;
// and every compressed row, which keeps (111) and table 32 of a compressed
// member at any m_ef and so is no pure bending row).
TEST(Selection, BeamModelRowsThatAreNoBendingRowsSkipTheCandidate) {
    const std::string box =
        "РСУ на балке не соответствует изгибаемому элементу. \nДля того, чтобы выполнить проверки на "
        "заданные РСУ, необходимо переключить опцию на панели \"Расчетные сочетания усилий\", и задать "
        "расчетные длины";
    struct Case {
        double N, My;
    };
    const Case cases[] = {{20, 100}, {-20, 100}, {40, 100}, {-40, 100}, {60, 100}, {-60, 100}, {60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N " << c.N << ", My " << c.My);
        auto make = [&](Project& p) {
            Member(p, "C255Б", 6000, {{c.N, c.My, 60, 0, 0}});
            BeamModel(p, 6000);
        };
        // Every row checked on its own.
        int lightest = -1, checked = 0;
        double lightestMass = 1e12;
        {
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            Project p;
            make(p);
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
            const int count = checks::GlobalCatalogue().Count;
            for (int i = 0; i < count; ++i) {
                const Outcome o = RunExecutive(p, i);
                if (o.status != checks::kStatusBeamModelRow) ++checked;
                if (o.status == checks::kStatusPassed && o.mass < lightestMass) {
                    lightestMass = o.mass;
                    lightest = i;
                }
            }
        }
        testing_support::ScriptedMessageBoxes boxes;
        if (checked == 0) {
            boxes.Expect(box, "", platform::kMbOk | platform::kMbIconError);
        } else {
            boxes.AllowAny();
        }
        Project p;
        make(p);
        const Outcome o = RunExecutive(p);
        boxes.VerifyAllShown();
        if (checked == 0) {
            EXPECT_EQ(o.status, checks::kStatusBeamModelRow);
            EXPECT_EQ(o.best, -1);
            EXPECT_TRUE(c.My == 1 || c.N < 0);
        } else {
            EXPECT_EQ(o.status, lightest >= 0 ? checks::kStatusPassed : checks::kStatusFailed);
            if (lightest >= 0) {
                EXPECT_EQ(o.best, lightest);
            }
            EXPECT_TRUE(c.My != 1 && c.N > 0);
        }
        for (const auto& shown : boxes.Shown()) {
            EXPECT_TRUE(checked == 0 || shown.text != box) << "a skipped candidate's box";
        }
        if (c.N == 40) {
            // The row: 25Б4 passes its own check (0.87).
            EXPECT_EQ(p.state.SectionName, "25Б4");
            EXPECT_GT(p.state.SkippedNotBending, 0);
        }
    }
}

// No row of the series is within 40 mm (10Б1 is 55 mm wide): nothing is
// checked, nothing is shown as selected, and the box says why.
TEST(Selection, NoRowWithinTheLimitsIsRefused) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(
        "Ни одно сечение выбранной серии сортамента не удовлетворяет заданным ограничениям на размеры "
        "сечения. "
        "Сечение не подобрано.",
        "", platform::kMbOk | platform::kMbIconError);
    Project p;
    Member(p, "C255Б", 1000, {{10, 0, 0, 0, 0}});
    Limits(p, 40, 0);
    p.state.SectionName = "earlier";
    const Outcome o = RunExecutive(p);
    boxes.VerifyAllShown();
    EXPECT_EQ(o.status, checks::kStatusNothingFits);
    EXPECT_EQ(o.best, -1);
    EXPECT_EQ(p.host.checkRuns, 0);
    EXPECT_EQ(p.state.SectionName, "earlier");
    EXPECT_EQ(p.utilisation->max_factor, -1);
}

namespace {

// A rack column of 7 m clamped at the foot, free at the top, two regions
// (0–5 m, 5–7 m), made for the section of catalogue row `row` of series К:
// case 1 its own weight n = -m·9.81·10⁻³ kN/m (γf 1.05); case 2 (γf 1.1)
// N = -300 kN at 5 m on e = 250 mm; case 3 wind 2 kN/m (γf 1.4); two
// combinations ψ (1, 1, 1) and (1, 1, 0.9). Its rows are taken over into `d`.
void RackMadeWith(int row, project::SelectProfData& d) {
    sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    catalogue.SetProfil(sectiondata::kSeriesK);
    sectiondata::SectionRecord s{};
    ASSERT_EQ(catalogue.SetSectionFromRow(s, row), 0);
    sectiondata::SectionProps props;
    ASSERT_EQ(sectiondata::Get_param_sect_comm(1, s, props), sectiondata::kPropsOk);
    loads::LoadModel m(loads::ModelKind::Rack);
    m.PutParamSect(props);
    m.Reset();
    m.L = 7;
    m.Working.Regions = {{0, 7, 0, 0}};
    m.RegionCount = 2;
    m.RegionLengths[0] = 5;
    m.RegionLengths[1] = 2;
    m.MuXZ[0] = m.MuXZ[1] = 2;
    m.MuXY[0] = m.MuXY[1] = 1;
    m.RegionsApplied = 1;
    m.Supports = {{0, 1e30, 1e30, 1e30}};
    const double n = -m.Section.MassPerMetre * 9.81e-3;
    loads::CaseLoads weight;
    weight.NLoads = {{0, 7, n, n}};
    weight.NEccentricities = {0};
    loads::CaseLoads crane;
    crane.PointLoads = {{5, -300, 0, 0}};
    crane.PointEccentricities = {0.25};
    loads::CaseLoads wind;
    wind.QLoads = {{0, 7, 2, 2}};
    const std::vector<std::pair<loads::CaseLoads, loads::CaseFields>> cases{
        {weight, {0, true, "1.05", "1"}}, {crane, {0, false, "1.1", "1"}}, {wind, {2, false, "1.4", "1"}}};
    for (std::size_t k = 0; k < cases.size(); ++k) {
        if (k > 0) {
            ASSERT_EQ(m.NewCase(cases[k - 1].second), 0);
        }
        loads::CaseLoads w = cases[k].first;
        w.Regions = {{0, 7, 0, 0}};
        m.Working = w;
        ASSERT_EQ(m.Put_beam_data(cases[k].second), 0);
    }
    m.Combinations = {1, 2, {1, 1, 1, 1, 1, 0.9}};
    loads::RackRsu rsu;
    ASSERT_EQ(loads::CreateRackRsu(m, rsu), loads::kRackRsuCreated);
    ASSERT_TRUE(project::TakeOverRackRsu(m, rsu, d));
    d.RsuSource = project::kRsuRackModel;
}

}  // namespace

// The rack's rows follow the checked section's own weight as the beam's do,
// in the final check and in every candidate: a selection over series К with
// the rows of a model made for the lightest column (20К1) checks each
// candidate with the rows a model made with that candidate gives, to
// 0.01 kN (the criteria are rounded to 10 N, their self-weight parts to
// 1 N). Before, the rows kept the light column's weight: N at the foot was
// short by (m/m0 - 1)·1.05·|n0|·7 m for the heavier section.
TEST(Selection, RackRowsFollowTheCheckedSectionsOwnWeight) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    Project p;
    WindowFlags(p);
    p.SetSteel("C345Б");
    p.data->Series = sectiondata::kSeriesK;
    RackMadeWith(0, *p.data);
    const Outcome o = RunExecutive(p);
    ASSERT_EQ(o.status, checks::kStatusPassed);
    ASSERT_GT(o.best, 0) << "a heavier column than the model's";
    const checks::ConditionRecord selected = checks::GlobalConditionRecord();

    Project q;
    WindowFlags(q);
    q.SetSteel("C345Б");
    q.data->Series = sectiondata::kSeriesK;
    RackMadeWith(o.best, *q.data);
    const Outcome check = RunExecutive(q, o.best);
    const checks::ConditionRecord& own = checks::GlobalConditionRecord();
    // Design row k is row r of element e in order (no row carries qz); the
    // two models may pick their σ criteria at other points (the sections
    // differ), so rows are paired by element and section position.
    struct Placed {
        int e;
        double x;
        checks::DesignRow row;
    };
    auto placed = [](const project::SelectProfData& d, const checks::ConditionRecord& cr) {
        std::vector<Placed> out;
        int k = 0;
        for (int e = 0; e < d.ElementCount; ++e)
            for (int r = 0; r < d.RsuCount[e]; ++r, ++k) out.push_back({e, d.ModelRsuX[e][r], cr.rows[k]});
        EXPECT_EQ(k, cr.row_count);
        return out;
    };
    int paired = 0;
    for (const Placed& a : placed(*p.data, selected)) {
        for (const Placed& b : placed(*q.data, own)) {
            if (a.e != b.e || std::fabs(a.x - b.x) > 1e-6) continue;
            SCOPED_TRACE(testing::Message() << "element " << a.e + 1 << ", x " << a.x);
            ++paired;
            EXPECT_NEAR(a.row.N, b.row.N, 0.01);
            EXPECT_NEAR(a.row.My, b.row.My, 0.01);
            EXPECT_NEAR(a.row.Qz, b.row.Qz, 0.01);
            break;
        }
    }
    EXPECT_GE(paired, 2) << "the foot and the top of the crane's region at least";
    EXPECT_EQ(check.status, o.status);
    // The foot row differs from the light model's by the weight: sure sign
    // that the correction ran.
    EXPECT_LT(own.rows[0].N, p.data->Rsu[0][0][project::kRsuN] - 0.1);
}
