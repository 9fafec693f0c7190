// Start-up with and without a project named on the command line, and the
// question when the main window closes, which never loses unsaved work.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "mainwindow/start_up.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"

namespace {

using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdYes;
using run_test::kErrorBox;
using Window = TSelectProfilSectForm;

constexpr int kAskYesNo = platform::kMbYesNo | platform::kMbIconQuestion;
constexpr int kAskYesNoCancel = platform::kMbYesNoCancel | platform::kMbIconQuestion;
const char* const kCloseProject = "Закрыть текущий проект?";
const char* const kCloseUnsaved = "Текущий проект будет закрыт без сохранения! Закрыть проект?";

// The command line the program is started with, for one test.
class CommandLine {
  public:
    explicit CommandLine(const std::string& line) : kept_(startup::RawCommandLine) {
        startup::RawCommandLine = line;
    }
    ~CommandLine() { startup::RawCommandLine = kept_; }

  private:
    std::string kept_;
};

class StartCloseTest : public run_test::RunWindowTest {
  protected:
    StartCloseTest() { EXPECT_TRUE(folder.isValid()); }
    QString Path(const QString& name) const { return folder.path() + "/" + name; }
    // A project of one 6 m element with one design-force row, saved.
    void SaveMember(const QString& path) {
        TypeMember("6", {{"-100", "50", "20", "5", "2", "1.5"}});
        dialogs.ExpectSave(path);
        ASSERT_TRUE(w.NSaveClick());
    }
    static QStringList Log(const Window& window) {
        QStringList out;
        for (const gui::RichText::Line& l : window.RichEditOut->Lines())
            out << l.text + (l.colour == QColor(Qt::blue) ? " (blue)" : " (other)");
        return out;
    }
    // Shows the window as the program does at start.
    static void Start(Window& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QTemporaryDir folder;
    testing_support::ScriptedFileDialogs dialogs;
};

// --- Start-up -------------------------------------------------------------------------

TEST_F(StartCloseTest, WithoutArgumentsANewProjectStarts) {
    CommandLine none("");
    Window started;
    Start(started);
    boxes.VerifyAllShown();
    EXPECT_EQ(started.windowTitle(), "Ворник, v4.1.2 - [Новый проект]");
    EXPECT_EQ(Log(started), QStringList{"Новый проект (blue)"});
    EXPECT_EQ(started.ProfData->ElementCount, 0);
    EXPECT_EQ(started.State.ModelName, "Untitled");
}

// A saved project named on the command line opens as the menu's Open would
// show it; only the first argument counts.
TEST_F(StartCloseTest, ASavedProjectOpensAtStart) {
    const QString path = Path("Колонна К1.pwkS");
    SaveMember(path);
    CommandLine line(startup::CommandLineOf({path.toStdString(), Path("other.pwkS").toStdString()}));
    Window started;
    Start(started);
    boxes.VerifyAllShown();
    EXPECT_EQ(started.windowTitle(), "Ворник, v4.1.2 - [Колонна К1.pwkS]");
    EXPECT_EQ(Log(started), QStringList{"Открыт проект \"Колонна К1\" (blue)"});
    EXPECT_EQ(started.State.ProjectPath, path.toStdString());
    EXPECT_EQ(started.State.ProjectModified, 0);
    EXPECT_EQ(started.ProfData->ToBytes(), w.ProfData->ToBytes()) << "the project as it was saved";
    EXPECT_EQ(started.ProfData->ElementCount, 1);
    EXPECT_EQ(started.RecentList[0], path);
}

// A file that is not there: the box names it, and the window holds New's
// project under the caption it started with.
TEST_F(StartCloseTest, AMissingFileLeavesNewsProject) {
    const QString path = Path("нет такого.pwkS");
    CommandLine line(startup::CommandLineOf({path.toStdString()}));
    boxes.Expect("Попытка открыть несуществующий файл: " + path.toStdString(), " ", kErrorBox);
    Window started;
    Start(started);
    boxes.VerifyAllShown();
    EXPECT_EQ(started.windowTitle(), "Ворник, v.4.1.2");
    EXPECT_EQ(Log(started), QStringList{});
    EXPECT_EQ(started.ProfData->ElementCount, 0);
    EXPECT_EQ(started.ProfData->DvutavrBase, 11);
    EXPECT_EQ(started.State.ModelName, "Untitled");
    EXPECT_TRUE(started.RadioButton_Dvutavr->Checked());
    EXPECT_EQ(started.RecentList[0], "") << "a path that was not read is not listed";
    EXPECT_EQ(started.WindowReady, 1);
}

// --- Closing ----------------------------------------------------------------------------

enum class Saved { NotAsked, Done, DialogCancelled, WriteFailed };

struct CloseCase {
    const char* name;
    bool modified;
    std::vector<int> answers;  // to the questions in their order
    Saved save;
    bool closes;
};

const CloseCase kCloseCases[] = {
    {"ModifiedYesSaved", true, {kIdYes}, Saved::Done, true},
    {"ModifiedYesDialogCancelled", true, {kIdYes}, Saved::DialogCancelled, false},
    {"ModifiedYesWriteFailed", true, {kIdYes}, Saved::WriteFailed, false},
    {"ModifiedCancel", true, {kIdCancel}, Saved::NotAsked, false},
    {"ModifiedNoThenYes", true, {kIdNo, kIdYes}, Saved::NotAsked, true},
    {"ModifiedNoThenNo", true, {kIdNo, kIdNo}, Saved::NotAsked, false},
    {"UnmodifiedYes", false, {kIdYes}, Saved::NotAsked, true},
    {"UnmodifiedNo", false, {kIdNo}, Saved::NotAsked, false},
};

class CloseTest : public StartCloseTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ClosesOnlyWhenNothingIsLost) {
    const CloseCase& c = GetParam();
    Start(w);
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    w.State.ProjectModified = c.modified ? 1 : 0;
    ASSERT_EQ(w.State.ModelName, "Untitled");

