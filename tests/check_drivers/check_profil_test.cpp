// The check of one section: the element kinds in their order, the stop at the
// first failing kind, runs cut short, the thickness
// marker and the faults of the input.
#include "checks/drivers/check_profil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/check_applicability.h"
#include "checks/check_status.h"
#include "checks/global_catalogue.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/checks/welded_i_section.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::Check_profil;
using checks_testing::WeldedPlates;
using driver_testing::Gammas;
using driver_testing::kGammaCases;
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

// Strength (5) of both axial kinds, N/(An·Ry·γc) with N × γn: with γc 0.9
// and γn 1.1 each factor is 11/9 of the ordinary one.
TEST(CheckProfil, PassingTensionThenFailingCompressionLeavesTheLaterKinds) {
    for (const Gammas& gammas : kGammaCases) {
        SCOPED_TRACE(gammas.gc);
        testing_support::ScriptedMessageBoxes boxes;
        RolledProject p;
        p.SetGammas(gammas);
        const int e = p.AddElement(3000);
        p.AddRow(e, {10, 0, 0, 0, 0});
        p.AddRow(e, {-2000, 0, 0, 0, 0});
        p.AddRow(e, {0, 0, 10, 0, 0});  // shear only: bending, never reached
        std::uint8_t flag = 0;
        EXPECT_EQ(p.Check(flag), checks::kStatusFailed);
        EXPECT_NEAR(p.utilisation->factor[0][0], 1e4 / (4080 * 380.0) * gammas.Scale(), 1e-9);
        EXPECT_NEAR(p.utilisation->factor[1][0], 2e6 / (4080 * 380.0) * gammas.Scale(), 1e-9);
        EXPECT_EQ(p.utilisation->factor_element[1][0], 0);
        for (int g = 2; g < 5; ++g) EXPECT_TRUE(NoneComputed(*p.utilisation, g)) << g;
        EXPECT_EQ(p.state.KindsPresent[3], 1);
    }
}

// A tension-bent 30Б1 (iy = 32.91 mm) in C255, L = lef = 6 m, N = 200 kN,
// My = 40 kN·m: the limiting slenderness of tensioned members (table 33, the
// project's 400): λy = 6000/32.914 = 182.29, 182.29/400 = 0.456, and the
// report's λu is 400 (not 180 - 60·max(0.5, α) of compressed members, at most
// 150, which failed it).
TEST(CheckProfil, TensionBentMemberByTheTensionLimit) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    RolledProject p;
    p.SetSteel("C255");
    const int e = p.AddElement(6000);
    p.AddRow(e, {200, 40, 0, 0, 0});
    std::uint8_t flag = 0;
    p.Check(flag);
    EXPECT_NEAR(p.utilisation->factor[4][8], 182.29 / 400, 2e-4);
    EXPECT_NEAR(p.utilisation->factor[4][9], 6000 / 124.44 / 400, 2e-4);
    EXPECT_EQ(checks::GlobalConditionRecord().governing.Get(223), 400);
}

// A compressed-bent 30Б1 (A = 4080 mm², Wx = 63 182 200/149 = 424 042 mm³)
// in C255 (flange 8.5 mm: Ryn 245, Ry 240 MPa from 4 to 10 mm), L = 6 m,
// lef_XY = 3 m, N = -300 kN, My = 80 kN·m, Qz = 40 kN. Class 1 checks the
// strength by formula (106), (N/An + My/Wx)/Ry = (300 000/4080 + 80e6/
// 424 042)/240 = (73.5294 + 188.6605)/240 = 1.09246; a stored class of -1 took
// the plastic formula (105) of a class "other than 1" (0.85 with cx 1.09)
// and is refused now, as are 0 and 4.
TEST(CheckProfil, CompressedBentStrengthOfClass1AndNoneWithoutAClass) {
    for (const int cls : {1, -1, 0, 4}) {
        SCOPED_TRACE(cls);
        testing_support::ScriptedMessageBoxes boxes;
        if (cls != 1)
            boxes.Expect(
                "Проверки не выполняются: не задан класс элементов конструкции по НДС (1, 2 или 3), "
                "изгибаемые элементы не могут быть проверены.",
                "", kError);
        else
            boxes.AllowAny();
        RolledProject p;
        p.SetSteel("C255");
        p.data->ElementClass = static_cast<std::int16_t>(cls);
        const int e = p.AddElement(6000, 1, 0.5);
        p.AddRow(e, {-300, 80, 40, 0, 0});
        std::uint8_t flag = 0;
        const int status = p.Check(flag);
        if (cls == 1) {
            EXPECT_EQ(p.state.KindsPresent[2], 1);
            EXPECT_NEAR(p.utilisation->factor[2][0], 1.09246, 5e-5);
        } else {
            EXPECT_EQ(status, checks::kStatusInputFault);
            EXPECT_EQ(p.state.KindsPresent, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 0}));
        }
    }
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
        if (c.box) boxes.Expect("Толщина листа 3.0 мм меньше нижней границы для стали С345К", "", kError);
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
        // A class outside 1..3 (a file of class -1 or 32767, refused by the
        // reader since) checks no kind: compressed-bent rows would take the
        // plastic formula (105) of a class "other than 1", axial rows are
        // refused with them.
        {"compressed-bent row of class -1",
         [](Project& p) {
             p.data->ElementClass = -1;
             p.AddRow(0, {-300, 80, 40, 0, 0});
         },
         "Проверки не выполняются: не задан класс элементов конструкции по НДС (1, 2 или 3), изгибаемые "
         "элементы не могут быть проверены.",
         "", checks::kStatusInputFault},
        {"compressed row of class 32767", [](Project& p) { p.data->ElementClass = 32767; },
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
    // A = 4080 - 148 * 5.5 = 3266 mm2; its web is cut and welded again, none
    // of it removed, so a metre weighs a metre of the parent: m = 4080 *
    // 7850e-6 kg/m (the opening's 3266 once stood for it, a fifth of the
    // self-weight lost). The beam model assumed twice that mass: its
    // self-weight part of My (10 kN*m) halves.
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    RolledProject p;
    p.data->SectionKind = project::kSectionPerforated;
    p.data->PerforAlfa = 60;
    p.data->RsuSource = project::kRsuBeamModel;
    p.data->ModelUnitMass = 2 * 4080 * 7850e-6;
    p.data->ModelSelfWeightRsu[0] = {0, 10, 0, 0, 0};
    const int e = p.AddElement(6000);
    p.AddRow(e, {0, 100, 0, 0, 0});
    std::uint8_t flag = 0;
    // The beam without lateral restraints over 6 m fails its lateral-torsional
    // stability; the subject here is the row.
    EXPECT_EQ(p.Check(flag), checks::kStatusFailed);
    EXPECT_GT(p.utilisation->factor[3][8], 1);
    EXPECT_NEAR(checks::GlobalConditionRecord().rows[0].My, 100 - 0.5 * 10, 1e-9);
}

// Typed forces with qz = 0 reach the openings of a perforated beam: 30Б1,
// k 1.5, 60°, C255, L 6 m, My = 150 kN*m, Qz = 100 kN: (М.20) at the cut
// edge with the row's forces (1e5*174/(4*8676.14) + 150e6·148/145432411)/240
// = 2.725097 (the tee and the expanded section worked out in the executor's
// tests; the flange face's W = 652163.3 once gave 3.047412), where 0 once
// passed.
TEST(CheckProfil, PerforatedBeamOpeningsTakeTheTypedForces) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    RolledProject p;
    p.SetSteel("C255");
    p.data->SectionKind = project::kSectionPerforated;
    p.data->PerforAlfa = 60;
    const int e = p.AddElement(6000);
    p.AddRow(e, {0, 150, 100, 0, 0});
    std::uint8_t flag = 0;
    EXPECT_EQ(p.Check(flag), checks::kStatusFailed);
    EXPECT_NEAR(p.utilisation->factor[3][14], 2.725097, 5e-6);
    EXPECT_NEAR(checks::GlobalConditionRecord().governing.Get(329), 150e6, 1e-3);
    EXPECT_NEAR(checks::GlobalConditionRecord().governing.Get(331), 1e5, 1e-6);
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

