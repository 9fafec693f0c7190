// The check of one section: the element kinds in their order, the stop at the
// first failing kind, kinds without checks, runs cut short, the thickness
// marker and the faults of the input.
#include "checks/drivers/check_profil.h"

#include <gtest/gtest.h>

#include "checks/check_status.h"
#include "checks/global_catalogue.h"
#include "platform/core/message_box.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::Check_profil;
using driver_testing::Project;
using driver_testing::RowOf;

constexpr int kError = platform::kMbOk | platform::kMbIconError;
constexpr int kWarning = platform::kMbOk | platform::kMbIconWarning;

// 30Б1 of ГОСТ Р 57837: A = 40.8 cm², C390Б: Ry = 380 MPa.
struct RolledProject : Project {
    int row = RowOf(sectiondata::kSeriesB, "30Б1");
    RolledProject() { checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB); }
    int Check(std::uint8_t& flag) { return Check_profil(ctx, row, 0, flag); }
};

bool NoneComputed(const checks::UtilisationTable& u, int kind) {
    for (double f : u.factor[kind])
        if (f != -1) return false;
    return true;
}

TEST(CheckProfil, FailingTensionStopsBeforeCompression) {
    testing_support::ScriptedMessageBoxes boxes;
    RolledProject p;
    const int e = p.AddElement(3000);
    p.AddRow(e, {2000, 0, 0, 0, 0});  // 2e6 / (4080 * 380) = 1.29
    p.AddRow(e, {-10, 0, 0, 0, 0});
    std::uint8_t flag = 0;
    EXPECT_EQ(p.Check(flag), checks::kStatusFailed);
    EXPECT_NEAR(p.utilisation->factor[0][0], 2e6 / (4080 * 380.0), 1e-9);
    EXPECT_EQ(p.utilisation->factor_element[0][0], 0);
    EXPECT_TRUE(NoneComputed(*p.utilisation, 1));
    EXPECT_EQ(p.state.KindsPresent, (std::array<std::uint8_t, 5>{1, 1, 0, 0, 0}));
    EXPECT_EQ(flag, 0);
}

TEST(CheckProfil, PassingTensionThenFailingCompressionLeavesTheLaterKinds) {
    testing_support::ScriptedMessageBoxes boxes;
    RolledProject p;
    const int e = p.AddElement(3000);
    p.AddRow(e, {10, 0, 0, 0, 0});
    p.AddRow(e, {-2000, 0, 0, 0, 0});
    p.AddRow(e, {0, 0, 10, 0, 0});  // shear only: bending, never reached
    std::uint8_t flag = 0;
    EXPECT_EQ(p.Check(flag), checks::kStatusFailed);
    EXPECT_NEAR(p.utilisation->factor[0][0], 1e4 / (4080 * 380.0), 1e-9);
    EXPECT_NEAR(p.utilisation->factor[1][0], 2e6 / (4080 * 380.0), 1e-9);
    EXPECT_EQ(p.utilisation->factor_element[1][0], 0);
    for (int g = 2; g < 5; ++g) EXPECT_TRUE(NoneComputed(*p.utilisation, g)) << g;
    EXPECT_EQ(p.state.KindsPresent[3], 1);
}

TEST(CheckProfil, KindWithoutChecksIsNeverAPass) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(
        "Проверки элементов вида \"изгибаемый\" в программе пока не выполняются. Сечение не проверено и не "
        "может считаться удовлетворяющим условиям прочности и устойчивости.",
        "", kWarning);
    RolledProject p;
    const int e = p.AddElement(3000);
    p.AddRow(e, {10, 0, 0, 0, 0});
    p.AddRow(e, {-10, 0, 0, 0, 0});
    p.AddRow(e, {0, 0, 10, 0, 0});
    std::uint8_t flag = 0;
    EXPECT_EQ(p.Check(flag), checks::kStatusNotVerified);
    EXPECT_GT(p.utilisation->factor[0][0], 0);
    EXPECT_GT(p.utilisation->factor[1][0], 0);
    EXPECT_TRUE(NoneComputed(*p.utilisation, 3));
}

