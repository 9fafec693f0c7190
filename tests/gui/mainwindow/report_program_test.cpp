// `vornik <project> --report <file>` runs without a person: the program is
// started on saved projects and must end by itself within a time limit (a
// dialog shown would wait for ever). A project whose design forces come
// from the beam or the rack model has them made by the model's analysis
// and take-over and is reported; a project without steel and a file that
// is no project end with status 1 and the cause on the error output, no
// report written.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>

#include "loads/balka_load_frame.h"
#include "loads/rack_load_frame.h"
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

    // The program on `project`, its report to `report.docx` of the test's
    // folder; killed when it has not ended within 60 s.
    Outcome RunProgram(const QString& project) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", temp.filePath("config"));
        env.insert("XDG_DATA_HOME", temp.filePath("data"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(temp.path());
        const QString report = temp.filePath("report.docx");
        QFile::remove(report);
        program.start(VORNIK_PROGRAM, {"--report", report, project});
        Outcome out;
        out.finished = program.waitForStarted(10000) && program.waitForFinished(60000);
        if (!out.finished) {
            program.kill();
            program.waitForFinished(5000);
        }
        out.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        out.errors = QString::fromUtf8(program.readAllStandardError());
        out.written = QFileInfo(report).size() > 0;
        return out;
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
    ChooseSteel(2, "C255Б");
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
    ASSERT_EQ(m.Put_beam_data({1, false, "1.2", "1"}), 0);
    m.Supports = {{0, 1e30, 1e30, 0}, {6, 0, 1e30, 0}};
    m.Combinations = {1, 1, {1}};
    m.BracingStepXY = 3;
    m.BracingStepUpper = 3;
    m.BracingStepLower = 0;
    m.CurrentCase = 0;
    f.Fill_field();
    const QString project = Save("beam.pwkS");

    const Outcome out = RunProgram(project);
    ASSERT_TRUE(out.finished) << "the program waited";
    EXPECT_EQ(out.status, 0) << out.errors.toStdString();
    EXPECT_TRUE(out.written) << out.errors.toStdString();
}

// The 20К2 column of C255Б of the rack model of two regions
// (load_model_fixture.h), saved before the take-over of its design forces.
TEST_F(ReportProgramTest, ARackModelProjectIsAnalysedCheckedAndReported) {
    ChooseSteel(2, "C255Б");
    ChooseSeries(2);
    ChooseSection("20К2");
    w.RadioGroup_Loads_Set(2);
    model_test::TwoRegionRack(w.RackLoadFrame1->Model);
    w.RackLoadFrame1->Fill_field();
    const QString project = Save("rack.pwkS");

    const Outcome out = RunProgram(project);
    ASSERT_TRUE(out.finished) << "the program waited";
    EXPECT_EQ(out.status, 0) << out.errors.toStdString();
    EXPECT_TRUE(out.written) << out.errors.toStdString();
}

// What cannot be reported ends the program with status 1 and says why.
TEST_F(ReportProgramTest, WhatCannotBeReportedEndsWithItsCause) {
    // A member with design forces and a section but no steel: the check
    // would open the steel dialog.
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSeries(2);
    ChooseSection("20К2");
    const QString noSteel = Save("no steel.pwkS");
    // The same with its steel and the beam model as its source, a model of
    // no supports: its analysis gives no design forces.
    ChooseSteel(2, "C255Б");
    w.RadioGroup_Loads_Set(1);
    const QString noSupports = Save("no supports.pwkS");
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
        {"a model without supports", noSupports, "were not obtained"},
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
    ChooseSteel(2, "C255Б");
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

}  // namespace
#endif  // VORNIK_PROGRAM
