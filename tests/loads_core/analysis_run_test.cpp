// The analysis run of one load case: its refusals and failure boxes, the
// copies it hands the solver, the plate-load sums of composed sections and
// the rack's eccentric loads. Member as in solver_fixture.h.
#include "loads/model/analysis_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/core/message_log.h"
#include "tests/loads_core/solver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using loads::CaseLoads;
using loads::ModelKind;
using loads::PlateSums;
using loads::SupportRecord;
using loads::TMultiSupportBeam;
using namespace solver_test;

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

CaseLoads UniformCase(double length, double q) {
    CaseLoads c;
    c.Regions = {{0, length, kEI, kEI}};
    c.QLoads = {Uniform(0, length, q)};
    c.PlaceCodes = {0};
    c.Distances = {0};
    return c;
}

// Sums that a refused run must leave alone.
constexpr PlateSums kUntouched{-1, -2, -3};

void ExpectUntouched(const PlateSums& s) {
    EXPECT_EQ(s.PlateMomentSum, -1);
    EXPECT_EQ(s.PlateLoadSum, -2);
    EXPECT_EQ(s.LowerFlangeLoadSum, -3);
}

TEST(AnalysisRun, RefusalsAndFailuresShowTheirBox) {
    struct Refusal {
        std::string name;
        ModelKind kind;
        CaseLoads loads;
        std::vector<SupportRecord> supports;
        int status;
        std::string box;
    };
    const CaseLoads loaded = UniformCase(6, 10);
    CaseLoads empty = loaded;
    empty.QLoads.clear();
    CaseLoads noEI = loaded;
    noEI.Regions[0].Value1 = 0;
    CaseLoads behindStart = loaded;
    behindStart.PointLoads = {{-1, 0, 1, 0}};
    CaseLoads qBehindStart = loaded;
    qBehindStart.QLoads = {Uniform(-0.5, 2, 10)};
    const std::string beamRigid = "Заданные опоры балки не исключают перемещения твердого тела";
    const std::vector<Refusal> refusals{
        {"no loads",
         ModelKind::Beam,
         empty,
         {Pin(0), Roller(6)},
         loads::kRunNoLoads,
         "В загружении 3 не задан ни один из видов нагрузки"},
        {"one transverse restraint without rotation",
         ModelKind::Beam,
         loaded,
         {Pin(0)},
         loads::kRunSupportsUnstable,
         beamRigid},
        {"nothing along the axis",
         ModelKind::Beam,
         loaded,
         {Roller(0), Roller(6)},
         loads::kRunSupportsUnstable,
         beamRigid},
        {"no supports", ModelKind::Beam, loaded, {}, loads::kRunSupportsUnstable, beamRigid},
        {"rack wording",
         ModelKind::Rack,
         loaded,
         {Roller(0)},
         loads::kRunSupportsUnstable,
         "Заданные опоры стойки не исключают перемещения твердого тела"},
        // Formerly the Euler-buckling box, though the solver takes no
        // second-order effect of N: the supports are named instead.
        {"two restraints at one point",
         ModelKind::Beam,
         loaded,
         {Pin(0), Roller(0)},
         loads::kRunSupportsUnstable,
         "Опоры с координатами 0 м и 0 м лежат в одной точке балки: вместе с остальными они не исключают "
         "перемещения твердого тела"},
        // 0.001 x 6 m = 6 mm: supports 4 mm apart are one point to the solver.
        {"two restraints 4 mm apart, rack",
         ModelKind::Rack,
         loaded,
         {Pin(3), Roller(3.004)},
         loads::kRunSupportsUnstable,
         "Опоры с координатами 3 м и 3.004 м лежат в одной точке стойки: вместе с остальными они не "
         "исключают перемещения твердого тела"},
        {"a support beyond the end",
         ModelKind::Beam,
         loaded,
         {Pin(0), Roller(7)},
         loads::kRunPositionOutside,
         "Опора с координатой 7 м лежит вне балки: координаты должны лежать в пределах от 0 до 6 м"},
        {"a q load starting before the start",
         ModelKind::Beam,
         qBehindStart,
         {Pin(0), Roller(6)},
         loads::kRunPositionOutside,
         "Распределенная нагрузка с началом в точке -0.5 м и длиной 2 м лежит вне балки: координаты должны "
         "лежать в пределах от 0 до 6 м"},
        {"EI 0",
         ModelKind::Beam,
         noEI,
         {Pin(0), Roller(6)},
         3,
         "Не задана изгибная жесткость сечения EI: она должна быть больше 0 по всей длине"},
        // Formerly "программная ошибка с кодом 2": the load is named instead.
        {"load before the start",
         ModelKind::Beam,
         behindStart,
         {Pin(0), Roller(6)},
         loads::kRunPositionOutside,
         "Сосредоточенная нагрузка с координатой -1 м лежит вне балки: координаты должны лежать в пределах от "
         "0 до 6 м"},
        {"load before the start, rack",
         ModelKind::Rack,
         behindStart,
         {Pin(0), Roller(6)},
         loads::kRunPositionOutside,
         "Сосредоточенная нагрузка с координатой -1 м лежит вне стойки: координаты должны лежать в пределах "
         "от 0 до 6 м"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(r.box, " ", kErrorBox);
        TMultiSupportBeam solver;
        PlateSums sums = kUntouched;
        EXPECT_EQ(loads::CalculateExecute(r.kind, r.loads, r.supports, TestSection(), 2, solver, sums),
                  r.status);
        ExpectUntouched(sums);
        EXPECT_EQ(solver.ElementCount(), 0);
    }
}

TEST(AnalysisRun, EquilibriumFailureNamesTheCase) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(
        "В загружении 4 сумма реакций опор не равна сумме нагрузок: решение неточно, результаты не выводятся",
        " ", kErrorBox);
    TMultiSupportBeam solver;
    solver.SetEquilibriumTolerance(-1);
    PlateSums sums = kUntouched;
    const std::vector<SupportRecord> supports{Pin(0), Roller(6)};
    EXPECT_EQ(loads::CalculateExecute(ModelKind::Beam, UniformCase(6, 10), supports, TestSection(), 3, solver,
                                      sums),
              TMultiSupportBeam::kNotInEquilibrium);
    ExpectUntouched(sums);
}

