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
    // The plane of the flanges is XY here as in tables 1 and 2 (it was YZ).
    EXPECT_EQ(After(outline, "Таблица 3. Центрально-сжатый элемент (двутавр)"),
              "table([№][Проверка][Коэффициент использования] / "
              "[1][Прочность, п. 7.1.1 ф.(5)][0.39] / "
              "[2][Устойчивость в плоскости поясов (XY), п. 7.1.3., 7.3.5, 7.3.6 ф.(7)][0.53] / "
              "[3][Устойчивость в плоскости стенки (XZ), п. 7.1.3., 7.3.5, 7.3.6 ф.(7)][0.42] / "
              "[4][Местная устойчивость стенки, п. 7.3.2, 7.3.6, 7.3.11][0.33] / "
              "[5][Проверка ребер жесткости, п. 7.3.3][-] / "
              "[6][Местная устойчивость пояса 1, п. 7.3.8][0.42] / "
              "[7][Местная устойчивость пояса 2, п. 7.3.8][0.42] / "
              "[8][Предельная гибкость в плоскости поясов (XY), табл. 32][0.50] / "
              "[9][Предельная гибкость в плоскости стенки (XZ), табл. 32][0.29])");
    EXPECT_EQ(
        After(outline, "Таблица 1. Длины и расчетные длины элементов"),
        "table([Элемент][Длина, мм][Расчетная длина в пл. стенки (XZ), мм][Расчетная длина в пл. поясов "
        "(XY), мм][Шаг раскреплений сжатого пояса, мм] / [1][3000][3000][3000][3000])");
    EXPECT_EQ(After(outline, "Таблица 2. Расчетные сочетания усилий с учетом коэффициента γn"),
              "table([][N кН][My кН*м][Qz кН][Mz кН*м][Qy кН][qz кН/м] / [№ РСУ][Элемент 1][][][][][] / "
              "[1][-600.0][0.0][0.0][0.0][0.0][0.0])");
    const auto caption = std::find(outline.begin(), outline.end(), "Элемент 1; РСУ №1");
    ASSERT_NE(caption, outline.end());
    EXPECT_EQ(*(caption - 1), "[picture]");
    const std::string settings = After(outline, "2.1. Параметры расчета");
    for (const char* cell : {"[Сталь][С255Б]", "[Тип сечения][Прокатный двутавр]", "λu][180 − 60·α]"})
        EXPECT_NE(settings.find(cell), std::string::npos) << cell;
}

// The welded beam: tables 3 to 7 numbered in the order of the sections, the
// tension-bent kind once (its second pass adds the welds where its first
// ends only when no other section shows them; it printed the section again as
// table 8 before), the bending list's sixth performed check (0.8234), the
// weld table once, after the bending section;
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
                     // The welds once, in full, after the bending section (the
                     // tension-bent pass printed their strength half again).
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

// The welded beam whose stiffener check (the bending list's eleventh
// performed check, position 13) was not computed, the step not given: the
// check's line says it was not made, with the coefficient "-", and prints
// no limit λ̄w,lim = 0 (the need's sub-document with its zeros and "Вывод:"
// was printed before), never an empty "Вывод: .".
TEST_F(WholeReportTest, AStiffenerCheckNotComputedConcludesSo) {
    report::ReportSnapshot s = report_test::WeldedBeamEveryPage();
    s.utilisation.factor[3][12] = -1;
    ASSERT_FALSE(s.record.input.stiffener_step_given);
    const std::string path = folder.File("beam.docx");
    ASSERT_EQ(report::OutReport(s, pictures, report_test::TemplateFolder(), path), 0);
    const Lines outline = docx_test::Outline(Read(path));
    EXPECT_FALSE(HasPercent(outline));
    const auto line = std::find_if(outline.begin(), outline.end(), [](const std::string& l) {
        return l.rfind("11) Проверка необходимости ребер", 0) == 0;
    });
    ASSERT_NE(line, outline.end());
    ASSERT_GE(outline.end() - line, 3);
    EXPECT_EQ(line[1], "Проверка не выполнялась.");
    EXPECT_EQ(line[2], "Коэффициент использования -.");
    for (const std::string& l : outline) {
        EXPECT_EQ(l.find("Вывод:"), std::string::npos) << l;
        EXPECT_EQ(l.find("λ̄w,lim = 0"), std::string::npos) << l;
    }
}