TEST(CheckProfil, NonFiniteFactorAbortsTheRun) {
    // Without a limiting slenderness of tensioned members the slenderness
    // factors are infinite: the run is aborted, never passed.
    testing_support::ScriptedMessageBoxes boxes;
    RolledProject p;
    p.data->FlexTens = 0;
    const int e = p.AddElement(3000);
    p.AddRow(e, {10, 0, 0, 0, 0});
    std::uint8_t flag = 0;
    EXPECT_EQ(p.Check(flag), checks::kStatusAborted);
}

TEST(CheckProfil, ThicknessOutsideTheSteelRangesSetsTheFlag) {
    // Welded I-section in C345K (rolled from 4 to 10 mm).
    struct Case {
        double tw, tf;
        int status;
        bool box;
    };
    const Case cases[] = {
        {3, 10, checks::kStatusAborted, true},          // web: the executor's marker
        {8, 12, checks::kStatusThicknessAbove, false},  // flanges: the governing thickness
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tw);
        testing_support::ScriptedMessageBoxes boxes;
        if (c.box) boxes.Expect("Толщина листа 3.0 мм меньше нижней границы для стали C345K", "", kError);
        Project p;
        p.data->SectionKind = project::kSectionWeldedI;
        p.data->kf = 5;
        p.SetSteel("C345K");
        p.weldedSection = {c.tw, 300, 150, c.tf, 150, c.tf, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        const int e = p.AddElement(3000);
        p.AddRow(e, {-100, 0, 0, 0, 0});
        p.state.KindsPresent = {1, 1, 1, 1, 1};
        std::uint8_t flag = 0;
        EXPECT_EQ(Check_profil(p.ctx, 0, 0, flag), c.status);
        EXPECT_EQ(flag, 1);
        if (!c.box) {
            EXPECT_EQ(p.state.KindsPresent, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 0}));
        }
        EXPECT_TRUE(p.host.weldPageVisible);
    }
}