// A perforated 30Б1 (h 298, tw 5.5, A 4080 mm², Ix 63 182 200 mm⁴, Sx of
// the half section 237 530 mm³; k 1.5, c = 148 mm) bent with an axial force,
// L 3 m, Ry 380 MPa: the net section through an opening is the expanded one,
// Hp = 298 + 148 = 446 mm, A = 4080 - 148·5.5 = 3266, each tee Atee = 1633
// at f = (237530 - 74²·5.5/2)/1633 = 136.235 from the parent's axis (12.765
// below its flange face), Itee = 31591100 - 74³·5.5/12 - 74·5.5·74²/4 -
// 1633·136.235² = 539 956, Ip = 2·(539956 + 1633·(446 - 2·12.765)²/4) =
// 145 432 411 mm⁴. Formula (106) at the faces of the expanded section,
// y = 223: (150000/3266 + 50e6·223/145432411)/380 = (45.928 + 76.668)/380 =
// 0.322620 (with the parent's y = 149 it gave 0.256); formula (42) with the
// half section of the expanded one, S = 1633·(223 - 12.765) = 343 313:
// 30000·343313/(145432411·5.5)/(0.58·380) = 0.058422 (the parent's S gave
// 0.0404).
TEST(CheckProfil, PerforatedBentMemberTakesTheExpandedSectionThroughAnOpening) {
    for (const double N : {-150.0, 150.0}) {
        SCOPED_TRACE(N);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledProject p;
        p.data->SectionKind = project::kSectionPerforated;
        p.data->PerforAlfa = 60;
        const int e = p.AddElement(3000);
        p.AddRow(e, {N, 50, 30, 0, 0});
        std::uint8_t flag = 0;
        p.Check(flag);
        const auto& f = p.utilisation->factor[N < 0 ? 2 : 4];
        EXPECT_NEAR(f[0], 0.322620, 2e-6);
        EXPECT_NEAR(f[1], 0.058422, 2e-6);
    }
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

// A rectangular tube 200×100×6 of ГОСТ 30245-2012 (A = 33.63 cm²,
// Ix = 1703 cm⁴, Wx = 170.3 cm³ in the plane of h, Iy = 576.3 cm⁴,
// Wy = 115.26 cm³), C245 (Ry = 240 MPa), in the orientation `orientation`.
struct RectTubeProject : Project {
    std::pair<int, int> tube;
    explicit RectTubeProject(int orientation) {
        UseTubes(sectiondata::kSeriesRectTube);
        SetSteel("C245");
        checks::GlobalCatalogue().SetProfil_Tube(sectiondata::kSeriesRectTube);
        tube = TubeOf("200*100", 6);
        state.TubeOrientation = orientation;
    }
    int Check() {
        std::uint8_t flag = 0;
        return Check_profil(ctx, tube.first, tube.second, flag);
    }
};

// Turned by 90°, the tube bends about its weak axis in the plane XZ: with
// lef_xz = 3000 and lef_xy = 6000 mm under N = -100 kN it gives the factors
// of the unturned tube with the lengths exchanged, the planes swapped:
//   turned XZ: i = sqrt(576.3e4/3363) = 41.396 mm, λ = 72.470,
//   λ̄ = 2.4736, φ = 0.808 (curve a): 1e5/(0.808·3363·240) = 0.15334;
//   strength (5): 1e5/(3363·240) = 0.12390. Both × γn/γc.
TEST(CheckProfil, TurnedRectangularTubeExchangesThePlanes) {
    for (const Gammas& gammas : kGammaCases) {
        SCOPED_TRACE(gammas.gc);
        testing_support::ScriptedMessageBoxes boxes;
        RectTubeProject turned(1);
        turned.SetGammas(gammas);
        turned.AddRow(turned.AddElement(3000, 1, 2), {-100, 0, 0, 0, 0});
        ASSERT_EQ(turned.Check(), checks::kStatusPassed);
        RectTubeProject unturned(0);
        unturned.SetGammas(gammas);
        unturned.AddRow(unturned.AddElement(3000, 2, 1), {-100, 0, 0, 0, 0});
        ASSERT_EQ(unturned.Check(), checks::kStatusPassed);

        const auto& t = turned.utilisation->factor[1];
        const auto& u = unturned.utilisation->factor[1];
        EXPECT_NEAR(t[1], 0.15334 * gammas.Scale(), 5e-5);
        EXPECT_NEAR(t[0], 0.12390 * gammas.Scale(), 5e-6);
        EXPECT_DOUBLE_EQ(t[0], u[0]);
        for (auto [a, b] : {std::pair{1, 2}, std::pair{8, 9}, std::pair{10, 11}}) {
            SCOPED_TRACE(a);
            EXPECT_GT(t[a], 0);
            EXPECT_NEAR(t[a], u[b], 1e-12);
            EXPECT_NEAR(t[b], u[a], 1e-12);
        }
        EXPECT_EQ(turned.state.ShownSection.orientation, 1);
        EXPECT_EQ(turned.state.ShownSection.hw, 100);
        EXPECT_EQ(turned.state.ShownSection.tw, 200);
    }
}

// A tensioned tube's strength (5), N/(A·Ry·γc) with N × γn, with the
// window's flags: 200×100×6 (A = 3363 mm², C245 Ry 240 MPa), N = +500 kN,
// 5e5/(3363·240) = 0.61949, × γn/γc (γc 0.9, γn 1.1: 0.75715); the slenderness
// 3000/i of table 33 (λu 400) is not scaled: i_x = sqrt(1703e4/3363) =
// 71.16 mm, 42.16/400 = 0.10540.
TEST(CheckProfil, TensionedTubeStrengthWithTheUsersGammas) {
    for (const Gammas& gammas : kGammaCases) {
        SCOPED_TRACE(gammas.gc);
        testing_support::ScriptedMessageBoxes boxes;
        RectTubeProject p(0);
        driver_testing::WindowFlags(p);
        p.SetGammas(gammas);
        p.AddRow(p.AddElement(3000), {500, 0, 0, 0, 0});
        ASSERT_EQ(p.Check(), checks::kStatusPassed);
        EXPECT_NEAR(p.utilisation->factor[checks::kCentrallyTensioned][0], 0.61949 * gammas.Scale(), 5e-5);
        EXPECT_NEAR(p.utilisation->factor[checks::kCentrallyTensioned][1], 0.10540, 5e-5);
    }
}

// Bending My = 10 kN·m, elastic (class 1): turned 10e6/(115260·240) = 0.36150
// by the catalogue's Wy, unturned 10e6/(170300·240) = 0.24467 by its Wx;
// both × γn/γc.
TEST(CheckProfil, TurnedRectangularTubeBendsAboutItsWeakAxis) {
    for (const Gammas& gammas : kGammaCases)
        for (auto [orientation, expected] : {std::pair{1, 0.36150}, std::pair{0, 0.24467}}) {
            SCOPED_TRACE(std::to_string(orientation) + " γc " + std::to_string(gammas.gc));
            testing_support::ScriptedMessageBoxes boxes;
            RectTubeProject p(orientation);
            p.SetGammas(gammas);
            p.AddRow(p.AddElement(3000), {0, 10, 0, 0, 0});
            ASSERT_EQ(p.Check(), checks::kStatusPassed);
            EXPECT_NEAR(p.utilisation->factor[3][0], expected * gammas.Scale(), 5e-6);
        }
}

// The same tube (unturned) compressed-bent and tension-bent, class 1, L =
// 3000 mm, N = ∓100 kN, My = 10 kN·m: strength (106) at the more stressed
// face, (100000/3363 + 10e6·100/17030000)/240 = (29.735 + 58.720)/240 =
// 0.36856 in either kind, × γn/γc.
TEST(CheckProfil, BentTubeStrengthWithTheUsersGammas) {
    for (const Gammas& gammas : kGammaCases)
        for (const double N : {-100.0, 100.0}) {
            SCOPED_TRACE(std::to_string(N) + " γc " + std::to_string(gammas.gc));
            testing_support::ScriptedMessageBoxes boxes;
            RectTubeProject p(0);
            p.SetGammas(gammas);
            p.AddRow(p.AddElement(3000), {N, 10, 0, 0, 0});
            p.Check();
            EXPECT_NEAR(p.utilisation->factor[N < 0 ? 2 : 4][0], 0.36856 * gammas.Scale(), 5e-5);
        }
}

}  // namespace

// The welded beam of the bending tests (web 1000 x 10, flanges 2 x 300 x 20,
// C245, W = 7.605641e6 mm³) with welds of kf = 6 mm (βf 0.7, βz 1.0,
// Rwf 180, Rwz 166.5 MPa) under My = 1500 kN*m and Qz = 1000 kN.
struct WeldedBendingProject : Project {
    WeldedBendingProject() {
        project::SelectProfData& d = *data;
        d.SectionKind = project::kSectionWeldedI;
        SetSteel("C245");
        SetWelds();
        d.QyPosition = 2;
        d.WeldCheckCount = 24;
        weldedSection = {10, 1000, 300, 20, 300, 20, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        const int e = AddElement(6000);
        AddRow(e, {0, 1500, 1000, 0, 0});
    }
    int Check() {
        std::uint8_t flag = 0;
        return Check_profil(ctx, 0, 0, flag);
    }
};

const char* const kStepWarning = "Шаг ребер не задан. Устойчивость стенки оценивается по п. 8.5.1";

// End to end: check 0 = 1.5e9/(W*240) = 0.821758; the welds: the smallest
// leg (table 38, 5 mm for 20 mm of C245) over 6 mm = 0.833333 governs
// check 21, the weld metal at flange 1 gives 773.717/1512 = 0.51 in the
// first line. The welded web without stiffeners (λ̄w/3.2 = 1.07) fails.
TEST(CheckProfil, WeldedBeamInBendingWithItsWelds) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(kStepWarning, "Изгибаемые элементы", kWarning);
    platform::SetDecimalSeparator('.');
    WeldedBendingProject p;
    EXPECT_EQ(p.Check(), checks::kStatusFailed);
    EXPECT_NEAR(p.utilisation->factor[3][0], 0.821758, 5e-6);
    EXPECT_NEAR(p.utilisation->factor[3][21], 5.0 / 6, 1e-12);
    EXPECT_NEAR(p.utilisation->factor[3][11], 1.066650, 5e-6);
    ASSERT_EQ(p.host.weldLines.size(), 24u);
    EXPECT_EQ(p.host.weldLines[0], (std::pair<std::string, bool>(" 0.51", false)));
    EXPECT_EQ(p.host.weldLines[8].first, " -1");
    EXPECT_TRUE(p.host.weldPageVisible);
}

