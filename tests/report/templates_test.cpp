// The report's documents as the build packs them: every file the builder
// inserts exists; each check-section skeleton holds exactly the coefficient
// slots its family performs, its table number and its chain slots; the main
// template and the model document hold the slots of every step. And the
// markup they are written in, with what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "checks/check_applicability.h"
#include "checks/report_slots.h"
#include "platform/docx/document.h"
#include "report/out_report.h"
#include "report/placeholders.h"
#include "report/report_files.h"
#include "report/template_markup.h"
#include "tests/report_support/report_test_util.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using Names = std::vector<std::string>;

// The registry names a document holds, in order.
Names NamesIn(const docx::Document& d, const std::string& file) {
    Names names;
    for (const std::string& text : d.ParagraphTexts())
        for (std::size_t at = text.find('%'); at != std::string::npos;) {
            const std::string_view name = report::LongestPlaceholderAt(text, at);
            EXPECT_FALSE(name.empty()) << file << ": " << text;
            if (!name.empty()) names.emplace_back(name);
            at = text.find('%', at + std::max<std::size_t>(name.size(), 1));
        }
    return names;
}

// The registry names in a packed document, in order.
Names PlaceholdersIn(const std::string& file) {
    docx::Document d;
    EXPECT_EQ(d.NewDocument(report_test::TemplateFolder() + "/" + file), 0) << file;
    return NamesIn(d, file);
}