TEST(CheckProfil, FaultsOfTheInputAreNamed) {
    struct Case {
        const char* what;
        void (*prepare)(Project&);
        const char* text;
        const char* caption;
        int status;
    };
    const Case cases[] = {
        {"no steel", [](Project& p) { p.data->ProfileMaterial = {}; }, "Не задана марка стали", "",
         checks::kStatusUnknownGrade},
        {"no design forces", [](Project& p) { p.data->RsuCount[0] = 0; },
         "Проверки не выполняются, т.к. РСУ не получены.", "", checks::kStatusInputFault},
        {"no effective-length factor", [](Project& p) { p.data->mu_XY[0] = 0; },
         "Проверки не выполняются, т.к. РСУ не получены.", "", checks::kStatusInputFault},
        {"bent row without an element class",
         [](Project& p) {
             p.data->ElementClass = 0;
             p.AddRow(0, {0, 0, 10, 0, 0});
         },
         "Проверки не выполняются: не задан класс элементов конструкции по НДС (1, 2 или 3), изгибаемые "
         "элементы не могут быть проверены.",
         "", checks::kStatusInputFault},
        {"composed beam without a weld leg",
         [](Project& p) {
             p.data->SectionKind = project::kSectionComposed;
             p.data->ComposedKind = 2;
             p.data->kf = 0;
         },
         "Не задан катет сварных швов", " ", checks::kStatusInputFault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(c.text, c.caption, kError);
        RolledProject p;
        const int e = p.AddElement(3000);
        p.AddRow(e, {-10, 0, 0, 0, 0});
        c.prepare(p);
        std::uint8_t flag = 0;
        EXPECT_EQ(p.Check(flag), c.status);
    }
}

TEST(CheckProfil, WeldedBeamWithoutWeldLegOpensItsPage) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Не задан катет сварных швов", " ", kError);
    Project p;
    p.data->SectionKind = project::kSectionWeldedI;
    p.weldedSection = {8, 300, 150, 10, 150, 10, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    const int e = p.AddElement(3000);
    p.AddRow(e, {-10, 0, 0, 0, 0});
    std::uint8_t flag = 0;
    EXPECT_EQ(Check_profil(p.ctx, 0, 0, flag), checks::kStatusInputFault);
    ASSERT_EQ(p.host.activated.size(), 1u);
    EXPECT_EQ(p.host.activated[0], checks::EngineHost::DataPage::kWeldedSection);
}

TEST(CheckProfil, ClassWarningsAtMostOnceUntilCleared) {
    testing_support::ScriptedMessageBoxes boxes;
    const std::string tail = "\nРасчет будет выполняться в предположении упругой работы стали.";
    boxes.Expect("Для неразрезной балки задан класс элементов конструкции по НДС \"2\". " + tail,
                 "Противоречивые условия", kWarning);
    boxes.Expect("Для стали с Ryn > 440 МПа задан класс элементов конструкции по НДС 2. " + tail,
                 "Противоречивые условия", kWarning);
    RolledProject p;
    p.data->ElementClass = 2;
    p.data->SimpleBeam = 0;
    // The current material of the table: C550, Ryn = 540 MPa at 10 mm.
    p.materials.records[1].SetGradeKeyBytes("C550");
    p.materials.current = 1;
    const int e = p.AddElement(3000);
    p.AddRow(e, {-10, 0, 0, 0, 0});
    std::uint8_t flag = 0;
    EXPECT_EQ(p.Check(flag), checks::kStatusPassed);
    EXPECT_EQ(p.Check(flag), checks::kStatusPassed);
    boxes.VerifyAllShown();
}

TEST(CheckProfil, PerforatedBeamUsesTheRaisedSectionOfTheCandidate) {
    // 30Б1 with k = 1.5: c = 148 mm, the expanded section through an opening
    // A = 4080 - 148 * 5.5 = 3266 mm2, m = 3266 * 7850e-6 kg/m. The beam model
    // assumed twice that mass: its self-weight part of My (10 kN*m) halves.
    testing_support::ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("\"изгибаемый\"");
    RolledProject p;
    p.data->SectionKind = project::kSectionPerforated;
    p.data->PerforAlfa = 60;
    p.data->RsuSource = project::kRsuBeamModel;
    p.data->ModelUnitMass = 2 * 3266 * 7850e-6;
    p.data->ModelSelfWeightRsu[0] = {0, 10, 0, 0, 0};
    const int e = p.AddElement(6000);
    p.AddRow(e, {0, 100, 0, 0, 0});
    std::uint8_t flag = 0;
    EXPECT_EQ(p.Check(flag), checks::kStatusNotVerified);
    EXPECT_NEAR(checks::GlobalConditionRecord().rows[0].My, 100 - 0.5 * 10, 1e-9);
}

TEST(CheckProfil, PerforatedTensionByTheNetSection) {
    testing_support::ScriptedMessageBoxes boxes;
    RolledProject p;
    p.data->SectionKind = project::kSectionPerforated;
    p.data->PerforAlfa = 60;
    const int e = p.AddElement(3000);
    p.AddRow(e, {500, 0, 0, 0, 0});
    std::uint8_t flag = 0;
    EXPECT_EQ(p.Check(flag), checks::kStatusPassed);
    EXPECT_NEAR(p.utilisation->factor[0][0], 5e5 / (3266 * 380.0), 1e-9);
}

TEST(CheckProfil, UnreadableExpansionRatioIsAFaultOfTheInput) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Строка (abc) не может быть преобразована в число",
                 "Недопустимое числовое значение в поле \"Степень развития профиля\"", kError);
    RolledProject p;
    p.data->SectionKind = project::kSectionPerforated;
    p.host.expansionRatio = "abc";
    const int e = p.AddElement(3000);
    p.AddRow(e, {500, 0, 0, 0, 0});
    std::uint8_t flag = 0;
    EXPECT_EQ(p.Check(flag), checks::kStatusInputFault);
}

}  // namespace