// 35Б2 of ГОСТ Р 57837 (h 350, tw 7, A 6314, Ix 135590100, Sx 433960,
// Iy 9843400) over 6 m, C255 (Ry = 240 MPa at 11 mm, Rs = 139.2), the
// uniform load on the upper flange without restraints in span: M = 112.5
// kN*m, Q = 75 kN at the support.
//  - Alone: τ = 75e3*433960/(135590100*7) = 34.291 MPa, check 1 = 0.24634;
//    check 8 = 0.963.
//  - With a plate 370 x 10 under its lower flange (composed kind 2): yc =
//    241.5069 mm, Ix = 211207344 mm⁴, the static moment at the composed
//    axis 433960 + 3157*66.5069 + 7*66.5069²/2 = 659403 mm³: τ =
//    75e3*659403/(211207344*7) = 33.451 MPa, check 1 = 0.24031 (the rolled
//    part's Sx over the composed Ix would give 22.0 MPa); with the plate in
//    Iy (+ 10*370³/12 = 52054233) and It (1.29/3 (328*7³ + 2*175*11³) +
//    370*10³/3 = 372025), п. Ж.3 with the equivalent flange 2 of 370 x 15.2027
//    (the more developed one; the compressed flange 1 is the less developed):
//    h = 328 + 13.1014 = 341.10; n of the flanges' second moments about the
//    web's axis, flange 2 and the plate as they are: I1 = 11*175³/12 =
//    4912760, I2 = 4912760 + 10*370³/12 = 47123594, n = 0.905590; β =
//    370/341.10: B = 0.81118*0.39407 = 0.319661, c = 1.145B + n = 1.271602,
//    C = (1 - n)(9.87n + 0.385 (It/I1)(l/h)²) = 0.094410 (8.93817 + 0.385*
//    0.075726*309.41) = 1.69551; n > 0.9: Ev = 0.481C - (n - 0.9)/0.1 (0.481C -
//    0.1202*3.32) = 0.815540 - 0.055898*0.416476 = 0.792260; ψ = 2.247
//    (-1.271602 + sqrt(1.616972 + 0.792260)) = 0.630434; φ2 = ψ (Iy/Ix)(2 h hS/
//    l²) E/Ry = 0.630434 * 0.246460 * (682.2 * 236.007/3.6e7) * 858.333 = 0.5965
//    -> 0.60 (l/b = 34.3 > 25: the rule extrapolated), not above the reduced φ2
//    of l/b = 25 (l = 4375: α = 1.77, C = 1.29666, Ev = 0.600722, ψ = 0.488925,
//    φ2 = 0.870 -> 0.87, reduced 0.65*0.87 = 0.5655): φb = 0.5655; check 8 =
//    112.5e6/(0.5655 * 211207344/241.5069 * 240) = 0.94783. (This expectation
//    was 0.72432 with φb 0.74 of the transfer-term n = 0.79237, which put the
//    smaller compressed flange's φb above elastic buckling; 0.89333 with φ2 =
//    0.60 above the 0.5655 of the shorter beam at l/b = 25.) Adding the plate
//    on the tension side makes the beam no weaker.
TEST(CheckProfil, ComposedBeamCarriesTheWholeComposedSection) {
    struct Case {
        bool plate;
        double shear, tau, lateral;
    };
    const Case cases[] = {
        {false, 0.24634, 34.291, 0.963},
        {true, 0.24031, 33.451, 0.94783},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        Project p;
        p.SetSteel("C255");
        p.SetWelds();
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        const int row = RowOf(sectiondata::kSeriesB, "35Б2");
        if (c.plate) {
            p.data->SectionKind = project::kSectionComposed;
            p.data->ComposedKind = 2;
            p.data->PlateWidth = 370;
            p.data->PlateThickness = 10;
        }
        p.data->QyPosition = 0;  // the load on the upper flange
        p.data->G1_Count = 0;    // no restraints in span
        p.data->G1_Load = 1;     // uniform load
        const int e = p.AddElement(6000);
        p.AddRow(e, {0, 112.5, 75, 0, 0});
        std::uint8_t flag = 0;
        Check_profil(p.ctx, row, 0, flag);
        EXPECT_NEAR(p.utilisation->factor[3][1], c.shear, 5e-5);
        EXPECT_NEAR(checks::GlobalConditionRecord().governing.Get(247), c.tau, 1e-3);
        EXPECT_NEAR(p.utilisation->factor[3][8], c.lateral, 5e-4);
        if (c.plate) {
            EXPECT_NEAR(checks::GlobalConditionRecord().governing.Get(232), 0.5655, 5e-4);
        }
    }
}

// The warning of the web without stiffeners is shown once per command,
// over every row and every candidate of it.
TEST(CheckProfil, WebStiffenerWarningOncePerCommand) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(kStepWarning, "Изгибаемые элементы", kWarning);
    WeldedBendingProject p;
    p.AddRow(0, {0, 1400, 0, 0, 0});
    p.AddRow(0, {0, 1300, 0, 0, 0});
    platform::MessageBoxCommandScope command;
    EXPECT_EQ(p.Check(), checks::kStatusFailed);
    EXPECT_EQ(p.Check(), checks::kStatusFailed);
    boxes.VerifyAllShown();
}

// A fault of the input found by the bending checks stops the command with
// the executor's status, not as a run cut short.
TEST(CheckProfil, BendingInputFaultsStopTheCommand) {
    struct Case {
        const char* what;
        void (*prepare)(WeldedBendingProject&);
        const char* text;
    };
    const Case cases[] = {
        {"a stiffener step of 0.5 mm",
         [](WeldedBendingProject& p) {
             p.data->EdgeStepGiven = 1;
             p.data->EdgeStep = 0.5;
         },
         "Для выполнения проверки шага поперечных ребер необходимо задать реальную величину шага"},
        {"Qy without its distribution over the flanges",
         [](WeldedBendingProject& p) {
             p.data->QyPosition = -1;
             p.AddRow(0, {0, 100, 0, 0, 10});
         },
         "Изгибающий момент в плоскости поясов не равен нулю. Необходимо задать распределение усилий по "
         "поясам"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(c.text, "Изгибаемые элементы", kError);
        WeldedBendingProject p;
        c.prepare(p);
        EXPECT_EQ(p.Check(), checks::kStatusInputFault);
    }
}

// The restraint steps of the compressed flange by the source of the design
// forces: typed forces and the rack model give each element its l_c (the
// rack's take-over writes it), the beam model its two flange steps.
TEST(CheckProfil, RestraintStepsBySource) {
    struct Case {
        std::int32_t source;
        double step1, step2;
    };
    for (const Case& c : {Case{project::kRsuTyped, 1500, 1500}, Case{project::kRsuBeamModel, 2000, 2500},
                          Case{project::kRsuRackModel, 1500, 1500}}) {
        SCOPED_TRACE(c.source);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledProject p;
        p.data->RsuSource = c.source;
        p.data->ModelRestraintStep1 = 2000;
        p.data->ModelRestraintStep2 = 2500;
        const int e = p.AddElement(3000);
        p.data->l_c[0] = 1500;
        p.AddRow(e, {0, 10, 0, 0, 0});  // the beam model takes bending rows only
        std::uint8_t flag = 0;
        p.Check(flag);
        EXPECT_EQ(checks::GlobalConditionRecord().input.restraint_step_1[0], c.step1);
        EXPECT_EQ(checks::GlobalConditionRecord().input.restraint_step_2[0], c.step2);
    }
}

// The beam model's span and deflection are read only with the beam model's
// forces: a project that keeps them from an earlier model (span 6 m, f 0)
// while its forces are typed or come from the rack judges its deflection by
// the typed rule. 35Б1 (Ix = 11 094.5 cm⁴), C255, L 9 m, qz 15 kN/m, Krn
// 0.83: f = 5·12.45·9000⁴/(384·206000·1.10945e8) = 46.54 mm against
// 9000/225 = 40 mm (СП 20.13330 table Д.1, 225 between 6 m → 200 and
// 12 m → 250): 1.163 — before, the stale span took the model branch with
// f = 0 and check 20 stayed 0.
TEST(CheckProfil, TheModelSpanOnlyWithTheBeamModelsForces) {
    for (const std::int32_t source : {project::kRsuTyped, project::kRsuRackModel}) {
        SCOPED_TRACE(source);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledProject p;
        p.row = RowOf(sectiondata::kSeriesB, "35Б1");
        p.SetSteel("C255");
        p.data->Krn = 0.83;
        p.data->RsuSource = source;
        p.data->ModelMaxSpan = 6000;
        p.data->ModelDeflection = 0;
        p.data->CorrectedDeflection = 0;
        const int e = p.AddElement(9000);
        p.data->l_c[e] = 1000;
        p.AddRow(e, {0, 15 * 81.0 / 8, 15 * 4.5, 0, 0}, 15);
        std::uint8_t flag = 0;
        p.Check(flag);
        EXPECT_EQ(checks::GlobalConditionRecord().input.model_span, 0);
        EXPECT_EQ(checks::GlobalConditionRecord().input.model_deflection, 0);
        const double f = 5 * 12.45 * std::pow(9000.0, 4) / (384 * 206000 * 1.10945e8);
        EXPECT_NEAR(p.utilisation->factor[3][20], f / 40, 2e-3);
        EXPECT_NEAR(f / 40, 1.163, 1e-3);
    }
}

// Typed forces without a limit given: each element's deflection is held to
// l/N of its own span (СП 20.13330 table Д.1: 3 m → 150, 6 m → 200, 12 m
// → 250), whichever element is typed first. 35Б1 (Ix = 11 094.49 cm⁴, EI
// = 206000·1.109449e8 N·mm²) with the window's checks, two elements under
// uniform q, f = 5 q L⁴/(384 E I), My = qL²/8 and Qz = qL/2 typed:
//  - 6 m and 12 m under 3 kN/m: the 12 m element f = 35.4414 mm against
//    12000/250 = 48 mm, 0.738362 (the 6 m one 2.2151 mm against 30 mm,
//    0.0738); the 6 m element typed first once left it at l/200, 60 mm,
//    0.5907;
//  - 3 m under 150 kN/m and 12 m under 1 kN/m: the 3 m element f = 6.92214
//    mm against 3000/150 = 20 mm, 0.346107 (the 12 m one 11.8138 mm against
//    48 mm, 0.2461); the 12 m element typed first once held it to l/250,
//    12 mm, 0.5768.
TEST(CheckProfil, TypedDeflectionOfEachElementByItsOwnSpan) {
    struct Element {
        double L, q;  // mm, kN/m
    };
    struct Case {
        const char* what;
        Element a, b;
        double factor, limitN, span;  // the governing element's
    };
    const Case cases[] = {
        {"6 m and 12 m", {6000, 3}, {12000, 3}, 0.738362, 250, 12000},
        {"3 m heavy and 12 m light", {3000, 150}, {12000, 1}, 0.346107, 150, 3000},
    };
    for (const Case& c : cases)
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (swapped ? ", the second typed first" : ""));
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            RolledProject p;
            p.row = RowOf(sectiondata::kSeriesB, "35Б1");
            driver_testing::WindowFlags(p);
            const Element order[] = {swapped ? c.b : c.a, swapped ? c.a : c.b};
            for (const Element& m : order) {
                const int e = p.AddElement(m.L);
                p.data->l_c[e] = 1000;
                const double L = m.L / 1000;
                p.AddRow(e, {0, m.q * L * L / 8, m.q * L / 2, 0, 0}, m.q);
            }
            std::uint8_t flag = 0;
            p.Check(flag);
            EXPECT_NEAR(p.utilisation->factor[3][20], c.factor, 1e-4 * c.factor);
            EXPECT_EQ(p.utilisation->factor_element[3][20], order[0].L == c.span ? 0 : 1);
            EXPECT_EQ(checks::GlobalConditionRecord().deflection_limit.n, c.limitN);
            EXPECT_NEAR(checks::GlobalConditionRecord().deflection_limit.span, c.span, 1e-6);
        }
}

