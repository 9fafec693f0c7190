// A member checks alike on every road a user takes: checked in the window,
// saved with «Сохранить как», opened with «Открыть» (a model run again with
// «Выполнить расчет и создать РСУ») and checked again, and reported by the
// report command `vornik FILE --report OUT` from the saved file: the same
// rows, pages, factors and report.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checks/check_records.h"
#include "loads/balka_load_frame.h"
#include "loads/comb_load_form.h"
#include "loads/rack_load_frame.h"
#include "loads/zagr_plus_form.h"
#include "mainwindow/sect_param_weld_frame.h"
#include "platform/docx/document.h"
#include "platform/qt/text.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"

#ifdef VORNIK_PROGRAM
namespace {

// The paragraphs of a report, one per line; empty when there is none.
std::string ReportTextOf(const QString& path) {
    docx::Document report;
    if (path.isEmpty() || report.NewDocument(gui::FromQ(path)) != 0) return {};
    std::string all;
    for (const std::string& p : report.ParagraphTexts()) all += p + "\n";
    return all;
}

// A report's text to compare: without its second line, the program's
// version and the date of its file (the window's program file is the
// tests' fake), and with its pictures as empty lines (the window's tests
// draw none).
std::string Comparable(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (n == 2) continue;
        if (line.find('\x01') != std::string::npos) line.clear();
        out += line + "\n";
    }
    return out;
}

// Where two reports part: the first line that differs, both ways; empty
// when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(x, p));
        const bool moreToo = static_cast<bool>(std::getline(y, q));
        if (!more && !moreToo) return {};
        if (more != moreToo || p != q)
            return "line " + std::to_string(line) + ":\n  " + (more ? p : "(end)") + "\n  " +
                   (moreToo ? q : "(end)");
    }
}

// The titles of the tables of the report's kinds of element: the pages the
// check showed ("Центрально-сжатый элемент (двутавр)", ...).
std::set<std::string> KindTables(const std::string& text) {
    static const std::regex title(R"(Таблица \d+\. ([^\n]*элемент[^\n]*))");
    std::set<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), title), end; it != end; ++it)
        out.insert((*it)[1].str());
    return out;
}

class SavedRoadsTest : public run_test::RunWindowTest {
  protected:
    SavedRoadsTest() {
        qputenv("XDG_DATA_HOME", (temp.path() + "/data").toUtf8());
        program.folder = QString(VORNIK_APP_DIR) + "/";
        // The questions of «Открыть» are answered yes; the model roads show
        // the boxes of their runs.
        boxes.AllowAny(platform::kIdYes);
    }
    ~SavedRoadsTest() override { qunsetenv("XDG_DATA_HOME"); }

    // «Сохранить как» into the test's folder.
    QString Save(const QString& name) {
        const QString path = temp.filePath(name);
        testing_support::ScriptedFileDialogs dialogs;
        dialogs.ExpectSave(path);
        w.NSaveAsClick();
        EXPECT_GT(QFileInfo(path).size(), 0) << path.toStdString();
        return path;
    }
    void Open(const QString& path) {
        testing_support::ScriptedFileDialogs dialogs;
        dialogs.ExpectOpen(path);
        w.NOpenClick();
        EXPECT_EQ(w.State.ProjectPath, path.toStdString()) << "not opened";
    }
    // The report of the window's last run, as its command writes it.
    std::string WindowReport() {
        desktop.documents.clear();
        w.BitBtn_OutWord->Click();
        EXPECT_EQ(desktop.documents.size(), 1);
        return ReportTextOf(desktop.documents.value(0));
    }
    // The report command on a saved project, without a display: its status,
    // its error output and the report's text.
    struct Command {
        int status = -1;
        std::string errors;
        std::string text;
    };
    Command RunCommand(const QString& project) {
        const QString out = temp.filePath("command.docx");
        QFile::remove(out);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", temp.filePath("config"));
        env.insert("XDG_DATA_HOME", temp.filePath("command data"));
        p.setProcessEnvironment(env);
        p.start(VORNIK_PROGRAM, {"--report", out, project});
        const bool ended = p.waitForStarted(10000) && p.waitForFinished(60000);
        if (!ended) p.kill();
        EXPECT_TRUE(ended) << "the program waited";
        Command c;
        c.status = ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        c.errors = p.readAllStandardError().toStdString();
        c.text = ReportTextOf(out);
        return c;
    }
    std::string CommandReport(const QString& project) {
        const Command c = RunCommand(project);
        EXPECT_EQ(c.status, 0) << c.errors;
        return c.text;
    }

