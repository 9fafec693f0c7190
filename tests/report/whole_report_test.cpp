// Whole reports from the packed documents: a checked column and a welded beam
// with every result page. Each is a sound package (every part well-formed,
// every link resolved, every part typed), holds no "%" name, and shows the
// factors, tables and pictures in their places. Failures leave no file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

#include "platform/docx/package.h"
#include "report/out_report.h"
#include "tests/docx_support/docx_test_util.h"
#include "tests/report_support/report_test_util.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using Lines = std::vector<std::string>;
constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

std::string Read(const std::string& path) {
    return docx::ReadFileBytes(path);
}

// Every XML part parses; every link of the main part is listed and every
// part a link names exists; every part has a content type. Returns the
// number of pictures.
int CheckPackage(const std::string& bytes) {
    const docx::Package p = docx::Package::FromZip(bytes);
    pugi::xml_document types;
    EXPECT_TRUE(types.load_string(p.Get("[Content_Types].xml").c_str()));
    for (const std::string& name : p.Names()) {
        const std::string ext = name.substr(name.rfind('.') + 1);
        if (ext == "xml" || ext == "rels") {
            pugi::xml_document x;
            EXPECT_TRUE(x.load_buffer(p.Get(name).data(), p.Get(name).size())) << name;
        }
        const bool typed = types.select_node(("//*[@PartName='/" + name + "']").c_str()) ||
                           types.select_node(("//*[@Extension='" + ext + "']").c_str());
        EXPECT_TRUE(typed) << name;
    }
    pugi::xml_document main, rels;
    main.load_string(p.Get("word/document.xml").c_str());
    rels.load_string(p.Get("word/_rels/document.xml.rels").c_str());
    for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
        if (std::strcmp(r.attribute("TargetMode").value(), "External") != 0) {
            EXPECT_TRUE(p.Has(std::string("word/") + r.attribute("Target").value()))
                << r.attribute("Target").value();
        }
    int pictures = 0;
    for (pugi::xpath_node n : main.select_nodes("//@*[starts-with(name(), 'r:')]")) {
        const std::string id = n.attribute().value();
        EXPECT_TRUE(rels.select_node(("//Relationship[@Id='" + id + "']").c_str())) << id;
        if (std::strcmp(n.attribute().name(), "r:embed") == 0) ++pictures;
    }
    return pictures;
}

bool HasPercent(const Lines& outline) {
    for (const std::string& l : outline)
        if (l.find('%') != std::string::npos) return true;
    return false;
}

// The outline line that follows the line `heading`.
std::string After(const Lines& outline, const std::string& heading) {
    const auto it = std::find(outline.begin(), outline.end(), heading);
    return it == outline.end() || it + 1 == outline.end() ? "(no " + heading + ")" : *(it + 1);
}

class WholeReportTest : public ::testing::Test {
  protected:
    docx_test::TempFolder folder;
    testing_support::ScriptedMessageBoxes boxes;
    report_test::FakePictures pictures;
};

// The 20К2 column (factors by hand in report_test_util.cpp): table 3 with
// the nine performed compression checks, the stiffener check not computed.
TEST_F(WholeReportTest, ACheckedColumn) {
    const std::string path = folder.File("column.docx");
    ASSERT_EQ(report::OutReport(report_test::CheckedColumn(), pictures, report_test::TemplateFolder(), path),
              0);
    const std::string bytes = Read(path);
    EXPECT_EQ(CheckPackage(bytes), 2);  // the member and the one row
    const Lines outline = docx_test::Outline(bytes);
    EXPECT_FALSE(HasPercent(outline));
    EXPECT_EQ(outline[1], "Версия 4.1.2 от 5 марта 2024 г, 14:07 ");
    EXPECT_EQ(After(outline, "Таблица 3. Центрально-сжатый элемент (двутавр)"),
              "table([№][Проверка][Коэффициент использования] / "
              "[1][Прочность, п. 7.1.1 ф.(5)][0.39] / "
              "[2][Устойчивость в плоскости поясов (YZ), п. 7.1.3., 7.3.5, 7.3.6 ф.(7)][0.53] / "
              "[3][Устойчивость в плоскости стенки (XZ), п. 7.1.3., 7.3.5, 7.3.6 ф.(7)][0.42] / "
              "[4][Местная устойчивость стенки, п. 7.3.2, 7.3.6, 7.3.11][0.33] / "
              "[5][Проверка ребер жесткости, п. 7.3.3][-] / "
              "[6][Местная устойчивость пояса 1, п. 7.3.8][0.42] / "
              "[7][Местная устойчивость пояса 2, п. 7.3.8][0.42] / "
              "[8][Предельная гибкость в плоскости поясов (YZ), табл. 32][0.50] / "
              "[9][Предельная гибкость в плоскости стенки (XZ), табл. 32][0.29])");
    EXPECT_EQ(After(outline, "Таблица 1. Длины и расчетные длины элементов"),
              "table([][Элемент 1] / [Длина, мм][3000] / [Расчетная длина в пл. стенки (XZ), мм][3000] / "
              "[Расчетная длина в пл. поясов (XY), мм][3000] / [Шаг раскреплений сжатого пояса, мм][3000])");
    EXPECT_EQ(After(outline, "Таблица 2. Расчетные сочетания усилий с учетом коэффициента γn"),
              "table([][N кН][My кН*м][Qz кН][Mz кН*м][Qy кН][qy кН/м] / [№ РСУ][Элемент 1][][][][][] / "
              "[1][-600.0][0.0][0.0][0.0][0.0][0.0])");
    const auto caption = std::find(outline.begin(), outline.end(), "Элемент 1; РСУ №1");
    ASSERT_NE(caption, outline.end());
    EXPECT_EQ(*(caption - 1), "[picture]");
    const std::string settings = After(outline, "2.1. Параметры расчета");
    for (const char* cell : {"[Сталь][С255Б]", "[Тип сечения][Прокатной двутавр]", "λu][180 − 60·α]"})
        EXPECT_NE(settings.find(cell), std::string::npos) << cell;
}