// The beam model hands over the governing segment's deflection and the
// length its limit is taken for: for a cantilever of 5 m twice its length.
// 28.73 mm against 10 000/233.33 = 42.86 mm (N 233.33 between 6 m → 200 and
// 12 m → 250) is 0.670; judged by 5 m (5000/183.33 = 27.27 mm) it was 1.05.
TEST(CheckProfil, TheBeamModelsDeflectionAgainstItsLimitLength) {
    for (const double limitLength : {10000.0, 5000.0}) {
        SCOPED_TRACE(limitLength);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledProject p;
        p.data->RsuSource = project::kRsuBeamModel;
        p.data->ModelMaxSpan = limitLength;
        p.data->ModelDeflection = 28.73;
        p.data->ModelRestraintStep1 = p.data->ModelRestraintStep2 = 5000;
        p.AddRow(p.AddElement(5000), {0, 10, 0, 0, 0});
        std::uint8_t flag = 0;
        p.Check(flag);
        const double N = limitLength == 10000 ? 200 + 50 * 4.0 / 6 : 150 + 50 * 2.0 / 3;
        EXPECT_NEAR(p.utilisation->factor[3][20], 28.73 / (limitLength / N), 1e-4);
    }
}

// --- Effective lengths of every element ------------------------------------------------

// A 30К2 column (ГОСТ Р 57837: A = 119.78 cm², Iy = 6754.83 cm⁴, iy =
// sqrt(6754.83e4/11978) = 75.096 mm) in C245 (Ry = 240 MPa at 15 mm): element 1
// of 3 m under N = -1000 kN passes; element 2 of 6.78 m under N = -2110 kN with
// μ_XY = 1: λy = 6780/75.096 = 90.285, λ̄y = 90.285*sqrt(240/206000) = 3.0817,
// curve c (α 0.04, β 0.14): δ = 9.87*(1 - 0.04 + 0.14*3.0817) + 3.0817² =
// 23.2298, φy = 0.5*(δ - sqrt(δ² - 39.48*3.0817²))/3.0817² = 0.5474 -> 0.547,
// check 1 = 2.11e6/(0.547*11978*240) = 1.3418: the column fails. With a factor
// of 0 (or below) on element 2 the check once took λy = 0 and φy = 1 and
// passed; now the command stops with a box naming the element and the plane.
TEST(CheckProfil, EveryElementNeedsBothEffectiveLengths) {
    struct Case {
        const char* what;
        double L, muXZ, muXY;
        const char* fault;  // nullptr: the column is checked
    };
    const Case cases[] = {
        {"the right factors", 6780, 1, 1, nullptr},
        {"μ_XY = 0", 6780, 1, 0, "элемент №2 - расчетная длина lef_XY (коэффициент μ_XY) не больше нуля"},
        {"μ_XY below 0", 6780, 1, -1,
         "элемент №2 - расчетная длина lef_XY (коэффициент μ_XY) не больше нуля"},
        {"μ_XZ = 0", 6780, 0, 1, "элемент №2 - расчетная длина lef_XZ (коэффициент μ_XZ) не больше нуля"},
        {"no length", 0, 1, 1, "элемент №2 - расчетная длина lef_XZ (коэффициент μ_XZ) не больше нуля"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        if (c.fault != nullptr)
            boxes.Expect(std::string("Проверки не выполняются: ") + c.fault + ".", "", kError);
        Project p;
        p.SetSteel("C245");
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesK);
        const int row = RowOf(sectiondata::kSeriesK, "30К2");
        ASSERT_GE(row, 0);
        p.AddRow(p.AddElement(3000), {-1000, 0, 0, 0, 0});
        p.AddRow(p.AddElement(c.L, c.muXZ, c.muXY), {-2110, 0, 0, 0, 0});
        EXPECT_EQ(checks::EffectiveLengthFault(*p.data), c.fault == nullptr ? "" : c.fault);
        std::uint8_t flag = 0;
        const int status = Check_profil(p.ctx, row, 0, flag);
        if (c.fault != nullptr) {
            EXPECT_EQ(status, checks::kStatusInputFault);
            EXPECT_TRUE(NoneComputed(*p.utilisation, 1));
            continue;
        }
        EXPECT_EQ(status, checks::kStatusFailed);
        EXPECT_NEAR(p.utilisation->factor[1][1], 1.3418, 5e-5);
        EXPECT_EQ(p.utilisation->factor_element[1][1], 1);
    }
}

// --- Restraint steps of the compressed flange -----------------------------------------

// The compressed flange is restrained at its element's ends at least: a step
// longer than the element (a stale step of an earlier, longer member) is no
// input of this one. The check stops with a box naming the field, the step
// and the length; a step equal to the length (typed in metres, stored in mm)
// and the step 0 (= lef_XY) are taken; a tube has no flange to restrain.
TEST(CheckProfil, ARestraintStepLongerThanItsMemberIsRefused) {
    const std::string beamField =
        "шаг раскрепления в расчетной модели балки (поле \"Шаг раскрепления в пл XY "
        "Lef_XY*, м\", ";
    struct Case {
        const char* what;
        std::int32_t source;
        bool tube;
        double L, lc, modelStep1, modelStep2;  // mm
        std::string fault;                     // empty: no fault
    };
    const Case cases[] = {
        {"typed: l_c 0", project::kRsuTyped, false, 5000, 0, 0, 0, ""},
        {"typed: l_c equal to L", project::kRsuTyped, false, 5000, 5000.0004, 0, 0, ""},
        {"typed: l_c above L", project::kRsuTyped, false, 5000, 8000, 0, 0,
         "элемент №2 - шаг раскрепления сжатого пояса (поле \"l_с*, м\", 8 м) больше длины элемента L = 5 м"},
        // Changed when the rack's refusal came to name the field of the rack
        // model, where its step is typed: the element table on a model's road
        // shows the model's values and takes no entry.
        {"rack: l_c above its region", project::kRsuRackModel, false, 3000, 4000, 0, 0,
         "элемент №2 - шаг раскрепления сжатого пояса в расчетной модели стойки (поле \"Шаг раскрепления "
         "сжатого пояса l_с*, м\", 4 м) больше длины участка стойки L = 3 м"},
        {"typed tube: no flange", project::kRsuTyped, true, 5000, 8000, 0, 0, ""},
        {"beam model: steps of its length", project::kRsuBeamModel, false, 5000, 0, 5000, 5000, ""},
        {"beam model: upper flange step above L", project::kRsuBeamModel, false, 5000, 0, 8000, 5000,
         beamField + "8 м) больше длины балки 5 м"},
        {"beam model: lower flange step above L", project::kRsuBeamModel, false, 5000, 0, 2500, 6000,
         beamField + "6 м) больше длины балки 5 м"},
        // The model's steps are no element steps: a typed l_c left in the
        // data of a model source is not read.
        {"beam model: l_c is not its step", project::kRsuBeamModel, false, 5000, 8000, 5000, 5000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        if (c.tube) p.UseTubes(sectiondata::kSeriesSquareTube);
        p.data->RsuSource = c.source;
        p.data->ModelRestraintStep1 = c.modelStep1;
        p.data->ModelRestraintStep2 = c.modelStep2;
        // Element 1 fits; element 2 is the one of the case (the beam model
        // has one element, that of the case).
        if (c.source != project::kRsuBeamModel) p.AddRow(p.AddElement(c.L), {-100, 0, 0, 0, 0});
        const int e = p.AddElement(c.L);
        p.data->l_c[static_cast<std::size_t>(e)] = c.lc;
        p.AddRow(e, {-100, 0, 0, 0, 0});
        EXPECT_EQ(checks::RestraintStepFault(*p.data), c.fault);
        if (c.fault.empty()) continue;
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect("Проверки не выполняются: " + c.fault + ".", "", kError);
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesK);
        std::uint8_t flag = 0;
        EXPECT_EQ(Check_profil(p.ctx, RowOf(sectiondata::kSeriesK, "30К2"), 0, flag),
                  checks::kStatusInputFault);
        EXPECT_TRUE(NoneComputed(*p.utilisation, 1));
    }
}

// --- Bending of I-sections with the window's perform flags ---------------------------

// A welded beam of 6 m in C245 (Ry = Ry_w = 240 MPa up to 20 mm) with the
// window's flags, one bending row per moment (kN*m), element class 1.
struct WeldedBeam : Project {
    WeldedBeam(const sectiondata::SectionRecord& s, std::initializer_list<double> moments) {
        data->SectionKind = project::kSectionWeldedI;
        SetSteel("C245");
        SetWelds();
        data->QyPosition = 2;
        data->WeldCheckCount = 24;
        weldedSection = s;
        WindowFlags(*this);
        const int e = AddElement(6000);
        for (double M : moments) AddRow(e, {0, M, 0, 0, 0});
    }
    int Check() {
        std::uint8_t flag = 0;
        return Check_profil(ctx, 0, 0, flag);
    }
};

