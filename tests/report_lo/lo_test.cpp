// Whole reports read by an independent word processor: LibreOffice converts
// the checked column and the welded beam to PDF in one call (with a profile
// of its own) and pdftotext reads the text back. The program exits with 77,
// which CTest counts as skipped, where soffice or pdftotext is missing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/number_text.h"
#include "report/out_report.h"
#include "tests/docx_support/docx_test_util.h"
#include "tests/report_support/report_test_util.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/external_tools.h"

namespace {

namespace fs = std::filesystem;

using testing_support::Find;
using testing_support::ReadText;
using testing_support::RunProgram;

void ExpectHolds(const std::string& text, const std::vector<std::string>& pieces) {
    for (const std::string& p : pieces) EXPECT_NE(text.find(p), std::string::npos) << p;
    EXPECT_EQ(text.find('%'), std::string::npos) << "a placeholder reached the reader";
}

TEST(ReportInLibreOffice, ConvertsAndReadsBack) {
    docx_test::TempFolder folder;
    report_test::FakePictures pictures;
    const std::string column = folder.File("column.docx"), beam = folder.File("beam.docx");
    ASSERT_EQ(
        report::OutReport(report_test::CheckedColumn(), pictures, report_test::TemplateFolder(), column), 0);
    ASSERT_EQ(
        report::OutReport(report_test::WeldedBeamEveryPage(), pictures, report_test::TemplateFolder(), beam),
        0);

    // Reports of check runs of the engine (hand values in
    // tests/report/whole_report_test.cpp).
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();  // the runs' warnings on webs without stiffeners
    // The runs of the traced reports too (tests/report/traced_report_test.cpp):
    // every element kind and family the engine runs.
    const std::vector<std::pair<std::string, report::ReportSnapshot>> runs = {
        {"run_column", report_test::ColumnRun()},
        {"run_beam", report_test::WeldedBeamRun()},
        {"run_bent", report_test::CompressedBentColumnRun()},
        {"run_tube", report_test::TubeColumnRun()},
        {"run_rolled_beam", report_test::RolledBeamRun()},
        {"run_composed", report_test::ComposedTeeRun()},
        {"run_perforated", report_test::PerforatedBeamRun()},
        {"run_tension_bent", report_test::TensionBentRun()},
        {"run_tube_bent", report_test::TubeBendingRun()},
        {"run_two_rows", report_test::CompressedBentTwoRowsRun()},
        {"run_beam_model", report_test::BeamModelRun()},
        // the welded beam of two rows: each check prints its own row's forces
        {"run_bending_two_rows", report_test::BendingTwoRowsRun()},
        // the welded beam with stiffeners and the flange-plane forces on one flange
        {"run_stiffened_beam", report_test::StiffenedBeamRun()},
        // the welded beam of class 2: the plastic branches of the bending checks
        {"run_plastic_beam", report_test::PlasticBeamRun()},
        // the welded beam whose web has its own Ryw
        {"run_web_own_range", report_test::WebOfItsOwnRangeRun()},
        // The tube reports of the traced test.
        {"run_round_bent", report_test::RoundTubeBendingRun()},
        {"run_round_compressed_bent", report_test::RoundTubeCompressedBentRun()},
        {"run_round_column", report_test::RoundTubeColumnRun()},
        {"run_tube_plastic", report_test::TubePlasticBendingRun()},
        {"run_tube_cb_two_rows", report_test::TubeCompressedBentTwoRowsRun()},
        {"run_tube_tb_two_rows", report_test::TubeTensionBentTwoRowsRun()},
        {"run_tube_slender", report_test::TubeSlenderColumnRun()},
        {"run_tube_slender_bent", report_test::TubeSlenderCompressedBentRun()},
        {"run_round_tension_bent", report_test::RoundTubeTensionBentRun()},
        // The weld sections: a welded beam with a tension-bent row, the
        // I-beam with a plate, the tee turned over with its plate on top.
        {"run_weld_rows", report_test::WeldRowsRun()},
        {"run_composed_plate", report_test::ComposedPlateRun()},
        {"run_composed_turned", report_test::ComposedTeeTurnedRun()},
        {"run_unequal_flanges", report_test::UnequalFlangesColumnRun()},
        {"run_slender_web", report_test::SlenderWebColumnRun()},
        {"run_tensioned", report_test::TensionedColumnRun()},
        {"run_perforated_bent", report_test::PerforatedCompressedBentRun()},
        {"run_perforated_tension", report_test::PerforatedTensionBentRun()},
        {"run_composed_tension", report_test::ComposedTensionBentRun()},
        {"run_c550_axial", report_test::HighStrengthAxialColumnRun()},
        {"run_two_kinds", report_test::TwoKindsRun()},
        {"run_tube_shear", report_test::TubeShearBendingRun()},
        {"run_tube_shear_bent", report_test::TubeShearCompressedBentRun()},
        // (107) and (116) of bent I-sections of C550.
        {"run_bent_c550", report_test::CompressedBentHighStrengthRun()},
        {"run_tension_bent_c550", report_test::TensionBentHighStrengthRun()},
        // (105) of bent I-sections of class 2.
        {"run_bent_class_2", report_test::CompressedBentPlasticRun()},
        {"run_tension_bent_class_2", report_test::TensionBentPlasticRun()},
        // Both web-stability checks of a compressed-bent column.
        {"run_bent_braced", report_test::CompressedBentWebChecksRun()},
        // The plastic-web ratio of the web check (class 2, m > 5).
        {"run_bent_plastic_web", report_test::CompressedBentPlasticWebRun()},
        // The raised limits of a lightly loaded column (μ = 1.25).
        {"run_bent_raised_limits", report_test::CompressedBentRaisedLimitsRun()},
        // the members of the load models and a typed row under qz
        {"run_beam_model_rolled", report_test::BeamModelRolledRun()},
        {"run_beam_model_two_spans", report_test::BeamModelTwoSpansRun()},
        {"run_rack_column", report_test::RackColumnRun()},
        {"run_typed_qz", report_test::TypedDistributedLoadRun()},
        {"run_beam_model_perforated", report_test::BeamModelPerforatedRun()},
        {"run_typed_qz_camber", report_test::TypedDistributedLoadCamberRun()},
        // the section tables of a run of two elements
        {"run_two_elements", report_test::TwoElementsColumnRun()},
        // φb of (111) with the steps of its rule
        {"run_phi_b_111", report_test::LongCompressedBentColumnRun()}};
    std::vector<std::string> argv = {
        Find("soffice"), "-env:UserInstallation=file://" + folder.File("profile"),
        "--headless",    "--norestore",
        "--convert-to",  "pdf",
        "--outdir",      folder.Path().string(),
        column,          beam};
    for (const auto& [name, snapshot] : runs) {
        const std::string path = folder.File(name + ".docx");
        ASSERT_EQ(report::OutReport(snapshot, pictures, report_test::TemplateFolder(), path), 0);
        argv.push_back(path);
    }
    ASSERT_EQ(RunProgram(argv), 0);
    std::vector<std::string> names = {"column", "beam"};
    for (const auto& run : runs) names.push_back(run.first);
    for (const std::string& name : names) {
        const fs::path pdf = folder.Path() / (name + ".pdf");
        ASSERT_TRUE(fs::exists(pdf)) << pdf;
        ASSERT_EQ(RunProgram({Find("pdftotext"), "-enc", "UTF-8", pdf.string(),
                              (folder.Path() / name).string() + ".txt"}),
                  0);
    }
    // The column: the factors of its table 3 (by hand in report_test_util.cpp).
    ExpectHolds(ReadText(folder.Path() / "column.txt"),
                {"Отчет о подборе сечения стального элемента", "Версия 4.1.2 от 5 марта 2024 г, 14:07",
                 "Таблица 3. Центрально-сжатый элемент (двутавр)", "Прочность, п. 7.1.1 ф.(5)", "0.39",
                 "0.53", "0.42", "0.33", "0.50", "0.29", "С255Б", "-600.0", "Элемент 1; РСУ №1"});
    ExpectHolds(
        ReadText(folder.Path() / "beam.txt"),
        {"Таблица 7. Изгибаемый элемент (двутавр)", "Таблица 6. Растянуто-изгибаемый элемент (двутавр)",
         "0.82", "Поясные сварные швы", "Коэффициент надежности по нагрузке 1.05",
         "Понижающий коэффициент 0.95", "Элемент 2; РСУ №1", "Сварной двутавр"});
    ExpectHolds(ReadText(folder.Path() / "run_column.txt"),
                {"20К2", "63.5", "4716", "1602", "от 10 до 20", "N = -600000 Н", "φy = 0.74", "φx = 0.93"});
    ExpectHolds(ReadText(folder.Path() / "run_beam.txt"),
                {"п. 8.2.1 с учетом ф. (106)", "Mx = 1500000000 Н·мм", "0.82", "773.72", "3954933333"});
    ExpectHolds(ReadText(folder.Path() / "run_bent.txt"),
                {"N = -500000 Н", "212 мм", "φe = 0.454", "778000"});
    ExpectHolds(ReadText(folder.Path() / "run_tube.txt"),
                {"33.6", "1703", "84.32", "72.47", "N = -100000 Н"});
    // The formula of (116) keeps its |N| in its paragraph; the composed
    // height 149 + 10 mm; the limit of λ̄w as a condition.
    ExpectHolds(ReadText(folder.Path() / "run_composed.txt"), {"Высота сечения h, мм", "159"});
    ExpectHolds(ReadText(folder.Path() / "run_two_rows.txt"), {"ребра требуются при", "≥ 2.3;"});
    // The bending sub-documents of the web's middle and of the plastic
    // branches are read in their place (hand values in
    // tests/report/traced_report_test.cpp).
    ExpectHolds(ReadText(folder.Path() / "run_stiffened_beam.txt"), {"В середине стенки", "τ0 = 109 МПа"});
    ExpectHolds(ReadText(folder.Path() / "run_plastic_beam.txt"), {"п. 8.4.6", "3.20", "0.99"});
    // The weld lines with the shear flow of their own row (445.46 N/mm of
    // Qz = 600 kN, by hand in tests/report/traced_report_test.cpp), in the
    // one weld section of the run (the tension-bent pass no longer repeats
    // the strength half of the bending section's list).
    ExpectHolds(ReadText(folder.Path() / "run_weld_rows.txt"),
                {"Поясные сварные швы (сварной двутавр)", "T = 445.46 Н/мм",
                 "1) По металлу шва стенки в соединении с внешней полкой"});
    // φb of (111) of the welded column of 12 m with α, ψ and φ1 (by hand in
    // tests/report/traced_report_test.cpp: α = 13.78, ψ = 3.21, φ1 = 0.18).
    ExpectHolds(ReadText(folder.Path() / "run_phi_b_111.txt"),
                {"φb = 0.18", "α = 13.78", "ψ = 3.21", "h = hw + t = 610 мм", "lef = 12000 мм", "φ1 = 0.18"});
    // The check tables are numbered from 3 by every page shown: the composed
    // tee's tension-bent report numbers its bending section 4 and its
    // tension-bent section 5 (a composed beam has no first tension-bent pass,
    // whose number its second pass follows).
    for (const auto& run : runs)
        ExpectHolds(ReadText(folder.Path() / (run.first + ".txt")),
                    {run.first == "run_composed_tension" ? "Таблица 4." : "Таблица 3."});
}

}  // namespace

int main(int argc, char** argv) {
    if (Find("soffice").empty() || Find("pdftotext").empty()) {
        std::cout << "soffice or pdftotext is not installed: the LibreOffice reading is skipped\n";
        return 77;
    }
    platform::SetDecimalSeparator('.');
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
