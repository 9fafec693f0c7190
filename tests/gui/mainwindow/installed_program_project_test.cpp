// The project the install test hands to the installed program: the 20К2
// column of report_command_test.cpp (C255Б, L = 3 m, N = -600 kN), checked
// and saved where VORNIK_INSTALL_TEST_PROJECT names. Without that variable
// (an ordinary test run) there is nothing to write.
#include <QFileInfo>

#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"

namespace {

class InstalledProgramProject : public run_test::RunWindowTest {
  protected:
    testing_support::ScriptedFileDialogs dialogs;
};

TEST_F(InstalledProgramProject, SavesACheckedColumn) {
    const QString path = qEnvironmentVariable("VORNIK_INSTALL_TEST_PROJECT");
    if (path.isEmpty()) GTEST_SKIP() << "written for the install test only";
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(2);
    ChooseSection("20К2");
    w.BitBtnCheck->Click();
    ASSERT_EQ(w.State.ReportAllowed, 1);
    dialogs.ExpectSave(path);
    ASSERT_TRUE(w.NSaveClick());
    EXPECT_GT(QFileInfo(path).size(), 0);
}

}  // namespace