sectiondata::SectionRecord WeldedI(double b1, double t1, double b2, double t2) {
    return {10, 1000, b1, t1, b2, t2, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
}

// Lateral-torsional stability above the elastic range of φ1 (п. 8.4.1,
// appendix Ж) with the user's γc and γn. Welded web 400 x 8, flanges 2 x
// 200 x 12, C245, L = lef = 6000 mm, no restraints in the span, uniform load
// on the lower flange, class 1, My = 100 kN*m (× γn):
//   A = 8000 mm², Ix = 246417067, Iy = 16017067, It = 546816 mm⁴, y0 = 212;
//   α = 4·(6000·12/(424·200))²·(1 + 0.5·424·8³/(200·12³)) = 3.79 (table Ж.1,
//   C1 = 1.13, C2 = 0.46): ψ = 1.13·(sqrt(0.95·3.79 + 6.09·0.46² + 5.78) +
//   2.47·0.46) = 4.97490; φ1 = ψ·(Iy/Ix)·(412/6000)²·E/Ry = 4.97490·0.263063
//   = 1.309 > 0.85: φb = 0.68 + 0.21·1.309 = 0.955;
//   check 8, formula (69): 100e6/(0.955·(Ix/212)·240) = 0.37536;
//   strength (106): 100e6·212/(Ix·240) = 0.35847; both × γn/γc.
TEST(CheckProfil, LateralTorsionalStabilityOfAStockyBeamWithTheUsersGammas) {
    for (const Gammas& gammas : kGammaCases) {
        SCOPED_TRACE(gammas.gc);
        testing_support::ScriptedMessageBoxes boxes;
        WeldedBeam p({8, 400, 200, 12, 200, 12, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}, {100});
        p.data->QyPosition = 1;
        p.data->G1_Load = 1;
        p.SetGammas(gammas);
        ASSERT_EQ(p.Check(), checks::kStatusPassed);
        EXPECT_NEAR(p.utilisation->factor[3][8], 0.37536 * gammas.Scale(), 5e-5);
        EXPECT_NEAR(p.utilisation->factor[3][0], 0.35847 * gammas.Scale(), 5e-5);
    }
}

// Check 10 takes the web edge the moment compresses. Web 1000 x 10, flange 1
// 200 x 12, flange 2 400 x 20: A = 20400 mm², y0 = 652.47 mm from the face of
// flange 1 (652.5 to 0.1 mm), Ix = 3.12638e9 mm⁴, λ̄w = 100*sqrt(240/206000) =
// 3.41328. My = +500 kN*m compresses flange 1: the web edge 652.5 - 12 =
// 640.5 mm from the axis, σ = 500e6*640.5/Ix = 102.43 MPa, limit
// 6*sqrt(240/102.43) = 9.184, check 10 = 0.37165 (the tensioned edge was
// taken: 0.2784). My = -500 compresses flange 2: the edge 1032 - 652.5 - 20 =
// 359.5 mm, σ = 57.49 MPa, limit 12.258, check 10 = 0.27845. The section
// turned over under the opposite moment gives the same factors.
// With stiffeners every 2500 mm and the flanges restrained every 3000 mm the
// step limit looks at the compressed flange (λ̄w = 3.413 >= 3.2: 2 hw = 2000
// mm, raised to 3 hw = 3000 mm beside a flange with λ̄b <= δ; h_f = 1032 -
// 6 - 10 = 1016 mm): flange 200 x 12: λ̄b = 0.0341328*3000/200 = 0.512,
// δ = 0.35 + 0.0032*16.667 + (0.76 - 0.02*16.667)*200/1016 = 0.4873 < λ̄b,
// check 12 = 2500/2000 = 1.25; flange 400 x 20: λ̄b = 0.256, δ = 0.35 + 0.064
// + 0.36*400/1016 = 0.5567, check 12 = 2500/3000 = 0.83333.
TEST(CheckProfil, UnequalFlangesTakeTheWebEdgeTheMomentCompresses) {
    struct Case {
        sectiondata::SectionRecord s;
        double My;
        double check10, check12;
    };
    const sectiondata::SectionRecord small = WeldedI(200, 12, 400, 20);
    const sectiondata::SectionRecord turned = WeldedI(400, 20, 200, 12);
    const Case cases[] = {{small, 500, 0.37165, 1.25},
                          {small, -500, 0.27845, 2500.0 / 3000},
                          {turned, -500, 0.37165, 1.25},
                          {turned, 500, 0.27845, 2500.0 / 3000}};
    std::vector<checks::UtilisationTable> tables;
    for (const bool stiffened : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "b1 " << c.s.b1 << ", My " << c.My << ", step " << stiffened);
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();  // the warning of the web without stiffeners
            WeldedBeam p(c.s, {c.My});
            if (stiffened) {
                p.data->EdgeStepGiven = 1;
                p.data->EdgeStep = 2500;
                p.data->l_c[0] = 3000;
            }
            p.Check();
            EXPECT_NEAR(p.utilisation->factor[3][10], c.check10, 5e-5);
            if (stiffened) {
                EXPECT_NEAR(p.utilisation->factor[3][12], c.check12, 1e-9);
            }
            tables.push_back(*p.utilisation);
        }
    }
    for (const auto& [a, b] : {std::pair{0, 2}, std::pair{1, 3}, std::pair{4, 6}, std::pair{5, 7}}) {
        SCOPED_TRACE(testing::Message() << "cases " << a << " and " << b);
        for (std::size_t k = 0; k < 22; ++k) {
            if (k == 8) {
                // Check 8 leaves the mirror (issue 80): a hogging row of a
                // «Балка» is read with its load on the side it comes from
                // (an overhang or a fixed end under gravity), a sagging one
                // by its sign; the hogging one allows no more.
                const bool aHogs = cases[static_cast<std::size_t>(a % 4)].My < 0;
                EXPECT_GE(tables[aHogs ? a : b].factor[3][k], tables[aHogs ? b : a].factor[3][k] - 1e-9);
                continue;
            }
            EXPECT_NEAR(tables[a].factor[3][k], tables[b].factor[3][k], 1e-4) << "check " << k;
        }
    }
}

namespace {

// A composed beam of the window: a rolled section with a plate, C255, 6 m,
// uniform load, no restraints in span, one design row (kN, kN*m).
struct ComposedRun {
    Project p;
    int status = 0;
    ComposedRun(int series, const char* name, int composedKind, double plateThickness, double plateWidth,
                int loadFlange, double My, double Qz) {
        p.SetSteel("C255");
        p.SetWelds();
        checks::GlobalCatalogue().SetProfil(series);
        p.data->SectionKind = project::kSectionComposed;
        p.data->ComposedKind = composedKind;
        p.data->PlateWidth = plateWidth;
        p.data->PlateThickness = plateThickness;
        p.data->QyPosition = loadFlange;
        p.data->G1_Count = 0;
        p.data->G1_Load = 1;
        const int e = p.AddElement(6000);
        p.AddRow(e, {0, My, Qz, 0, 0});
        std::uint8_t flag = 0;
        status = Check_profil(p.ctx, RowOf(series, name), 0, flag);
    }
    double Factor(int k) const { return p.utilisation->factor[3][k]; }
};

// The tee 35БТ2 with a plate 250 x 10 below (composed kind 0) under
// +60 kN*m is the mirror of the same tee with the plate above (kind 1) under
// -60 kN*m: the strength, shear and equivalent-stress checks (positions 0 to
// 7, where the turned section's flange moments SxF1 and SxF2 exchange
// places), the web checks 10, 11, 12 and 17 are the same; the slenderness
// checks of the upper and lower flange (18, 19) exchange places, since the
// flange that was below is now above.
TEST(CheckProfil, ComposedTeeTurnedOverUnderTheOppositeMomentGivesTheSameFactors) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    ComposedRun below(sectiondata::kSeriesTeeB, "35БТ2", 0, 10, 250, 0, 60, 75);
    ComposedRun above(sectiondata::kSeriesTeeB, "35БТ2", 1, 10, 250, 1, -60, -75);
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 17, 18, 19}) {
        const int mirrored = k == 18 ? 19 : k == 19 ? 18 : k;
        EXPECT_GE(below.Factor(k), 0) << k;
        EXPECT_NEAR(below.Factor(k), above.Factor(mirrored), 1e-9) << k;
    }
}

// Adding material never makes the composed beam weaker: 35Б2 with plates
// 370 x 10, 14, 20 and 40 under flange 2 (M = 112.5 kN*m, Q = 75 kN, load
// on the upper flange): strength (0), shear (1) and lateral-torsional
// stability (8) never grow with the plate.
TEST(CheckProfil, AThickerPlateNeverMakesTheComposedBeamWeaker) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    double previous[3] = {1e9, 1e9, 1e9};
    for (double tp : {10.0, 14.0, 20.0, 40.0}) {
        SCOPED_TRACE(tp);
        ComposedRun run(sectiondata::kSeriesB, "35Б2", 2, tp, 370, 0, 112.5, 75);
        const int positions[3] = {0, 1, 8};
        for (int i = 0; i < 3; ++i) {
            const double u = run.Factor(positions[i]);
            EXPECT_GT(u, 0) << positions[i];
            EXPECT_LE(u, previous[i] + 1e-12) << positions[i];
            previous[i] = u;
        }
    }
}

}  // namespace

