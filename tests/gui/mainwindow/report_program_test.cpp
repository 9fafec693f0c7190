// `vornik <project> --report <file>` runs without a person: the program is
// started on saved projects and must end by itself within a time limit (a
// dialog shown would wait for ever). A project whose design forces come
// from the beam or the rack model has them made by the model's analysis
// and take-over and is reported; a project without steel and a file that
// is no project end with status 1 and the cause on the error output, no
// report written.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <regex>

#include "loads/balka_load_frame.h"
#include "loads/rack_load_frame.h"
#include "platform/docx/document.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"
#include "tests/loads_core/load_model_fixture.h"

#ifdef VORNIK_PROGRAM
namespace {

class ReportProgramTest : public run_test::RunWindowTest {
  protected:
    struct Outcome {
        bool finished = false;
        int status = -1;
        QString errors;  // the error output
        bool written = false;
    };

    // How the program finds its window system: told to draw offscreen, or
    // on a machine without a display (no DISPLAY, WAYLAND_DISPLAY nor
    // QT_QPA_PLATFORM, as on a build server).
    enum class Screen { kOffscreen, kNoDisplay };

    // The program on `project`, its report to `report` (by default
    // `report.docx` of the test's folder); killed when it has not ended
    // within 60 s.
    Outcome RunProgram(const QString& project, Screen screen = Screen::kOffscreen, QString report = {}) {
        if (report.isEmpty()) report = temp.filePath("report.docx");
        QFile::remove(report);
        Outcome out = Run({"--report", report, project}, screen);
        out.written = QFileInfo(report).size() > 0;
        return out;
    }
    // The program with these arguments; `environment` ("NAME=value") is
    // set after the screen is chosen, and `wrapper` is the command that
    // starts the program (the program and its arguments after it).
    Outcome Run(const QStringList& arguments, Screen screen = Screen::kOffscreen,
                const QStringList& environment = {}, const QStringList& wrapper = {}) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (screen == Screen::kOffscreen) {
            env.insert("QT_QPA_PLATFORM", "offscreen");
        } else {
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        }
        for (const QString& setting : environment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        env.insert("XDG_CONFIG_HOME", temp.filePath("config"));
        env.insert("XDG_DATA_HOME", temp.filePath("data"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(temp.path());
        if (wrapper.isEmpty())
            program.start(VORNIK_PROGRAM, arguments);
        else
            program.start(wrapper.first(), wrapper.mid(1) + QStringList{VORNIK_PROGRAM} + arguments);
        Outcome out;
        out.finished = program.waitForStarted(10000) && program.waitForFinished(60000);
        if (!out.finished) {
            program.kill();
            program.waitForFinished(5000);
        }
        out.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        out.errors = QString::fromUtf8(program.readAllStandardError());
        return out;
    }

    // The paragraphs of the report written (those of its tables too), one
    // per line.
    std::string ReportText() {
        docx::Document report;
        if (report.NewDocument(temp.filePath("report.docx").toStdString()) != 0) return {};
        std::string all;
        for (const std::string& p : report.ParagraphTexts()) all += p + "\n";
        if (const char* dump = std::getenv("VORNIK_REPORT_DUMP")) std::ofstream(dump) << all;
        return all;
    }
    // The project reported by the program without a display: its text.
    std::string Reported(const QString& project) {
        const Outcome out = RunProgram(project, Screen::kNoDisplay);
        EXPECT_TRUE(out.finished) << "the program waited";
        EXPECT_EQ(out.status, 0) << out.errors.toStdString();
        EXPECT_TRUE(out.written) << out.errors.toStdString();
        return ReportText();
    }

    // The rolled 30Б1 of C255Б as a simply supported beam of 6 m of the beam
    // model under q = 10 kN/m (γf 1.2, one combination), braced every 3 m,
    // saved without its design forces; empty when the model refused it.
    QString SaveBeamModel() {
        ChooseSteel(2, "С255Б");
        ChooseSeries(0);
        ChooseSection("30Б1");
        w.RadioGroup_Loads_Set(1);
        TBalkaLoadFrame& f = *w.BalkaLoadFrame1;
        loads::LoadModel& m = f.Model;
        m.Reset();
        m.L = 6;
        m.Working.Regions = {{0, 6, 0, 0}};
        m.Working.QLoads = {{0, 6, 10, 10}};
        m.Working.PlaceCodes = {-1};
        m.Working.Distances = {0};
        if (m.Put_beam_data({1, false, "1.2", "1"}) != 0) {
            ADD_FAILURE() << "the load case was refused";
            return {};
        }
        m.Supports = {{0, 1e30, 1e30, 0}, {6, 0, 1e30, 0}};
        m.Combinations = {1, 1, {1}};
        m.BracingStepXY = 3;
        m.BracingStepUpper = 3;
        m.BracingStepLower = 0;
        m.CurrentCase = 0;
        f.Fill_field();
        return Save("beam.pwkS");
    }

    // The project saved as `name` in the test's folder ("Сохранить как").
    QString Save(const QString& name) {
        const QString path = temp.filePath(name);
        testing_support::ScriptedFileDialogs dialogs;
        dialogs.ExpectSave(path);
        w.NSaveAsClick();
        EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
        return path;
    }

    QTemporaryDir temp;
};

// The rolled 30Б1 of C255Б as a simply supported beam of 6 m of the beam
// model under q = 10 kN/m (γf 1.2, one combination), braced every 3 m: the
// model is saved without its design forces, as the user leaves it before
// the take-over.
TEST_F(ReportProgramTest, ABeamModelProjectIsAnalysedCheckedAndReported) {
    const QString project = SaveBeamModel();
    ASSERT_FALSE(project.isEmpty());

    const Outcome out = RunProgram(project);
    ASSERT_TRUE(out.finished) << "the program waited";
    EXPECT_EQ(out.status, 0) << out.errors.toStdString();
    ASSERT_TRUE(out.written) << out.errors.toStdString();
    // The section picked, though no check had run before the save (the
    // first row of the series, 10Б1, was reported before).
    const std::string text = ReportText();
    EXPECT_NE(text.find("30Б1"), std::string::npos);
    EXPECT_EQ(text.find("10Б1"), std::string::npos);
}

// A cantilever of the beam model whose diagram tells a moment at its free
// end (load_source_test.cpp: 35Б1 of С255, 3 m, its self weight, 51 kN·m at
// the tip and 34 kN at 1.5 m, γf 1.2), saved after the take-over: the report
// gives the window's verdict, φb = 0.755 of the tip moment's share 0.4923
// and check 8 of 1.027, not the 0.872 of a tip load alone that its row
// reads as without the diagram.
TEST_F(ReportProgramTest, ACantileverModelIsReportedWithItsOwnDiagram) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads_Set(1);
    w.ComboBox_index_Qy->SetItemIndex(0);
    w.ComboBox_index_QyChange();
    loads::LoadModel& m = w.BalkaLoadFrame1->Model;
    m.Reset();
    m.L = 3;
    loads::CaseLoads own;
    own.QLoads = {{0, 3, 0.406, 0.406}};
    own.PlaceCodes = {-1};
    own.Distances = {0};
    loads::CaseLoads live;
    live.PointLoads = {{1.5, 0, 34, 0}, {3, 0, 0, 51}};
    model_test::AddCases(
        m, {{own, model_test::Fields(0, "1.05", "1", true)}, {live, model_test::Fields(1, "1.2", "1")}});
    m.Supports = {{0, 1e30, 1e30, 1e30}};
    m.Combinations = {1, 1, {1, 1}};
    m.BracingStepXY = 3;
    m.CurrentCase = 0;
    w.BalkaLoadFrame1->Fill_field();
    boxes.AllowAny();
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    w.BitBtnCheck->Click();
    ASSERT_EQ(w.State.ReportAllowed, 1);
    EXPECT_NEAR(w.Utilisation.factor[checks::kBending][8], 1.027, 0.003);

    const std::string text = Reported(Save("cantilever_model.pwkS"));
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(φb = 0[.,]755)"))) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex(R"(φb = 0[.,]872)"))) << text;
}

// The 20К2 column of C255Б of the rack model of two regions
// (load_model_fixture.h), saved before the take-over of its design forces.
TEST_F(ReportProgramTest, ARackModelProjectIsAnalysedCheckedAndReported) {
    ChooseSteel(2, "С255Б");
    ChooseSeries(2);
    ChooseSection("20К2");
    w.RadioGroup_Loads_Set(2);
    model_test::TwoRegionRack(w.RackLoadFrame1->Model);
    w.RackLoadFrame1->Fill_field();
    const QString project = Save("rack.pwkS");

    const Outcome out = RunProgram(project);
    ASSERT_TRUE(out.finished) << "the program waited";
    EXPECT_EQ(out.status, 0) << out.errors.toStdString();
    ASSERT_TRUE(out.written) << out.errors.toStdString();
    // The section picked (15К1, the first row of the series, before).
    const std::string text = ReportText();
    EXPECT_NE(text.find("20К2"), std::string::npos);
    EXPECT_EQ(text.find("15К1"), std::string::npos);
}

// A typed member saved with 35Б1 picked and never checked is reported as
// 35Б1 (as 10Б1, the first row of the series, before).
TEST_F(ReportProgramTest, ATypedMemberIsReportedWithTheSectionPicked) {
    TypeMember("6", {{"0", "150", "100", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("35Б1");
    const QString project = Save("typed.pwkS");

    const Outcome out = RunProgram(project);
    ASSERT_TRUE(out.finished) << "the program waited";
    EXPECT_EQ(out.status, 0) << out.errors.toStdString();
    ASSERT_TRUE(out.written) << out.errors.toStdString();
    const std::string text = ReportText();
    EXPECT_NE(text.find("35Б1"), std::string::npos);
    EXPECT_EQ(text.find("10Б1"), std::string::npos);
}

// What cannot be reported ends the program with status 1 and says why.
TEST_F(ReportProgramTest, WhatCannotBeReportedEndsWithItsCause) {
    // A member with design forces and a section but no steel: the check
    // would open the steel dialog.
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSeries(2);
    ChooseSection("20К2");
    const QString noSteel = Save("no steel.pwkS");
    // The same with its steel and no section picked: the file names none,
    // and the check would take none.
    ChooseSteel(2, "С255Б");
    w.SectSelectCom_ParamFrame1->ComboBox_profil->SetItemIndex(-1);
    const QString noSection = Save("no section.pwkS");
    // With the section and the beam model as its source, a model of no
    // supports: its analysis gives no design forces.
    ChooseSection("20К2");
    w.RadioGroup_Loads_Set(1);
    const QString noSupports = Save("no supports.pwkS");
    // A section whose flanges are thicker than its steel's ranges: the
    // check stops before its checks, and a report of it printed a section
    // of zeros (30К19, flanges 69 mm; С345Б ends at 60 mm).
    w.RadioGroup_Loads_Set(0);
    ChooseSteel(2, "С345Б");
    ChooseSection("30К19");
    const QString thick = Save("thick.pwkS");
    // A text file under a project's name, and a file that is not there.
    const QString text = temp.filePath("text.pwkS");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Это не проект, а текст.\n");
    }
    const struct {
        const char* name;
        QString path;
        const char* cause;  // a piece of the error output
    } cases[] = {
        {"no steel", noSteel, "Установите материал"},
        // The program's own messages are Russian as its boxes are (they were
        // English before).
        {"a model without supports", noSupports, "не получены"},
        {"no section", noSection, "Расчет не выполняется, т.к. не выбрано сечение."},
        {"a thickness outside the steel's ranges", thick,
         "Отчет не выводится: проверки сечения не выполнены. Толщина профиля 69.0 мм превышает верхнюю "
         "границу 60 мм для стали С345Б"},
        {"a text file", text, "поврежден или не является файлом проекта"},
        {"a missing file", temp.filePath("missing.pwkS"), "Попытка открыть несуществующий файл"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = RunProgram(c.path);
        ASSERT_TRUE(out.finished) << "the program waited";
        EXPECT_EQ(out.status, 1) << out.errors.toStdString();
        EXPECT_FALSE(out.written);
        EXPECT_TRUE(out.errors.contains(QString::fromUtf8(c.cause))) << out.errors.toStdString();
    }
}

// A saved project with one stored choice just outside its list, or one
// typed entry beyond its range, ends the report with status 1 and the field
// named as the window labels it; the project as saved is reported. The
// block lies at the start of the stream "SELECTPROF" (its directory entry:
// the name at 68 + 104·e, the start at +32); offsets in the block: the
// class 494500 (int16), the group 494496, the support scheme 245260, the
// load level 245256, the step given 474396, the element count 0 (int32),
// the camber 245216, the flange width limit 494440 and Rwf 287680 (double).
TEST_F(ReportProgramTest, StoredValuesOutsideTheirListsAndRangesEndWithTheField) {
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSeries(2);
    ChooseSection("20К2");
    ChooseSteel(2, "С255Б");
    const QString saved = Save("member.pwkS");
    QByteArray bytes;
    {
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    qsizetype block = -1;
    for (qsizetype entry = 68; entry + 104 <= bytes.size() && block < 0; entry += 104)
        if (qstrcmp(bytes.constData() + entry, "SELECTPROF") == 0) {
            std::int32_t start = 0;
            std::memcpy(&start, bytes.constData() + entry + 32, sizeof start);
            block = start;
        }
    ASSERT_GT(block, 0);
    enum class Type { I16, I32, F64 };
    const struct {
        const char* name;
        qsizetype offset;
        Type type;
        double value;
        const char* field;
    } cases[] = {
        {"class 0", 494500, Type::I16, 0, "Класс элементов конструкции по НДС"},
        {"class 32767", 494500, Type::I16, 32767, "Класс элементов конструкции по НДС"},
        {"group 1e9", 494496, Type::I32, 1e9, "Группа конструкций (Приложение В)"},
        {"support scheme -1", 245260, Type::I32, -1, "Схема опирания"},
        {"load level 1e9", 245256, Type::I32, 1e9, "Поперечная нагрузка приложена"},
        {"step given -1", 474396, Type::I32, -1, "Шаг ребер задан"},
        {"element count 101", 0, Type::I32, 101, "Количество элементов"},
        {"camber 1e308 mm", 245216, Type::F64, 1e308, "Строительный подъем, мм"},
        {"flange width limit -1 mm", 494440, Type::F64, -1, "Ширина полки, мм"},
        {"Rwf 1e308 MPa", 287680, Type::F64, 1e308, "Rwf, табл. Г.2. СП 16.13330.2017"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray patched = bytes;
        char* at = patched.data() + block + c.offset;
        if (c.type == Type::I16) {
            const auto v = static_cast<std::int16_t>(c.value);
            std::memcpy(at, &v, sizeof v);
        } else if (c.type == Type::I32) {
            const auto v = static_cast<std::int32_t>(c.value);
            std::memcpy(at, &v, sizeof v);
        } else {
            std::memcpy(at, &c.value, sizeof c.value);
        }
        const QString path = temp.filePath(QString::fromUtf8(c.name) + ".pwkS");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(patched);
        }
        const Outcome out = RunProgram(path);
        ASSERT_TRUE(out.finished) << "the program waited";
        EXPECT_EQ(out.status, 1) << out.errors.toStdString();
        EXPECT_FALSE(out.written);
        EXPECT_TRUE(
            out.errors.contains(QString::fromUtf8("Значение поля \"") + QString::fromUtf8(c.field) + "\""))
            << out.errors.toStdString();
    }
    // The project as saved is reported.
    const Outcome out = RunProgram(saved);
    ASSERT_TRUE(out.finished) << "the program waited";
    EXPECT_EQ(out.status, 0) << out.errors.toStdString();
    EXPECT_TRUE(out.written);
}

// The beam model's header, patched as a flipped byte would leave it: a
// bracing step of 1e-321 m (in place of a stored 0) put a brace at every
// step and ran past 60 s with its memory growing; a place of the point
// loads of 255 was read as an earlier build's 0. The program ends at once
// with status 1 and the field on the error output, no report written. The
// header lies at the start of the stream "DATABEAM": the place at 28 (int32),
// the steps at 32, 40 and 48 (doubles).
TEST_F(ReportProgramTest, AModelHeaderOutsideItsRangesEndsWithTheField) {
    const QString saved = SaveBeamModel();
    ASSERT_FALSE(saved.isEmpty());
    QByteArray bytes;
    {
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    qsizetype header = -1;
    for (qsizetype entry = 68; entry + 104 <= bytes.size() && header < 0; entry += 104)
        if (qstrcmp(bytes.constData() + entry, "DATABEAM") == 0) {
            std::int32_t start = 0;
            std::memcpy(&start, bytes.constData() + entry + 32, sizeof start);
            header = start;
        }
    ASSERT_GT(header, 0);
    const struct {
        const char* name;
        qsizetype offset;
        bool integer;
        double value;
        const char* field;
    } cases[] = {
        {"lower step 1e-321 m", 48, false, 1e-321, "Шаг раскрепления нижнего пояса, м"},
        {"place 255", 28, true, 255, "Сосредоточенные нагрузки: Нагрузки приложены"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray patched = bytes;
        char* at = patched.data() + header + c.offset;
        if (c.integer) {
            const auto v = static_cast<std::int32_t>(c.value);
            std::memcpy(at, &v, sizeof v);
        } else {
            std::memcpy(at, &c.value, sizeof c.value);
        }
        const QString path = temp.filePath(QString::fromUtf8(c.name) + ".pwkS");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(patched);
        }
        const Outcome out = RunProgram(path);
        ASSERT_TRUE(out.finished) << "the program waited";
        EXPECT_EQ(out.status, 1) << out.errors.toStdString();
        EXPECT_FALSE(out.written);
        EXPECT_TRUE(
            out.errors.contains(QString::fromUtf8("Значение поля \"") + QString::fromUtf8(c.field) + "\""))
            << out.errors.toStdString();
    }
}

// The numbers of a model, patched as a flipped byte or another writer would
// leave them: each ends the report with status 1 within seconds, the field
// and its range on the error output, no report written. Before, a beam
// length of 1e-5 m drew the load picture for 8 s and 1e-321 m for 23 s
// (Release, one core) before the element's length was refused; a q load
// 10³⁰⁰ m long drew for 87 s and was reported; ψ -1 was reported with its
// case's loads reversed. A length that is no number is a damaged file. The
// edges inside report. Offsets in "DATABEAM" of the saved beam (q 1, s 2,
// r 1): the length at 8, the q load at 3,328 (X1, length, q1, q2), the
// second support at 14,160, γf at 14,197, the reduction factor at 14,205,
// ψ at 14,241, the XY step (3 m) at 32; in "DATARACK" of the rack (6 m, two
// regions of 3 m accepted): the height at 8, the region count at 28 (int),
// the region lengths at 32, μ_XZ at 832, μ_XY at 1,632, l_c at 2,440.
// Numbers the window's «Принять» holds together are judged together: a
// height of 10 m, a region of 0 or a region count of 0 under accepted
// regions of 3 + 3 m ended the report in «RackLoadFrame::BitBtn_CreateRSUClick:
// Программная ошибка» naming no field; μ_XZ 400 of a region of 3 m (lef 1200
// m) or μ 2e-6 (lef 6e-6 m) ended it in the element table's refusal of an
// lef the user never typed; the beam's XY step of 1000 m on 6 m was reported
// with lef_XY 1000 m.
TEST_F(ReportProgramTest, AModelNumberOutsideItsRangeEndsAtOnceWithTheField) {
    const QString beam = SaveBeamModel();
    ASSERT_FALSE(beam.isEmpty());
    ChooseSteel(2, "С255Б");
    ChooseSeries(2);
    ChooseSection("20К2");
    w.RadioGroup_Loads_Set(2);
    model_test::TwoRegionRack(w.RackLoadFrame1->Model);
    w.RackLoadFrame1->Fill_field();
    const QString rack = Save("rack.pwkS");
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto streamStart = [](const QByteArray& bytes, const char* name) {
        for (qsizetype entry = 68; entry + 104 <= bytes.size(); entry += 104)
            if (qstrcmp(bytes.constData() + entry, name) == 0) {
                std::int32_t start = 0;
                std::memcpy(&start, bytes.constData() + entry + 32, sizeof start);
                return static_cast<qsizetype>(start);
            }
        return qsizetype{-1};
    };
    const QByteArray beamBytes = bytesOf(beam), rackBytes = bytesOf(rack);
    const qsizetype beamAt = streamStart(beamBytes, "DATABEAM"), rackAt = streamStart(rackBytes, "DATARACK");
    ASSERT_GT(beamAt, 0);
    ASSERT_GT(rackAt, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        bool rack;
        qsizetype offset;
        double value;
        const char* cause;  // nullptr: reported
        bool integer = false;
    } cases[] = {
        {"length 1e-5 m", false, 8, 1e-5,
         "\"Длина балки, м\" в проекте (1E-5) выходит за рамки допустимого "
         "диапазона (0.10 : 100.00)"},
        {"length 1e-8 m", false, 8, 1e-8, "\"Длина балки, м\""},
        {"length 1e-321 m", false, 8, 1e-321, "\"Длина балки, м\""},
        {"length 0.0999 m", false, 8, 0.0999, "\"Длина балки, м\""},
        {"length -6 m", false, 8, -6, "\"Длина балки, м\""},
        {"length 1e308 m", false, 8, 1e308, "\"Длина балки, м\""},
        {"length NaN", false, 8, nan, "поврежден или не является файлом проекта"},
        {"length 3 m under the load to 6 m", false, 8, 3, "\"Загружение №1, участок балки: X2, м\""},
        {"ψ -1", false, 14241, -1,
         "\"Таблица сочетаний: сочетание №1, загружение №1\" в проекте (-1) выходит "
         "за рамки допустимого диапазона (0.00 : 10.00)"},
        {"ψ 10.5", false, 14241, 10.5, "\"Таблица сочетаний: сочетание №1, загружение №1\""},
        {"γf -1.2", false, 14197, -1.2,
         "\"Загружение №1: Коэффициент надежности по нагрузке\" в проекте (-1.2) "
         "выходит за рамки допустимого диапазона (больше 0)"},
        {"q length 1e300 m", false, 3336, 1e300,
         "\"Загружение №1, Погонные поперечные нагрузки №1: X2, м\" в проекте (1E300)"},
        {"q1 2e6 kN per m", false, 3344, 2e6, "\"Загружение №1, Погонные поперечные нагрузки №1: q1, кН/м\""},
        {"support at 6.5 m", false, 14160, 6.5, "\"Опора №2: Позиция, м\""},
        {"height 1e-8 m", true, 8, 1e-8, "\"Высота стойки, м\""},
        {"region 2 of 5 mm", true, 40, 0.005, "\"Участок №2: длина участка, м\""},
        {"μ_XZ -1", true, 832, -1, "\"Участок №1: μ_XZ\""},
        {"height 10 m under regions of 3 + 3 m", true, 8, 10,
         "\"Участок №2: Отметка верха, м\" в проекте (6) не равно высоте стойки (10 м): отметка последнего "
         "участка стойки должна быть равна длине стойки"},
        {"region 2 of 0", true, 40, 0, "\"Участок №2: длина участка, м\""},
        {"region count 0", true, 28, 0, "\"Участок №1: Отметка верха, м\" в проекте (3)", true},
        {"μ_XZ 400 of a region of 3 m", true, 832, 400,
         "\"Участок №1: μ_XZ\" в проекте (400) выходит за рамки допустимого диапазона (0.10 : 333.33)"},
        {"μ_XY 2e-6", true, 1632, 2e-6, "\"Участок №1: μ_XY\""},
        {"l_c 7 m on the 6 m rack", true, 2440, 7,
         "\"Шаг раскрепления сжатого пояса l_с*, м\" в проекте (7) выходит за рамки допустимого диапазона "
         "(0.01 : 6.00)"},
        {"XY step 1000 m on the 6 m beam", false, 32, 1000,
         "\"Шаг раскрепления в пл XY Lef_XY*, м\" в проекте (1000) выходит за рамки допустимого диапазона "
         "(0.01 : 6.00)"},
        // The edges inside.
        {"ψ at 10", false, 14241, 10, nullptr},
        {"μ_XZ at 1000 over 3 of a region of 3 m", true, 832, 1000.0 / 3, nullptr},
        {"XY step at 6 m", false, 32, 6, nullptr},
        // A stored case takes any positive reduction factor.
        {"reduction 1.5", false, 14205, 1.5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray patched = c.rack ? rackBytes : beamBytes;
        char* at = patched.data() + (c.rack ? rackAt : beamAt) + c.offset;
        if (c.integer) {
            const auto n = static_cast<std::int32_t>(c.value);
            std::memcpy(at, &n, sizeof n);
        } else {
            std::memcpy(at, &c.value, sizeof c.value);
        }
        const QString path = temp.filePath(QString::fromUtf8(c.name) + ".pwkS");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(patched);
        }
        QElapsedTimer clock;
        clock.start();
        const Outcome out = RunProgram(path);
        const qint64 ms = clock.elapsed();
        ASSERT_TRUE(out.finished) << "the program waited";
        if (c.cause == nullptr) {
            EXPECT_EQ(out.status, 0) << out.errors.toStdString();
            EXPECT_TRUE(out.written);
            continue;
        }
        EXPECT_EQ(out.status, 1) << out.errors.toStdString();
        EXPECT_FALSE(out.written);
        EXPECT_TRUE(out.errors.contains(QString::fromUtf8(c.cause))) << out.errors.toStdString();
        // Refused as the file is read, before any analysis or picture: a
        // few seconds even under the sanitizers.
        EXPECT_LT(ms, 20000) << "refused only after " << ms << " ms";
    }
}

// A display number on which no X server answers here: neither its socket
// nor its lock file is there.
QString DisplayWithoutServer() {
    for (int n = 99; n < 1000; ++n)
        if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
            return ":" + QString::number(n);
    return {};
}

// The report command needs no screen: whatever display or window system the
// environment or the command line names, one that does not answer (the
// stale DISPLAY of a closed remote session or of a scheduled job) or one
// not installed, the report of the column is written offscreen with status
// 0. The program aborted in the window system before, with status 134, Qt's
// English text and no report. In a debug build, where each report costs
// ten times as much, the first case alone (an optimised build, CI's
// sanitized one among them, runs every case).
TEST_F(ReportProgramTest, TheReportIsWrittenWhateverDisplayIsNamed) {
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSeries(2);
    ChooseSection("20К2");
    ChooseSteel(2, "С255Б");
    const QString project = Save("column.pwkS");
    const QString display = DisplayWithoutServer();
    ASSERT_FALSE(display.isEmpty());
    const struct {
        const char* what;
        QStringList environment;
        QStringList options;  // before the program's own
    } cases[] = {
        {"DISPLAY names no server", {"DISPLAY=" + display}, {}},
        {"QT_QPA_PLATFORM names a window system not installed",
         {"DISPLAY=" + display, "QT_QPA_PLATFORM=vornik-none", "WAYLAND_DISPLAY=vornik-none"},
         {}},
        {"-platform xcb on the command line", {"DISPLAY=" + display}, {"-platform", "xcb"}},
    };
#if defined(NDEBUG)
    const std::size_t count = std::size(cases);
#else
    const std::size_t count = 1;
#endif
    const QString report = temp.filePath("report.docx");
    for (std::size_t i = 0; i < count; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        QFile::remove(report);
        const Outcome out =
            Run(c.options + QStringList{"--report", report, project}, Screen::kNoDisplay, c.environment);
        ASSERT_TRUE(out.finished) << "the program waited";
        EXPECT_EQ(out.status, 0) << out.errors.toStdString();
        EXPECT_FALSE(out.errors.contains("qt.qpa")) << out.errors.toStdString();
        ASSERT_GT(QFileInfo(report).size(), 0) << out.errors.toStdString();
        EXPECT_NE(ReportText().find("20К2"), std::string::npos);
    }
}

// The screenshot mode shows the page asked for by its caption (as a tab
// with its caption broken over two lines shows it), and a page the window
// lacks ends it with status 1 and its cause, the window pictured as it
// opens. In a debug build the refusal alone.
TEST_F(ReportProgramTest, TheScreenshotShowsThePageAsked) {
    const QString missing = temp.filePath("missing.png");
    const Outcome refused = Run({"--page", "Нет такой страницы", "--screenshot", missing});
    ASSERT_TRUE(refused.finished) << "the program waited";
    EXPECT_EQ(refused.status, 1) << refused.errors.toStdString();
    EXPECT_TRUE(refused.errors.contains(QString::fromUtf8("Страница «Нет такой страницы» не показана")))
        << refused.errors.toStdString();
#if defined(NDEBUG)
    const QString asked = temp.filePath("asked.png");
    const Outcome shown = Run({"--page", "Стандартные сечения", "--screenshot", asked});
    ASSERT_TRUE(shown.finished) << "the program waited";
    EXPECT_EQ(shown.status, 0) << shown.errors.toStdString();
    const QImage page(asked), start(missing);
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(page.size(), start.size());
    EXPECT_NE(page, start);
#endif
}

// A target on a read-only disk is refused before anything starts with the
// cause the window's save gives, for a new report and for an older one
// there (the report command said «нет прав на запись в папку …» and «… в
// этот файл»). The disk is a file system in memory mounted read-only in a
// mount namespace of the program's own; skipped where the system makes
// none.
TEST_F(ReportProgramTest, AReadOnlyDiskIsNamedAsSuch) {
    const QString unshare = QStandardPaths::findExecutable("unshare");
    if (unshare.isEmpty()) GTEST_SKIP() << "unshare is not installed";
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSeries(2);
    ChooseSection("20К2");
    ChooseSteel(2, "С255Б");
    const QString project = Save("column.pwkS");
    const QString disk = temp.filePath("disk");
    ASSERT_TRUE(QDir(temp.path()).mkdir("disk"));
    // Mounts the disk at $1 with an older report on it, makes it read-only
    // (77 when it cannot) and runs the rest of the command there.
    const QString readOnly =
        R"(d=$1; shift; mount -t tmpfs tmpfs "$d" && : > "$d/old.docx" && mount -o remount,ro "$d" || exit 77; )"
        R"(if (: > "$d/probe") 2>/dev/null; then exit 77; fi; exec "$@")";
    const QStringList wrapper{unshare, "--mount", "--map-root-user", "--", "sh", "-c", readOnly, "sh", disk};
    if (QProcess::execute(wrapper.first(), wrapper.mid(1) + QStringList{"true"}) != 0)
        GTEST_SKIP() << "no read-only disk can be mounted here";
    for (const char* name : {"new.docx", "old.docx"}) {
        SCOPED_TRACE(name);
        const Outcome out = Run({"--report", disk + "/" + name, project}, Screen::kNoDisplay, {}, wrapper);
        ASSERT_TRUE(out.finished) << "the program waited";
        EXPECT_EQ(out.status, 1) << out.errors.toStdString();
        EXPECT_TRUE(out.errors.contains(QString::fromUtf8("не записан: диск доступен только для чтения")))
            << out.errors.toStdString();
        EXPECT_TRUE(out.errors.contains(QString::fromUtf8("Отчет не записан"))) << out.errors.toStdString();
        EXPECT_FALSE(out.errors.contains(QString::fromUtf8("нет прав"))) << out.errors.toStdString();
    }
}

}  // namespace
#endif  // VORNIK_PROGRAM

#ifdef VORNIK_PROGRAM
namespace {

class ReportLinesTest : public ReportProgramTest {
  protected:
    // One element of L with the effective lengths lxz, lxy (m) and the rows.
    void Member(const QString& L, const QString& lxz, const QString& lxy,
                const std::vector<run_test::TypedRow>& rows) {
        SetElements({{L, lxz, lxy, "0"}});
        w.BitBtn_ApplyLenClick();
        for (const run_test::TypedRow& row : rows) {
            w.BitBtn_Add_RSUClick();
            const int r = w.StringGrid_RSU->RowCount() - 1;
            for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, r, row[static_cast<std::size_t>(c)]);
        }
        w.BitBtn_ApplyRSUClick();
    }
};

// The line of the report that begins with `start`, from there to its end.
std::string LineFrom(const std::string& text, const std::string& start) {
    const std::size_t at = text.find(start);
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}
// The number printed after `name = ` in `line` (decimal point or comma).
double Printed(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(name + " = ");
    if (at == std::string::npos) return NAN;
    std::string number;
    for (std::size_t i = at + name.size() + 3; i < line.size(); ++i) {
        const char c = line[i];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || (c == '-' && number.empty()))
            number += c;
        else if (c == ',' && i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])))
            number += '.';
        else
            break;
    }
    return number.empty() ? NAN : std::stod(number);
}

// A tension-bent row (10Б1 of C255Б, lef 6 m in the plane of the web, 3 m
// in that of the flanges; N = +400 kN, My = 110 kN·m, Qz = 70 kN, Mz =
// 6 kN·m, Qy = 3 kN) reaches the bending section by the checks of its
// bending that the tension-bent list lacks alone: its lateral-torsional
// stability, the shear of the flanges and of the support section and the
// flanges by (44). The checks of that section the run did not make say so
// and print none of the zeros their values hold (a limit of 0 reads as a
// failed check). The tension-bent section's own checks are all made, its
// limiting slenderness too, whatever the kept checks give; none prints
// "λu = 0, k = 0". Reported without a display.
// The kept checks by hand (Ry 250, Rs = 0.58·250 = 145 MPa of the 5.7 mm
// flanges; 10Б1: b 55, t 5.7, tw 4.1, r 7, A 1032 mm², Ix 1710100 mm⁴, Iy
// 159200 mm⁴): (54) 70000/(4.1·(100 − 2·5.7)·145) = 70000/(363.26·145) =
// 1.329; the flanges' shear 3000·(2·55·5.7·55/8)/(159200·2·5.7)/145 =
// 7.125/145 = 0.049; (55) 3000/(2·55·5.7·145) = 0.033; the web, λ̄w =
// (88.6 − 14)/4.1·√(250/206000) = 0.634, against 3.2 for its stiffeners
// (0.20) and against 6·√(Ry/|σ|) of п. 8.5.3 with |σ| = 110e6·(50 − 5.7 −
// 7)/1710100 − 400000/1032 = 2011.7 MPa at its compressed edge, 2.115
// (0.30).
TEST_F(ReportLinesTest, ChecksNotMadePrintNoZeros) {
    Member("6", "6", "3", {{"400", "110", "70", "6", "3", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("10Б1");
    const std::string text = Reported(Save("tension-bent.pwkS"));
    const std::size_t tension = text.find("Растянуто-изгибаемый элемент (двутавр)");
    ASSERT_NE(tension, std::string::npos) << text;
    for (const char* zero : {"λu = 0", ", k = 0", "|σx| = 0 ", "λ̄w > 0;"})
        EXPECT_EQ(text.find(zero, tension), std::string::npos) << zero;
    // The row's own tension-bent checks run whole although its kept bending
    // checks fail ((54) 1.329): its limiting slenderness is made, no longer
    // "not made" (the run used to stop at the failing kept checks). By hand:
    // iy = √(159200/1032) = 12.42 mm, λy = 3000/12.42 = 241.54; ix =
    // √(1710100/1032) = 40.71 mm, λx = 6000/40.71 = 147.39; λu = 400 of a
    // tensioned member: 0.60 and 0.37.
    for (const char* made :
         {"7) Предельная гибкость в плоскости поясов, п. 10.4.1, табл. 33:\nλy/(k·λu) ≤ 1; "
          "λy = 241.54, λu = 400, k = 1.\nКоэффициент использования 0.60.",
          "8) Предельная гибкость в плоскости стенки, п. 10.4.1, табл. 33:\nλx/(k·λu) ≤ 1; "
          "λx = 147.39, λu = 400, k = 1.\nКоэффициент использования 0.37."})
        EXPECT_NE(text.find(made, tension), std::string::npos) << made << "\n" << text.substr(tension);
    const std::size_t bending = text.find("Изгибаемый элемент (двутавр)");
    ASSERT_NE(bending, std::string::npos) << text;
    const std::string section = text.substr(bending);
    // Checks 3, 4, 5, 7, 8, 9 and 11 were made; checks 1, 2, 6, 10, 12
    // were not.
    EXPECT_NE(section.find("По ф. (69)"), std::string::npos);
    for (const char* zero : {"Wfy = 0 ", "|σx| = 0 ", "|τxy| = 0 ", "Ry = 0 ", "λ̄w,max = 0 ", "λ̄uw = 0",
                             "λ̄w,lim = 0 ", "λ̄w,lim = 0;", "λ̄w > 0;", "λ̄f = 0", "λ̄uf = 0", "τf = 0 "})
        EXPECT_EQ(section.find(zero), std::string::npos) << zero << "\n" << section;
    for (const char* line :
         {"1) Прочность по нормальным напряжениям, п. 8.2.1:\nПроверка не выполнялась.",
          "6) Прочность стенки по приведенным напряжениям, п. 8.2.1:\nПроверка не выполнялась.",
          "10) Устойчивость стенки, п. 8.5.3 – 8.5.8:\nПроверка не выполнялась.",
          "12) Местная устойчивость сжатого пояса, п. 8.5.18:\nПроверка не выполнялась.",
          // The shear of the web printed its inputs and «сочетание с
          // наибольшим коэффициентом этой проверки» beside a factor "-".
          "2) Прочность стенки при действии поперечной силы, п. 8.2.1, ф. (42):\nПроверка не выполнялась.\n"})
        EXPECT_NE(section.find(line), std::string::npos) << line << "\n" << section;
    for (const char* line :
         {"τf = 7.13 МПа", "Aw = 363 мм².\nКоэффициент использования 1.33.",
          "Коэффициент использования 0.05.", "Af = 627 мм²", "Коэффициент использования 0.03.",
          "λ̄w = 0.63 < λ̄w,max = 2.12", "λ̄w/λ̄w,lim = 0.20"})
        EXPECT_NE(section.find(line), std::string::npos) << line << "\n" << section;
}

// The square tube 40×40×2 of C245 over 3 m under N = −300 kN, My = 30, Mz =
// 10 kN·m: δ = 1 − 0.1·|N|·λ̄²/(A·Ry) of formulas (121), (120) is below 0
// (A = 294 mm², i = √(69400/294) = 15.36 mm, λ̄ = 3000/15.36·√(240/206000)
// = 6.665, δ = 1 − 30000·44.42/70560 = −17.89), so neither formula applies:
// each line says so with δ and its inputs, and prints no φe, c or W (it
// printed δ < 0 beside a factor 999.00 and no word why). Reported without a
// display.
TEST_F(ReportLinesTest, AnOverloadedTubeSaysItsStabilityFormulasDoNotApply) {
    Member("3", "3", "3", {{"-300", "30", "0", "10", "0", "0"}});
    w.RadioButton_Tube->SetChecked(true);
    w.ComboBox_Tube->SetItemIndex(0);
    w.ComboBox_TubeChange();
    ChooseSteel(1, "С245");
    TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame1;
    f.ComboBox_h_b_rect->SetItemIndex(f.ComboBox_h_b_rect->Items().indexOf("40*40"));
    f.ComboBox_h_b_rectChange();
    f.ComboBox_t_rect->SetItemIndex(f.ComboBox_t_rect->Items().indexOf("2"));
    f.ComboBox_t_rectChange();
    const std::string text = Reported(Save("overloaded-tube.pwkS"));
    for (const char* formula : {"(121)", "(120)"}) {
        const std::string line = LineFrom(text, std::string("Формула ") + formula + " неприменима");
        ASSERT_FALSE(line.empty()) << formula << "\n" << text;
        EXPECT_NEAR(Printed(line, "δ"), -17.89, 0.01) << line;
        EXPECT_NEAR(Printed(line, "|N|"), 300000, 0.5) << line;
        EXPECT_NE(line.find("условно принят 999"), std::string::npos) << line;
        for (const char* name : {"φe", "c", "W"}) EXPECT_TRUE(std::isnan(Printed(line, name))) << name;
    }
}

// The round tube 219 x 6 of C245 (ГОСТ Р 58064) as one element of 9 m
// under the row N, My = 40.5 kN·m, Qz = 18 kN, qz = 4 kN/m, reported
// without a display. qz·l²/8 = 4·81/8 = 40.5 kN·m and qz·l/2 = 18 kN: the
// row is checked as its support section (My 0, Qz 18 kN) and its span (My
// 40.5 kN·m, Qz 0). A = π/4·(219² − 207²) = 4015 mm², W = π/64·(219⁴ −
// 207⁴)/109.5 = 208104 mm³, Ry 240 MPa, Rs = 0.58·240 = 139.2 MPa.
class RoundTubeReportTest : public ReportLinesTest {
  protected:
    // The report of the round tube D x t of C245 chosen in the window.
    std::string ReportedTube(const QString& d, const QString& t) {
        w.RadioButton_Tube->SetChecked(true);
        w.ComboBox_Tube->SetItemIndex(2);
        w.ComboBox_TubeChange();
        ChooseSteel(1, "С245");
        TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame1;
        f.ComboBox_Cyl_D->SetItemIndex(f.ComboBox_Cyl_D->Items().indexOf(d));
        f.ComboBox_Cyl_DChange();
        f.ComboBox_Cyl_t->SetItemIndex(f.ComboBox_Cyl_t->Items().indexOf(t));
        f.ComboBox_Cyl_tChange();
        return Reported(Save("round tube.pwkS"));
    }
    // The text of the bending section of the report, from its heading on.
    std::string BendingSection(const QString& n) {
        Member("9", "9", "9", {{n, "40.5", "18", "0", "0", "4"}});
        const std::string text = ReportedTube("219", "6");
        const std::size_t at = text.find("Изгибаемый элемент (круглая труба)");
        EXPECT_NE(at, std::string::npos) << text;
        return at == std::string::npos ? std::string() : text.substr(at);
    }
};

// N = +50 kN: a tension-bent row. Its own section checks its strength and
// its shear; the bending section keeps its deflection alone and makes
// neither of the others. They say so and print none of their inputs (the
// shear printed Q = 18000 Н and A = 0 мм² beside a factor "-", the
// resultant note M = √(0² + 0²) = 0); check 1 has one title in the table
// and in its line (the table named formula (105) with п. 8.2.3, the line п.
// 8.2.1), that of the strength of a member under an axial force and
// bending, п. 9.1.1; the forces line gives the row of the deflection, the
// span's (it gave the support's, Mx = 0, beside the span's deflection).
TEST_F(RoundTubeReportTest, TheKeptBendingTablePrintsNothingOfTheChecksItDidNotMake) {
    const std::string section = BendingSection("50");
    ASSERT_FALSE(section.empty());
    const std::string title = "Прочность по нормальным напряжениям, п. 9.1.1, ф. (105) или (106)";
    for (const std::string& line :
         {title + "\n-\n", "1) " + title + ":\nПроверка не выполнялась.\nКоэффициент использования -.",
          std::string("2) Прочность стенки по касательным напряжениям, п. 8.2.1, ф. (42):\nПроверка не "
                      "выполнялась.\nКоэффициент использования -."),
          std::string("Проверки при определяющих сочетаниях усилий: N = 50000 Н, Mx = 40500000 Н·мм, My = 0 "
                      "Н·мм, Qy = 0 Н, Qx = 0 Н; Ry = 240 МПа")})
        EXPECT_NE(section.find(line), std::string::npos) << line << "\n" << section;
    for (const char* none :
         {"A = 0 мм²", "Q = 18000 Н", "√(0² + 0²)", "Круглая труба: в проверках", "8.2.3", "\n\n"})
        EXPECT_EQ(section.find(none), std::string::npos) << none << "\n" << section;
    EXPECT_NE(section.find("Предельный прогиб, табл. Д.1 СП 20.13330: f ≤ fu;"), std::string::npos)
        << section;
}

// N = 0: a bent tube makes all three checks, the strength (1) and the
// deflection (3) of the span, the shear (2) of the support. The forces
// line gives each row with its checks; check 1 has one title in the table
// and in its line, that of its formula. By hand: (106) 40500000/(208104·240)
// = 0.81; (42) 2·18000/(4015·139.2) = 0.06.
TEST_F(RoundTubeReportTest, EachCheckOfABentTubeHasItsRowAndTheStrengthOneTitle) {
    const std::string section = BendingSection("0");
    ASSERT_FALSE(section.empty());
    EXPECT_NE(
        section.find("Проверки при определяющих сочетаниях усилий: проверки 1, 3 — N = 0 Н, Mx = 40500000 "
                     "Н·мм, My = 0 Н·мм, Qy = 0 Н, Qx = 0 Н; проверка 2 — N = 0 Н, Mx = 0 Н·мм, My = 0 "
                     "Н·мм, Qy = 18000 Н, Qx = 0 Н; Ry = 240 МПа"),
        std::string::npos)
        << section;
    // The table's title of check 1 and its line's.
    const std::string table = LineFrom(section, "Прочность по нормальным напряжениям, ");
    const std::string heading = LineFrom(section, "1) Прочность по нормальным напряжениям, ");
    ASSERT_FALSE(table.empty() || heading.empty()) << section;
    EXPECT_EQ("1) " + table + ":", heading);
    // A member of class 1 (the window's first) takes no plastic
    // deformations: formula (106), and the title names it alone.
    EXPECT_NE(section.find("Формула (106): "), std::string::npos) << section;
    EXPECT_NE(table.find("ф. (106)"), std::string::npos) << table;
    EXPECT_EQ(table.find("(105)"), std::string::npos) << table;
    EXPECT_NE(section.find("\n0.81\n"), std::string::npos) << section;
    EXPECT_NE(section.find("Q = 18000 Н (сочетание с наибольшим коэффициентом этой проверки), A = 4015 мм²"),
              std::string::npos)
        << section;
    EXPECT_NE(section.find("\n0.06\n"), std::string::npos) << section;
}

// The round tube 73 x 4 of C245 as one element of 2 m (lef 1 m in the
// plane XY) under (N, My, Qz) = (−1.9 kN, 1.6 kN·m, 0.1 kN) and (+4.3 kN,
// −0.3 kN·m, 0), reported without a display. A = π/4·(73² − 65²) = 867
// mm², W = π·(73⁴ − 65⁴)/(32·73) = 14185 mm³. The compressed row is bent
// beyond m_ef = 20 (m = 1.6e6·867/(1900·14185) = 51.5): the bending section
// makes its strength and shear, the compressed-bent section its stability
// and slenderness alone. That section's shear says it was not made and
// prints none of its inputs (it printed «Q = 100 Н …, A = 0 мм²» beside a
// factor "-"); the shear made keeps its line with its values: of the
// tension-bent row Q = 0, A = 867 мм², of the bending section Q = 100 Н.
TEST_F(RoundTubeReportTest, TheCompressedBentShearNotMadePrintsNothing) {
    Member("2", "2", "1", {{"-1.9", "1.6", "0.1", "0", "0", "0"}, {"4.3", "-0.3", "0", "0", "0", "0"}});
    const std::string text = ReportedTube("73", "4");
    const std::string shear = "2) Прочность стенки по касательным напряжениям, п. 8.2.1, ф. (42):\n";
    const std::string made = "2·Q/(A·Rs·γc) ≤ 1, Q = √(Qx² + Qy²); Q = ";
    const std::size_t compressed = text.find("Сжато-изгибаемый элемент (круглая труба)");
    const std::size_t tension = text.find("Растянуто-изгибаемый элемент (круглая труба)");
    const std::size_t bending = text.find("Изгибаемый элемент (круглая труба)");
    ASSERT_TRUE(compressed != std::string::npos && tension != std::string::npos &&
                bending != std::string::npos)
        << text;
    ASSERT_LT(compressed, tension);
    ASSERT_LT(tension, bending);
    const std::string compressedBent = text.substr(compressed, tension - compressed);
    EXPECT_NE(compressedBent.find(shear + "Проверка не выполнялась.\nКоэффициент использования -."),
              std::string::npos)
        << compressedBent;
    for (const char* none : {"A = 0 мм²", "Q = 100 Н"})
        EXPECT_EQ(compressedBent.find(none), std::string::npos) << none << "\n" << compressedBent;
    const std::string tensionBent = text.substr(tension, bending - tension);
    EXPECT_NE(tensionBent.find(shear + made +
                               "0 Н (сочетание с наибольшим коэффициентом этой проверки), A = 867 мм²"),
              std::string::npos)
        << tensionBent;
    EXPECT_NE(
        text.find(shear + made + "100 Н (сочетание с наибольшим коэффициентом этой проверки), A = 867 мм²",
                  bending),
        std::string::npos)
        << text.substr(bending);
}

// A cantilever of 10Б1 (C255Б, lef 6 m, My = −90 kN·m, Qz = 30 kN: a
// uniform load, Q = 2M/l) under a uniform load whose hidden span setting
// holds a restraint in mid-span: the φb line prints no span restraints and
// no load of the span's list, but the cantilever's load, table Ж.2 with its
// ψ = 1,42·√α (table Ж.2, uniform load) and α = 1,54·(It/Iy)·(lef/h)² with
// the inputs that recompute both, and φb with the three decimals the check
// used. (The row carried no shear before; a cantilever's row whose moment
// its shear does not explain is now judged as a moment at the free end.)
TEST_F(ReportLinesTest, ACantileverPrintsItsOwnSchemeAndTableZh2) {
    Member("6", "6", "6", {{"0", "-90", "30", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("10Б1");
    w.ComboBox_G1_Count->SetItemIndex(2);
    w.ComboBox_G1_CountChange();
    w.RadioGroup_Schema_constr->SetItemIndex(1);
    w.RadioGroup_Schema_constrClick();
    w.ComboBox_G1_Load->SetItemIndex(1);
    w.ComboBox_index_Qy->SetItemIndex(0);
    w.ComboBox_index_QyChange();
    const std::string text = Reported(Save("cantilever.pwkS"));
    const std::string scheme = LineFrom(text, "По ф. (69)");
    ASSERT_FALSE(scheme.empty()) << text;
    EXPECT_EQ(scheme.find("в пролете"), std::string::npos) << scheme;
    EXPECT_NE(
        scheme.find("расчетная схема: Консоль; нагрузка: Равномерно распределенная; нагрузка приложена: "
                    "К верхнему поясу."),
        std::string::npos)
        << scheme;
    const std::string phi = LineFrom(text, "φ1 = ");
    ASSERT_NE(phi.find("табл. Ж.2 при α = "), std::string::npos) << phi;
    EXPECT_EQ(phi.find("табл. Ж.1"), std::string::npos) << phi;
    EXPECT_NE(phi.find("ψ = 1,42·√α"), std::string::npos) << phi;
    // α = 1.54·(It/Iy)·(lef/h)² and ψ = 1.42·√α recomputed from what the
    // line prints, within 0.5 %.
    const double alpha = Printed(phi, "при α"), It = Printed(phi, "It"), Iy = Printed(phi, "Iy");
    const double h = Printed(phi, "h"), lef = Printed(phi, "lef"), psi = Printed(phi, "ψ");
    EXPECT_NEAR(1.54 * It / Iy * (lef / h) * (lef / h), alpha, 0.005 * alpha) << phi;
    EXPECT_NEAR(1.42 * std::sqrt(alpha), psi, 0.005 * psi) << phi;
    // φb with three decimals: "φb = 0.xyz".
    EXPECT_TRUE(std::regex_search(scheme, std::regex(R"(φb = [0-9][.,][0-9]{3},)"))) << scheme;
}

// A typed «Консоль» of 35Б1 (С255, 6 m) under «Сосредоточенная на конце
// консоли» on the lower flange, rows (My, Qz) = (−60, 10) at its root and
// (0, 10) at its tip, reported by the program: the tip row adds nothing, and
// the (69) line prints the root row's moment and φb, the one the steps of
// appendix Ж end with. By hand (tf 9 mm, Ry 250): α = 1.54·(139552/
// 7915400)·(6000/346)² = 8.165, ψ = 6.2 + 0.08·α = 6.853 (table Ж.2, the
// tip load on the lower flange), φ1 = 6.853·(7915400/110944900)·(346/
// 6000)²·206000/250 = 1.340, φb = 0.68 + 0.21·1.340 = 0.961, check 8
// 60e6/(0.961·641300·250) = 0.39. The line printed «φb = 0» and the steps
// «при φ1 ≤ 0,85 φb = φ1 = 0» under «φ1 = 1,34»: the φb of the tip row, the
// last.
TEST_F(ReportLinesTest, ACantileversTipRowLeavesItsPhiBToTheRootRow) {
    Member("6", "6", "6", {{"0", "-60", "10", "0", "0", "0"}, {"0", "0", "10", "0", "0", "0"}});
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Schema_constr->SetItemIndex(1);
    w.RadioGroup_Schema_constrClick();
    w.ComboBox_G1_Load->SetItemIndex(0);
    w.ComboBox_index_Qy->SetItemIndex(1);
    w.ComboBox_index_QyChange();
    const std::string text = Reported(Save("tip-row.pwkS"));
    const std::string line = LineFrom(text, "По ф. (69)");
    const std::string forces = LineFrom(text, "Проверки при определяющих сочетаниях усилий:");
    ASSERT_FALSE(line.empty() || forces.empty()) << text;
    const std::string after = text.substr(text.find(line) + line.size());
    const std::string steps = LineFrom(after, "φ1 = ");
    const std::string closing = "Коэффициент использования ";
    const std::string factor = LineFrom(after, closing);
    ASSERT_FALSE(steps.empty() || factor.empty()) << after;
    const double Mx = Printed(line, "Mx"), My = Printed(line, "My"), phiB = Printed(line, "φb");
    const double Wcx = Printed(line, "Wcx"), Wy = Printed(line, "Wy");
    const double Ry = Printed(forces, "Ry"), gc = Printed(forces, "γc");
    EXPECT_EQ(Mx, -60e6) << line;
    EXPECT_NEAR(phiB, 0.961, 1e-9) << line;
    EXPECT_NEAR(Printed(steps, "φ1"), 1.34, 1e-9) << steps;
    // The steps end with the φb of the line: «φb = 0,68 + 0,21·φ1 ≤ 1, φb = 0.961».
    EXPECT_NE(steps.find("0,68 + 0,21·φ1 ≤ 1, φb = "), std::string::npos) << steps;
    EXPECT_NEAR(Printed(steps.substr(steps.rfind("φb = ")), "φb"), phiB, 1e-9) << steps;
    // Formula (69) of the printed values gives the printed factor.
    const double printed = std::stod(factor.substr(closing.size()));
    EXPECT_NEAR(std::fabs(Mx) / (phiB * Wcx * Ry * gc) + std::fabs(My) / (Wy * Ry * gc), printed, 0.0051)
        << line;
    EXPECT_NEAR(printed, 0.39, 1e-9);
}

// The welded beam of п. Ж.3 (web 600 × 8, upper flange 200 × 12, lower
// 300 × 16, C245, 6 m, My = +250 kN·m): ψ is recomputed from the printed
// terms, ψ = D·(B + √(B² + C)), within 0.5 %. By hand: I1 = 16·300³/12 =
// 36·10⁶ mm⁴, I2 = 12·200³/12 = 8·10⁶ mm⁴, n = 36/44 = 0.818 ≤ 0.9, so C =
// 0.481·μ (uniform load) and α does not enter ψ: the line prints no α. My > 0
// compresses the upper flange, the less developed one: B = −δ (table Ж.4)
// for a load on it; the load at the centre of the section (the window's
// default) lies h2 below that flange's axis, B = −δ + h2/h, recomputed from
// the printed δ, h2 and h (the line printed "B = −δ = −0.543" beside δ =
// 1.142 before, the centroid's term only in words).
TEST_F(ReportLinesTest, PsiOfZh3IsRecomputedFromItsTerms) {
    Member("6", "6", "6", {{"0", "250", "0", "0", "0", "0"}});
    w.RadioButton_Weld->SetChecked(true);
    ChooseSteel(0, "С245");
    auto& f = *w.Sect_Param_WeldFrame1;
    f.Edit_b1->SetText("200");
    f.Edit_h1->SetText("12");
    f.Edit_h_1->SetText("600");
    f.Edit_b->SetText("8");
    f.Edit_b2->SetText("300");
    f.Edit_h2->SetText("16");
    w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
    boxes.AllowAny();
    // The project keeps the section of its last check.
    w.BitBtnCheck->Click();
    const std::string text = Reported(Save("mono.pwkS"));
    const std::string line = LineFrom(text, "Сечение с одной осью симметрии");
    ASSERT_FALSE(line.empty()) << text;
    EXPECT_NEAR(Printed(line, "n"), 0.818, 0.0005) << line;
    const double psi = Printed(line, "ψ"), D = Printed(line, "D"), B = Printed(line, "B = −δ + h2/h");
    const double C = Printed(line, "C"), mu = Printed(line, "μ = (1 − n)·(9,87·n + 0,385·(It/I2)·(lef/h)²)");
    const double delta = Printed(line, "δ = n + 1,145·β"), h2 = Printed(line, "h2"), h = Printed(line, ", h");
    ASSERT_FALSE(std::isnan(psi) || std::isnan(D) || std::isnan(B) || std::isnan(C) || std::isnan(mu) ||
                 std::isnan(delta) || std::isnan(h2) || std::isnan(h))
        << line;
    EXPECT_NEAR(-delta + h2 / h, B, 0.0015) << line;
    EXPECT_NEAR(D * (B + std::sqrt(B * B + C)), psi, 0.005 * psi) << line;
    EXPECT_NEAR(0.481 * mu, C, 0.005 * C) << line;
    EXPECT_EQ(line.find("α ="), std::string::npos) << line;
}

// A target the program cannot write ends with status 1 and says why, in
// Russian: a folder that does not exist, named as the window's save names
// it («папка не найдена»; the report command said «… не существует»).
TEST_F(ReportLinesTest, AnUnwritableTargetNamesItsCause) {
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(2);
    const QString project = Save("column.pwkS");
    const QString missing = temp.filePath("нет такой папки/report.docx");
    const Outcome out = RunProgram(project, Screen::kNoDisplay, missing);
    ASSERT_TRUE(out.finished) << "the program waited";
    EXPECT_EQ(out.status, 1) << out.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(out.errors.contains(QString::fromUtf8("не записан: папка не найдена")))
        << out.errors.toStdString();
    EXPECT_TRUE(out.errors.contains(QString::fromUtf8("Отчет не записан"))) << out.errors.toStdString();
}

// Every target the report cannot be written to ends the program by itself
// with status 1 and its cause in Russian, with a display or without one: no
// target at all (an empty argument, or none after --report; it used to abort
// in the window system without a display, and to wait for ever offscreen),
// and a folder that exists but takes no files, as the kernel's /proc and
// /sys, which is not called a folder not found. Each is refused
// before the project is opened: the project named is not there, and its
// cause never shows (a target in /proc or /sys was refused only after the
// whole check, 1.6–1.8 s late, so the project given was a saved one). The
// kernel's folders give one cause, their names aside (they gave two, and
// /proc/self a third).
TEST_F(ReportLinesTest, EveryBadTargetEndsWithItsCause) {
    const QString project = temp.filePath("missing.pwkS");
    const QString name = "vornik_report_" + QString::number(QCoreApplication::applicationPid()) + ".docx";
    const struct {
        const char* what;
        QStringList arguments;
        const char* cause;  // a part of the cause the error output gives
    } cases[] = {
        {"an empty target", {project, "--report", ""}, "не задан файл отчета"},
        {"no target after --report", {project, "--report"}, "не задан файл отчета"},
        {"a target in /proc", {"--report", "/proc/" + name, project}, "/proc"},
        {"a target in /sys", {"--report", "/sys/" + name, project}, "/sys"},
        // The kernel's folders inside /proc: one cause with /proc (they were
        // called folders without rights).
        {"a target in /proc/self",
         {"--report", "/proc/self/" + name, project},
         "в папке /proc/self нельзя создавать файлы"},
    };
    for (const Screen screen : {Screen::kOffscreen, Screen::kNoDisplay}) {
        QString procErrors, sysErrors;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) +
                         (screen == Screen::kNoDisplay ? ", no display" : ", offscreen"));
            if (c.arguments.contains("/sys/" + name) && !QFileInfo(QStringLiteral("/sys")).isDir()) continue;
            const Outcome out = Run(c.arguments, screen);
            ASSERT_TRUE(out.finished) << "the program waited";
            EXPECT_EQ(out.status, 1) << out.errors.toStdString();
            EXPECT_TRUE(out.errors.contains(QString::fromUtf8("Отчет не записан")))
                << out.errors.toStdString();
            EXPECT_TRUE(out.errors.contains(QString::fromUtf8(c.cause))) << out.errors.toStdString();
            EXPECT_FALSE(out.errors.contains(QString::fromUtf8("папка не найдена")))
                << out.errors.toStdString();
            // Nothing of the project, nor of the window system's own English.
            EXPECT_FALSE(out.errors.contains(QString::fromUtf8("Попытка открыть")))
                << out.errors.toStdString();
            EXPECT_FALSE(out.errors.contains("qt.qpa")) << out.errors.toStdString();
            if (c.arguments.contains("/proc/" + name)) procErrors = out.errors;
            if (c.arguments.contains("/sys/" + name)) sysErrors = out.errors;
        }
        if (!sysErrors.isEmpty()) {
            EXPECT_EQ(sysErrors.replace("/sys", "/proc").toStdString(), procErrors.toStdString());
        }
    }
    EXPECT_FALSE(QFileInfo::exists("/proc/" + name));
    EXPECT_FALSE(QFileInfo::exists("/sys/" + name));
    EXPECT_FALSE(QFileInfo::exists("/proc/self/" + name));
}

}  // namespace
#endif  // VORNIK_PROGRAM