TEST(AnalysisRun, SortsCopiesAndLeavesTheCallersArrays) {
    // P = 2 kN at 4 m and 4 kN at 1 m, given out of order, as are the supports:
    // R(0) = 2·2/6 + 4·5/6 = 4 kN, R(6) = 2 kN.
    CaseLoads c;
    c.Regions = {{0, 6, kEI, kEI}};
    c.PointLoads = {{4, 0, 2, 0}, {1, 0, 4, 0}};
    const std::vector<SupportRecord> supports{Roller(6), Pin(0)};
    const CaseLoads before = c;
    const std::vector<SupportRecord> supportsBefore = supports;

    testing_support::ScriptedMessageBoxes boxes;
    TMultiSupportBeam solver;
    PlateSums sums = kUntouched;
    ASSERT_EQ(loads::CalculateExecute(ModelKind::Beam, c, supports, TestSection(), 0, solver, sums), 0);
    EXPECT_NEAR(Read(solver, What::Rv, 0), 4000, 4000 * 1e-6);
    EXPECT_NEAR(Read(solver, What::Rv, 6000), 2000, 2000 * 1e-6);
    EXPECT_EQ(sums.PlateLoadSum, 0);

    ASSERT_EQ(c.PointLoads.size(), before.PointLoads.size());
    EXPECT_EQ(c.PointLoads[0].X, 4);
    EXPECT_EQ(c.PointLoads[1].X, 1);
    EXPECT_TRUE(c.QLoads.empty());
    EXPECT_TRUE(c.NLoads.empty());
    EXPECT_EQ(supports[0].X, supportsBefore[0].X);
}

TEST(AnalysisRun, PlateLoadsOfAComposedSection) {
    // On a section of width w = 200 mm, 6 m simply supported:
    //  - "LR" q1 = 3, q2 = 5, b = 20: solved as 6 to 10; PlateLoadSum += 10,
    //    PlateMomentSum += 10·0.5·(0.5·200 - 20) = 400, LowerFlangeLoadSum += 10;
    //  - "D" 4 to 2: LowerFlangeLoadSum += 4;
    //  - "A" 1: nothing.
    // Total load (6 + 10)/2·6000 + 3·6000 + 1·6000 = 72000 N.
    CaseLoads c;
    c.Regions = {{0, 6, kEI, kEI}};
    c.QLoads = {{0, 6, 3, 5}, {0, 6, 4, 2}, Uniform(0, 6, 1)};
    c.PlaceCodes = {loads::kPlaceBothPlates, loads::kPlaceLowerFlange, loads::kPlaceWholeSection};
    c.Distances = {20, 0, 0};
    const std::vector<SupportRecord> supports{Pin(0), Roller(6)};
    testing_support::ScriptedMessageBoxes boxes;
    TMultiSupportBeam solver;
    PlateSums sums;
    ASSERT_EQ(loads::CalculateExecute(ModelKind::Beam, c, supports, TestSection(), 0, solver, sums), 0);
    EXPECT_DOUBLE_EQ(sums.PlateLoadSum, 10);
    EXPECT_DOUBLE_EQ(sums.PlateMomentSum, 400);
    EXPECT_DOUBLE_EQ(sums.LowerFlangeLoadSum, 14);
    EXPECT_NEAR(SumRv(solver), 72000, 72000 * 1e-6);
    EXPECT_EQ(c.QLoads[0].Value1, 3);  // the caller's load is not doubled
}