// The order of the design rows changes nothing. Web 1000 x 10, flanges 2 x
// 300 x 20, class 2, W = 7.605641e6 mm³: 1500 kN*m passes elastically
// (formula (106): 1.5e9/(W*240) = 0.82176); 1950 kN*m is decided by formula
// (105): u_pl = 1.95e9/(2.4e9*(0.6 + 0.22756)) = 0.98180 <= 1, cx = 1.11,
// 1.95e9/(1.11*W*240) = 0.96242, in either order (the order [1500, 1950]
// once took (106) = 1.06829 for the second row).
TEST(CheckProfil, TheOrderOfTheRowsChangesNothing) {
    std::vector<checks::UtilisationTable> tables;
    for (const auto& moments : {std::initializer_list<double>{1500, 1950}, {1950, 1500}}) {
        SCOPED_TRACE(*moments.begin());
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedBeam p(WeldedI(300, 20, 300, 20), moments);
        p.data->ElementClass = 2;
        p.Check();
        EXPECT_NEAR(p.utilisation->factor[3][0], 0.962420, 5e-6);
        // The stability pass checks each row in the state its strength was
        // decided in. Transverse stiffeners are asked for above λ̄w = 3.2
        // (п. 8.5.9), in the plastic zone also under every concentrated load
        // (none here): λ̄w = 1000/10·sqrt(240/206000) = 3.41328, check 12 =
        // 3.41328/3.2 = 1.066650 for both rows (the plastic row once gave
        // 2.0 whatever its web).
        EXPECT_NEAR(p.utilisation->factor[3][12], 1.066650, 5e-6);
        tables.push_back(*p.utilisation);
    }
    for (std::size_t k = 0; k < 22; ++k)
        EXPECT_EQ(tables[0].factor[3][k], tables[1].factor[3][k]) << "check " << k;
}

// The same for unequal flanges and moments of both signs in class 2 (web 1000
// x 10, flange 1 300 x 20, flange 2 250 x 16, centroid 60000 + 5.2e6 +
// 4000*1028 = 9.372e6 / 20000 = 468.6 mm from flange 1, 567.4 mm from flange
// 2, exact to 0.1 mm either way up): three orders of the rows and the section
// turned over under the opposite moments give every bending factor alike.
TEST(CheckProfil, UnequalFlangesInAnyOrderOfRowsAndTurnedOver) {
    struct Case {
        const char* what;
        std::initializer_list<double> moments;
        bool turnedOver;
    };
    const Case cases[] = {{"as given", {1500, -900, 1800}, false},
                          {"reversed", {1800, -900, 1500}, false},
                          {"mixed", {-900, 1800, 1500}, false},
                          {"turned over", {-1500, 900, -1800}, true},
                          {"turned over, mixed", {900, -1500, -1800}, true}};
    std::vector<checks::UtilisationTable> tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedBeam p(c.turnedOver ? WeldedI(250, 16, 300, 20) : WeldedI(300, 20, 250, 16), c.moments);
        p.data->ElementClass = 2;
        p.Check();
        EXPECT_GT(p.utilisation->factor[3][0], 0);
        EXPECT_GT(p.utilisation->factor[3][8], 0);
        tables.push_back(*p.utilisation);
    }
    for (std::size_t a = 1; a < tables.size(); ++a) {
        SCOPED_TRACE(cases[a].what);
        for (std::size_t k = 0; k < 22; ++k)
            EXPECT_NEAR(tables[a].factor[3][k], tables[0].factor[3][k], 1e-9) << "check " << k;
    }
}

// --- Lateral-torsional stability (check 8) of welded beams -------------------------------

namespace {

// A welded beam of length L in C245 (Ry 240 MPa up to 20 mm) with the
// window's flags, simple beam without restraints, uniform load on the load
// flange given (2: the window's default, the centre of the section).
struct LateralBeam : Project {
    LateralBeam(const sectiondata::SectionRecord& s, double L, int loadFlange = 2) {
        data->SectionKind = project::kSectionWeldedI;
        SetSteel("C245");
        SetWelds();
        data->QyPosition = loadFlange;
        data->WeldCheckCount = 24;
        data->G1_Count = 0;
        data->G1_Load = 1;
        weldedSection = s;
        WindowFlags(*this);
        AddElement(L);
    }
    double Check8(double My, double Qz = 0) {
        AddRow(0, {0, My, Qz, 0, 0});
        std::uint8_t flag = 0;
        Check_profil(ctx, 0, 0, flag);
        return utilisation->factor[3][8];
    }
};

// A rolled beam of 30Б1 (H 298, b 149, tw 5.5, tf 8; Iy 4.42e6, Ix
// 63182200, Wc = Ix/149 = 424041.6, It = 1.29/3·Σ b·t³ = 85782 of the
// program's properties) with the window's flags, one element of L (m μXY)
// and its restraint step l_c (0: the cell left empty), one row.
struct RolledLateralBeam : Project {
    RolledLateralBeam(const char* steel, double L, int scheme, int restraints, int load, int loadFlange,
                      double lc = 0, double muXY = 1) {
        data->Series = sectiondata::kSeriesB;
        SetSteel(steel);
        driver_testing::WindowFlags(*this);
        data->SupportScheme = scheme;
        data->G1_Count = restraints;
        data->G1_Load = load;
        data->QyPosition = loadFlange;
        const int e = AddElement(L, 1, muXY);
        data->l_c[e] = lc;
    }
    double Check8(double My, double Qz, int* status = nullptr) {
        AddRow(0, {0, My, Qz, 0, 0});
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::uint8_t flag = 0;
        const int s = Check_profil(ctx, RowOf(sectiondata::kSeriesB, "30Б1"), 0, flag);
        if (status) *status = s;
        return utilisation->factor[3][8];
    }
};

}  // namespace

// Check 8 = M/(φb Wc Ry γc) with φb of appendix Ж.
//  A load at the centre of the section (the window's default): web 600 x 8,
//  flanges 2 x 250 x 14, simple beam of 8 m, uniform load, My 200 kN·m:
//  α = 2.51, ψ = 1.13 sqrt(0.95*2.51 + 5.78) = 3.229, φb = φ1 = 0.741; W =
//  803857333/314 = 2560055: check 8 = 200e6/(0.741*2560055*240) = 0.43929
//  (0.358 when the centre counted as the lower flange, φb 0.909); on the
//  upper flange φb = 0.503: 200e6/(0.503*2560055*240) = 0.64715.
//  n about the web's axis: web 600 x 8, flanges 300 x 16 and 180 x 10, 6 m,
//  uniform load on the compressed flange, My +180 kN·m: larger flange
//  compressed, φb = 0.869086 (PhiB.NOfTheFlangesAboutTheWebsAxis, the
//  welded section's It = 715000), Wc = 691139050/234.5 = 2947288: check 8 =
//  180e6/(0.869086*2947288*240) = 0.29281; the section turned over (the
//  smaller flange on top and compressed): φ2 = 0.43 at l/b = 33.3, not above
//  the reduced φ2 of l/b = 25, 0.65*0.65 = 0.4225 (PhiB.NOfTheFlangesAboutThe-
//  WebsAxis), Wc = 691139050/391.5 = 1765362, check 8 = 180e6/(0.4225*1765362*
//  240) = 1.00554 (0.98800 with φb 0.43 above the shorter beam's; 0.72 with
//  the transfer-term n; 1.06 with the It of thin plates Σ b t³/3 = 572000).
TEST(CheckProfil, LateralTorsionalStabilityOfWeldedBeams) {
    struct Case {
        const char* what;
        sectiondata::SectionRecord s;
        double L;
        int loadFlange;
        double My, check8;
    };
    const Case cases[] = {
        {"centre load", WeldedPlates(8, 600, 250, 14, 250, 14), 8000, 2, 200, 0.43929},
        {"upper flange", WeldedPlates(8, 600, 250, 14, 250, 14), 8000, 0, 200, 0.64715},
        {"larger flange compressed", WeldedPlates(8, 600, 300, 16, 180, 10), 6000, 0, 180, 0.29281},
        {"turned over, smaller compressed", WeldedPlates(8, 600, 180, 10, 300, 16), 6000, 0, 180, 1.00554},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        LateralBeam p(c.s, c.L, c.loadFlange);
        EXPECT_NEAR(p.Check8(c.My), c.check8, 2e-4);
    }
}

// Check 8 across the plastic switch (п. 8.4.6): class 2, web 600 x 8, flanges
// 300 x 16 and 180 x 10, 3 m, Qz 300 kN, the load at the centre.
//  My 420 kN·m passes elastically: φb = 1 (φ1 = 3.78), check 8 = 420e6/(1*
//  2947288*240) = 0.59377.
//  My 425 kN·m is decided plastically: λ̄b/(δ λ̄ub) of the compressed flange
//  300 x 16: λ̄b = (3000/300) sqrt(240/206000) = 0.341328; λ̄ub = 0.35 +
//  0.0032*18.75 + (0.76 - 0.02*18.75)*300/613 = 0.598418; c1x = M/(Wn,min Ry
//  γc) = 425e6/(1765362*240) = 1.00310 (W at the smaller flange), δ = 1 -
//  0.6 (c1x - 1)/(cx - 1) = 0.994 or so for cx of about 1.3: check 8 = 0.5704/
//  0.994 = 0.574. With c1x taken as β·cx (δ = 0.4) it was 1.426.
TEST(CheckProfil, LateralTorsionalCheckIsContinuousAcrossThePlasticSwitch) {
    const auto s = WeldedPlates(8, 600, 300, 16, 180, 10);
    double factors[2];
    const double moments[2] = {420, 425};
    for (int i = 0; i < 2; ++i) {
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        LateralBeam p(s, 3000);
        p.data->ElementClass = 2;
        factors[i] = p.Check8(moments[i], 300);
    }
    EXPECT_NEAR(factors[0], 0.59377, 2e-4);
    const double ratio = 0.341328 / 0.598418;
    EXPECT_GT(factors[1], ratio);  // δ <= 1
    EXPECT_NEAR(factors[1], 0.574, 2e-3);
    EXPECT_LT(std::fabs(factors[1] - factors[0]), 0.05);
}

