// The report's steps on a recording document: which sub-document each
// section kind, tube series, composed kind and set of result pages gets,
// the table numbers, the coefficient slots, the settings, the tables, the
// pictures with their captions, the load model and the final blanks.
#include <gtest/gtest.h>

#include "checks/executors/bending_state.h"

#include "platform/core/cp1251.h"
#include "platform/core/number_text.h"
#include "report/out_report.h"
#include "report/placeholders.h"
#include "report/report_fillers.h"
#include "tests/report_support/report_test_util.h"

namespace {

using report_test::BaseSnapshot;
using report_test::FakePictures;
using report_test::RecordingDocument;
using Lines = std::vector<std::string>;

struct Dispatch {
    const char* name;
    int kind, series, composed;
    std::array<bool, 5> pages;  // CT, CC, CB, B, TB
    Lines expected;             // file and table-number steps in order
};

// The sub-documents by section kind (0 rolled, 1 tube, 2 welded, 3
// perforated, 4 composed): tables from 3 on, counted for every page shown;
// the tension-bent section once: its second pass adds only the welds of a
// welded I-beam where the first pass wrote the section (it printed the
// whole section again as a second, identical table before); a composed
// beam's missing files blank but its first tension-bent pass, which its
// second pass supplies. The compressed-bent section of an I-beam ends in the
// weld slot: its welds follow it unless the bending section shows them. The
// sections of central tension and compression of an I-beam end in a weld
// slot too: a welded I-beam whose run checked its welds itself (no
// compressed-bent, bending or tension-bent section to show them) shows them
// after the last of the two. The run's one weld result is shown once, the
// whole list of a welded I-beam wherever it is shown (the second
// tension-bent pass after the bending section printed the strength half of
// the same welds again).
TEST(ReportBuilder, SectionFilesAndTableNumbersByKindSeriesComposedKindAndPages) {
    const bool o = true, _ = false;
    // clang-format off
    const Dispatch cases[] = {
        {"rolled, bending only", 0, 2, 0, {_, _, _, o, _},
         {"%FILE_SECT_PARAM <- Select_Ibeam_sect_param.docx", "%FILE_CENTR_TENS :=  ", "%FILE_CENTR_COMP :=  ",
          "%FILE_COMP_BEND :=  ", "%FILE_TENSION_BEND :=  ", "%FILE_BEND <- Report_Ibeam_bending.docx",
          "%FILE_CHECK_WELD :=  ", "%NUM_TABL_B := 3", "%FILE_TENSION_BEND :=  ", "%FILE_CHECK_WELD :=  "}},
        {"rolled, compression and bending", 0, 2, 0, {_, o, _, o, _},
         {"%FILE_SECT_PARAM <- Select_Ibeam_sect_param.docx", "%FILE_CENTR_TENS :=  ",
          "%FILE_CENTR_COMP <- Report_Ibeam_centr_compress.docx", "%FILE_CHECK_WELD :=  ", "%NUM_TABL_CC := 3",
          "%FILE_COMP_BEND :=  ", "%FILE_TENSION_BEND :=  ", "%FILE_BEND <- Report_Ibeam_bending.docx",
          "%FILE_CHECK_WELD :=  ", "%NUM_TABL_B := 4", "%FILE_TENSION_BEND :=  ", "%FILE_CHECK_WELD :=  "}},
        {"welded, every page", 2, 0, 0, {o, o, o, o, o},
         {"%FILE_SECT_PARAM <- Select_Ibeam_sect_param.docx", "%FILE_CENTR_TENS <- Report_Ibeam_centr_tension.docx",
          "%FILE_CHECK_WELD :=  ", "%NUM_TABL_CT := 3", "%FILE_CENTR_COMP <- Report_Ibeam_centr_compress.docx",
          "%FILE_CHECK_WELD :=  ", "%NUM_TABL_CC := 4",
          "%FILE_COMP_BEND <- Report_Ibeam_compress_bending.docx", "%FILE_CHECK_WELD :=  ", "%NUM_TABL_CB := 5",
          "%FILE_TENSION_BEND <- Report_Ibeam_tension_bending.docx", "%NUM_TABL_TB := 6",
          "%FILE_BEND <- Report_Ibeam_bending.docx", "%FILE_CHECK_WELD <- Report_CheckWeld_Ibeam.docx",
          "%NUM_TABL_B := 7", "%FILE_TENSION_BEND :=  ", "%FILE_CHECK_WELD :=  "}},
        {"welded, compression only", 2, 0, 0, {_, o, _, _, _},
         {"%FILE_SECT_PARAM <- Select_Ibeam_sect_param.docx", "%FILE_CENTR_TENS :=  ",
          "%FILE_CENTR_COMP <- Report_Ibeam_centr_compress.docx", "%FILE_CHECK_WELD <- Report_CheckWeld_Ibeam.docx",
          "%NUM_TABL_CC := 3", "%FILE_COMP_BEND :=  ", "%FILE_TENSION_BEND :=  ", "%FILE_BEND :=  ",
          "%FILE_TENSION_BEND :=  ", "%FILE_CHECK_WELD :=  "}},
        {"welded, tension and compression", 2, 0, 0, {o, o, _, _, _},
         {"%FILE_SECT_PARAM <- Select_Ibeam_sect_param.docx", "%FILE_CENTR_TENS <- Report_Ibeam_centr_tension.docx",
          "%FILE_CHECK_WELD :=  ", "%NUM_TABL_CT := 3", "%FILE_CENTR_COMP <- Report_Ibeam_centr_compress.docx",
          "%FILE_CHECK_WELD <- Report_CheckWeld_Ibeam.docx", "%NUM_TABL_CC := 4", "%FILE_COMP_BEND :=  ",
          "%FILE_TENSION_BEND :=  ", "%FILE_BEND :=  ", "%FILE_TENSION_BEND :=  ", "%FILE_CHECK_WELD :=  "}},
        {"welded, tension-bent only", 2, 0, 0, {_, _, _, _, o},
         {"%FILE_SECT_PARAM <- Select_Ibeam_sect_param.docx", "%FILE_CENTR_TENS :=  ", "%FILE_CENTR_COMP :=  ",
          "%FILE_COMP_BEND :=  ", "%FILE_TENSION_BEND <- Report_Ibeam_tension_bending.docx", "%NUM_TABL_TB := 3",
          "%FILE_BEND :=  ", "%FILE_TENSION_BEND <- Report_CheckWeld_Ibeam.docx", "%FILE_CHECK_WELD :=  "}},
        {"square tube, tension-bent", 1, 8, 0, {_, _, _, _, o},
         {"%FILE_SECT_PARAM <- Select_Rect_sect_param.docx", "%FILE_CENTR_TENS :=  ", "%FILE_CENTR_COMP :=  ",
          "%FILE_COMP_BEND :=  ", "%FILE_TENSION_BEND <- Report_rect_tension_bending.docx", "%NUM_TABL_TB := 3",
          "%FILE_BEND :=  ", "%FILE_TENSION_BEND :=  ", "%FILE_CHECK_WELD :=  "}},
        {"round tube, tension and bending", 1, 10, 0, {o, _, _, o, _},
         {"%FILE_SECT_PARAM <- Select_Circ_sect_param.docx", "%FILE_CENTR_TENS <- Report_circ_centr_tension.docx",
          "%NUM_TABL_CT := 3", "%FILE_CENTR_COMP :=  ", "%FILE_COMP_BEND :=  ", "%FILE_TENSION_BEND :=  ",
          "%FILE_BEND <- Report_Circ_bending.docx", "%FILE_CHECK_WELD :=  ", "%NUM_TABL_B := 4",
          "%FILE_TENSION_BEND :=  ", "%FILE_CHECK_WELD :=  "}},
        {"perforated, compressed-bent, bending, tension-bent", 3, 2, 0, {_, _, o, o, o},
         {"%FILE_SECT_PARAM <- Select_Ibeam_sect_param.docx", "%FILE_CENTR_TENS :=  ", "%FILE_CENTR_COMP :=  ",
          "%FILE_COMP_BEND <- Select_Ibeam_compress_bending.docx", "%NUM_TABL_CB := 3",
          "%FILE_TENSION_BEND <- Select_Ibeam_tension_bending.docx", "%NUM_TABL_TB := 4",
          "%FILE_BEND <- Report_Ibeam_bending_perfor.docx", "%FILE_CHECK_WELD :=  ", "%NUM_TABL_B := 5",
          "%FILE_TENSION_BEND :=  ", "%FILE_CHECK_WELD :=  "}},
        {"composed tee below, compression and tension-bent", 4, 35, 0, {_, o, _, _, o},
         {"%FILE_SECT_PARAM <- Select_Comp_sect_param.docx", "%FILE_CENTR_TENS :=  ", "%FILE_CENTR_COMP :=  ",
          "%NUM_TABL_CC := 3", "%FILE_COMP_BEND :=  ", "%NUM_TABL_TB := 4", "%FILE_BEND :=  ",
          "%FILE_TENSION_BEND <- Select_Ibeam_tension_bending.docx", "%FILE_CHECK_WELD <- Report_CheckWeld.docx",
          "%NUM_TABL_TB := 5", "%FILE_CHECK_WELD :=  "}},
        {"composed tee below, bending", 4, 35, 0, {_, _, _, o, _},
         {"%FILE_SECT_PARAM <- Select_Comp_sect_param.docx", "%FILE_CENTR_TENS :=  ", "%FILE_CENTR_COMP :=  ",
          "%FILE_COMP_BEND :=  ", "%FILE_TENSION_BEND :=  ", "%FILE_BEND <- Report_Ibeam_bending.docx",
          "%FILE_CHECK_WELD <- Report_CheckWeld_CompTavr.docx", "%NUM_TABL_B := 3", "%FILE_TENSION_BEND :=  ",
          "%FILE_CHECK_WELD :=  "}},
        {"composed tee above, bending", 4, 35, 1, {_, _, _, o, _},
         {"%FILE_SECT_PARAM <- Select_Comp_sect_param.docx", "%FILE_CENTR_TENS :=  ", "%FILE_CENTR_COMP :=  ",
          "%FILE_COMP_BEND :=  ", "%FILE_TENSION_BEND :=  ", "%FILE_BEND <- Report_Ibeam_bending.docx",
          "%FILE_CHECK_WELD <- Report_CheckWeld_CompTavr.docx", "%NUM_TABL_B := 3", "%FILE_TENSION_BEND :=  ",
          "%FILE_CHECK_WELD :=  "}},
        {"composed I-beam with a plate, bending", 4, 11, 2, {_, _, _, o, _},
         {"%FILE_SECT_PARAM <- Select_Comp_sect_param.docx", "%FILE_CENTR_TENS :=  ", "%FILE_CENTR_COMP :=  ",
          "%FILE_COMP_BEND :=  ", "%FILE_TENSION_BEND :=  ", "%FILE_BEND <- Report_Ibeam_bending.docx",
          "%FILE_CHECK_WELD <- Report_CheckWeld_CompDvutavr.docx", "%NUM_TABL_B := 3", "%FILE_TENSION_BEND :=  ",
          "%FILE_CHECK_WELD :=  "}},
    };
    // clang-format on
    for (const Dispatch& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDocument doc;
        FakePictures pictures;
        report::ReportSnapshot s = BaseSnapshot(c.kind, c.series, c.composed, c.pages);
        // A bending run computes its welds (its last check).
        s.utilisation.factor[checks::kBending][static_cast<std::size_t>(checks::bending::kWelds)] = 0.5;
        ASSERT_EQ(report::WriteReport(doc, s, pictures), 0);
        EXPECT_EQ(doc.Steps({"%FILE_", "%NUM_TABL_"}), c.expected);
    }
}

// A list of 12 checks of which checks 3 and 7 are not performed: n runs
// 1..10, check 8 fills "%Coeff_06", check 12 "%Coeff_10"; a performed check
// not computed shows "-", a factor of exactly 0 "0,00"; the hook sees each
// n with its factor before the slot is written.
TEST(ReportBuilder, CoefficientSlotsCountThePerformedChecks) {
    report::ReportSnapshot s = BaseSnapshot(0, 2, 0, {});
    project::SelectProfData d = s.Data();
    d.CheckCount[3] = 12;
    s.data = std::make_shared<const project::SelectProfData>(d);
    auto& flags = s.utilisation.perform_flags[3];
    auto& factor = s.utilisation.factor[3];
    flags.fill(0);
    for (int k = 0; k < 14; ++k) flags[static_cast<std::size_t>(k)] = k == 2 || k == 6 ? 0 : 1;
    for (int k = 0; k < 12; ++k) factor[static_cast<std::size_t>(k)] = 0.1 * (k + 1);
    factor[0] = 0;
    factor[3] = -1;
    factor[7] = 0.876;   // check 8
    factor[11] = 1.234;  // check 12

    platform::SetDecimalSeparator(',');
    RecordingDocument doc;
    Lines hook;
    report::WriteCoefficients(doc, s, 3, [&](int n, double f) {
        hook.push_back(std::to_string(n) + ":" + platform::FormatFixed(f, 1));
        doc.calls.push_back("hook " + std::to_string(n));
    });
    platform::SetDecimalSeparator('.');
    EXPECT_EQ(doc.calls, (Lines{"hook 1", "%Coeff_01 := 0,00", "hook 2",  "%Coeff_02 := 0,20",
                                "hook 3", "%Coeff_03 := -",    "hook 4",  "%Coeff_04 := 0,50",
                                "hook 5", "%Coeff_05 := 0,60", "hook 6",  "%Coeff_06 := 0,88",
                                "hook 7", "%Coeff_07 := 0,90", "hook 8",  "%Coeff_08 := 1,00",
                                "hook 9", "%Coeff_09 := 1,10", "hook 10", "%Coeff_10 := 1,23"}));
    EXPECT_EQ(hook.front(), "1:0,0");
    EXPECT_EQ(hook[2], "3:-1,0");
}

struct SettingsCase {
    const char* name;
    int kind, series, composed;
    std::uint8_t limitsOn;
    double width, height;
    Lines expected;
};

// The settings: the run's γ, class and limits from its input (the project
// block may have been read again since), the steel the run used, the
// section's type, the size limits.
TEST(ReportBuilder, SettingsOfTheDesign) {
    // clang-format off
    const SettingsCase cases[] = {
        {"rectangular tube, limits on", 1, 9, 0, 1, 150, 300,
         {"%NUM_PART := 1", "%CLASS := 2", "%MATERIAL := С345", "%GAMMA_M := 1.025", "%GAMMA_C := 0.95",
          "%GAMMA_N := 1.10", "%TYPE_SECT := Прямоугольная труба", "%MAX_HEIGHT := 300", "%POLKI := сечения",
          "%MAX_WIDTH := 150", "%LAM1 := 180", "%LAM2 := 60", "%LAM_TENS := 400"}},
        {"rolled, limits on, height 0", 0, 2, 0, 1, 150, 0,
         {"%NUM_PART := 1", "%CLASS := 2", "%MATERIAL := С345", "%GAMMA_M := 1.025", "%GAMMA_C := 0.95",
          "%GAMMA_N := 1.10", "%TYPE_SECT := Прокатный двутавр", "%MAX_HEIGHT := нет", "%POLKI := полки",
          "%MAX_WIDTH := 150", "%LAM1 := 180", "%LAM2 := 60", "%LAM_TENS := 400"}},
        {"composed I-beam with a plate, limits off", 4, 11, 2, 0, 150, 300,
         {"%NUM_PART := 1", "%CLASS := 2", "%MATERIAL := С345", "%GAMMA_M := 1.025", "%GAMMA_C := 0.95",
          "%GAMMA_N := 1.10", "%TYPE_SECT := Прокатный двутавр", "%MAX_HEIGHT := нет", "%POLKI := полки",
          "%MAX_WIDTH := нет", "%LAM1 := 180", "%LAM2 := 60", "%LAM_TENS := 400"}},
        {"tube of an unknown series: no type", 1, 7, 0, 0, 0, 0,
         {"%NUM_PART := 1", "%CLASS := 2", "%MATERIAL := С345", "%GAMMA_M := 1.025", "%GAMMA_C := 0.95",
          "%GAMMA_N := 1.10", "%MAX_HEIGHT := нет", "%POLKI := сечения", "%MAX_WIDTH := нет", "%LAM1 := 180",
          "%LAM2 := 60", "%LAM_TENS := 400"}},
    };
    const Lines names = {"%NUM_PART", "%CLASS", "%MATERIAL", "%GAMMA_", "%TYPE_SECT", "%MAX_", "%POLKI", "%LAM1", "%LAM2", "%LAM_TENS"};
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        report::ReportSnapshot s = BaseSnapshot(c.kind, c.series, c.composed, {});
        project::SelectProfData d = s.Data();
        d.SizeLimitsOn = c.limitsOn;
        d.LimitWidth = c.width;
        d.LimitHeight = c.height;
        d.gamma_c = d.gamma_n = 7;  // read again after the run: not the run's
        d.ElementClass = 3;
        s.data = std::make_shared<const project::SelectProfData>(d);
        s.record.input.gamma_c = 0.95;
        s.record.input.gamma_n = 1.1;
        s.record.input.gamma_m = 1.025;
        s.record.input.element_class = 2;
        s.record.input.lambda_u_tension = 400;
        s.record.SetSteelGrade(platform::Utf8ToCp1251("С345") + "BG");
        RecordingDocument doc;
        FakePictures pictures;
        ASSERT_EQ(report::WriteReport(doc, s, pictures), 0);
        EXPECT_EQ(doc.Steps(names), c.expected);
    }
}

