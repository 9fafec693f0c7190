// The report command from the main window: refused before a run; after the
// check of a column the report is written into a new file of the user's own
// report folder (owner-only rights, never the shared temporary folder) and
// handed to the desktop; a failure hands nothing over.
//
// The member: the 20К2 column of check_commands_test.cpp (C255Б, L = 3 m,
// N = -600 kN), whose strength factor 600000/(6353·240) = 0.39.
#include <QDir>
#include <QTemporaryDir>
#include <regex>
#include <set>

#include "checks/check_records.h"
#include "checks/report_slots.h"
#include "loads/rack_load_frame.h"
#include "platform/docx/document.h"
#include "platform/qt/text.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/loads_core/load_model_fixture.h"

namespace {

constexpr int kInfoBox = platform::kMbOk | platform::kMbIconInformation;
const char* const kRefusal = "Отчет не выводится. Необходимо выполнить подбор, либо проверку сечения";

class ReportCommandTest : public run_test::RunWindowTest {
  protected:
    ReportCommandTest() {
        QDir(temp.path()).mkpath("tmp");
        qputenv("TMPDIR", (temp.path() + "/tmp").toUtf8());
        qputenv("XDG_DATA_HOME", (temp.path() + "/data").toUtf8());
        program.folder = QString(VORNIK_APP_DIR) + "/";
        program.stamp = gui::FileStamp{2024, 3, 5, 14, 7, 0};
    }
    ~ReportCommandTest() override {
        qunsetenv("TMPDIR");
        qunsetenv("XDG_DATA_HOME");
    }