// A member turned over under the turned load is the same member: the same
// φb and check 8 for every scheme, restraints and load kind. The turned
// member has its flanges swapped, the opposite moment and the load on the
// other flange: gravity on the upper flange against uplift on the lower
// one, and the reverse (the sign of the moment tells the load's direction:
// a simple beam sags and a cantilever hogs under a downward load).
// Welded web 600 x 8, flanges 300 x 16 and 180 x 10, C245, 6 m, My ±180
// kN·m; rolled 30Б1 (turned over it is itself) ±30 kN·m. A cantilever's
// row carries the shear of its load (a tip load Q = M/l, a distributed one
// 2M/l) or none (a moment at the free end). This test kept the load flange
// of the section turned over before, when the rule read a load on the
// upper flange as one on the compressed flange whichever way it acted.
// Hand values of the rolled beam, uniform load without restraints: 30Б1
// (H 298, Iy 4.42e6, Ix 63.1822e6, It 85782 of the program's properties)
// in C245 (Ry 240): α = (It/Iy)(l/H)² = 0.019407·405.39 = 7.87; gravity
// on the upper flange and uplift on the lower one: ψ = 1.13 (sqrt(0.95·7.87
// + 6.09·0.46² + 5.78) - 2.47·0.46) = 1.13·(3.81380 - 1.1362) = 3.02569, φ1
// = 3.02569·(4.42/63.1822)·(298/6000)²·206000/240 = 0.448 = φb (the uplift
// on the lower flange took the stabilising ψ before: φb 0.829, 1.83 times
// the elastic critical moment 46.0 kN·m); check 8 = 30e6/(0.448·424042·240)
// = 0.65801.
TEST(CheckProfil, LateralTorsionalCheckOfTheMemberTurnedOver) {
    struct Setting {
        int scheme, restraints, load;
        double shear;  // Qz per kN·m of My over the length (0: a moment)
    };
    const Setting settings[] = {{0, 0, 1, 0},       {0, 0, 0, 0},       {0, 1, 0, 0}, {0, 2, 2, 0},
                                {1, 0, 0, 1.0 / 6}, {1, 0, 1, 2.0 / 6}, {1, 0, 1, 0}};
    // A beam turned over is read alike only with «Разрезная балка»
    // unchecked (issue 80): with it checked a hogging row is read with its
    // load on the side it comes from (an overhang or a fixed end under
    // gravity), a sagging one by its sign, and the hogging member allows no
    // more than its mirror (below).
    bool simple = false;
    const auto rolled = [&simple](int loadFlange, const Setting& g, double My, double& phiB) {
        RolledLateralBeam p("C245", 6000, g.scheme, g.restraints, g.load, loadFlange);
        p.data->SimpleBeam = simple ? 1 : 0;
        const double u = p.Check8(My, std::fabs(My) * g.shear);
        phiB = checks::GlobalConditionRecord().governing.Get(232);
        return u;
    };
    for (const Setting& g : settings)
        for (int loadFlange : {0, 1, 2})
            for (double sign : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message() << "scheme " << g.scheme << ", restraints " << g.restraints
                                                << ", load " << g.load << ", shear " << g.shear
                                                << ", load flange " << loadFlange << ", sign " << sign);
                const int mirrored = loadFlange == 2 ? 2 : 1 - loadFlange;
                double factors[2], phiB[2];
                simple = false;
                for (int turned = 0; turned < 2; ++turned) {
                    testing_support::ScriptedMessageBoxes boxes;
                    boxes.AllowAny();
                    LateralBeam p(turned ? WeldedPlates(8, 600, 180, 10, 300, 16)
                                         : WeldedPlates(8, 600, 300, 16, 180, 10),
                                  6000, turned ? mirrored : loadFlange);
                    p.data->SimpleBeam = 0;
                    p.data->SupportScheme = g.scheme;
                    p.data->G1_Count = g.restraints;
                    p.data->G1_Load = g.load;
                    const double My = (turned ? -180 : 180) * sign;
                    factors[turned] = p.Check8(My, std::fabs(My) * g.shear);
                    phiB[turned] = checks::GlobalConditionRecord().governing.Get(232);
                }
                EXPECT_GT(factors[0], 0);
                EXPECT_NEAR(factors[1], factors[0], 1e-9);
                EXPECT_NEAR(phiB[1], phiB[0], 1e-9);  // an elastic bound unrounded (issue 80)

                testing_support::ScriptedMessageBoxes boxes;
                boxes.AllowAny();
                const double u = rolled(loadFlange, g, 30 * sign, phiB[0]);
                EXPECT_GT(u, 0);
                EXPECT_NEAR(rolled(mirrored, g, -30 * sign, phiB[1]), u, 1e-9);
                EXPECT_NEAR(phiB[1], phiB[0], 1e-9);
                if (g.scheme == 0) {
                    simple = true;
                    const double hogs = rolled(sign > 0 ? mirrored : loadFlange, g, -30, phiB[0]);
                    const double sags = rolled(sign > 0 ? loadFlange : mirrored, g, 30, phiB[1]);
                    EXPECT_GE(hogs, sags - 1e-9) << "«Разрезная балка» checked: the hogging member";
                    simple = false;
                }
            }
    // The hand case: gravity on the upper flange, uplift on the lower one.
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    double phiB = 0;
    EXPECT_NEAR(rolled(1, settings[0], -30, phiB), 0.65801, 2e-5);
    EXPECT_NEAR(phiB, 0.448, 1e-12);
    EXPECT_NEAR(rolled(0, settings[0], 30, phiB), 0.65801, 2e-5);
    EXPECT_NEAR(phiB, 0.448, 1e-12);
}

// The forces of a cantilever model loaded both at its tip and along its
// length fit neither load kind of table Ж.2 alone: the check judges both and
// keeps the larger factor of check 8, with the φb (slot 232) and the load
// kind of the run that gave it, and the project's «Вид нагрузки» set to that
// kind. Table Ж.2 ranks the kinds by ψ: on the upper flange (or the centre,
// which takes the upper values) the tip load's 1 + 0.16α (welded: by the
// equivalent section) is below the distributed load's 1.42√α for every α of
// 1 to 28, on the lower flange 6.2 + 0.08α is above it; so the tip load
// governs a load on the side it comes from (the table's upper flange under a
// downward load, the lower flange under an upward one) and the distributed
// load one on the far side until both φb reach 1 (then the tip run stays:
// equal factors keep the first). The invariant is taken over doubly and singly symmetric
// sections (either flange the larger) of a 6 m cantilever, both signs of
// the root moment and the three load levels; a section without the model's
// flag keeps the kind of its list, and a beam on two supports never takes
// the flag.
TEST(CheckProfil, ACantileverWithBothLoadKindsKeepsTheLargerCheck8) {
    const sectiondata::SectionRecord sections[] = {
        WeldedPlates(8, 500, 250, 14, 250, 14), WeldedPlates(8, 500, 180, 10, 250, 14),
        WeldedPlates(8, 500, 250, 14, 180, 10), WeldedPlates(6, 300, 120, 8, 120, 8)};
    constexpr int kTip = 0, kDistributed = 1;
    for (std::size_t i = 0; i < std::size(sections); ++i)
        for (int loadFlange : {0, 1, 2})
            for (double My : {-120.0, 120.0}) {
                SCOPED_TRACE(testing::Message()
                             << "section " << i << ", load flange " << loadFlange << ", My " << My);
                testing_support::ScriptedMessageBoxes boxes;
                boxes.AllowAny();
                const auto run = [&](bool both, int item, int scheme, double& phiB, int& kind) {
                    LateralBeam p(sections[i], 6000, loadFlange);
                    p.data->RsuSource = project::kRsuBeamModel;
                    p.data->SupportScheme = scheme;
                    p.data->G1_Load = item;
                    p.state.CantileverBothLoads = both ? 1 : 0;
                    // The model's tip load: the rows' moments (|M| = |Q|·l)
                    // are explained whichever kind is judged.
                    p.state.CantileverPointLoads = 1;
                    const double u = p.Check8(My, 20);
                    phiB = checks::GlobalConditionRecord().governing.Get(232);
                    kind = p.data->G1_Load;
                    EXPECT_EQ(checks::GlobalConditionRecord().input.load_kind, kind);
                    return u;
                };
                double phiB[2], phiBBoth = 0;
                int kind = -1;
                const double tip = run(false, kTip, 1, phiB[kTip], kind);
                const double distributed = run(false, kDistributed, 1, phiB[kDistributed], kind);
                ASSERT_GT(tip, 0);
                ASSERT_GT(distributed, 0);
                // The load on the far side of its direction: on the lower
                // flange acting downward (a hogging moment), on the upper one
                // acting upward (a sagging moment). (This compared the lower
                // flange alone before, whichever way the load acted.)
                if (loadFlange != 2 && (loadFlange == 1) == (My < 0))
                    EXPECT_LE(tip, distributed);
                else
                    EXPECT_GT(tip, distributed);
                const int governing = tip >= distributed ? kTip : kDistributed;
                for (const int item : {kTip, kDistributed}) {
                    EXPECT_DOUBLE_EQ(run(true, item, 1, phiBBoth, kind), std::max(tip, distributed));
                    EXPECT_EQ(kind, governing);
                    EXPECT_DOUBLE_EQ(phiBBoth, phiB[governing]);
                }
                // A beam on two supports has its own load list: the flag
                // of a cantilever model does not reach it.
                double phiBBeam[2];
                const double beamDistributed = run(false, kDistributed, 0, phiBBeam[0], kind);
                EXPECT_DOUBLE_EQ(run(true, kDistributed, 0, phiBBeam[1], kind), beamDistributed);
                EXPECT_EQ(kind, kDistributed);
            }
}

// --- Lateral-torsional stability on the user's road: restraints, moments, flanges ---------