// ---------------------------------------------------------------------------
// Reports of check runs of the engine, against hand values.

// The outline of a report of `s`, checked as a package with no "%" left,
// joined into one text.
std::string ReportText(const report::ReportSnapshot& s, const std::string& path,
                       report_test::FakePictures& pictures) {
    EXPECT_EQ(report::OutReport(s, pictures, report_test::TemplateFolder(), path), 0);
    const std::string bytes = Read(path);
    CheckPackage(bytes);
    const Lines outline = docx_test::Outline(bytes);
    EXPECT_FALSE(HasPercent(outline));
    std::string text;
    for (const std::string& l : outline) text += l + "\n";
    return text;
}

void ExpectPieces(const std::string& text, const Lines& pieces) {
    for (const std::string& p : pieces) EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
}

// 20К2 (ГОСТ Р 57837 row: h 200, b 200, tw 8, tf 12, A 63.53 cm²,
// Ix 4715.63 cm⁴, Iy 1601.53 cm⁴, ix 86.15, iy 50.21 mm, r 13) of C255Б
// (table В.4: over 10 up to 20 mm Ryn 245, Ry 240 MPa; Rs = 0.58·240 =
// 139.2), L = 3 m, N = -600 kN:
//   λx = 3000/86.15 = 34.82, λ̄x = 34.82·√(240/206000) = 1.19, φx = 0.928;
//   λy = 3000/50.21 = 59.75, λ̄y = 2.04, φy = 0.737 (table Д.1, curves b, c);
//   strength 600000/(6353·240) = 0.39, stability 0.53 and 0.42;
//   web λ̄w = (176 − 2·13)/8·0.034133 = 0.64 against 1.2 + 0.35·2.04 = 1.91;
//   flanges ((200 − 8)/2 − 13)/12·0.034133 = 0.24 against 0.36 + 0.1·2.04 = 0.56.
TEST_F(WholeReportTest, AColumnCheckedByTheEngine) {
    const std::string text = ReportText(report_test::ColumnRun(), folder.File("column.docx"), pictures);
    ExpectPieces(
        text, {"[Сечение][20К2]", "[Высота сечения h, мм][200]", "[Ширина пояса b, мм][200]",
               "[Толщина стенки tw, мм][8]", "[Толщина пояса tf, мм][12]", "[Площадь сечения A, см²][63.5]",
               "[Момент инерции Ix, см⁴][4716]", "[Момент инерции Iy, см⁴][1602]", "255Б]",
               "[Толщина проката, мм][от 10 до 20]", "Ryn, МПа][245]", "Ry, МПа][240]",
               "Rs = 0,58·Ry, МПа][139]", "[Расчетная длина lef, мм][3000][3000]",
               "[Гибкость λ = lef/i][34.82][59.75]", "[Условная гибкость λ̄ = λ·√(Ry/E)][1.19][2.04]",
               "[Коэффициент устойчивости φ (п. 7.1.3)][0.93][0.74]"});
    ExpectPieces(text, {"Таблица 3. Центрально-сжатый элемент (двутавр)", "(N = -600000 Н)",
                        "An = 6353 мм², R = 240 МПа, γc = 1; коэффициент использования 0.39.",
                        "φy = 0.74, A = 6353 мм²", "коэффициент использования 0.53.",
                        "φx = 0.93, A = 6353 мм²; коэффициент использования 0.42.", "λ̄w = 0.64, λ̄uw = 1.91",
                        "λ̄f = 0.24, λ̄uf = 0.56", "λy = 59.75", "λx = 34.82",
                        "Ребра не требуются, т.к. стенка не теряет устойчивость."});
}