    // The pages of the kinds of element after a check: centrally tensioned,
    // compressed, compressed-bent, bent, tension-bent.
    std::array<bool, 5> Pages() const {
        return {w.TabSheet_KI_CT->TabVisible(), w.TabSheet_KI_CC->TabVisible(),
                w.TabSheet_KI_CB->TabVisible(), w.TabSheet_KI_B->TabVisible(),
                w.TabSheet_KI_TB->TabVisible()};
    }
    double Check() {
        w.BitBtnCheck->Click();
        EXPECT_EQ(w.State.ReportAllowed, 1) << "the check ran";
        return w.Utilisation.max_factor;
    }

    // «Из расчета балки» of `length` m (case 1 its own weight), case 2
    // (long-term, γf 1.2) added and the page of its point loads or its q
    // loads shown.
    TBalkaLoadFrame& BeamWithCase(const QString& length, bool pointLoads) {
        w.RadioGroup_Loads->Button(1)->click();
        TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
        beam.Edit_Length->SetText(length);
        beam.SpeedButton_Apply->Click();
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
        beam.SpeedButton_Add->Click();
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Loads);
        beam.PageControl_BoundCond->OnChange();
        beam.PageControl_Load->SetActivePage(pointLoads ? beam.TabSheet_Point : beam.TabSheet_q);
        beam.PageControl_Load->OnChange();
        return beam;
    }
    // The rack as a newcomer enters it, through the frame's own controls:
    // «Из расчета стойки», 6 m (case 1 the member's own weight, γf 1.05),
    // case 2 P at the top (N -100 kN, Q 10 kN, γf 1.1), case 3 q 2 kN/m
    // (short-term, γf 1.4, reduction 0.5), one combination (1, 1, 0.9), a
    // pin at the foot (TX, TZ), regions 3 + 3 m (μ_XZ 1 / 2, μ_XY 0.7 / 1,
    // TZ at 3 m), l_c 0.
    void BuildRack() {
        TRackLoadFrame& rack = *w.RackLoadFrame1;
        w.RadioGroup_Loads->Button(2)->click();
        loads_test::PinnedRackOfTopLoadAndQ(rack, dialogs, "6", "3");
        rack.Edit_step_down->SetText("0");
        rack.SpeedButtonApp_Constr->Click();
        ASSERT_EQ(rack.Model.RegionsApplied, 1);
    }

    QTemporaryDir temp;
    testing_support::FakeDesktop desktop;
    testing_support::FakeProgramFile program;
    loads_test::LoadDialogs dialogs;
};

// --- The rack's pinned foot ------------------------------------------------------------------

struct RackSection {
    const char* section;
    int series;  // of ГОСТ Р 57837: 1 Ш, 2 К
    int standard;
    const char* steel;
};

class RackFootRoads : public SavedRoadsTest, public testing::WithParamInterface<RackSection> {
  protected:
    void Run() {
        w.RackLoadFrame1->BitBtn_CreateRSU->Click();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible()) << "the design forces were not obtained";
    }
    // The rows of element 1 at the foot: each has the pinned foot's moment,
    // exactly 0, and its own weight's part 0.
    void ExpectFootRows(const char* road) {
        SCOPED_TRACE(road);
        int foot = 0;
        for (int r = 0; r < d().RsuCount[0]; ++r) {
            const auto ri = static_cast<std::size_t>(r);
            if (d().ModelRsuX[0][ri] * 1000 > 1) continue;  // within 1 mm of the foot
            ++foot;
            EXPECT_EQ(d().ModelRsuX[0][ri], 0);
            EXPECT_EQ(d().Rsu[0][ri][project::kRsuMy], 0) << d().Rsu[0][ri][project::kRsuMy];
            EXPECT_EQ(d().ModelSelfWeightOfRow[0][ri][project::kRsuMy], 0);
        }
        EXPECT_GE(foot, 1) << "no row at the foot";
    }
};