// One restraint in mid-span («Одно в середине») of a simple beam leaves the
// compressed flange free over half of the element, whatever lef is, unless a
// step is typed. 30Б1 in С255Б (Ry 250 at 8 mm), uniform load on the upper
// flange, My 80 kN·m:
//  9 m: l = 4500, α = 1.54·(85782/4.42e6)·(4500/298)² = 6.82, ψ = 1.14·(2.25
//  + 0.07·6.82) = 3.10924, φ1 = 3.10924·(4.42e6/63182200)·(298/4500)²·
//  206000/250 = 0.786 = φb, check 8 = 80e6/(0.786·424041.6·250) = 0.96011.
//  The same with the step empty, typed 4500, and empty with μXY 0.5 (lef
//  4.5 m: half of lef would be 2250 mm, 2.1 times the elastic critical
//  moment). Before: the empty step was filled with lef before φb and counted
//  as typed: l = 9000, φb 0.300, check 8 2.515.
//  18 m: l = 9000, α = 27.26, ψ = 1.14·(2.25 + 0.07·27.26) = 4.74035, φ1 =
//  0.300 (0.142 with l = 18 m before), check 8 = 80e6/(0.300·424041.6·250)
//  = 2.51548.
TEST(CheckProfil, OneRestraintInMidSpanLeavesHalfOfTheElement) {
    struct Case {
        const char* what;
        double L, lc, muXY;
        double phiB, check8;
    };
    const Case cases[] = {
        {"9 m, step empty", 9000, 0, 1, 0.786, 0.96011},
        {"9 m, 4500 typed", 9000, 4500, 1, 0.786, 0.96011},
        {"9 m, step empty, μXY 0.5", 9000, 0, 0.5, 0.786, 0.96011},
        {"18 m, step empty", 18000, 0, 1, 0.300, 2.51548},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledLateralBeam p("C255Б", c.L, 0, 2, 2, 0, c.lc, c.muXY);
        EXPECT_NEAR(p.Check8(80, 0), c.check8, 2e-5);
        const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
        EXPECT_NEAR(cr.governing.Get(232), c.phiB, 1e-12);
        EXPECT_EQ(cr.lateral_torsional.Length, c.L / 2);
    }
}

// A moment on a cantilever is no load of table Ж.2: the moment at the free
// end M0 = M + |Q|·l (a tip load; + |Q|·l/2 a uniform one) that a typed
// row's load does not explain is a constant moment over the length, judged
// by its elastic critical moment over lef = 2·l; of the root moment it makes
// the share m = M0/M (m = 1 without a shear force), φ1 of the two combines
// as 1/φ1 = (1 − m)/φ1,q + m/φ1,M and the lower φb is kept. 30Б1 in C245
// (Ry 240), 6 m, My −28.6 kN·m, «Равномерно распределенная»:
//  Qz 0: Mcr = π²E·Iy/lef²·√(Iw/Iy + lef²·G·It/(π²E·Iy)), lef = 12 m, G =
//  0.78e5, Iw = If·h²/2 with If = 8·149³/12 = 2205299 and h = 290: 9.27328e10;
//  π²·206000·4.42e6/1.44e8 = 62406.1, Iw/Iy = 20980.3, lef²·G·It/(π²E·Iy) =
//  1.44e8·78000·85782/8.98647e12 = 107217.0: Mcr = 62406.1·√128197.3 =
//  22.344 kN·m (22.5 with G = E/2.6). φ1 = 22.344e6/(424041.6·240) = 0.2196
//  (0.220 of the rule), not above the elastic critical moment: rounded down,
//  φb = 0.219, check 8 = 28.6e6/(0.219·424041.6·240) = 1.28322: the member
//  fails (it passed with 0.384 as a uniform load, φb 0.732, 2.6 times that
//  moment). (1.27739 with the rule's 0.220, rounded up, before the bound.)
//  Qz 9.533 (the shear of a uniform load, 2M/l): |Q|·l = 57.2 kN·m explains
//  the moment; α = 1.54·(85782/4.42e6)·(6000/298)² = 12.12, ψ = 1.42·√12.12
//  = 4.9436, φ1 = 4.9436·0.0699572·(298/6000)²·858.333 = 0.732, check 8 =
//  28.6e6/(0.732·424041.6·240) = 0.38392.
//  Qz 4.767 (a tip load, M/l): the tip on the upper flange, α = 12.12, ψ =
//  1 + 0.16·12.12 = 2.9392, φ1 = 0.435, check 8 = 0.64603.
//  Qz 4.767 with the distributed item: M0 = −28.6 + 4.767·6/2 = −14.3, m =
//  0.5, φ1 = 1/(0.5/0.732 + 0.5/0.220) = 0.338, check 8 = 28.6e6/(0.338·
//  424041.6·240) = 0.83144. (0.82172 with φ1 0.342 before: the share was
//  taken as 1 − 1.02·|Q|·l/(2|M|) = 0.49, 2 % for the rounding of the forces
//  taken off a moment that is no rounding; the share is now the diagram's.)
// The mirrored member (My +28.6, the load on the lower flange) gives the
// same. Qz swept from the uniform load's shear to 0 in steps of 1 %: φb
// falls without a step (by at most 0.02 a step) and never rises.
TEST(CheckProfil, ACantileversMomentIsJudgedByItsElasticCriticalMoment) {
    struct Case {
        const char* what;
        int load;
        double Qz;
        int rule;
        double phiB, check8;
    };
    const Case cases[] = {
        // The bound's φ1 = 22.344e6/(424041.6·240) = 0.21956 is no longer
        // rounded down to 0.219 (issue 80: rows of one diagram bounded alike
        // whatever their moments): check 8 = 28.6/22.344 = 1.27998 (1.28322
        // before).
        {"no shear: a moment", 1, 0, checks::PhiBResult::kEndMoment, 0.21956, 1.27998},
        {"tip item, no shear: a moment", 0, 0, checks::PhiBResult::kEndMoment, 0.21956, 1.27998},
        {"the shear of a uniform load", 1, 2 * 28.6 / 6, checks::PhiBResult::kDoublySymmetric, 0.732,
         0.38392},
        {"the shear of a tip load", 0, 28.6 / 6, checks::PhiBResult::kDoublySymmetric, 0.435, 0.64603},
        {"half the shear of a uniform load", 1, 28.6 / 6, checks::PhiBResult::kEndMoment, 0.338, 0.83144},
    };
    for (const Case& c : cases)
        for (const double sign : {-1.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << c.what << ", sign " << sign);
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            RolledLateralBeam p("C245", 6000, 1, 0, c.load, sign < 0 ? 0 : 1);
            EXPECT_NEAR(p.Check8(28.6 * sign, c.Qz), c.check8, 2e-5);
            const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
            EXPECT_NEAR(cr.governing.Get(232), c.phiB,
                        c.rule == checks::PhiBResult::kEndMoment ? 1e-5 : 1e-12);
            EXPECT_EQ(cr.lateral_torsional.RuleKind, c.rule);
            if (c.rule == checks::PhiBResult::kEndMoment) {
                EXPECT_NEAR(cr.lateral_torsional.Mcr, 22.344e6, 0.001e6);
                EXPECT_EQ(cr.lateral_torsional.Lef, 12000);
                EXPECT_NEAR(cr.lateral_torsional.MomentPhi1, 0.220, 1e-12);
            }
        }
    double before = 0;
    for (int step = 0; step <= 100; ++step) {
        SCOPED_TRACE(step);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        RolledLateralBeam p("C245", 6000, 1, 0, 1, 0);
        p.Check8(-28.6, 2 * 28.6 / 6 * (1 - step / 100.0));
        const double phiB = checks::GlobalConditionRecord().governing.Get(232);
        if (step == 0) {
            EXPECT_NEAR(phiB, 0.732, 1e-12);
        } else {
            EXPECT_LE(phiB, before + 1e-12);
            EXPECT_GE(phiB, before - 0.02);
        }
        before = phiB;
    }
    EXPECT_NEAR(before, 0.21956, 1e-5)
        << "φ1 0.21956 of the elastic critical moment, not rounded (issue 80; 0.219 rounded down before)";
}

// A welded flange no wider than it is thick is no plate of an I-section: α
// of formula (Ж.3) counts b·t³ for it and gave a cantilever (3 m, web 370 x
// 5, My −150 kN·m, tip load, С345) with flanges 20 wide and 60 thick φb
// 0.989 and a pass, where flanges 60 x 20 (8.6 times its Iy, the same
// torsion constant) fail. The check refuses such a section with its box
// before any result; a flange 1 mm wider than thick is checked.
TEST(CheckProfil, AWeldedFlangeThickerThanWideIsRefused) {
    const char* const text = "Проверки не выполняются: полка сварного двутавра не шире своей толщины.";
    struct Case {
        double b1, t1, b2, t2;
        bool refused;
    } cases[] = {{20, 60, 20, 60, true},
                 {30, 30, 60, 20, true},
                 {60, 20, 30, 30, true},
                 {31, 30, 31, 30, false},
                 {60, 20, 60, 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b1 << " x " << c.t1 << ", " << c.b2 << " x " << c.t2);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        LateralBeam p(WeldedPlates(5, 370, c.b1, c.t1, c.b2, c.t2), 3000, 0);
        p.SetSteel("C345");
        p.data->SupportScheme = 1;
        p.data->G1_Load = 0;
        p.utilisation->factor[3][8] = -1;
        p.AddRow(0, {0, -150, 50, 0, 0});
        std::uint8_t flag = 0;
        const int status = Check_profil(p.ctx, 0, 0, flag);
        bool shown = false;
        for (const auto& b : boxes.Shown()) shown = shown || b.text == text;
        EXPECT_EQ(shown, c.refused);
        if (c.refused) {
            EXPECT_EQ(status, checks::kStatusAborted);
            EXPECT_EQ(p.utilisation->factor[3][8], -1);
        } else {
            EXPECT_GT(p.utilisation->factor[3][8], 0);
        }
    }
}
