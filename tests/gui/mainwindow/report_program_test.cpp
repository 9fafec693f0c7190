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
    ChooseSteel(2, "С255Б");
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

}  // namespace
#endif  // VORNIK_PROGRAM
