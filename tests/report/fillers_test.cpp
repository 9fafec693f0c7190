// The section fillers over hand-set records of a run: what each writes where,
// in which order and format, and which sub-documents it inserts for the
// checks and cases that call for them. The values are set by hand in the
// slots the executors leave them in; the expected texts are worked out from
// them here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "checks/report_slots.h"
#include "platform/core/cp1251.h"
#include "platform/core/number_text.h"
#include "report/report_fillers.h"
#include "report/report_values.h"
#include "tests/report_support/report_test_util.h"

namespace {

namespace rs = checks::report_slots;
namespace ws = checks::weld_slots;
using report_test::BaseSnapshot;
using report_test::RecordingDocument;
using Lines = std::vector<std::string>;
using Filler = void (*)(report::ReportDocument&, const report::ReportSnapshot&);

class FillerTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::SetDecimalSeparator(','); }
    void TearDown() override { platform::SetDecimalSeparator('.'); }
};

// The calls of a filler over a snapshot.
Lines Calls(Filler filler, const report::ReportSnapshot& s) {
    RecordingDocument doc;
    filler(doc, s);
    return doc.calls;
}

// The calls that name a placeholder beginning with one of `prefixes`.
Lines Only(const Lines& calls, const Lines& prefixes) {
    Lines out;
    for (const std::string& c : calls)
        if (std::any_of(prefixes.begin(), prefixes.end(),
                        [&](const std::string& p) { return c.rfind(p, 0) == 0; }))
            out.push_back(c);
    return out;
}

// The text last written to `name`, or "(none)".
std::string Written(const Lines& calls, const std::string& name) {
    const std::string key = name + " := ";
    std::string found = "(none)";
    for (const std::string& c : calls)
        if (c.rfind(key, 0) == 0) found = c.substr(key.size());
    return found;
}

void Slot(report::ReportSnapshot& s, int slot, double value) {
    s.record.governing.Set(slot, value);
}

// A rolled I-section with the perform flags of its family; every factor of
// element kind `kind` at 0.5 unless set.
report::ReportSnapshot ISection(int kind = -1) {
    report::ReportSnapshot s = BaseSnapshot(0, 13, 0, {});
    if (kind >= 0)
        for (std::size_t k = 0; k < 30; ++k)
            if (s.utilisation.perform_flags[static_cast<std::size_t>(kind)][k] == 1)
                s.utilisation.factor[static_cast<std::size_t>(kind)][k] = 0.5;
    return s;
}

// ---------------------------------------------------------------------------
// Section parameters.

// Hand values: 4620 mm² = 46,2 cm²; 12 345 678 mm⁴ = 1234,5678 cm⁴ -> 1235;
// 6353 mm² of A_d -> 63,5; Rs = 0,58·240 = 139,2 -> 139 (fixed 0).
TEST_F(FillerTest, SectionParametersInTheirUnitsAndFormats) {
    struct Case {
        const char* name;
        std::function<void(report::ReportSnapshot&)> set;
        const char* placeholder;
        const char* expected;
    };
    const Case cases[] = {
        {"open thickness range", [](auto& s) { s.record.range_from = 160, s.record.range_to = 1000; },
         "%THICK%", "свыше 160"},
        {"closed thickness range", [](auto& s) { s.record.range_from = 20, s.record.range_to = 40; },
         "%THICK%", "от 20 до 40"},
        {"gross area in cm²", [](auto& s) { s.record.governing.SetGrossProps({.A = 4620}); }, "%AN_", "46,2"},
        {"major second moment in cm⁴", [](auto& s) { s.record.governing.SetGrossProps({.Ix = 12345678}); },
         "%I4X", "1235"},
        {"minor second moment in cm⁴", [](auto& s) { s.record.governing.SetGrossProps({.Iy = 4499999}); },
         "%I4Y", "450"},
        {"element area in cm²", [](auto& s) { Slot(s, rs::kElementArea, 6353); }, "%AD_", "63,5"},
        {"shear strength of the steel printed, no decimals", [](auto& s) { Slot(s, rs::kRy, 240); }, "%RS%",
         "139"},
        // A web of its own range: 0,58·320 = 185,6 -> 186; 0,58·340 = 197,2.
        {"shear strength of a web of its own range",
         [](auto& s) {
             Slot(s, rs::kRy, 320);
             Slot(s, rs::kRyWeb, 340);
         },
         "%RS%", "186; стенки 197,2 (0,58·Ryw, Ryw = 340 МПа)"},
        {"steel of the case",
         [](auto& s) { s.record.governing.SetGradeText(platform::Utf8ToCp1251("С255Б")); }, "%STEEL",
         "С255Б"},
        {"plate of the project",
         [](auto& s) {
             auto d = s.Data();
             d.PlateWidth = 320.5;
             s.data = std::make_shared<const project::SelectProfData>(d);
         },
         "%WP_", "320,5"},
        {"flange ratio twice", [](auto& s) { Slot(s, rs::kFlangeToWebArea, 0.9375); }, "%AlFA_F", "0,94"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report::ReportSnapshot s = ISection();
        c.set(s);
        EXPECT_EQ(Written(Calls(report::Report_SectParam, s), c.placeholder), c.expected);
    }
}

// The element of the largest factor gives its number and effective
// lengths; the governing element is that of the kind of the largest
// factor, where that kind keeps it.
TEST_F(FillerTest, SectionParametersOfTheGoverningElements) {
    report::ReportSnapshot s = ISection();
    s.utilisation.max_element = 2;
    s.record.input.lef_xz[2] = 4500;
    s.record.input.lef_xy[2] = 1500.4;
    checks::GoverningCaseBlock& g = s.record.governing;
    g.SetTensionElement(1);
    g.SetCompressionElement(3);
    g.SetGoverningElement(4);
    g.SetHighInt(checks::GoverningCaseBlock::kSlotGoverningElement, 6);
    g.SetMomentRowElement(5);
    const struct {
        int kind;
        bool tube;
        const char* element;
    } cases[] = {{0, false, "2"}, {1, false, "4"}, {2, false, "5"}, {3, false, "7"},
                 {4, false, "2"}, {0, true, "2"},  {1, true, "4"},  {2, true, "6"},
                 {3, true, "6"},  {4, true, "6"},  {-1, false, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.tube ? " tube" : ""));
        auto d = s.Data();
        d.SectionKind = c.tube ? project::kSectionTube : project::kSectionRolledI;
        s.data = std::make_shared<const project::SelectProfData>(d);
        s.utilisation.max_kind = c.kind;
        const Lines calls = Calls(report::Report_SectParam, s);
        EXPECT_EQ(Written(calls, "%NELEM"), c.element);
        EXPECT_EQ(Written(calls, "%NUMEL"), "3");
        EXPECT_EQ(Written(calls, "%LEN_XZ"), "4500");
        EXPECT_EQ(Written(calls, "%LEN_YZ"), "1500");
    }
}