// The rack of the issue: the foot is pinned, its moment 0; the row of Nmin
// there is a centrally compressed row, «Центрально-сжатый элемент» a page of
// the member. The model is run before the section is picked (a newcomer's
// order: its rows carry the own weight of the section the window starts
// with, and the check grows it to the section picked); after «Открыть» and
// a run, and by the report command, the model runs with the section picked.
// Before, the row of Nmin ended 0.6 mm up the rack or 6 mm up, with -0.01 or
// -0.07 kN·m, as the rounding of the own weight had it: 30К1 of С255Б
// checked 0.68 («Центрально-сжатый элемент» governing) before the save and
// 0.64 as a compressed-bent member after it; 40Ш1 0.77 and 0.66; 70Ш1 of
// С345 1.17 and 0.94. 25К1 kept its page on both roads (the control).
TEST_P(RackFootRoads, TheFootKeepsItsPageOnEveryRoad) {
    const RackSection& s = GetParam();
    BuildRack();
    Run();
    ChooseSteel(s.standard, s.steel);
    ChooseSeries(s.series);
    ChooseSection(s.section);
    const double before = Check();
    const std::array<bool, 5> pages = Pages();
    EXPECT_TRUE(pages[1]) << "«Центрально-сжатый элемент»";
    ExpectFootRows("before the save");
    const std::set<std::string> windowTables = KindTables(WindowReport());

    const QString path = Save(QString("rack ") + s.section + ".pwkS");
    Open(path);
    Run();
    const double after = Check();
    ExpectFootRows("opened and run again");
    EXPECT_EQ(Pages(), pages);
    // The rows of the window's check carry the own weight of the section
    // it started with, grown to the section's (rounded to 1 N before): the
    // factors agree to that rounding.
    EXPECT_NEAR(after, before, 0.002);

    const std::string command = CommandReport(path);
    ASSERT_FALSE(command.empty());
    EXPECT_EQ(KindTables(command), windowTables);
    EXPECT_EQ(KindTables(WindowReport()), windowTables);
    EXPECT_NE(windowTables.count("Центрально-сжатый элемент (двутавр)"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, RackFootRoads,
    testing::Values(RackSection{"30К1", 2, 2, "С255Б"}, RackSection{"40Ш1", 1, 2, "С255Б"},
                    RackSection{"70Ш1", 1, 0, "С345"}, RackSection{"25К1", 2, 2, "С255Б"}),
    [](const testing::TestParamInfo<RackSection>& i) { return std::to_string(i.index); });

// --- Lengths in odd millimetres --------------------------------------------------------------

struct OddMember {
    const char* what;
    std::array<const char*, 4> cells;  // L, lef_XZ (μ_XZ), lef_XY (μ_XY), l_c as typed
    bool mu;                           // the table in the μ mode
    double lefXY;                      // mm, as the table shows it
};

class OddMillimetres : public SavedRoadsTest, public testing::WithParamInterface<OddMember> {
  protected:
    // 30Б1 of С255Б with the typed member and row (0, 88.7, 24.3),
    // «Два и более, делящие пролет на равные части», the load on the lower
    // flange; check 8.
    double Check8(const std::array<const char*, 4>& cells, bool mu) {
        if (mu) w.RadioGroup_mu->SetItemIndex(1);
        TypeMember(cells[0], {{"0", "88.7", "24.3", "0", "0", "0"}});
        w.StringGrid_Length->SetCell(2, 1, cells[1]);
        w.StringGrid_Length->SetCell(3, 1, cells[2]);
        w.StringGrid_Length->SetCell(4, 1, cells[3]);
        w.BitBtn_ApplyLenClick();
        ChooseSteel(2, "С255Б");
        ChooseSeries(0);
        ChooseSection("30Б1");
        w.ComboBox_G1_Count->SetItemIndex(1);
        w.ComboBox_G1_CountChange();
        w.ComboBox_index_Qy->SetItemIndex(1);
        w.ComboBox_index_QyChange();
        Check();
        return w.Utilisation.factor[checks::kBending][8];
    }
};

// lef_XY typed as half of an odd span: the table shows it to the mm and a
// project opened reads it back from that text, 3.658 m of 7.315 m (3657.5
// mm), 3.656 m of 7.313 m. The window takes it so when it reads the table,
// and check 8 reads restraints dividing the span in half within the mm of
// the lengths: check 8 is the same before the save, after «Открыть» and by
// the report command, and that of the neighbour whose half is a whole mm
// (7.314 m, 3.657 m) to 0.5 %. Before, the window checked 3657.5 mm (half
// the span: 0.92) and the opened project 3658 mm (no longer dividing it:
// 0.94). In the μ mode (μ_XY 0.5) likewise: lef_XY = μ·L is kept to the mm.
TEST_P(OddMillimetres, AHalfSpanChecksAlikeOnEveryRoad) {
    const OddMember& m = GetParam();
    const double before = Check8(m.cells, m.mu);
    ASSERT_GT(before, 0);
    EXPECT_NEAR(d().lef_XY[0], m.lefXY, 1e-9);
    const QString path = Save("odd.pwkS");
    const std::string window = WindowReport();
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(FirstDifference(Comparable(window), Comparable(CommandReport(path))), "")
        << "the same report on both roads";
    Open(path);
    EXPECT_NEAR(d().lef_XY[0], m.lefXY, 1e-9);
    Check();
    EXPECT_EQ(w.Utilisation.factor[checks::kBending][8], before);
    w.NNewClick();
    const double even = Check8({"7.314", "7.314", "3.657", "0"}, false);
    EXPECT_NEAR(before, even, 0.005 * even) << "the neighbour of a whole mm's half";
}

INSTANTIATE_TEST_SUITE_P(
    Members, OddMillimetres,
    testing::Values(OddMember{"7.315 / 3.6575", {"7.315", "7.315", "3.6575", "0"}, false, 3658},
                    OddMember{"7.313 / 7.313/2", {"7.313", "7.313", "7.313/2", "0"}, false, 3656},
                    OddMember{"7.315, μ 0.5", {"7.315", "1", "0.5", "0"}, true, 3658}),
    [](const testing::TestParamInfo<OddMember>& i) { return std::to_string(i.index); });

// --- A welded model cantilever --------------------------------------------------------------

class WeldedCantileverRoads : public SavedRoadsTest, public testing::WithParamInterface<const char*> {};

// The welded I-section the window starts with (web 500 × 8, flanges 300 ×
// 20) of С255, welds of 6 mm, as a cantilever of the beam model: 3 m
// clamped at 0, its own weight (γf 1.05) and P at the tip (long-term, γf
// 1.2), braced at its ends. The window's report of its check and the report
// command's of the saved project are the same, and table 2 holds no two rows
// alike: the clamp's rows of |Q|max, Mmin and σ are one row. Before, its
// two result points (0 and 0.3 mm) gave two rows 0.01 kN·m apart as the
// rounding of the own weight had it (P 14 kN: -56.22 and -56.21 kN·m, Qz
// 20.68 kN; 14.1 kN likewise), a row more on a road whose model ran with
// another own weight.
TEST_P(WeldedCantileverRoads, TheReportIsTheSameOnBothRoads) {
    w.RadioButton_Weld->SetChecked(true);
    ChooseSteel(0, "С255");
    w.Sect_Param_WeldFrame1->Edit_kf_dvut->SetText("6");
    w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
    d().WeldParamsSet = 1;
    d().Rwf = 180;
    w.WeldParam = {1, 180, 166.5, 0, 0, 0.7, 1.0, 0, 0};
    TBalkaLoadFrame& beam = BeamWithCase("3", true);
    beam.Edit_X0Load->SetText("3");
    beam.Edit_Fz->SetText(GetParam());
    beam.Edit_Fx->SetText("0");
    beam.Edit_My->SetText("0");
    beam.BitBtn_Add->Click();
    beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Constr);
    beam.PageControl_BoundCondChange();
    beam.Edit_X0Constr->SetText("0");
    beam.SpeedButtonConstrFix->Click();
    beam.BitBtn_AddZ->Click();
    loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
    beam.SpeedButton_CallCombin->Click();
    beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
    beam.Edit_muXY->SetText("0");
    beam.SpeedButtonAppStep->Click();
    beam.BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    Check();
    for (int a = 0; a < d().RsuCount[0]; ++a)
        for (int b = 0; b < a; ++b) {
            const auto& x = d().Rsu[0][static_cast<std::size_t>(a)];
            const auto& y = d().Rsu[0][static_cast<std::size_t>(b)];
            EXPECT_FALSE(std::fabs(x[project::kRsuN] - y[project::kRsuN]) < 0.011 &&
                         std::fabs(x[project::kRsuMy] - y[project::kRsuMy]) < 0.011 &&
                         std::fabs(std::fabs(x[project::kRsuQz]) - std::fabs(y[project::kRsuQz])) < 0.011)
                << "rows " << b + 1 << " and " << a + 1 << " alike";
        }
    const QString path = Save("welded cantilever.pwkS");
    const std::string window = WindowReport();
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(FirstDifference(Comparable(window), Comparable(CommandReport(path))), "")
        << "the same report on both roads";
}

INSTANTIATE_TEST_SUITE_P(TipLoads, WeldedCantileverRoads, testing::Values("10.25", "14", "14.1"));

// --- Damaged models -------------------------------------------------------------------------

// Where the named stream of a saved project begins in its file.
qsizetype StreamStart(const QByteArray& bytes, const char* name) {
    for (qsizetype entry = 68; entry + 104 <= bytes.size(); entry += 104)
        if (qstrcmp(bytes.constData() + entry, name) == 0) {
            std::int32_t start = 0;
            std::memcpy(&start, bytes.constData() + entry + 32, sizeof start);
            return start;
        }
    return -1;
}

class DamagedModels : public SavedRoadsTest {
  protected:
    QByteArray BytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The saved project with the double at `offset` of its model stream
    // patched, as another file.
    QString Patched(const QString& saved, const char* stream, qsizetype offset, double value,
                    const QString& name) {
        QByteArray bytes = BytesOf(saved);
        const qsizetype at = StreamStart(bytes, stream);
        EXPECT_GT(at, 0);
        std::memcpy(bytes.data() + at + offset, &value, sizeof value);
        const QString path = temp.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // «Открыть» refuses the file with a box that names the field and says
    // why; the report command ends with status 1, the same cause on its
    // error output and no report.
    void ExpectRefused(const QString& path, const std::string& cause) {
        const std::size_t shown = boxes.Shown().size();
        testing_support::ScriptedFileDialogs dialogs;
        dialogs.ExpectOpen(path);
        w.NOpenClick();
        EXPECT_NE(w.State.ProjectPath, path.toStdString()) << "opened";
        bool named = false;
        for (std::size_t i = shown; i < boxes.Shown().size(); ++i)
            named = named || boxes.Shown()[i].text.find(cause) != std::string::npos;
        EXPECT_TRUE(named) << "no box names " << cause;
        const Command c = RunCommand(path);
        EXPECT_EQ(c.status, 1) << c.errors;
        EXPECT_NE(c.errors.find(cause), std::string::npos) << c.errors;
        EXPECT_TRUE(c.text.empty());
    }
};

// A beam model of 6 m (q 10 kN/m over it on supports at 0 and 6 m), its
// stored length patched to 12 m: its member's region, its loads and its
// supports end at 6 m, and the window never makes such a model (a new
// length takes every case and support away). It was reported with status
// 0, an element of 12 000 mm carrying the forces of the analysis of 6 m
// (λ 96.43 for 48.22); it is refused naming the region's end. At its own 6 m
// it opens and reports.
TEST_F(DamagedModels, AHeaderLengthBeyondTheMembersRegionIsRefused) {
    TBalkaLoadFrame& beam = BeamWithCase("6", false);
    beam.Edit_x0->SetText("0");
    beam.Edit_Len->SetText("6");
    beam.Edit_p1->SetText("10");
    beam.Edit_p1Change();
    beam.BitBtn_Add->Click();
    beam.RadioGroup_SupCount->Button(1)->click();
    loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
    beam.SpeedButton_CallCombin->Click();
    beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
    beam.Edit_muXY->SetText("3");
    beam.SpeedButtonAppStep->Click();
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("30Б1");
    const QString saved = Save("beam.pwkS");
    ExpectRefused(Patched(saved, "DATABEAM", 8, 12, "beam of 12 m.pwkS"),
                  "Значение поля \"Загружение №1, участок балки: X2, м\" в проекте (6) выходит за рамки "
                  "допустимого диапазона (12.00 : 12.00): участок балки должен заканчиваться на длине балки "
                  "(12 м)");
    EXPECT_EQ(RunCommand(Patched(saved, "DATABEAM", 8, 6, "beam of 6 m.pwkS")).status, 0);
}

// The rack of the issue (6 m, regions 3 + 3 m accepted with l_c 0), its
// stored l_c patched to 4 m: above a region, not above the height. The
// window's «Принять» refuses such a step, and the check refused it only
// later; it is refused at the open, naming l_c and its range to the
// shortest region. 3 m, a region's length, opens and reports.
TEST_F(DamagedModels, ARackStepAboveARegionIsRefused) {
    BuildRack();
    ChooseSteel(2, "С255Б");
    ChooseSeries(2);
    ChooseSection("30К1");
    const QString saved = Save("rack.pwkS");
    ExpectRefused(Patched(saved, "DATARACK", 2440, 4, "rack l_c 4 m.pwkS"),
                  "Значение поля \"Шаг раскрепления сжатого пояса l_с*, м\" в проекте (4) выходит за рамки "
                  "допустимого диапазона (0.01 : 3.00)");
    EXPECT_EQ(RunCommand(Patched(saved, "DATARACK", 2440, 3, "rack l_c 3 m.pwkS")).status, 0);
}

// A step that does not fit the regions typed (regions 6 m with l_c 5 m
// accepted, then 3 + 3 m typed with l_c 5 m): «Принять» judges the step
// against the new regions before it stores anything, so the rack keeps its
// accepted region of 6 m and its step (before, the new regions counted as
// accepted with a step longer than each: a project the reader refuses, and
// every save refused). The project saves and opens; a step that fits
// accepts the new regions.
TEST_F(DamagedModels, ARefusedStepLeavesTheAcceptedRegions) {
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    w.RadioGroup_Loads->Button(2)->click();
    rack.Edit_Length->SetText("6");
    rack.SpeedButton_Apply->Click();
    rack.SpeedButtonPin_Pin->Click();
    loads_test::ShowSupportsPage(rack);
    loads_test::Regions(rack, {{"6", "1", "1"}});
    rack.Edit_step_down->SetText("5");
    rack.SpeedButtonApp_Constr->Click();
    ASSERT_EQ(rack.Model.RegionsApplied, 1);
    ASSERT_EQ(rack.Model.Lc, 5);
    loads_test::Regions(rack, {{"3", "1", "1"}, {"6", "1", "1"}});
    rack.Edit_step_down->SetText("5");
    const std::size_t shown = boxes.Shown().size();
    rack.SpeedButtonApp_Constr->Click();
    ASSERT_EQ(boxes.Shown().size(), shown + 1);
    EXPECT_NE(
        boxes.Shown().back().text.find("больше длины участка 1 стойки (3 м). Шаг раскрепления не принят."),
        std::string::npos)
        << boxes.Shown().back().text;
    EXPECT_EQ(rack.Model.RegionCount, 1);
    EXPECT_EQ(rack.Model.Lc, 5);
    EXPECT_EQ(rack.Model.RegionsApplied, 1);
    const QString path = Save("rack kept.pwkS");
    Open(path);
    EXPECT_EQ(w.RackLoadFrame1->Model.RegionsApplied, 1);
    EXPECT_EQ(w.RackLoadFrame1->Model.RegionCount, 1);
    // «Принять» with a step that fits accepts them.
    rack.Edit_step_down->SetText("3");
    loads_test::ShowSupportsPage(rack);
    loads_test::Regions(rack, {{"3", "1", "1"}, {"6", "1", "1"}});
    rack.SpeedButtonApp_Constr->Click();
    EXPECT_EQ(rack.Model.RegionsApplied, 1);
    EXPECT_EQ(rack.Model.Lc, 3);
}

}  // namespace
#endif  // VORNIK_PROGRAM