TEST(AnalysisRun, RackEccentricitiesBecomeMoments) {
    // A rack clamped at its foot, 6 m high. N = 100 kN at the top with e = 50 mm and
    // M = 0 is solved with M = 100·50·0.001 = 5 kN·m: the clamp's moment Rc = 5e6 N·mm
    // and M = -5e6 N·mm along the rack; N = 100000 N below the top. A load of N = 20 kN
    // at 3 m without eccentricity, listed first after the top one, must not take its e.
    // The n load 2 kN/m with e = 100 mm adds m = 200 N·mm/mm over 6000 mm: Rc += 1.2e6.
    CaseLoads c;
    c.Regions = {{0, 6, kEI, kEI}};
    c.PointLoads = {{6, 100, 0, 0}, {3, 20, 0, 0}};
    c.PointEccentricities = {50, 0};
    const std::vector<SupportRecord> supports{Clamp(0)};
    testing_support::ScriptedMessageBoxes boxes;
    TMultiSupportBeam solver;
    PlateSums sums = kUntouched;
    ASSERT_EQ(loads::CalculateExecute(ModelKind::Rack, c, supports, TestSection(), 0, solver, sums), 0);
    EXPECT_NEAR(Read(solver, What::Rc, 0), 5e6, 5e6 * 1e-6);
    EXPECT_NEAR(Read(solver, What::M, 4500), -5e6, 5e6 * 1e-6);
    EXPECT_NEAR(Read(solver, What::N, 4500), 100000, 100000 * 1e-6);
    EXPECT_NEAR(Read(solver, What::N, 1500), 120000, 120000 * 1e-6);
    EXPECT_EQ(sums.PlateMomentSum, 0);
    EXPECT_EQ(sums.PlateLoadSum, 0);
    EXPECT_EQ(sums.LowerFlangeLoadSum, 0);
    EXPECT_EQ(c.PointLoads[0].My, 0);

    c.NLoads = {Uniform(0, 6, 2)};
    c.NEccentricities = {100};
    ASSERT_EQ(loads::CalculateExecute(ModelKind::Rack, c, supports, TestSection(), 0, solver, sums), 0);
    EXPECT_NEAR(Read(solver, What::Rc, 0), 6.2e6, 6.2e6 * 1e-6);
}

TEST(AnalysisRun, PrintModeWritesExtremesValuesAndReactions) {
    // Simple beam, q = 10 kN/m over 6 m: R = 30000 N at 0 and 6000 mm; M max 4.5e7 N·mm
    // at 3000; Q max 30000 at 0.
    platform::HeadlessLogSink log;
    platform::MessageLogSink* previous = platform::SetMessageLogSink(&log);
    testing_support::ScriptedMessageBoxes boxes;
    TMultiSupportBeam solver;
    PlateSums sums;
    const std::vector<SupportRecord> supports{Pin(0), Roller(6)};
    ASSERT_EQ(
        loads::CalculateExecute(ModelKind::Beam, UniformCase(6, 10), supports, TestSection(), 0, solver, sums,
                                /*print=*/true),
        0);
    platform::SetMessageLogSink(previous);

    const auto& lines = log.Lines();
    ASSERT_EQ(lines.size(), 8u + 5u + 2u);
    EXPECT_EQ(lines[0].text.rfind("V max: Значение = ", 0), 0u);
    EXPECT_EQ(lines[2].text.rfind("C max: Значение = ", 0), 0u);
    EXPECT_EQ(lines[4].text, "Q max: Значение = 30000 при X = 0");
    EXPECT_EQ(lines[6].text, "M max: Значение = 4.5e+07 при X = 3000");
    EXPECT_EQ(lines[8].text.rfind("Значения в точке 0: Q=30000, M=", 0), 0u);
    EXPECT_EQ(lines[13].text, "   координата 0: Rv=30000, Rc=0 ");
    EXPECT_EQ(lines[14].text, "   координата 6000: Rv=30000, Rc=0 ");
    for (const auto& l : lines) EXPECT_EQ(l.colour, platform::LogColour::Blue);
}

TEST(AnalysisRun, SortRecordsIsStableByPosition) {
    std::vector<loads::PointLoad> points{
        {3, 1, 0, 0}, {1, 2, 0, 0}, {3, 3, 0, 0}, {2, 4, 0, 0}, {1, 5, 0, 0}};
    std::vector<double> e{10, 20, 30, 40, 50};
    ASSERT_EQ(loads::SortRecordsWithParallel(std::span(points), std::span(e)), 0);
    const std::vector<double> order{2, 5, 4, 1, 3};  // N tells the original record
    const std::vector<double> eOrder{20, 50, 40, 10, 30};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].N, order[i]) << i;
        EXPECT_EQ(e[i], eOrder[i]) << i;
    }
    std::vector<double> shortE{1};
    EXPECT_EQ(loads::SortRecordsWithParallel(std::span(points), std::span(shortE)), 1);
}

}  // namespace