// The welded beam of the bending checks: web 1000 x 10, flanges 2 x 300 x
// 20 of C245 (Ry 240 MPa), My = 1500 kN·m, Qz = 1000 kN, class 1:
//   Ix = 10·1000³/12 + 2·(300·20³/12 + 6000·510²) = 3 954 933 333 mm⁴,
//   W = Ix/520 = 7 605 641 mm³, 1.5e9/(W·240) = 0.82 by formula (106);
//   S of a flange 6000·510 = 3 060 000 mm³, of the half section
//   3 060 000 + 10·500·250 = 4 310 000 mm³;
//   welds: T = 1e6·3.06e6/Ix = 773.72 N/mm, by the weld metal
//   773.717/(2·0.7·6·180) = 0.51; the least leg 5 mm (table 38, 20 mm of
//   C245) over kf = 6 mm: 0.83.
TEST_F(WholeReportTest, AWeldedBeamCheckedByTheEngine) {
    boxes.Expect("Шаг ребер не задан. Устойчивость стенки оценивается по п. 8.5.1", "Изгибаемые элементы",
                 platform::kMbOk | platform::kMbIconWarning);
    const report::ReportSnapshot s = report_test::WeldedBeamRun();
    boxes.VerifyAllShown();
    const std::string text = ReportText(s, folder.File("beam.docx"), pictures);
    ExpectPieces(
        text,
        {"Таблица 3. Изгибаемый элемент (двутавр)",
         "[1][Прочность по нормальным напряжениям, п. 9.1.1 ф. (105) с учетом п. 8.2.3, или ф. (106)][0.82]",
         "Прочность по нормальным напряжениям, п. 8.2.1 с учетом ф. (106):", "Mx = 1500000000 Н·мм",
         "Qy = 1000000 Н", "Sx = 4310000 мм³, Ix = 3954933333 мм⁴",
         "Q = 1000000 Н (сочетание с наибольшим коэффициентом этой проверки), S = 3060000 мм³",
         "[Момент инерции сечения I, мм⁴][3954933333]", "[Статический момент внешнего пояса S, мм³][3060000]",
         "T = 773.72 Н/мм",
         "[1][По металлу шва стенки в соединении с внешней полкой, п. 7.1.6, ф.(193), (194)][0.51]",
         "[13][По минимальному катету шва стенки в соединении с внешней полкой, п. 14.1.7б][0.83]",
         "[Катет шва kf, мм][6]", "[βf; βz][0.7; 1]"});
}