// The coefficient slots in the order they first appear (a check's
// computation may show its factor again).
Names Coefficients(const Names& names) {
    Names out;
    for (const std::string& n : names)
        if (n.rfind("%Coeff_", 0) == 0 && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    return out;
}

bool Holds(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ReportTemplates, EveryFileTheBuilderInsertsIsPacked) {
    for (const std::string& file : report::BuilderFiles())
        EXPECT_TRUE(std::filesystem::is_regular_file(report_test::TemplateFolder() + "/" + file)) << file;
    EXPECT_EQ(report::BuilderFiles().size(), 30u);  // the template, the model and 28 section files
    for (const std::string& file : report::CheckExtraFiles())
        EXPECT_TRUE(std::filesystem::is_regular_file(report_test::TemplateFolder() + "/" + file)) << file;
    // 20, the two of the web's equivalent stresses of the bending section,
    // its two of lateral-torsional stability and its plastic web, and the
    // eight of the steps of φb (two rules of unequal flanges, four steps of
    // п. Ж.3, two of the load at the centre), and the tensioned fibre (107)
    // of a compressed-bent box (its line of zeros when Ryn ≤ 440 MPa became
    // a sentence that says why it is not made), and the lines of checks 3,
    // 7, 9 and 12 of the bending I-section and of checks 3, 7 and 8 of the
    // tension-bent one (a check not made prints none of their zeros); and
    // the lines of every other check that prints values and may not be
    // made, so that its line prints none of them: of the bending I-section
    // 2, 4, 5 and 11, of the perforated web (М.20) to (М.22) and its
    // openings, of the compressed-bent I-section 2, 3, 5, 6, 11, 12, 13
    // (the perforated one's own 2 and 3), of the tension-bent 2 (the second
    // pass's own 2 and 3), and the stability (121) and (120) of tubes, which
    // says where δ ≤ 0 that its formula does not apply; and the five of
    // local stability (a web by its slenderness, a box's webs by formula
    // (80), a web panel, a tube's compressed wall, an I-section's flange
    // overhang) that bent and tension-bent tubes and tension-bent I-sections
    // print with the values of their factors' rows. (63 lines before the
    // five of local stability came; the tension-bent lines of the limiting
    // slenderness moved from 5 and 6 to 7 and 8 with them, the same files);
    // and φb of a cantilever under a moment at its free end (69 since that
    // rule came); and the tensioned fibre of a tension-bent I-section, whose
    // δ is 1 (70 since); and the shear of a round tube's bending section,
    // which says so where its check was not made (71 since: it printed the
    // inputs of no check, Q and A = 0); and the other lines of the tubes'
    // bent kinds that print values, each of which says so where its check
    // was not made (77 since: they printed Q, S, I, t, σ, τ0 and the walls'
    // limits, often zeros, beside a factor "-"): a closed profile's shear
    // of each plane and its walls by formula (44), one file each for every
    // kind, the compressed-bent kind's own shear with Rs and its walls of
    // both planes by п. 9.4.7 (a round tube's shear is the bending
    // section's file in every kind).
    EXPECT_EQ(report::CheckExtraFiles().size(), 77u);
}

struct Skeleton {
    const char* file;
    int elementKind, sectionKind, series;
    const char* number;
    bool weldSlot, secondPassSlot;
};

// The n-th performed check of a family is always the same entry of its
// list: the skeleton holds "%Coeff_01" up to the number of checks the family
// performs, and no other. A first-pass tension-bent file ends in the slot of
// the second pass; the second pass's own file ends the section.
TEST(ReportTemplates, EachSkeletonHoldsTheSlotsItsFamilyPerforms) {
    const Skeleton skeletons[] = {
        // The sections of central tension and compression of an I-section end
        // in a weld slot: a welded I-beam of those rows alone shows its welds there.
        {"Report_Ibeam_centr_tension.docx", 0, 0, 0, "%NUM_TABL_CT", true, false},
        {"Report_rect_centr_tension.docx", 0, 1, 9, "%NUM_TABL_CT", false, false},
        {"Report_circ_centr_tension.docx", 0, 1, 10, "%NUM_TABL_CT", false, false},
        {"Report_Ibeam_centr_compress.docx", 1, 0, 0, "%NUM_TABL_CC", true, false},
        {"Report_rect_centr_compress.docx", 1, 1, 9, "%NUM_TABL_CC", false, false},
        {"Report_circ_centr_compress.docx", 1, 1, 10, "%NUM_TABL_CC", false, false},
        {"Report_Ibeam_compress_bending.docx", 2, 0, 0, "%NUM_TABL_CB", true, false},  // its welds
        {"Report_rect_compress_bending.docx", 2, 1, 9, "%NUM_TABL_CB", false, false},
        {"Report_circ_compress_bending.docx", 2, 1, 10, "%NUM_TABL_CB", false, false},
        {"Select_Ibeam_compress_bending.docx", 2, 3, 0, "%NUM_TABL_CB", false, false},
        {"Report_Ibeam_tension_bending.docx", 4, 0, 0, "%NUM_TABL_TB", false, true},
        {"Report_rect_tension_bending.docx", 4, 1, 9, "%NUM_TABL_TB", false, true},
        {"Report_circ_tension_bending.docx", 4, 1, 10, "%NUM_TABL_TB", false, true},
        {"Select_Ibeam_tension_bending.docx", 4, 3, 0, "%NUM_TABL_TB", true, false},
        {"Select_Rect_tension_bending.docx", 4, 1, 9, "%NUM_TABL_TB", true, false},
        {"Select_Circ_tension_bending.docx", 4, 1, 10, "%NUM_TABL_TB", true, false},
        {"Report_Ibeam_bending.docx", 3, 2, 0, "%NUM_TABL_B", true, false},
        {"Report_Ibeam_bending_perfor.docx", 3, 3, 0, "%NUM_TABL_B", true, false},
        {"Report_Rect_bending.docx", 3, 1, 9, "%NUM_TABL_B", true, false},
        {"Report_Circ_bending.docx", 3, 1, 10, "%NUM_TABL_B", true, false},
    };
    for (const Skeleton& s : skeletons) {
        SCOPED_TRACE(s.file);
        const Names names = PlaceholdersIn(s.file);
        const std::string_view flags = checks::CheckApplicability(s.elementKind, s.sectionKind, s.series);
        const int performed = static_cast<int>(std::count(flags.begin(), flags.end(), '1'));
        Names expected;
        for (int n = 1; n <= performed; ++n) expected.push_back(report::CoefficientPlaceholder(n));
        EXPECT_EQ(Coefficients(names), expected);
        EXPECT_TRUE(Holds(names, s.number));
        EXPECT_EQ(Holds(names, "%FILE_CHECK_WELD"), s.weldSlot);
        // A first-pass file ends in the slot of the second pass.
        EXPECT_EQ(Holds(names, "%FILE_TENSION_BEND"), s.secondPassSlot);
        if (s.secondPassSlot) {
            EXPECT_EQ(names.back(), "%FILE_TENSION_BEND");
        }
    }
}

// A run with every result page shown. `computed`: every performed factor
// 0.5, else none computed; `stepGiven`: the stiffener step given (its check
// made, and I-sections record the web panel); `formula105`: the strength
// check used formula (105), and φb is 0.9 (0.5 otherwise).
report::ReportSnapshot EveryPage(int kind, int series, int composed, bool computed, bool stepGiven,
                                 bool formula105) {
    report::ReportSnapshot s =
        report_test::BaseSnapshot(kind, series, composed, {true, true, true, true, true});
    if (kind == 1) {  // the lists of tubes
        project::SelectProfData d = s.Data();
        d.CheckCount = {3, 15, 16, 14, 16};
        s.data = std::make_shared<const project::SelectProfData>(d);
    }
    for (std::size_t g = 0; g < 5; ++g)
        for (std::size_t k = 0; k < 30; ++k)
            if (s.utilisation.perform_flags[g][k] == 1) s.utilisation.factor[g][k] = computed ? 0.5 : -1;
    checks::GoverningCaseBlock& b = s.record.governing;
    b.SetFormulaFlag(formula105 ? 1 : 0);
    b.Set(checks::report_slots::kPhiB, formula105 ? 0.9 : 0.5);
    b.SetByte(checks::report_slots::kStepCheck, checks::report_slots::kStepCheckByte, stepGiven);
    // Tubes never record a web panel.
    b.SetLowInt(checks::report_slots::kWebCase, stepGiven && kind != 1 ? 1 : 0);
    s.record.input.stiffener_step_given = stepGiven;
    s.record.input.stiffener_step = 1500;
    return s;
}

// The names the report's steps leave for the final clean-up.
Names LeftForTheCleanUp(const report::ReportSnapshot& s) {
    testing_support::ScriptedMessageBoxes boxes;  // no box: every file exists
    report::DocxReportDocument doc(report_test::TemplateFolder());
    report_test::FakePictures pictures;
    EXPECT_EQ(report::WriteReportSteps(doc, s, pictures), 0);
    Names names = NamesIn(doc.Document(), "report");
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Every name a document holds is written by a step that runs after the
// document is inserted: over every family, composed kind and branch of the
// check sections, the clean-up blanks nothing (the conclusion on stiffeners
// of a bending check that was not computed included).
TEST(ReportTemplates, EveryNameIsWrittenAfterItsDocumentIsInserted) {
    const struct {
        const char* name;
        int kind, series, composed;
    } families[] = {{"rolled", 0, 13, 0},
                    {"square tube", 1, 8, 0},
                    {"rectangular tube", 1, 9, 0},
                    {"round tube", 1, 10, 0},
                    {"welded", 2, 0, 0},
                    {"perforated", 3, 13, 0},
                    {"tee with a plate below", 4, 13, 0},
                    {"tee with a plate above", 4, 13, 1},
                    {"I-beam with a plate", 4, 13, 2}};
    const struct {
        bool computed, stepGiven, formula105;
    } branches[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto& f : families)
        for (const auto& b : branches) {
            SCOPED_TRACE(std::string(f.name) + (b.computed ? ", computed" : ", not computed") +
                         (b.stepGiven ? ", step given" : "") + (b.formula105 ? ", (105)" : ", (106)"));
            const Names left = LeftForTheCleanUp(
                EveryPage(f.kind, f.series, f.composed, b.computed, b.stepGiven, b.formula105));
            EXPECT_EQ(left, Names{});
        }
}

// What the clean-up blanks by design: the type of a tube of an unknown
// series, the scheme of an unknown restraint code, the fifth check of the
// compressed section when fewer checks are performed.
TEST(ReportTemplates, TheCleanUpBlanksWhatNoTextApplies) {
    report::ReportSnapshot tube = EveryPage(1, 7, 0, true, false, false);
    EXPECT_EQ(LeftForTheCleanUp(tube), Names{"%TYPE_SECT"});

    report::ReportSnapshot restraints = EveryPage(0, 13, 0, true, false, false);
    restraints.record.input.restraints_in_span = 7;
    EXPECT_EQ(LeftForTheCleanUp(restraints), (Names{"%SCHEMA_COUNT", "%SCHEMA_LOAD"}));

    report::ReportSnapshot four = EveryPage(0, 13, 0, true, false, false);
    for (std::size_t k = 4; k < 30; ++k) four.utilisation.perform_flags[1][k] = 0;
    EXPECT_EQ(LeftForTheCleanUp(four), Names{"%CENTR_COMP_CHECK05"});
}

TEST(ReportTemplates, TheMainTemplateAndTheModelHoldTheSlotsOfEveryStep) {
    const Names main = PlaceholdersIn("Tessavel.dotx");
    for (const char* name : {"%VERS",
                             "%PICTURE_0",
                             "%BALKA_OR_RACK",
                             "%FILE_SECT_PARAM",
                             "%FILE_CENTR_TENS",
                             "%FILE_CENTR_COMP",
                             "%FILE_COMP_BEND",
                             "%FILE_TENSION_BEND",
                             "%FILE_BEND",
                             "%NUM_PART",
                             "%CLASS",
                             "%MATERIAL",
                             "%GAMMA_M",
                             "%GAMMA_C",
                             "%GAMMA_N",
                             "%TYPE_SECT",
                             "%MAX_HEIGHT",
                             "%POLKI",
                             "%MAX_WIDTH",
                             "%LAM1",
                             "%LAM2",
                             "%LAM_TENS",
                             "%TABL_PARAM",
                             "%TABL_RSU",
                             "%PICTURE_RSU",
                             "%NEXT_RSU"})
        EXPECT_TRUE(Holds(main, name)) << name;
    EXPECT_EQ(PlaceholdersIn("Model_zagrugh.docx"),
              (Names{"%ZAGRUGH", "%KOEFF_F", "%KOEFF_LOW", "%NEXT_ZAGRUGH", "%TABL_COMBIN"}));
}

// The markup: headings, paragraphs, tables, indices, emphasis and
// placeholders, each placeholder a span of its own.
TEST(TemplateMarkup, BlocksOfTheMarkup) {
    using docx::Block;
    using docx::Span;
    using P = Span::Position;
    report::MarkupError error;
    const auto blocks = report::ParseTemplateMarkup(
        "// comment\n"
        "# Отчет\n"
        "\n"
        "*N* = %N% кН, *λ*_{u} = %LAM1 − 10^{3}\\_x\n"
        "| a \\| b | **%HEF_**|\n"
        "|c|\n"
        "### %RS% and %RS\n",
        error);
    ASSERT_TRUE(blocks) << error.line << ": " << error.message;
    auto span = [](std::string t, bool i = false, bool b = false, P p = P::kBaseline) {
        return Span{t, i, b, p};
    };
    const std::vector<Block> expected = {
        Block::Paragraph({span("Отчет")}, "Heading1"),
        Block::Paragraph({span("N", true), span(" = "), span("%N%"), span(" кН, "), span("λ", true),
                          span("u", false, false, P::kSubscript), span(" = "), span("%LAM1"), span(" − 10"),
                          span("3", false, false, P::kSuperscript), span("_x")}),
        [&] {
            Block table = Block::Table({{{span("a | b")}, {span("%HEF_", false, true)}}, {{span("c")}}});
            table.fullWidth = true;
            return table;
        }(),
        Block::Paragraph({span("%RS%"), span(" and "), span("%RS")}, "Heading3"),
    };
    EXPECT_EQ(*blocks, expected);
}

// What the packer refuses, with the line it names.
TEST(TemplateMarkup, UnknownMarkupAndNamesAreRefused) {
    const std::pair<const char*, int> bad[] = {
        {"ok\n%UNKNOWN here", 2},
        {"%HEFX", 1},
        {"%Coeff_011", 1},
        {"a_b", 1},
        {"x^2", 1},
        {"_{a_{b}}", 1},
        {"{x}", 1},
        {"a}", 1},
        {"*open", 1},
        {"**open", 1},
        {"_{open", 1},
        {"\\q", 1},
        {"text\\", 1},
        {"\\%ABC", 1},
        {"#### deep", 1},
        {"#nospace", 1},
        {"| a | %NOPE |", 1},
        {"%LESS_OR_MOOR_", 1},
        // A row ends with its closing bar: a formula that starts with a
        // modulus bar is no one-cell table.
        {"ok\n|*N*|/(*φ*·*A*) ≤ 1", 2},
        {"| a | b", 1},
        {"| a \\|", 1},
        {"|", 1},
    };
    for (const auto& [text, line] : bad) {
        report::MarkupError error;
        EXPECT_FALSE(report::ParseTemplateMarkup(text, error)) << text;
        EXPECT_EQ(error.line, line) << text;
        EXPECT_FALSE(error.message.empty()) << text;
    }
    report::MarkupError error;
    EXPECT_TRUE(report::ParseTemplateMarkup("5 \\% of %LESS_OR_MOOR_ 9 and \\%", error)) << error.message;
    // The escaped modulus bar starts a paragraph that keeps |N|.
    const auto formula = report::ParseTemplateMarkup("\\|*N*\\|/*A* ≤ 1", error);
    ASSERT_TRUE(formula) << error.message;
    ASSERT_EQ(formula->size(), 1u);
    EXPECT_EQ((*formula)[0],
              docx::Block::Paragraph({docx::Span{"|", false, false, docx::Span::Position::kBaseline},
                                      docx::Span{"N", true, false, docx::Span::Position::kBaseline},
                                      docx::Span{"|/", false, false, docx::Span::Position::kBaseline},
                                      docx::Span{"A", true, false, docx::Span::Position::kBaseline},
                                      docx::Span{" ≤ 1", false, false, docx::Span::Position::kBaseline}}));
}

}  // namespace

namespace {

// The paragraphs of a packed document (its table cells too).
std::vector<std::string> TextsOf(const std::string& file) {
    docx::Document d;
    EXPECT_EQ(d.NewDocument(report_test::TemplateFolder() + "/" + file), 0) << file;
    return d.ParagraphTexts();
}

// The weld tables name each check once and print no part the section does
// not have: rows 4 and 8 of the welded I-beam repeated the titles of rows 2
// and 6, its summary printed a plate and the tee's the two flanges of an
// I-beam (each as 0).
TEST(ReportTemplates, WeldTablesNameEachCheckOnceAndOnlyTheirParts) {
    const struct {
        const char* file;
        std::vector<std::string> absent;
    } docs[] = {
        {"Report_CheckWeld_Ibeam.docx", {"пластины", "%T_P", "%KUFFP"}},
        {"Report_CheckWeld_CompTavr.docx", {"пояса 1", "поясов 1 и 2", "%T_F1", "%T_F2", "%KUFF1", "%KUFF2"}},
    };
    for (const auto& doc : docs) {
        SCOPED_TRACE(doc.file);
        const std::vector<std::string> texts = TextsOf(doc.file);
        ASSERT_FALSE(texts.empty());
        // The titles of the table's rows: the cell after each number cell.
        std::vector<std::string> titles;
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i + 1].rfind("По ", 0) == 0 && !texts[i].empty() &&
                texts[i].find_first_not_of("0123456789") == std::string::npos)
                titles.push_back(texts[i + 1]);
        EXPECT_GE(titles.size(), 8u);
        for (std::size_t i = 0; i < titles.size(); ++i)
            for (std::size_t j = i + 1; j < titles.size(); ++j) EXPECT_NE(titles[i], titles[j]);
        for (const std::string& text : texts)
            for (const std::string& part : doc.absent) EXPECT_EQ(text.find(part), std::string::npos) << text;
    }
}

}  // namespace