    void CheckColumn() {
        TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
        ChooseSteel(2, "С255Б");
        ChooseSeries(2);
        ChooseSection("20К2");
        w.BitBtnCheck->Click();
        ASSERT_EQ(w.State.ReportAllowed, 1);
    }
    QString Folder() const { return temp.path() + "/data/vornik/reports"; }
    // The paragraphs of the one report the desktop was handed, one a line
    // (empty where there is none or it cannot be read).
    std::string TheReportsText() const {
        if (desktop.documents.size() != 1) return {};
        docx::Document report;
        if (report.NewDocument(gui::FromQ(desktop.documents.front())) != 0) return {};
        std::string text;
        for (const std::string& p : report.ParagraphTexts()) text += p + "\n";
        return text;
    }
    QStringList Reports() const { return QDir(Folder()).entryList({"*.docx"}, QDir::Files); }
    // Nothing of the report lies in the shared temporary folder.
    void ExpectNothingInTheTemporaryFolder() const {
        EXPECT_TRUE(QDir(temp.path() + "/tmp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    QTemporaryDir temp;
    testing_support::FakeDesktop desktop;
    testing_support::FakeProgramFile program;
};

TEST_F(ReportCommandTest, RefusedBeforeACheckOrSelection) {
    boxes.Expect(kRefusal, "", run_test::kWarningBox);
    w.NOutReport->Click();
    boxes.VerifyAllShown();
    EXPECT_TRUE(desktop.documents.isEmpty());
    EXPECT_TRUE(Reports().isEmpty());
}

// Each of the three controls writes a new report and hands it over.
TEST_F(ReportCommandTest, TheReportOfTheRunOpensOnTheDesktop) {
    CheckColumn();
    w.BitBtn_OutWord->Click();
    w.NOutReport->Click();
    w.ToolButtonOutReport->click();
    boxes.VerifyAllShown();
    ASSERT_EQ(desktop.documents.size(), 3);
    EXPECT_EQ(Reports().size(), 3);
    const QString path = desktop.documents.front();
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Отчет ")) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), Folder());
    ExpectNothingInTheTemporaryFolder();

    docx::Document report;
    ASSERT_EQ(report.NewDocument(gui::FromQ(path)), 0);
    std::string all;
    for (const std::string& p : report.ParagraphTexts()) all += p + "\n";
    for (const char* text :
         {"Версия 4.1.2 от 5 марта 2024 г, 14:07 ", "Таблица 3. Центрально-сжатый элемент (двутавр)", "0.39",
          "С255Б", "Прокатный двутавр"})
        EXPECT_NE(all.find(text), std::string::npos) << text;
    EXPECT_EQ(all.find('%'), std::string::npos);
}

// The rack model of two regions (load_model_fixture.h, a model section of
// A = 5200 mm², 40.8 kg/m) taken over, then checked with a heavier welded
// section (web 400 × 10, flanges 2 × 300 × 16: A = 13 600 mm², m/m0 =
// 13600/5200 = 2.615) and reported from the window's command (the report
// command of the program analyses the model anew with the section of the
// project, so its m/m0 is 1): table 2 prints the rows as the checks took
// them, their self-weight part grown with m/m0 and said so, and every N of a
// check line is a row of table 2, printed with the same value.
TEST_F(ReportCommandTest, TableTwoHoldsTheRackRowsAsChecked) {
    w.RadioButton_Weld->SetChecked(true);
    ChooseSteel(0, "С245");
    w.RadioGroup_Loads_Set(2);
    model_test::TwoRegionRack(w.RackLoadFrame1->Model);
    w.RackLoadFrame1->Fill_field();
    w.RackLoadFrame1->BitBtn_CreateRSU->Click();
    auto& f = *w.Sect_Param_WeldFrame1;
    const char* plates[] = {"300", "16", "400", "10", "300", "16"};
    gui::Edit* edits[] = {f.Edit_b1, f.Edit_h1, f.Edit_h_1, f.Edit_b, f.Edit_b2, f.Edit_h2};
    for (int i = 0; i < 6; ++i) edits[i]->SetText(plates[i]);
    w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
    boxes.AllowAny();
    w.BitBtnCheck->Click();
    ASSERT_EQ(w.State.ReportAllowed, 1);
    w.BitBtn_OutWord->Click();
    ASSERT_EQ(desktop.documents.size(), 1);
    const std::string text = TheReportsText();
    ASSERT_FALSE(text.empty());
    // The ratio with the masses it is taken of (printed since): m = 13600·
    // 7.85e-3 = 106.76 kg/m of the checked section, m0 = 5200·7.85e-3 =
    // 40.82 kg/m of the model's.
    EXPECT_NE(
        text.find(
            "Усилия расчетной модели от собственного веса стойки пересчитаны на массу проверяемого "
            "сечения: умножены на отношение его массы к массе сечения модели m/m0 = 2.615 (m = A·ρ = "
            "106.76 кг/м — масса 1 м проверяемого сечения, A = 13600 мм², ρ = 7850 кг/м³; m0 = 40.82 кг/м — "
            "масса 1 м сечения расчетной модели)."),
        std::string::npos)
        << text;
    // The N column of table 2 (kN, one decimal) and every N of a check line (N).
    const std::size_t from = text.find("Таблица 2."), to = text.find("Загружения", from);
    ASSERT_NE(from, std::string::npos);
    std::set<long> table;
    const std::regex row(R"(\n[0-9]+\n(-?[0-9]+\.[0-9])\n)");
    const std::string rows = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    for (auto it = std::sregex_iterator(rows.begin(), rows.end(), row); it != std::sregex_iterator(); ++it)
        table.insert(std::lround(std::stod((*it)[1]) * 10));
    ASSERT_FALSE(table.empty()) << rows;
    const std::regex used(R"(N = (-?[0-9]+) Н)");
    int lines = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), used); it != std::sregex_iterator(); ++it) {
        const double n = std::stod((*it)[1]) / 1000;  // kN
        EXPECT_TRUE(table.count(std::lround(n * 10))) << (*it)[0] << " is no row of table 2";
        ++lines;
    }
    EXPECT_GT(lines, 0);
}

// The message log names the file written, so that the report can be found
// again once the word processor is closed.
TEST_F(ReportCommandTest, TheLogSaysWhereTheReportIs) {
    CheckColumn();
    w.BitBtn_OutWord->Click();
    boxes.VerifyAllShown();
    ASSERT_EQ(desktop.documents.size(), 1);
    const QString line = "Отчет записан в файл " + QDir::toNativeSeparators(desktop.documents.front());
    ASSERT_GE(w.RichEditOut->LineCount(), 1);
    EXPECT_EQ(w.RichEditOut->Lines().back().text, line);
}

// A desktop that takes nothing: a box names the file, which stays.
TEST_F(ReportCommandTest, AFileTheDesktopDoesNotTakeIsNamed) {
    CheckColumn();
    desktop.accepts = false;
    boxes.ExpectContaining("Отчет записан в файл " + gui::FromQ(Folder()) + "/Отчет ");
    w.BitBtn_OutWord->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(Reports().size(), 1);
}

// Without the templates: their box, no file, nothing handed over.
TEST_F(ReportCommandTest, AFailedReportOpensNothing) {
    CheckColumn();
    program.folder = temp.path() + "/nowhere/";
    boxes.Expect("Шаблон с именем " + gui::FromQ(program.folder) + "report/Tessavel.dotx не найден",
                 "Ошибка при создании документа", run_test::kErrorBox);
    w.BitBtn_OutWord->Click();
    boxes.VerifyAllShown();
    EXPECT_TRUE(desktop.documents.isEmpty());
    EXPECT_TRUE(Reports().isEmpty());
}

// The folder and the program's folder above it are readable, writable and
// enterable by their owner alone, also when they existed with wider rights.
TEST_F(ReportCommandTest, TheReportFolderIsTheOwnersAlone) {
    constexpr QFileDevice::Permissions kOwnerAll =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_TRUE(QFile::setPermissions(Folder(), kOwnerAll | kOthers));
    CheckColumn();
    w.BitBtn_OutWord->Click();
    boxes.VerifyAllShown();
    ASSERT_EQ(Reports().size(), 1);
    for (const QString& folder : {Folder(), temp.path() + "/data/vornik"}) {
        const QFileDevice::Permissions p = QFileInfo(folder).permissions();
        EXPECT_EQ(p & kOwnerAll, kOwnerAll) << folder.toStdString();
        EXPECT_EQ(p & kOthers, QFileDevice::Permissions()) << folder.toStdString();
    }
    ExpectNothingInTheTemporaryFolder();
}

// A folder that cannot be made (a file stands in its place): a box, no report.
TEST_F(ReportCommandTest, AFolderThatCannotBeMadeIsSaid) {
    CheckColumn();
    ASSERT_TRUE(QDir().mkpath(temp.path() + "/data"));
    QFile blocker(temp.path() + "/data/vornik");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    boxes.Expect("Не удалось создать папку для отчетов в папке данных пользователя", "", run_test::kErrorBox);
    w.BitBtn_OutWord->Click();
    boxes.VerifyAllShown();
    EXPECT_TRUE(desktop.documents.isEmpty());
}

// A factor on a tie of its two decimals reads the same in the window and in
// the report: the program rounds exactly half up (RoundTo), as the window
// shows a factor and the check judges it; the report's fixed notation
// rounded a tie to even, 0.625 to 0.62 beside the window's 0.63 (113 weld
// factors so). The welded I (web 600 × 8, flanges 2 × 250 × 14, С245) of
// 6 m under My = 300 kN·m, Qz = 200 kN, checked; its factors then set on the
// ties 0.625 and 0.125 (binary fractions, ties exactly): the strength and
// the web's shear on the page of the bent kind, the welds of the upper
// flange (weld checks 1 and 2).
TEST_F(ReportCommandTest, AFactorOnATieReadsTheSameInTheWindowAndTheReport) {
    w.RadioButton_Weld->SetChecked(true);
    ChooseSteel(0, "С245");
    TypeMember("6", {{"0", "300", "200", "0", "0", "0"}});
    auto& f = *w.Sect_Param_WeldFrame1;
    const char* plates[] = {"250", "14", "600", "8", "250", "14"};
    gui::Edit* edits[] = {f.Edit_b1, f.Edit_h1, f.Edit_h_1, f.Edit_b, f.Edit_b2, f.Edit_h2};
    for (int i = 0; i < 6; ++i) edits[i]->SetText(plates[i]);
    f.Edit_kf_dvut->SetText("6");
    w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
    d().WeldParamsSet = 1;
    d().Rwf = 180;
    w.WeldParam = {1, 180, 166.5, 0, 0, 0.7, 1.0, 0, 0};
    boxes.AllowAny();
    w.BitBtnCheck->Click();
    ASSERT_EQ(w.State.ReportAllowed, 1);
    const std::size_t bent = checks::kBending;
    ASSERT_EQ(w.Utilisation.perform_flags[bent][0], 1);
    ASSERT_EQ(w.Utilisation.perform_flags[bent][1], 1);
    w.Utilisation.factor[bent][0] = 0.625;
    w.Utilisation.factor[bent][1] = 0.125;
    checks::WeldResultBlock& welds = checks::GlobalConditionRecord().welds;
    welds.Set(checks::weld_slots::kFactors + 0, 0.625);
    welds.Set(checks::weld_slots::kFactors + 1, 0.125);
    w.Show_prof(0);
    const QStringList page = Lines(w.RichEdit_KI_B);
    ASSERT_GE(page.size(), 2);
    EXPECT_EQ(page[0], " 0.63");
    EXPECT_EQ(page[1], " 0.13");

    w.BitBtn_OutWord->Click();
    ASSERT_EQ(desktop.documents.size(), 1);
    const std::string text = TheReportsText();
    const std::size_t section = text.find("1) Прочность по нормальным напряжениям");
    ASSERT_NE(section, std::string::npos);
    EXPECT_EQ(text.find("Коэффициент использования 0.63.", section),
              text.find("Коэффициент использования", section));
    const std::size_t second = text.find("2) ", section);
    EXPECT_EQ(text.find("Коэффициент использования 0.13.", second),
              text.find("Коэффициент использования", second));
    // The table of the welds: the factors of weld checks 1 and 2.
    EXPECT_NE(
        text.find("По металлу шва стенки в соединении с внешней полкой, п. 7.1.6, ф.(193), (194)\n0.63\n"),
        std::string::npos);
    EXPECT_NE(text.find("По металлу границы сплавления шва стенки в соединении с внешней полкой, п. 7.1.6, "
                        "ф.(193), (194)\n0.13\n"),
              std::string::npos);
    EXPECT_EQ(text.find("0.62"), std::string::npos);
    EXPECT_EQ(text.find("0.12"), std::string::npos);
}

}  // namespace
