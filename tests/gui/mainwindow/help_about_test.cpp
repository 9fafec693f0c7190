// The menu "Справка": the manuals in the help window and the about box with
// the version text of the program's file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "mainwindow/about_prog_form.h"
#include "mainwindow/help_form.h"
#include "mainwindow/manual_files.h"
#include "mainwindow/select_profil_sect_form.h"
#include "tests/gui/support/fake_services.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

struct VersionCase {
    const char* name;
    std::optional<gui::FileStamp> stamp;
    const char* text;
};

const VersionCase kVersions[] = {
    {"Afternoon", gui::FileStamp{2024, 3, 5, 14, 7, 30}, "Версия 4.1.2 от 5 марта 2024 г, 14:07 "},
    {"NineSharp", gui::FileStamp{2023, 12, 31, 9, 0, 0}, "Версия 4.1.2 от 31 декабря 2023 г, 9:00 "},
    {"January", gui::FileStamp{2025, 1, 1, 0, 10, 0}, "Версия 4.1.2 от 1 января 2025 г, 0:10 "},
    {"NoFile", std::nullopt, "Версия неизвестна"},
};

class VersionTest : public testing::TestWithParam<VersionCase> {};

// The about box shows the version of the running program's file at every
// showing.
TEST_P(VersionTest, AboutBoxShowsTheProgramFilesDate) {
    testing_support::FakeProgramFile program;
    program.stamp = GetParam().stamp;
    TAboutProgForm about;
    about.FormShow();
    EXPECT_EQ(about.Label_Prog->text(), GetParam().text);
    // GetVersion writes the same text into a string out-parameter, so the label and the function
    // must agree character for character, including the trailing space of a dated version.
    std::string version;
    about.GetVersion(version);
    EXPECT_EQ(version, GetParam().text);
}

// The lambda names each instance after its row, so a failing case reads as
// Stamps/VersionTest.AboutBoxShowsTheProgramFilesDate/NoFile rather than a bare index.
INSTANTIATE_TEST_SUITE_P(Stamps, VersionTest, testing::ValuesIn(kVersions),
                         [](const testing::TestParamInfo<VersionCase>& i) { return std::string(i.param.name); });

TEST(AboutBox, TextsAndLinks) {
    // The fake desktop collects, in order, every URL the form asks to open, so the three clicks
    // below can be checked in one comparison.
    testing_support::FakeDesktop desktop;
    TAboutProgForm about;
    EXPECT_EQ(about.Caption(), "О программе");
    EXPECT_EQ(about.Label4->text(), "Программа «Ворник».");
    EXPECT_TRUE(about.Label3->text().startsWith("Программа подбора сечений предназначена"));

    mainwindow::ProgramContacts contacts;
    contacts.developer = "Группа разработки";
    contacts.webCaption = "Страница программы";
    contacts.webAddress = "https://example.org/vornik";
    contacts.developerMail = "dev@example.org";
    contacts.author = "Автор";
    contacts.authorPhone = "+7 000 000-00-00";
    contacts.authorMail = "author@example.org";
    // SetContacts prefixes the developer with "Разработчик: " and shows the web caption as the
    // link text, while the address itself is what a click opens.
    about.SetContacts(contacts);
    EXPECT_EQ(about.Label7->text(), "Разработчик: Группа разработки");
    EXPECT_EQ(about.Label5->text(), "Страница программы");
    EXPECT_TRUE(about.Edit1->isReadOnly());
    // The web label opens its address as given; the two mail labels open "mailto:" plus the
    // address, in click order.
    about.Label5Click();
    about.Label6Click();
    about.Label_authorClick();
    EXPECT_EQ(desktop.urls,
              (QStringList{"https://example.org/vornik", "mailto:dev@example.org", "mailto:author@example.org"}));

    // A line without a value is hidden.
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // The designated initializer leaves every other contact empty, so each widget tied to an empty
    // value must hide while the developer line stays.
    about.SetContacts(mainwindow::ProgramContacts{.developer = "Группа разработки"});
    EXPECT_TRUE(about.Label7->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{about.Label5, about.Label6, about.Edit1, about.Label1,
                                                           about.Label2, about.Label_author, about.Edit2})
        EXPECT_FALSE(hidden->isVisible()) << hidden->metaObject()->className();
}