    if (c.modified) {
        boxes.Expect("Изменения в новом проекте не сохранены. Сохранить ?", "Сохранение проекта в архиве",
                     kAskYesNoCancel, c.answers[0]);
        if (c.answers[0] == kIdNo) boxes.Expect(kCloseUnsaved, " ", kAskYesNo, c.answers[1]);
    } else {
        boxes.Expect(kCloseProject, " ", kAskYesNo, c.answers[0]);
    }
    const QString saved = Path("Балка.pwkS");
    const QString failing = Path("нет папки/Балка.pwkS");
    switch (c.save) {
        case Saved::NotAsked:
            break;
        case Saved::Done:
            dialogs.ExpectSave(saved);
            break;
        case Saved::DialogCancelled:
            dialogs.ExpectSave(std::nullopt);
            break;
        case Saved::WriteFailed:
            dialogs.ExpectSave(failing);
            // The box names the cause: the folder is missing (in Russian,
            // no longer the system's English text).
            boxes.Expect("Не удалось сохранить проект в файл " + failing.toStdString() +
                             ": папка не найдена. Файл на диске не изменен.",
                         " ", kErrorBox);
            break;
    }
    const bool closed = w.close();
    boxes.VerifyAllShown();
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(w.isVisible(), !c.closes);
    EXPECT_EQ(QFileInfo::exists(saved), c.save == Saved::Done);
    if (c.save == Saved::Done) {
        EXPECT_EQ(w.State.ProjectModified, 0);
    }
    if (c.save == Saved::DialogCancelled || c.save == Saved::WriteFailed) {
        EXPECT_EQ(w.State.ProjectModified, 1) << "the project is still unsaved";
        EXPECT_EQ(w.ProfData->ElementCount, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseTest, testing::ValuesIn(kCloseCases),
                         [](const testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

// A window just started holds New's project, which has nothing to save: closing
// it asks only whether to close, and New from the menu leaves it unmodified too.
TEST_F(StartCloseTest, ANewProjectHasNothingToSave) {
    Start(w);
    EXPECT_EQ(w.State.ProjectModified, 0);
    w.NNewClick();
    EXPECT_EQ(w.State.ProjectModified, 0);
    boxes.Expect(kCloseProject, " ", kAskYesNo, kIdYes);
    EXPECT_TRUE(w.close());
    boxes.VerifyAllShown();
}

// The close box, the button "Выход" and the menu item "Выход" all ask.
TEST_F(StartCloseTest, EveryWayOutAsks) {
    Start(w);
    w.State.ProjectModified = 0;
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"close box", [&] { w.close(); }},
        {"BitBtnExit", [&] { w.BitBtnExit->Click(); }},
        {"NExit", [&] { w.NExit->Click(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        boxes.Expect(kCloseProject, " ", kAskYesNo, kIdNo);
        close();
        boxes.VerifyAllShown();
        EXPECT_TRUE(w.isVisible());
        boxes.Expect(kCloseProject, " ", kAskYesNo, kIdYes);
        close();
        boxes.VerifyAllShown();
        EXPECT_FALSE(w.isVisible());
        Start(w);
    }
}

}  // namespace