// Two elements; the second with a compressed-flange step of 0 shows its
// effective length in XY. A row N = 100 kN with γn = 1.1 reads 110.0 in the
// table, while its picture gets 100 as stored. Tubes have no step row.
TEST(ReportBuilder, ElementAndDesignForceTables) {
    report::ReportSnapshot s = BaseSnapshot(2, 0, 0, {});
    project::SelectProfData d = s.Data();
    d.ElementCount = 2;
    d.L = {3000.4, 6000};
    d.lef_XZ = {3000, 4200};
    d.lef_XY = {1500, 2000};
    d.l_c = {1000, 0};
    d.RsuCount = {1, 1};
    d.Rsu[0][0] = {100, 0, 0, 0, 0};
    d.Rsu[1][0] = {-20, 150, 12.34, 1, 2};
    d.qz[1][0] = 5;
    s.data = std::make_shared<const project::SelectProfData>(d);
    s.record.input.gamma_n = 1.1;

    platform::SetDecimalSeparator(',');
    RecordingDocument doc;
    FakePictures pictures;
    ASSERT_EQ(report::WriteReport(doc, s, pictures), 0);
    platform::SetDecimalSeparator('.');
    // A row per element (the table kept to the page at any number of
    // elements): number, L, lef XZ, lef XY, the restraint step (element 2
    // has none: its lef XY).
    EXPECT_EQ(doc.tables["%TABL_PARAM"],
              (Lines{"*-",
                     "Элемент|Длина, мм|Расчетная длина в пл. стенки (XZ), мм|Расчетная длина в пл. поясов (XY), "
                     "мм|Шаг раскреплений сжатого пояса, мм",
                     "1|3000|3000|1500|1000", "2|6000|4200|2000|2000", "*-"}));
    // 100·1.1 = 110; -20·1.1 = -22; 150·1.1 = 165; 12.34·1.1 = 13.574; 1.1; 2.2; 5·1.1 = 5.5.
    EXPECT_EQ(doc.tables["%TABL_RSU"],
              (Lines{"*-", "|N кН|My кН*м|Qz кН|Mz кН*м|Qy кН|qz кН/м", "№ РСУ| Элемент 1",
                     "1|110,0|0,0|0,0|0,0|0,0|0,0", "№ РСУ| Элемент 2", "1|-22,0|165,0|13,6|1,1|2,2|5,5", "*-"}));
    EXPECT_EQ(pictures.requests, (Lines{"member", "row 0 0 N=100 L=3000", "row 1 0 N=-20 L=6000"}));

    d.SectionKind = project::kSectionTube;
    d.Series = 10;
    s.data = std::make_shared<const project::SelectProfData>(d);
    RecordingDocument tube;
    ASSERT_EQ(report::WriteReport(tube, s, pictures), 0);
    EXPECT_EQ(tube.tables["%TABL_PARAM"],
              (Lines{"*-", "Элемент|Длина, мм|Расчетная длина в пл. XZ, мм|Расчетная длина в пл. XY, мм",
                     "1|3000|3000|1500", "2|6000|4200|2000", "*-"}));
    // A composed beam shows its restraint step, the lef of its φb.
    d.SectionKind = project::kSectionComposed;
    d.Series = 11;
    s.data = std::make_shared<const project::SelectProfData>(d);
    RecordingDocument composed;
    ASSERT_EQ(report::WriteReport(composed, s, pictures), 0);
    EXPECT_EQ(composed.tables["%TABL_PARAM"], doc.tables["%TABL_PARAM"]);
}