// A name that begins another is written after it: three flange
// slendernesses stay apart.
TEST_F(FillerTest, SectionParametersKeepPrefixNamesApart) {
    report::ReportSnapshot s = ISection();
    Slot(s, rs::kLambdaF1, 0.314);
    Slot(s, rs::kLambdaF2, 0.426);
    Slot(s, rs::kLambdaF, 0.536);
    const Lines calls = Only(Calls(report::Report_SectParam, s), {"%LAMB_F"});
    EXPECT_EQ(calls, (Lines{"%LAMB_F1 := 0,31", "%LAMB_F2 := 0,43", "%LAMB_F := 0,54"}));
    // 51 values (four of them the plate's steel of a composed beam, one the
    // thickness of the flange whose overhang b_ef the table prints), the
    // slot of the section's own inputs (a blank for a rolled I-beam) and the
    // sentence naming the kind of the tables' values.
    EXPECT_EQ(Calls(report::Report_SectParam, s).size(), 53u)
        << "the thickness of the overhang's flange (%T_EF%) is a value of its own";
}

// ---------------------------------------------------------------------------
// Central tension and compression.

// The row records hold kN: 1000 kN is 1 000 000 N; 123,4567 kN is
// 123 456,7 N to the newton, 123 457; -1500 kN is -1 500 000 N. (The heading
// printed the force to whole thousands, 123 000, while the check lines below
// it print the same N to the newton: one quantity, two values.)
TEST_F(FillerTest, CentralForcesInNewtons) {
    const struct {
        Filler filler;
        int slot;
        double kN;
        const char* name;
        const char* expected;
    } cases[] = {
        {report::Report_CentrTension, rs::kTensionRow, 1000, "%NT%", "1000000"},
        {report::Report_CentrTension, rs::kTensionRow, 123.4567, "%NT%", "123457"},
        {report::Report_CentrCompress, rs::kCompressionRow, -1500, "%N%", "-1500000"},
        {report::Report_CentrCompress, rs::kCompressionRow, -1499.4, "%N%", "-1499400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        report::ReportSnapshot s = ISection();
        Slot(s, c.slot + rs::kRowN, c.kN);
        EXPECT_EQ(Written(Calls(c.filler, s), c.name), c.expected);
    }
}

// γc of these sections in the general format; the values of the Part's
// table in their order.
TEST_F(FillerTest, CentralCompressionValues) {
    report::ReportSnapshot s = ISection(1);
    s.record.input.gamma_c = 0.95;
    Slot(s, rs::kPhiE, 0.45382);
    Slot(s, rs::kStabilityArea, 9200.4);
    Slot(s, rs::kLambdaUw, 1.914);
    Slot(s, rs::kStiffenerStep, 1199.6);
    const Lines calls = Calls(report::Report_CentrCompress, s);
    EXPECT_EQ(Written(calls, "%GAMMA_C"), "0,95");
    EXPECT_EQ(Written(calls, "%FI_E%"), "0,454");
    EXPECT_EQ(Written(calls, "%AR%"), "9200");
    EXPECT_EQ(Written(calls, "%LAMBDAUW"), "1,91");
    EXPECT_EQ(Written(calls, "%ASTEP"), "1200");
    EXPECT_EQ(Written(calls, "%CHECK_EDGE"), "Проверка необходимости ребер жесткости");
}

// The fifth performed check of the compressed I-section (list position 4):
// a sub-document or a sentence, before its coefficient.
TEST_F(FillerTest, CentralCompressionFifthCheckFourWays) {
    const struct {
        double factor;
        bool given;
        Lines expected;
    } cases[] = {
        {0.75,
         true,
         {"%CENTR_COMP_CHECK05 <- Report_Ibeam_centr_compression%check05.docx", "%Coeff_05 := 0,75"}},
        {0.75,
         false,
         {"%CENTR_COMP_CHECK05 := Требуется установка ребер с шагом не более 1200 мм.", "%Coeff_05 := 0,75"}},
        {-1,
         true,
         {"%CENTR_COMP_CHECK05 := Ребра не требуются, т.к. условная гибкость стенки менее 2.3",
          "%Coeff_05 := -"}},
        {-1,
         false,
         {"%CENTR_COMP_CHECK05 := Ребра не требуются, т.к. стенка не теряет устойчивость.",
          "%Coeff_05 := -"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.factor) + (c.given ? " given" : ""));
        report::ReportSnapshot s = ISection(1);
        s.utilisation.factor[1][4] = c.factor;
        s.record.input.stiffener_step_given = c.given;
        s.record.input.stiffener_step = 1200;
        EXPECT_EQ(Only(Calls(report::Report_CentrCompress, s), {"%CENTR_COMP_CHECK05", "%Coeff_05"}),
                  c.expected);
    }
    // Four performed checks: no fifth, the slot stays.
    report::ReportSnapshot s = ISection(1);
    for (std::size_t k = 4; k < 30; ++k) s.utilisation.perform_flags[1][k] = 0;
    EXPECT_EQ(Only(Calls(report::Report_CentrCompress, s), {"%CENTR_COMP_CHECK05", "%Coeff_05"}), Lines{});
}

// In the document: the inserted sub-document's own coefficient slot is
// filled with the coefficient of its check.
TEST_F(FillerTest, CentralCompressionSubDocumentGetsItsCoefficient) {
    report::ReportSnapshot s = ISection(1);
    s.utilisation.factor[1][4] = 0.75;
    s.record.input.stiffener_step_given = 1;
    Slot(s, rs::kStiffenerStep, 1500);
    Slot(s, rs::kEffectiveWebHeight, 500);
    report::DocxReportDocument doc(report_test::TemplateFolder());
    ASSERT_EQ(doc.NewDocument("Report_Ibeam_centr_compress.docx"), 0);
    report::Report_CentrCompress(doc, s);
    doc.ReplaceText("4", "%NUM_TABL_CC");
    doc.ReplaceText(" ", "%FILE_CHECK_WELD");  // the builder's weld slot (no welds here)
    std::string text;
    for (const std::string& p : doc.Document().ParagraphTexts()) text += p + "\n";
    EXPECT_NE(text.find("a = 1500 мм, hef = 500 мм; коэффициент использования a/(3·hef) = 0,75"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
}

// ---------------------------------------------------------------------------
// Compressed-bent sections.

// The extras of the performed checks n = 4, 7, 8, 9, 10 (list positions 4,
// 7, 8, 13, 14 of I-sections), each before its coefficient, by whether the
// factor was computed and the stiffener step given (a = 1500 mm).
TEST_F(FillerTest, CompressedBentExtrasOfTheChecks) {
    const Lines computedGiven = {
        "%COMP_BEND_CHECK04 <- Report_Ibeam_compress_bending%check04.docx", "%Coeff_04 := 0,50",
        "%COMP_BEND_CHECK07 <- Report_Ibeam_compress_bending%check07.docx", "%Coeff_07 := 0,50",
        "%COMP_BEND_CHECK08 <- Report_Ibeam_compress_bending%check08.docx", "%Coeff_08 := 0,50",
        "%COMP_BEND_CHECK09 <- Report_Ibeam_compress_bending%check09.docx", "%Coeff_09 := 0,50",
        "%COMP_BEND_CHECK10 <- Report_Ibeam_compress_bending%check10.docx", "%Coeff_10 := 0,50"};
    Lines computedNotGiven = computedGiven;
    computedNotGiven[4] = "%COMP_BEND_CHECK08 := Требуется установка ребер с шагом не более 1500 мм.";
    const Lines notComputedGiven = {
        "%COMP_BEND_CHECK04 := Проверка не выполняется, т.к. Ryn<=440 МПа", "%Coeff_04 := -",
        "%COMP_BEND_CHECK07 := Проверка не выполняется, т.к. My=0", "%Coeff_07 := -",
        "%COMP_BEND_CHECK08 := Ребра не требуются, т.к. условная гибкость стенки менее 2.3", "%Coeff_08 := -",
        // The web checks not made name the inequality that took no row (the
        // sentence ended in a blank where its inequality belonged).
        "%COMP_BEND_CHECK09 := Проверка не выполняется, т.к. не выполняется неравенство c·φy > φe",
        "%Coeff_09 := -",
        "%COMP_BEND_CHECK10 := Проверка не выполняется, т.к. не выполняется неравенство c·φy ≤ φe",
        "%Coeff_10 := -"};
    Lines notComputedNotGiven = notComputedGiven;
    notComputedNotGiven[4] = "%COMP_BEND_CHECK08 := Ребра не требуются, т.к. стенка не теряет устойчивость.";
    const struct {
        bool computed, given;
        const Lines& expected;
    } cases[] = {{true, true, computedGiven},
                 {true, false, computedNotGiven},
                 {false, true, notComputedGiven},
                 {false, false, notComputedNotGiven}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.computed ? "computed" : "not computed") + (c.given ? ", given" : ""));
        report::ReportSnapshot s = ISection(2);
        for (std::size_t k : {4u, 7u, 8u, 13u, 14u}) s.utilisation.factor[2][k] = c.computed ? 0.5 : -1;
        s.record.input.stiffener_step_given = c.given;
        s.record.input.stiffener_step = 1500;
        EXPECT_EQ(Only(Calls(report::Report_CompressBending, s),
                       {"%COMP_BEND_CHECK", "%Coeff_04", "%Coeff_07", "%Coeff_08", "%Coeff_09", "%Coeff_10"}),
                  c.expected);
    }
    // The tenth performed check: "%Coeff_" and 10, no leading zero; no
    // performed check at all: no coefficient, no extra, the values still.
    report::ReportSnapshot none = ISection(2);
    for (auto& f : none.utilisation.perform_flags[2]) f = 0;
    const Lines calls = Calls(report::Report_CompressBending, none);
    EXPECT_EQ(Only(calls, {"%Coeff", "%COMP_BEND_CHECK"}), Lines{});
    EXPECT_EQ(Written(calls, "%ANET"), "0");
}

// φb of (111) with the steps of its rule where the check recorded them (the
// bending section's documents, its values from the record of (111): φ1
// 0,18, ψ 3,21, h 610, lef 12000, Iy and Ix of the gross section, E of the
// steel); the bound by the elastic critical moment where it lowered φb
// (Mcr 91 299 127 N·mm, Wcx 727 844 mm³: φ1 0,522 below the rule's 0,549);
// nothing where the check recorded none (it printed φb alone before).
TEST_F(FillerTest, CompressedBentPhiBOfFormula111) {
    report::ReportSnapshot s = ISection(2);
    s.record.steel.E = 206000;
    EXPECT_EQ(Written(Calls(report::Report_CompressBending, s), "%CALC_FI_B"), "");
    checks::PhiBResult& r = s.record.compressed_bent_of_check.phi_b;
    r.RuleKind = checks::PhiBResult::kDoublySymmetric;
    r.Alpha = 13.78;
    r.Psi = 3.21;
    r.Phi1 = r.PhiB = r.RulePhiB = 0.18;
    r.Height = 610;
    r.Length = 12000;
    Slot(s, rs::kPhiB, 0.18);
    const Lines calls = Calls(report::Report_CompressBending, s);
    // The section's own table writes them first (the bending table's pass
    // over what is left after it finds them no more in a document).
    const Lines phiB = Only(calls, {"%CALC_FI_B", "%FI_1", "%PSI", "%H%", "%LEF", "%E%"});
    EXPECT_EQ(Lines(phiB.begin(), phiB.begin() + std::min<std::ptrdiff_t>(6, std::ssize(phiB))),
              (Lines{"%CALC_FI_B <- Report_Ibeam_bending%Calc_fi_b_less.docx", "%FI_1 := 0,18",
                     "%PSI := 3,21", "%H% := 610", "%LEF := 12000", "%E% := 206000"}));
    EXPECT_EQ(Written(calls, "%IY"), report::FormatNumber(s.record.governing.GrossProps().Iy, {}));
    EXPECT_NE(Written(calls, "%PHB_TABLE%").find("табл. Ж.1 при α = 13,78"), std::string::npos);
    EXPECT_NE(Written(calls, "%PHB_TABLE%").find("ψ = 2,25 + 0,07·α (два и более закрепления"),
              std::string::npos);
    EXPECT_EQ(Written(calls, "%PHB_ELASTIC%"), "");

    r.RuleKind = checks::PhiBResult::kRestrained;
    r.RulePhiB = r.Phi1 = 0.549;
    r.PhiB = 0.522;
    r.ElasticBound = 1;
    r.ElasticMcr = 91299127;
    r.ElasticPhi1 = 0.522;
    r.Wc = 727844;
    r.Reading = checks::kReadingUniformMoment;
    Slot(s, rs::kPhiB, 0.522);
    const std::string bound = Written(Calls(report::Report_CompressBending, s), "%PHB_ELASTIC%");
    for (const char* piece :
         {"постоянный момент на длине пролета или участка между закреплениями", "Mcr,упр = 91299127 Н·мм",
          "φb,Ж = 0,549", "φ1,упр = 0,522 = Mcr,упр/(Wcx·Ry)", "Wcx = 727844 мм³", "принято φb = 0,522"})
        EXPECT_NE(bound.find(piece), std::string::npos) << piece << "\n" << bound;
}

// Formula (105): |N| of its governing row (slot 285, N), then the signed N
// of the governing row in the values; formula (106): the signed N, y and x.
// Hand values: 250 000,4 N -> 250000; row N = -20 kN = -20 000 N;
// cx 1,076 -> 1,08; W 1 402 616,2 mm³ -> 1402616.
TEST_F(FillerTest, CompressedBentFormulaBranch) {
    report::ReportSnapshot s = ISection(2);
    Slot(s, rs::kGoverningRow + rs::kRowN, -20);
    Slot(s, rs::kPlasticN, 250000.4);
    Slot(s, rs::kBeta, 1);
    Slot(s, rs::kPlasticExponent, 1.5);
    Slot(s, rs::kCx, 1.076);
    Slot(s, rs::kWxMin, 1402616.2);
    Slot(s, rs::kFibreY, 212);
    Slot(s, rs::kFibreX, 125.004);
    s.record.governing.SetFormulaFlag(1);
    // The branch writes its own N (|N| of (105)); the section's N of the
    // governing row is written once, signed (the branch's |N| took its
    // place in the heading before).
    const Lines branch = {"%PP_NUM", "%FORM_106OR106", "%STR_N%", "%N%", "%BETA", "%N_POW",
                          "%CX",     "%W_XN",          "%Y%",     "%X%"};
    EXPECT_EQ(Only(Calls(report::Report_CompressBending, s), branch),
              (Lines{"%PP_NUM := п. 8.2.3 с учетом п. 9.1.1 ф. (105)",
                     "%FORM_106OR106 <- Report_Ibeam_bending%Form105.docx", "%STR_N% := 250000", "%BETA := 1",
                     "%N_POW := 1,5", "%CX := 1,08", "%W_XN := 1402616", "%N% := -20000"}));
    s.record.governing.SetFormulaFlag(0);
    EXPECT_EQ(Only(Calls(report::Report_CompressBending, s), branch),
              // Formula (106) of a compressed-bent member is cited by п. 9.1.1
              // (it cited п. 8.2.1, the clause of bent members).
              (Lines{"%PP_NUM := п. 9.1.1, ф. (106)", "%FORM_106OR106 <- Report_Ibeam_bending%Form106.docx",
                     "%STR_N% := -20000", "%Y% := 212", "%X% := 125", "%N% := -20000"}));
    // Below 0,001 N the branch writes 0, also a slightly negative force.
    Slot(s, rs::kGoverningRow + rs::kRowN, -0.0000005);
    EXPECT_EQ(Only(Calls(report::Report_CompressBending, s), {"%STR_N%"})[0], "%STR_N% := 0");
}

// The sign of N at -10 N and +10 N (a tension is no "=0"); λ̄w at its limit; the plastic state; the
// values of the governing row in N and N·mm; c·φy from both unrounded.
TEST_F(FillerTest, CompressedBentTextsAndUnits) {
    const struct {
        double n;  // kN
        const char* sign;
    } signs[] = {{-0.01, "=0"}, {-0.0105, "<0"}, {0, "=0"}, {0.01, "=0"}, {0.0105, ">0"}, {100, ">0"}};
    for (const auto& c : signs) {
        report::ReportSnapshot s = ISection(2);
        Slot(s, rs::kGoverningRow + rs::kRowN, c.n);
        EXPECT_EQ(Written(Calls(report::Report_CompressBending, s), "%VALUE_N"), c.sign) << c.n;
    }
    report::ReportSnapshot s = ISection(2);
    Slot(s, rs::kLambdaW, 2.7);
    Slot(s, rs::kWebSlendernessLimit, 2.7);
    Slot(s, rs::kGoverningRow + rs::kRowMy, 1500);
    Slot(s, rs::kGoverningRow + rs::kRowQz, 1000);
    Slot(s, rs::kOutOfPlaneC, 0.645);
    Slot(s, rs::kPhiY, 0.7);  // c·φy = 0,4515 -> 0,45
    Slot(s, rs::kWebSigmaX, -125.64);
    s.record.governing.SetFormulaFlag(1);
    Lines calls = Calls(report::Report_CompressBending, s);
    EXPECT_EQ(Written(calls, "%LESS_OR_MOOR_ 9"), "<");
    EXPECT_EQ(Written(calls, "%IND_PLAST"), "пластика допускается");
    EXPECT_EQ(Written(calls, "%MX"), "1500000000");
    EXPECT_EQ(Written(calls, "%QY"), "1000000");
    EXPECT_EQ(Written(calls, "%CFI_Y"), "0,45");
    EXPECT_EQ(Written(calls, "%SIGXW"), "125,64");
    Slot(s, rs::kLambdaW, 2.7000001);
    calls = Calls(report::Report_CompressBending, s);
    EXPECT_EQ(Written(calls, "%LESS_OR_MOOR_ 9"), ">");
}

// The static moments: Sx of the half section; compressed-bent tubes keep
// Sx in its own slot and Sy where I-sections keep Sx.
TEST_F(FillerTest, StaticMomentsOfTubesAndISections) {
    for (const bool tube : {false, true}) {
        report::ReportSnapshot s = tube ? BaseSnapshot(1, 9, 0, {}) : ISection();
        Slot(s, rs::kTubeSx, 11111);
        Slot(s, rs::kStaticMoment, 22222);
        const Lines cb = Calls(report::Report_CompressBending, s);
        EXPECT_EQ(Written(cb, "%SX%"), tube ? "11111" : "22222");
        EXPECT_EQ(Written(cb, "%SY%"), tube ? "22222" : "0");
        const Lines tb = Calls(report::Report_TensionBending, s);
        EXPECT_EQ(Written(tb, "%SX%"), "22222");
        EXPECT_EQ(Written(tb, "%SY%"), "0");
    }
}

// The scheme of the lateral-torsional check; nothing for a code that names
// none; the level of the load written whatever the restraints. A cantilever
// has no span restraints and its own list of loads, whatever the hidden span
// setting holds (it used to print the span's restraints and read its load
// through the span's list); the flanges are named by their place as the
// window names them (a cantilever's upper flange is its tensioned one, so
// "к сжатому (верхнему)" misled).
TEST_F(FillerTest, CompressedBentSchemeTexts) {
    const struct {
        int scheme, restraints, load, level;
        Lines expected;
    } cases[] = {
        {0,
         0,
         0,
         0,
         {"%SCHEMA_CONSTR := Балка",
          "%SCHEMA_COUNT := закрепления сжатого пояса в пролете: Без закреплений; ",
          // The list item without restraints reads «Сосредоточенная в
          // середине» (the single load of table Ж.1), and so does the report
          // (it read «Сосредоточенная»).
          "%SCHEMA_LOAD := нагрузка в пролете: Сосредоточенная в середине",
          "%SCHEMA_UP_DOWN := К верхнему поясу"}},
        {1,
         0,
         1,
         1,
         {"%SCHEMA_CONSTR := Консоль", "%SCHEMA_COUNT := ",
          "%SCHEMA_LOAD := нагрузка: Равномерно распределенная", "%SCHEMA_UP_DOWN := К нижнему поясу"}},
        {1,
         2,
         0,
         0,
         {"%SCHEMA_CONSTR := Консоль",
          "%SCHEMA_COUNT := ", "%SCHEMA_LOAD := нагрузка: Сосредоточенная на конце консоли",
          "%SCHEMA_UP_DOWN := К верхнему поясу"}},
        {0,
         1,
         0,
         2,
         {"%SCHEMA_CONSTR := Балка", "%SCHEMA_COUNT := закрепления сжатого пояса в пролете: Два и более; ",
          "%SCHEMA_LOAD := нагрузка в пролете: Любая", "%SCHEMA_UP_DOWN := Ко всему сечению"}},
        {0,
         2,
         1,
         0,
         {"%SCHEMA_CONSTR := Балка",
          "%SCHEMA_COUNT := закрепления сжатого пояса в пролете: Одно в середине; ",
          "%SCHEMA_LOAD := нагрузка в пролете: Сосредоточенная в четверти",
          "%SCHEMA_UP_DOWN := К верхнему поясу"}},
        {0,
         2,
         3,
         2,
         {"%SCHEMA_CONSTR := Балка",
          "%SCHEMA_COUNT := закрепления сжатого пояса в пролете: Одно в середине; ",
          "%SCHEMA_UP_DOWN := Ко всему сечению"}},
        {0, 5, 0, 3, {"%SCHEMA_CONSTR := Балка"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.restraints) + "/" + std::to_string(c.load));
        report::ReportSnapshot s = ISection(2);
        s.record.input.support_scheme = static_cast<std::uint8_t>(c.scheme);
        s.record.input.restraints_in_span = static_cast<std::uint8_t>(c.restraints);
        s.record.input.load_kind = static_cast<std::uint8_t>(c.load);
        s.record.input.load_flange = static_cast<std::uint8_t>(c.level);
        EXPECT_EQ(Only(Calls(report::Report_CompressBending, s), {"%SCHEMA"}), c.expected);
    }
}

// The stiffener step when its check was made: the sub-document of the
// formula, λ̄b and λ̄ub with (105), the largest step; otherwise a sentence.
TEST_F(FillerTest, CompressedBentStiffenerStep) {
    const Lines names = {"%CALC_STEP_12", "%LAMBDA_B", "%LAMBDA_UB", "%STEP_EDGE"};
    report::ReportSnapshot s = ISection(2);
    EXPECT_EQ(Only(Calls(report::Report_CompressBending, s), names),
              Lines{"%CALC_STEP_12 := Проверка шага ребер не выполняется"});
    s.record.governing.SetByte(rs::kStepCheck, rs::kStepCheckByte, 1);
    Slot(s, rs::kStepMax, 2499.6);
    Slot(s, rs::kLambdaB, 0.43);
    Slot(s, rs::kLambdaUb, 0.61);
    s.record.governing.SetFormulaFlag(1);
    EXPECT_EQ(Only(Calls(report::Report_CompressBending, s), names),
              (Lines{"%CALC_STEP_12 <- Report_Ibeam_bending%Calc_step_12_105.docx", "%LAMBDA_B := 0",
                     "%LAMBDA_UB := 1", "%STEP_EDGE := 2500"}));
    s.record.governing.SetFormulaFlag(0);
    EXPECT_EQ(Only(Calls(report::Report_CompressBending, s), names),
              (Lines{"%CALC_STEP_12 <- Report_Ibeam_bending%Calc_step_12_106.docx", "%STEP_EDGE := 2500"}));
}

// ---------------------------------------------------------------------------
// Bending sections.

// Check n = 11 (list position 12 of rolled and welded I-beams): before its
// coefficient its sub-document or sentence; after it the conclusion on
// stiffeners when the step is not given. The factor 2.0 marks plastic
// deformations. A negative factor with the step given writes its sentence
// where the bending section holds it; without the step the conclusion says
// the check was not made. The line of the check (its conditions, λ̄w against
// its limit) comes with the check: a check not made prints none of them.
TEST_F(FillerTest, BendingStiffenerCheck) {
    const Lines names = {"%LINE_B11%", "%CALC_CHECK_11", "%Coeff_11", "%Concl_11",
                         "%LAMBDA_B",  "%STEP_EDGE",     "%DEL_A"};
    const std::string line = "%LINE_B11% <- Report_Ibeam_bending%Line_11.docx";
    const struct {
        double factor;
        bool given;
        int formula;
        Lines expected;
    } cases[] = {
        {1.05,
         false,
         0,
         {line, "%CALC_CHECK_11 <- Report_Ibeam_bending%Calc_edge_11.docx", "%Coeff_11 := 1,05",
          "%Concl_11 := Ребра необходимы"}},
        {1.00,
         false,
         0,
         {line, "%CALC_CHECK_11 <- Report_Ibeam_bending%Calc_edge_11.docx", "%Coeff_11 := 1,00",
          "%Concl_11 := Ребра не требуются"}},
        {2.0,
         false,
         1,
         {line, "%CALC_CHECK_11 := Ребра необходимы, т.к. учитываются пластические деформации",
          "%Coeff_11 := 2,00"}},
        // Not computed: the line says so and prints no limit of 0 (the
        // sub-document of the need printed λ̄w,lim = 0 before).
        {-1, false, 0, {"%LINE_B11% := Проверка не выполнялась.", "%Coeff_11 := -"}},
        {-1,
         true,
         0,
         {line, "%CALC_CHECK_11 := Ребра не требуются, т.к. условная гибкость стенки менее 2.3",
          "%Coeff_11 := -"}},
        {0.8,
         true,
         1,
         {line, "%CALC_CHECK_11 <- Report_Ibeam_bending%Calc_step_11_105.docx", "%LAMBDA_B := 0",
          "%STEP_EDGE := 1500", "%DEL_A := 3000", "%Coeff_11 := 0,80"}},
        {2.0,
         true,
         0,
         {line, "%CALC_CHECK_11 <- Report_Ibeam_bending%Calc_step_11_106.docx", "%STEP_EDGE := 1500",
          "%DEL_A := 3000", "%Coeff_11 := 2,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.factor) + (c.given ? " given" : ""));
        report::ReportSnapshot s = ISection(3);
        s.utilisation.factor[3][12] = c.factor;
        s.record.input.stiffener_step_given = c.given;
        s.record.input.stiffener_step = 1499.7;
        Slot(s, rs::kStepMax, 3000);
        Slot(s, rs::kLambdaB, 0.3);
        s.record.governing.SetFormulaFlag(c.formula);
        EXPECT_EQ(Only(Calls(report::Report_Bending, s), names), c.expected);
    }
}

// The web's equivalent stresses: formula (44) at an edge, or the middle of
// the web when the run marked that the middle gave the factor.
TEST_F(FillerTest, BendingWebEquivalentAtTheEdgeOrTheMiddle) {
    const Lines names = {"%CALC_EQ_06"};
    report::ReportSnapshot s = ISection(3);
    EXPECT_EQ(Only(Calls(report::Report_Bending, s), names),
              (Lines{"%CALC_EQ_06 <- Report_Ibeam_bending%Calc_eq_edge.docx"}));
    s.record.governing.SetHighInt(rs::kWebEquivalentMiddle, 1);
    EXPECT_EQ(Only(Calls(report::Report_Bending, s), names),
              (Lines{"%CALC_EQ_06 <- Report_Ibeam_bending%Calc_eq_middle.docx"}));
}

// φb of 0.85 inserts the computation without reduction, above it with; the
// web case 0 writes the limit of λ̄w and no stress, case 1 the six
// stresses of the panel and no limit.
TEST_F(FillerTest, BendingPhiBAndTheWeb) {
    const Lines names = {"%CALC_FI_B", "%CALC_STAB_10", "%KW", "%SIG_", "%TAU_"};
    report::ReportSnapshot s = ISection(3);
    Slot(s, rs::kPhiB, 0.85);
    Slot(s, rs::kWebNoCheckLimit, 3.2);
    Slot(s, rs::kPanelSigma, 123.45);
    Slot(s, rs::kPanelSigmaCr, 456.75);
    Slot(s, rs::kPanelTau, 12.34);
    Slot(s, rs::kPanelTauCr, 98.76);
    Slot(s, rs::kPanelSigmaLoc, 5);
    Slot(s, rs::kPanelSigmaLocCr, 321.06);
    EXPECT_EQ(Only(Calls(report::Report_Bending, s), names),
              (Lines{"%CALC_FI_B <- Report_Ibeam_bending%Calc_fi_b_less.docx",
                     "%CALC_STAB_10 <- Report_Ibeam_bending%Calc_stab_10_1.docx", "%KW := 3,2"}));
    Slot(s, rs::kPhiB, 0.8500001);
    s.record.governing.SetLowInt(rs::kWebCase, 1);
    EXPECT_EQ(Only(Calls(report::Report_Bending, s), names),
              (Lines{"%CALC_FI_B <- Report_Ibeam_bending%Calc_fi_b_more.docx",
                     "%CALC_STAB_10 <- Report_Ibeam_bending%Calc_stab_10_2.docx", "%SIG_STAB := 123,5",
                     "%SIG_CR := 456,8", "%TAU_STAB := 12,3", "%TAU_CR := 98,8", "%SIG_LOC% := 5",
                     "%SIG_LOC_CR := 321,1"}));
}

// The perforated web: a shear force of 1 234 567 891 N has ten digits and
// is written with nine significant digits and an exponent; nine digits in
// fixed notation. γu reads 1.3 whatever the engine's; hef is not rounded;
// s is the projection of the inclined edge, 30 mm, as the shear formula
// Q·2·(a + s)/(tw·a·hef) takes it (the pitch 2·(a + s) = 300 mm was printed
// as s before, and the formula could not be traced).
TEST_F(FillerTest, BendingFormatsAndThePerforatedWeb) {
    report::ReportSnapshot s = ISection(3);
    Slot(s, rs::kPerforQ13, 1234567891);
    Slot(s, rs::kPerforQ24, 123456789.4);
    Slot(s, rs::kPerforWmin, 0.6);
    Slot(s, rs::kGammaU, 1.1);
    Slot(s, rs::kEffectiveWebHeight, 850.25);
    s.record.input.perforation_e = 120;
    s.record.input.perforation_s = 30;
    const Lines calls = Calls(report::Report_Bending, s);
    EXPECT_EQ(Written(calls, "%Q13"), "1,23456789E+9");
    EXPECT_EQ(Written(calls, "%Q24"), "123456789");
    EXPECT_EQ(Written(calls, "%WMIN"), "1");
    EXPECT_EQ(Written(calls, "%GAMMA_U"), "1.3");
    EXPECT_EQ(Written(calls, "%HEF"), "850,25");
    EXPECT_EQ(Written(calls, "%A_PERF"), "120");
    EXPECT_EQ(Written(calls, "%S_PERF"), "30");
    // The walls of rectangular tubes follow the formula document.
    EXPECT_EQ(Only(calls, {"%FORM_106OR106", "%RECT_BEND_04"}),
              (Lines{"%FORM_106OR106 <- Report_Ibeam_bending%Form106.docx",
                     "%RECT_BEND_04 <- Report_rect_bending%check_04_106.docx"}));
}

// ---------------------------------------------------------------------------
// Welds.

// The values of the weld block by their slots (Q, S1, S2, I, T1, T2, F, V2,
// n, βf, βz, kf, Rwf, Rwz, tw, t1, t2, tp, the four least legs).
TEST_F(FillerTest, WeldValuesFromTheirSlots) {
    report::ReportSnapshot s = BaseSnapshot(2, 0, 0, {});
    for (int k = 0; k < 22; ++k) s.record.welds.Set(k, 100 + k);
    const Lines calls = Calls(report::Report_Welds, s);
    const std::pair<const char*, int> expected[] = {
        {"%WQ", ws::kQz}, {"%WTEXT", 4},  {"%WTINT", 5},  {"%WSEXT", 1},  {"%WSINT", 2},  {"%WI", 3},
        {"%VDOWN", 6},    {"%WRTV", 7},   {"%WN", 8},     {"%BETAF", 9},  {"%BETAZ", 10}, {"%KF", 11},
        {"%RWZ", 13},     {"%RWF", 12},   {"%T_W", 14},   {"%T_F1", 15},  {"%T_F2", 16},  {"%T_P", 17},
        {"%KUFFW", 18},   {"%KUFF1", 19}, {"%KUFF2", 20}, {"%KUFFP", 21},
    };
    Lines names;
    for (const auto& [name, slot] : expected) {
        EXPECT_EQ(Written(calls, name), std::to_string(100 + slot)) << name;
        names.push_back(std::string(name) + " := " + std::to_string(100 + slot));
    }
    ASSERT_GE(calls.size(), 22u);
    EXPECT_EQ(Lines(calls.begin(), calls.begin() + 22), names);  // in this order
}

// Each weld check with the forces of its own row: weld position 0 recorded
// row 1 (Qz = 600 kN), so Q = 600000 N and T = 600e3·3.06e6/3954933333 =
// 464.23 N/mm, whatever the block's Q of the last row (100 kN); position 4
// without a row keeps the block's values: T2 = 300 N/mm and with V = 100
// N/mm √(300² + 100²) = 316.23 N/mm. n of flange 1's joint is web_welds + 1
// = 2. The tension-bent pass writes its lines whole; a check not computed
// says so.
TEST_F(FillerTest, WeldChecksPrintTheirOwnRows) {
    report::ReportSnapshot s = BaseSnapshot(2, 0, 0, {});
    s.record.row_count = 2;
    s.record.rows[0].Qz = 100;
    s.record.rows[1].Qz = 600;
    s.record.input.web_welds = 1;
    auto& w = s.record.welds;
    w.Set(ws::kQz, 100e3);
    w.Set(ws::kS1, 3.06e6);
    w.Set(ws::kS2, 3.06e6);
    w.Set(ws::kIx, 3954933333);
    w.Set(ws::kT2, 300);
    w.Set(ws::kF, 100);
    w.rows[0] = 1;
    for (int k = 0; k < 24; ++k) w.Set(ws::kFactors + k, k == 1 ? -1 : 0.5);
    const Lines calls = Calls(report::Report_Welds, s);
    EXPECT_EQ(Written(calls, "%QW_P1%"), "600000");
    EXPECT_EQ(Written(calls, "%WT_P1%"), "464,23");
    EXPECT_EQ(Written(calls, "%QW_P5%"), "100000");
    EXPECT_EQ(Written(calls, "%WT_P5%"), "300");
    EXPECT_EQ(Written(calls, "%WR_P5%"), "316,23");
    EXPECT_EQ(Written(calls, "%NW1%"), "2");
    EXPECT_NE(
        Written(calls, "%WLINE_1%").find("Q = 600000 Н (сочетание с наибольшим коэффициентом этой проверки)"),
        std::string::npos);
    EXPECT_EQ(Written(calls, "%WLINE_2%"), "2) Проверка не выполнялась.");
}

// The weld factors by section kind, to two decimals as every other factor
// of the report, "-" when not computed (they printed 0.5, 1 and -1 before,
// unlike the factors of the check tables): the welded I-beam's ninth slot
// shows weld check 17; composed beams of every kind show checks 5-8, 19,
// 20, 23, 24.
TEST_F(FillerTest, WeldFactorsBySectionKind) {
    auto factors = [](report::ReportSnapshot& s) {
        for (int k = 0; k < 24; ++k) s.record.welds.Set(ws::kFactors + k, (k + 1) / 100.0);
    };
    report::ReportSnapshot welded = BaseSnapshot(2, 0, 0, {});
    factors(welded);
    const Lines w = Only(Calls(report::Report_Welds, welded), {"%WCHECK"});
    ASSERT_EQ(w.size(), 16u);
    EXPECT_EQ(w[0], "%WCHECK_01 := 0,01");
    EXPECT_EQ(w[7], "%WCHECK_08 := 0,08");
    EXPECT_EQ(w[8], "%WCHECK_09 := 0,17");
    EXPECT_EQ(w[15], "%WCHECK_16 := 0,24");
    for (int composed : {0, 1, 2}) {
        SCOPED_TRACE(composed);
        report::ReportSnapshot s = BaseSnapshot(4, 0, composed, {});
        factors(s);
        EXPECT_EQ(
            Only(Calls(report::Report_Welds, s), {"%WCHECK"}),
            (Lines{"%WCHECK_01 := 0,05", "%WCHECK_02 := 0,06", "%WCHECK_03 := 0,07", "%WCHECK_04 := 0,08",
                   "%WCHECK_05 := 0,19", "%WCHECK_06 := 0,20", "%WCHECK_07 := 0,23", "%WCHECK_08 := 0,24"}));
    }
    report::ReportSnapshot rounding = BaseSnapshot(2, 0, 0, {});
    const double values[] = {0.996, 0.994, 0.5, -1};
    for (int k = 0; k < 4; ++k) rounding.record.welds.Set(ws::kFactors + k, values[k]);
    const Lines r = Only(Calls(report::Report_Welds, rounding), {"%WCHECK"});
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(Lines(r.begin(), r.begin() + 4),
              (Lines{"%WCHECK_01 := 1,00", "%WCHECK_02 := 0,99", "%WCHECK_03 := 0,50", "%WCHECK_04 := -"}));
    EXPECT_EQ(Only(Calls(report::Report_Welds, BaseSnapshot(0, 13, 0, {})), {"%WCHECK"}), Lines{});
}

// ---------------------------------------------------------------------------
// Tension-bent sections.

// n = 4 has the extra of formula (107); the section writes no stiffener
// heading, no stiffener step, no sign of N and no scheme.
TEST_F(FillerTest, TensionBentFourthCheckAndWhatItLeavesOut) {
    report::ReportSnapshot s = ISection(4);
    s.utilisation.factor[4][3] = -1;
    const Lines calls = Calls(report::Report_TensionBending, s);
    EXPECT_EQ(Only(calls, {"%TENS_BEND_CHECK04", "%Coeff_04"}),
              (Lines{"%TENS_BEND_CHECK04 := Проверка не выполняется, т.к. Ryn<=440 МПа", "%Coeff_04 := -"}));
    EXPECT_EQ(
        Only(calls, {"%SCHEMA", "%VALUE_N", "%CHECK_EDGE", "%CALC_STEP_12", "%STEP_EDGE", "%COMP_BEND"}),
        Lines{});
    s.utilisation.factor[4][3] = 0.3;
    EXPECT_EQ(
        Only(Calls(report::Report_TensionBending, s), {"%TENS_BEND_CHECK04", "%Coeff_04"}),
        (Lines{"%TENS_BEND_CHECK04 <- Report_Ibeam_tension_bending%check04.docx", "%Coeff_04 := 0,30"}));
}

// Both passes in one document: the first fills its file, the second the
// file the first one's slot received; no name is left.
TEST_F(FillerTest, TensionBentTwoPasses) {
    report::ReportSnapshot s = ISection(4);
    s.utilisation.factor[4][0] = 0.61;
    report::DocxReportDocument doc(report_test::TemplateFolder());
    ASSERT_EQ(doc.NewDocument("Report_Ibeam_tension_bending.docx"), 0);
    report::Report_TensionBending(doc, s);
    std::string first;
    for (const std::string& p : doc.Document().ParagraphTexts()) first += p + "\n";
    EXPECT_EQ(first.find("%Coeff"), std::string::npos);
    ASSERT_EQ(doc.InsertFileAt("Select_Ibeam_tension_bending.docx", "%FILE_TENSION_BEND"), 0);
    doc.ReplaceText(" ", "%FILE_CHECK_WELD");
    doc.ReplaceText("3", "%NUM_TABL_TB");
    report::Report_TensionBending(doc, s);
    std::string text;
    for (const std::string& p : doc.Document().ParagraphTexts()) text += p + "\n";
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
    std::size_t shown = 0;
    for (std::size_t at = text.find("0,61"); at != std::string::npos; at = text.find("0,61", at + 1)) ++shown;
    EXPECT_EQ(shown, 4u);  // the table and the formula's line of each pass
}

// A tube's check prints the forces of the row that gave its factor, when
// that row is of the section's element kind: the kinds of a run record in
// turn into one list of rows, and a row of another kind gives way to the
// governing row. Row 0 compressed-bent (N = -400 kN, My = 5 kN·m, Qz = 100
// kN), row 1 tension-bent (N = 300 kN, Qz = 60 kN); positions 0 and 1 hold
// row 0; the governing row N = 20 kN, My = 25 kN·m, Qz = 10 kN.
TEST_F(FillerTest, TubeChecksPrintTheRowOfTheirKind) {
    report::ReportSnapshot s = BaseSnapshot(project::kSectionTube, 9, 0, {false, false, true, false, true});
    s.record.row_count = 2;
    s.record.rows[0] = {-400, 0, 5, 100, 3, 0};
    s.record.rows[1] = {300, 0, 5, 60, 0, 0};
    s.record.row_kinds[0][checks::kCompressedBent] = 1;
    s.record.row_kinds[1][checks::kTensionBent] = 1;
    s.record.check_rows[0] = 0;
    s.record.check_rows[1] = 0;
    s.record.check_rows[6] = 0;
    Slot(s, rs::kGoverningRow + rs::kRowN, 20);
    Slot(s, rs::kGoverningRow + rs::kRowMy, 25);
    Slot(s, rs::kGoverningRow + rs::kRowQz, 10);
    s.record.governing.SetFormulaFlag(0);
    const Lines bent = Calls(report::Report_CompressBending, s);
    EXPECT_EQ(Written(bent, "%STR_N%"), "-400000");
    EXPECT_EQ(Written(bent, "%STR_MX%"), "5000000");
    EXPECT_EQ(Written(bent, "%TUBE_Q01%"), "100000");
    EXPECT_EQ(Written(bent, "%TUBE_N06%"), "-400000");
    EXPECT_EQ(Written(bent, "%TUBE_MX06%"), "5000000");
    // Beside φe each stability row prints the moment of φe's plane too (it
    // printed only the other plane's, 0 for a moment in one plane): Mz of
    // the input, 3 kN·m, for (121).
    EXPECT_EQ(Written(bent, "%TUBE_MY06%"), "3000000");
    // No row of position 7: the governing row's.
    EXPECT_EQ(Written(bent, "%TUBE_N07%"), "20000");
    EXPECT_EQ(Written(bent, "%TUBE_MX07%"), "25000000");
    const Lines tension = Calls(report::Report_TensionBending, s);
    EXPECT_EQ(Written(tension, "%STR_N%"), "20000");
    EXPECT_EQ(Written(tension, "%TUBE_Q01%"), "10000");
}

}  // namespace