// The lateral-torsional check of welded beams runs from its heading to its
// factor without an empty line: of the beam above (6 m, no restraints in
// the span, the load at the centre of the section, the window's default),
// where the bound of φb by the member's elastic critical moment, which does
// not bind there, stood in a paragraph of its own after the centre load's
// and left it empty; and of a beam of class 2 whose compressed flange is
// checked by п. 8.4.6, which has no computation of φb, whose place was left
// as a blank line.
TEST_F(WholeReportTest, TheLateralTorsionalCheckOfAWeldedBeamLeavesNoEmptyLine) {
    const struct {
        const char* name;
        report::ReportSnapshot (*run)();
        const char* shows;  // a line the check prints
    } runs[] = {
        {"load at the centre", report_test::WeldedBeamRun, "Нагрузка приложена к центру тяжести сечения"},
        {"class 2", report_test::PlasticBeamRun, "При пластических деформациях, п. 8.4.6"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        testing_support::ScriptedMessageBoxes any;
        any.AllowAny();
        const report::ReportSnapshot s = r.run();
        const std::string path = folder.File(std::string(r.name) + ".docx");
        ASSERT_EQ(report::OutReport(s, pictures, report_test::TemplateFolder(), path), 0);
        const Lines outline = docx_test::Outline(Read(path));
        const auto heading = std::find_if(outline.begin(), outline.end(), [](const std::string& l) {
            return l.rfind("8) Устойчивость по изгибно-крутильной форме", 0) == 0;
        });
        ASSERT_NE(heading, outline.end());
        const auto factor = std::find_if(heading, outline.end(), [](const std::string& l) {
            return l.rfind("Коэффициент использования", 0) == 0;
        });
        ASSERT_NE(factor, outline.end());
        bool shown = false;
        for (auto line = heading; line != factor; ++line) {
            EXPECT_NE(line->find_first_not_of(' '), std::string::npos)
                << "an empty line " << (line - heading) << " lines after the heading";
            shown = shown || line->rfind(r.shows, 0) == 0;
            EXPECT_EQ(line->find("Mcr,упр"), std::string::npos) << *line;
        }
        EXPECT_TRUE(shown) << r.shows;
    }
}

// The welded column of the compressed-bent checks: web 400 x 8, flanges
// 2 x 250 x 12 of C245, N = -500 kN, My = 100 kN·m, Qz = 200 kN, class 1:
//   A = 9200 mm², Ix = 8·400³/12 + 2·(250·12³/12 + 3000·206²)
//   = 297 354 667 mm⁴, S = 3000·206 + 8·200·100 = 778 000 mm³;
//   (106): 500000/9200 + 1e8·212/Ix = 125.64 MPa, /240 = 0.52;
//   shear 200000·778000/(Ix·8) = 65.41 MPa, /139.2 = 0.47;
//   (109): φe = 0.454 (table Д.3), 500000/(0.454·9200·240) = 0.50, read
//   at m = (1e8/5e5)·9200/(Ix/212) = 1.312 and, L = 6 m, ix = √(Ix/A) =
//   179.78 mm, λ̄x = 6000/179.78·√(240/206000) = 1.139.
TEST_F(WholeReportTest, ACompressedBentColumnCheckedByTheEngine) {
    const std::string text =
        ReportText(report_test::CompressedBentColumnRun(), folder.File("column.docx"), pictures);
    // Formula (106) of a compressed-bent member is that of п. 9.1.1; the
    // table cites the clause of (109) as its check line does, п. 9.2.2 (it
    // cited п. 9.2.1).
    ExpectPieces(text, {"Таблица 3. Сжато-изгибаемый элемент (двутавр)",
                        "Прочность по нормальным напряжениям, п. 9.1.1, ф. (106):",
                        "N = -500000 Н, y = 212 мм", "Mx = 100000000 Н·мм", "Qy = 200000 Н",
                        "[1][Прочность по нормальным напряжениям, п. 9.1.1 ф.(105) или (106)][0.52]",
                        // (The factor stands in the paragraph after the line's values.)
                        "S = 778000 мм³, Ix = 297354667 мм⁴, tw = 8 мм", "Коэффициент использования 0.47.",
                        // φe prints what it is read from (m_ef = η·m and λ̄x) before A.
                        "φe = 0.454 (табл. Д.3 при m_ef = η·m = ", "·1.312 = ", "λ̄x = 1.139), A = 9200 мм²",
                        "[5][Устойчивость в плоскости стенки (XZ), п. 9.2.2 ф. (109)][0.50]"});
}

// The rectangular tube 200x100x6 of C245 (A = 33.63 cm², Ix = 1703 cm⁴,
// Iy = 576.3 cm⁴), N = -100 kN, lef 6 m in XZ and 3 m in XY:
//   ix = √(1703e4/3363) = 71.16 mm, λx = 84.32; iy = 41.40 mm,
//   λy = 72.47, λ̄y = 2.47, φy = 0.808 (curve a);
//   strength 1e5/(3363·240) = 0.12, stability in YZ 1e5/(0.808·3363·240)
//   = 0.15.
TEST_F(WholeReportTest, ATubeCheckedByTheEngine) {
    const std::string text = ReportText(report_test::TubeColumnRun(), folder.File("tube.docx"), pictures);
    ExpectPieces(text, {"Сечение: прямоугольная или квадратная труба", "[Высота сечения H, мм][200]",
                        "[Ширина сечения B, мм][100]", "[Площадь сечения A, см²][33.6]",
                        "[Момент инерции Ix, см⁴][1703]", "[Момент инерции Iy, см⁴][576]",
                        "[Расчетная длина lef, мм][6000][3000]", "[Гибкость λ = lef/i][84.32][72.47]",
                        "Таблица 3. Центрально-сжатый элемент (прямоугольная или квадратная труба)",
                        "(N = -100000 Н)", "коэффициент использования 0.12.",
                        "φy = 0.81, A = 3363 мм²; коэффициент использования 0.15."});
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