// Elements of 2 and 3 rows: five pictures in element and row order, each
// followed by its caption and fresh slots; both slots blank at the end.
TEST(ReportBuilder, APictureAndCaptionPerDesignForceRow) {
    report::ReportSnapshot s = BaseSnapshot(0, 2, 0, {});
    project::SelectProfData d = s.Data();
    d.ElementCount = 2;
    d.RsuCount = {2, 3};
    s.data = std::make_shared<const project::SelectProfData>(d);
    RecordingDocument doc;
    FakePictures pictures;
    ASSERT_EQ(report::WriteReport(doc, s, pictures), 0);
    Lines expected;
    for (const auto& [e, r] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}}) {
        expected.push_back("%PICTURE_RSU <- picture");
        expected.push_back("%NEXT_RSU := Элемент " + std::to_string(e) + "; РСУ №" + std::to_string(r) +
                           "\n%PICTURE_RSU\n%NEXT_RSU");
    }
    expected.push_back("%PICTURE_RSU :=  ");
    expected.push_back("%NEXT_RSU :=  ");
    EXPECT_EQ(doc.Steps({"%PICTURE_RSU", "%NEXT_RSU"}), expected);
    EXPECT_EQ(pictures.requests.size(), 6u);
}

// A beam model of four cases of the kinds 0, 1, 2, 1: a picture and two
// factor lines per case, fresh slots for all but the last; the heading
// "№ комб.|1 C|2 L|3 S|4 L"; a combination without case 2 shows 0 there.
// Typed design forces: a blank, no pictures; no combinations: the sentence.
TEST(ReportBuilder, LoadCasesAndCombinationsOfAModel) {
    report::ReportSnapshot s = BaseSnapshot(0, 2, 0, {});
    project::SelectProfData d = s.Data();
    d.RsuSource = project::kRsuBeamModel;
    s.data = std::make_shared<const project::SelectProfData>(d);
    s.model = report::ReportModel{{{0, 1.05, 1}, {1, 1.2, 0.95}, {2, 1.4, 0.9}, {1, 1.3, 1}},
                                  {{1, 0, 1, 0.5}, {1, 1, 0.9, 0}}};
    RecordingDocument doc;
    FakePictures pictures;
    ASSERT_EQ(report::WriteReport(doc, s, pictures), 0);
    const Lines model = doc.Steps({"%BALKA", "%ZAGRUGH", "%KOEFF", "%NEXT_ZAGRUGH", "%TABL_COMBIN"});
    Lines expected = {"%BALKA_OR_RACK <- Model_zagrugh.docx"};
    const std::pair<const char*, const char*> factors[] = {{"1.05", "1"}, {"1.2", "0.95"}, {"1.4", "0.9"}, {"1.3", "1"}};
    for (int i = 0; i < 4; ++i) {
        expected.push_back("%ZAGRUGH <- picture");
        expected.push_back(std::string("%KOEFF_F := Коэффициент надежности по нагрузке ") + factors[i].first);
        expected.push_back(std::string("%KOEFF_LOW := Понижающий коэффициент ") + factors[i].second);
        expected.push_back(i < 3 ? "%NEXT_ZAGRUGH := %ZAGRUGH\n%KOEFF_F\n%KOEFF_LOW\n%NEXT_ZAGRUGH"
                                 : "%NEXT_ZAGRUGH :=  ");
    }
    expected.push_back("%TABL_COMBIN <- table");
    EXPECT_EQ(model, expected);
    EXPECT_EQ(doc.tables["%TABL_COMBIN"],
              (Lines{"*-", "№ комб.|1 C|2 L|3 S|4 L", "1|1|0|1|0.5", "2|1|1|0.9|0", "*-"}));
    EXPECT_EQ(pictures.requests.front(), "member");
    EXPECT_EQ(pictures.requests[1], "case 0");
    EXPECT_EQ(pictures.requests[4], "case 3");

    s.model->combinations.clear();
    RecordingDocument none;
    ASSERT_EQ(report::WriteReport(none, s, pictures), 0);
    EXPECT_EQ(none.Steps({"%TABL_COMBIN"}), (Lines{"%TABL_COMBIN := Комбинации не заданы. "}));

    d.RsuSource = project::kRsuTyped;
    s.data = std::make_shared<const project::SelectProfData>(d);
    RecordingDocument typed;
    FakePictures typedPictures;
    ASSERT_EQ(report::WriteReport(typed, s, typedPictures), 0);
    EXPECT_EQ(typed.Steps({"%BALKA", "%ZAGRUGH", "%KOEFF", "%TABL_COMBIN"}), (Lines{"%BALKA_OR_RACK :=  "}));
    EXPECT_EQ(typedPictures.requests, (Lines{"member", "row 0 0 N=-600 L=3000"}));
}