// The welded beam: tables 3 to 8 numbered in the order of the sections, the
// tension-bent kind twice (its second pass where its first ends, before
// the bending section), the bending list's sixth performed check (0.8234),
// the weld tables after the second tension-bent and the bending section;
// the beam model with its three cases and two combinations.
TEST_F(WholeReportTest, AWeldedBeamWithEveryPage) {
    const std::string path = folder.File("beam.docx");
    ASSERT_EQ(
        report::OutReport(report_test::WeldedBeamEveryPage(), pictures, report_test::TemplateFolder(), path),
        0);
    const std::string bytes = Read(path);
    EXPECT_EQ(CheckPackage(bytes), 1 + 3 + 3);  // the member, three cases, three rows
    const Lines outline = docx_test::Outline(bytes);
    EXPECT_FALSE(HasPercent(outline));
    Lines headings;
    for (const std::string& l : outline)
        if (l.rfind("Таблица ", 0) == 0 || l.rfind("Поясные", 0) == 0) headings.push_back(l);
    EXPECT_EQ(headings,
              (Lines{"Таблица 1. Длины и расчетные длины элементов",
                     "Таблица 2. Расчетные сочетания усилий с учетом коэффициента γn",
                     "Таблица 3. Центрально-растянутый элемент (двутавр)",
                     "Таблица 4. Центрально-сжатый элемент (двутавр)",
                     "Таблица 5. Сжато-изгибаемый элемент (двутавр)",
                     "Таблица 6. Растянуто-изгибаемый элемент (двутавр)",
                     "Таблица 8. Растянуто-изгибаемый элемент (двутавр)",
                     "Поясные сварные швы (сварной двутавр, составная балка)",
                     "Таблица 7. Изгибаемый элемент (двутавр)", "Поясные сварные швы (сварной двутавр)"}));
    const std::string bending = After(outline, "Таблица 7. Изгибаемый элемент (двутавр)");
    EXPECT_NE(bending.find("[6][Прочность стенки по эквивалентным напряжениям, п. 8.2.1 ф. (44)][0.82]"),
              std::string::npos)
        << bending;
    EXPECT_EQ(After(outline,
                    "Коэффициенты загружений в сочетаниях (C — постоянное, L — длительное, S — "
                    "кратковременное загружение):"),
              "table([№ комб.][1 C][2 L][3 S] / [1][1][1][0] / [2][1][0.9][0.9])");
    const auto cases = std::find(outline.begin(), outline.end(), "Загружения расчетной модели");
    ASSERT_NE(cases, outline.end());
    EXPECT_EQ(Lines(cases + 1, cases + 10),
              (Lines{"[picture]", "Коэффициент надежности по нагрузке 1.05", "Понижающий коэффициент 1",
                     "[picture]", "Коэффициент надежности по нагрузке 1.2", "Понижающий коэффициент 0.95",
                     "[picture]", "Коэффициент надежности по нагрузке 1.4", "Понижающий коэффициент 0.9"}));
}

// No half document: a missing template or a failure of writing shows a box
// naming the file, and no file is written; a damaged sub-document shows its
// box and the report goes on without it.
TEST_F(WholeReportTest, FailuresLeaveNoFile) {
    const std::string empty = folder.File("empty");
    std::filesystem::create_directory(empty);
    boxes.Expect("Шаблон с именем " + empty + "/Tessavel.dotx не найден", "Ошибка при создании документа",
                 kErrorBox);
    EXPECT_EQ(report::OutReport(report_test::CheckedColumn(), pictures, empty, folder.File("a.docx")), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.File("a.docx")));

    const std::string nowhere = folder.File("missing/b.docx");
    boxes.ExpectContaining("Отчет " + nowhere + " не создан: ");
    EXPECT_EQ(
        report::OutReport(report_test::CheckedColumn(), pictures, report_test::TemplateFolder(), nowhere),
        report::kOutReportFailed);
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));

    const std::string copy = folder.File("templates");
    std::filesystem::copy(report_test::TemplateFolder(), copy);
    docx_test::WriteFile(copy + "/Report_Ibeam_centr_compress.docx", "damaged");
    boxes.ExpectContaining("Файл Word с именем " + copy +
                           "/Report_Ibeam_centr_compress.docx не может быть прочитан");
    ASSERT_EQ(report::OutReport(report_test::CheckedColumn(), pictures, copy, folder.File("c.docx")), 0);
    boxes.VerifyAllShown();
    const Lines outline = docx_test::Outline(Read(folder.File("c.docx")));
    EXPECT_FALSE(HasPercent(outline));
    EXPECT_EQ(std::count(outline.begin(), outline.end(), "Таблица 3. Центрально-сжатый элемент (двутавр)"),
              0);
}

}  // namespace