// The fixture points the program folder at the manual directory given by VORNIK_MANUAL_DIR and
// registers its own help and about forms in the globals HelpForm and AboutProgForm, which the menu
// items open. The destructor clears both globals so no pointer outlives these members. The member
// order matters: help and about are built before w and destroyed after it.
class HelpTest : public testing::Test {
  protected:
    HelpTest() {
        // The trailing slash is needed because manual paths are formed by plain concatenation of
        // folder and file name.
        program.folder = QDir(VORNIK_MANUAL_DIR).absolutePath() + "/";
        HelpForm = &help;
        AboutProgForm = &about;
    }
    ~HelpTest() override {
        HelpForm = nullptr;
        AboutProgForm = nullptr;
    }
    // Each line of the output box becomes its text plus "(blue)" or "(other)", so one list
    // comparison checks both the logged path and its colour.
    QStringList Log() const {
        QStringList out;
        for (const gui::RichText::Line& l : w.RichEditOut->Lines())
            out << l.text + (l.colour == QColor(Qt::blue) ? " (blue)" : " (other)");
        return out;
    }
    testing_support::MemoryRecentFileStore recent;
    testing_support::FakeProgramFile program;
    testing_support::ScriptedMessageBoxes boxes;
    THelpForm help;
    TAboutProgForm about;
    TSelectProfilSectForm w;
};

// Both manuals, found beside the program file, open in the one help window,
// which stays open beside the main window; each request logs its path.
TEST_F(HelpTest, BothManualsOpenInOneWindow) {
    const QString manual = program.folder + mainwindow::kUserManualFile;
    const QString examples = program.folder + mainwindow::kExamplesFile;
    w.NHelpCapt->Click();
    ASSERT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
    EXPECT_EQ(help.Caption(), "Справка");
    EXPECT_EQ(help.Shown(), manual);
    // A Ready status and more than one page show that the PDF was really loaded, not only that its
    // path was stored.
    EXPECT_EQ(help.PdfDocument1->status(), QPdfDocument::Status::Ready);
    EXPECT_GT(help.PdfDocument1->pageCount(), 1);

    w.NExample->Click();
    EXPECT_EQ(help.Shown(), examples);
    EXPECT_GT(help.PdfDocument1->pageCount(), 1);
    w.NHelpCapt->Click();
    EXPECT_EQ(help.Shown(), manual);
    // The help form occurs once among the top-level widgets, so the three requests reuse the one
    // window instead of creating new ones.
    EXPECT_EQ(QApplication::topLevelWidgets().count(&help), 1);
    EXPECT_EQ(Log(), (QStringList{manual + " (blue)", examples + " (blue)", manual + " (blue)"}));
    help.close();
}

// A manual that is missing or no PDF: the blue line, then a box naming the
// file; the window is not shown and keeps the manual it held.
TEST_F(HelpTest, AMissingOrDamagedManualIsReported) {
    // The temporary folder holds no user manual and an examples file that starts like a PDF but is
    // not one, so one request covers a missing file and the other a damaged file.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    program.folder = folder.path() + "/";
    QFile damaged(program.folder + mainwindow::kExamplesFile);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("%PDF-1.4 broken");
    damaged.close();
    const QString manual = program.folder + mainwindow::kUserManualFile;
    const QString examples = program.folder + mainwindow::kExamplesFile;

    // The boxes must appear in this order: full path in the text, a single space as caption, OK
    // button with the error icon.
    boxes.Expect("Не удается открыть файл справки " + manual.toStdString(), " ",
                 platform::kMbOk | platform::kMbIconError);
    boxes.Expect("Не удается открыть файл справки " + examples.toStdString(), " ",
                 platform::kMbOk | platform::kMbIconError);
    w.NHelpCapt->Click();
    w.NExample->Click();
    boxes.VerifyAllShown();
    EXPECT_FALSE(help.isVisible());
    // An empty Shown path means neither failed load replaced what the window held, here nothing.
    EXPECT_EQ(help.Shown(), "");
    EXPECT_EQ(Log(), (QStringList{manual + " (blue)", examples + " (blue)"}));
}

TEST_F(HelpTest, AboutItemShowsTheAboutBox) {
    program.stamp = gui::FileStamp{2024, 3, 5, 14, 7, 0};
    // The about box runs modally, so the click does not return until it closes; the checks run
    // from a zero-delay timer that fires inside that modal loop and closes the box, which lets the
    // click return.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(about.isVisible());
        EXPECT_EQ(about.Label_Prog->text(), "Версия 4.1.2 от 5 марта 2024 г, 14:07 ");
        about.close();
    });
    w.NRefProg->Click();
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