// The report begins with the template, the version and the member picture;
// a missing template ends it with its box's result and nothing else.
TEST(ReportBuilder, TheTemplateFirstAndNothingWithoutIt) {
    RecordingDocument doc;
    FakePictures pictures;
    ASSERT_EQ(report::WriteReport(doc, BaseSnapshot(0, 2, 0, {}), pictures), 0);
    EXPECT_EQ(Lines(doc.calls.begin(), doc.calls.begin() + 3),
              (Lines{"new Tessavel.dotx", "%VERS := Версия 4.1.2 от 5 марта 2024 г, 14:07 ", "%PICTURE_0 <- picture"}));

    RecordingDocument missing;
    missing.newDocumentResult = 1;
    FakePictures none;
    EXPECT_EQ(report::WriteReport(missing, BaseSnapshot(0, 2, 0, {}), none), 1);
    EXPECT_EQ(missing.calls, (Lines{"new Tessavel.dotx"}));
    EXPECT_TRUE(none.requests.empty());
}

// Prefix names: the registry lists the longer of two names beginning alike
// first, so that blanking never leaves the tail of a longer name.
TEST(ReportBuilder, RegistryNamesResolveLongestFirst) {
    const auto& names = report::PlaceholderNames();
    auto position = [&](std::string_view n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    for (const auto& [longer, shorter] : std::vector<std::pair<const char*, const char*>>{
             {"%HEF_", "%HEF"}, {"%RS%", "%RS"}, {"%LAMB_F1", "%LAMB_F"}, {"%LAMB_F2", "%LAMB_F"}, {"%BETAF", "%BETA"},
             {"%BETAZ", "%BETA"}})
        EXPECT_LT(position(longer), position(shorter)) << longer;
    EXPECT_EQ(report::LongestPlaceholderAt("x %HEF_ y", 2), "%HEF_");
    EXPECT_EQ(report::LongestPlaceholderAt("%RS%", 0), "%RS%");
    EXPECT_EQ(report::LongestPlaceholderAt("%LESS_OR_MOOR_ 9 ", 0), "%LESS_OR_MOOR_ 9");
    EXPECT_EQ(report::LongestPlaceholderAt("%LESS_OR_MOOR_", 0), "");
    EXPECT_EQ(report::CoefficientPlaceholder(9), "%Coeff_09");
    EXPECT_EQ(report::CoefficientPlaceholder(10), "%Coeff_10");
}

}  // namespace
