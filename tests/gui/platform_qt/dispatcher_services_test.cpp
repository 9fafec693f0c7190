// The dispatcher that keeps exceptions out of the event loop, the message-box
// service of the program, and the Qt-backed desktop services.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QTreeView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <ctime>
#include <stdexcept>

#include "platform/qt/controls.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/services.h"
#include "tests/support/scripted_message_boxes.h"

using namespace gui;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using platform::kMbIconError;
using platform::kMbOk;
using testing_support::ScriptedMessageBoxes;

TEST(Dispatcher, ExceptionLeavingAHandlerIsShownAndTheProgramGoesOn) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Деление на ноль", kExceptionCaption, kMbOk | kMbIconError);
    Button failing("Выполнить подбор сечения ");
    failing.OnClick = [] { throw std::runtime_error("Деление на ноль"); };
    int later = 0;
    Button next("Выход");
    next.OnClick = [&] { ++later; };

    failing.click();
    next.click();
    EXPECT_EQ(later, 1);
}

TEST(Dispatcher, SomethingThrownThatIsNoExceptionShowsAnEmptyMessage) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("", kExceptionCaption, kMbOk | kMbIconError);
    EXPECT_FALSE(Dispatch([] { throw 42; }));
}

TEST(Dispatcher, ExceptionOfANestedHandlerEndsTheOuterOneAndIsShownOnce) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Программная ошибка в обработчике", kExceptionCaption, kMbOk | kMbIconError);
    CheckBox inner("Подобрать ребра жесткости");
    inner.OnClick = [] { throw std::logic_error("Программная ошибка в обработчике"); };
    bool outerFinished = false;
    Button outer("Применить");
    outer.OnClick = [&] {
        inner.SetChecked(true);  // runs the inner handler, which throws
        outerFinished = true;
    };
    outer.click();
    EXPECT_FALSE(outerFinished);
    EXPECT_TRUE(inner.Checked());
}

TEST(Dispatcher, ExceptionFromANonHandlerEventIsCaughtByTheApplication) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("сбой рисования", kExceptionCaption, kMbOk | kMbIconError);
    QObject target;
    class Throwing : public QObject {
      public:
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) throw std::runtime_error("сбой рисования");
            return QObject::event(e);
        }
    } throwing;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&throwing, &event));
}

TEST(QtMessageBoxService, ShowsTextCaptionIconAndRussianButtons) {
    QtMessageBoxService service;
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "Нет") b->click();
    });
    const int answer =
        service.Show("Закрыть текущий проект?", " ", platform::kMbYesNo | platform::kMbIconQuestion);
    EXPECT_EQ(answer, kIdNo);
    EXPECT_EQ(title, " ");
    EXPECT_EQ(text, "Закрыть текущий проект?");
    EXPECT_EQ(icon, QMessageBox::Question);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Да", "Нет"}));
}

TEST(QtMessageBoxService, OkBoxAnswersOk) {
    QtMessageBoxService service;
    QTimer::singleShot(0, [] {
        if (auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->buttons().first()->click();
    });
    EXPECT_EQ(service.Show("Элемент не выбран", " ", platform::kMbOk | platform::kMbIconWarning), kIdOk);
}

TEST(SettingsRecentFileStore, LivesInTheUsersConfigurationFolder) {
    SettingsRecentFileStore store;
    const QString config = QString::fromLocal8Bit(std::getenv("XDG_CONFIG_HOME"));
    ASSERT_FALSE(config.isEmpty());
    EXPECT_EQ(SettingsRecentFileStore::Location(),
              QDir(config).filePath("QuelmarSelectProfilSectProgram.conf"));
    {  // a fresh user
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kRecentFileOrganisation);
        settings.clear();
        settings.sync();
        QFile::remove(SettingsRecentFileStore::Location());
    }

    EXPECT_FALSE(store.Exists()) << "a fresh user has no list";
    EXPECT_EQ(store.Read("MRU1"), "");
    store.Write("MRU1", "/home/инженер/Балка 1.pwkS");
    store.Write("MRU2", "");
    EXPECT_TRUE(store.Exists());
    SettingsRecentFileStore again;
    EXPECT_EQ(again.Read("MRU1"), "/home/инженер/Балка 1.pwkS");
    EXPECT_EQ(again.Read("MRU2"), "");
    EXPECT_EQ(again.Read("MRU5"), "");
}

TEST(ProgramFileService, IsTheRunningProgramsOwnFile) {
    ProgramFile& file = ProgramFileService();
    EXPECT_EQ(file.Path(), QCoreApplication::applicationFilePath());
    EXPECT_TRUE(file.Folder().endsWith('/'));
    EXPECT_TRUE(file.Path().startsWith(file.Folder()));

    struct stat info {};
    ASSERT_EQ(stat(file.Path().toLocal8Bit().constData(), &info), 0);
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    const auto stamp = file.Stamp();
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(*stamp, (FileStamp{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                 local.tm_min, local.tm_sec}));
}

// The save dialog keeps a name as typed or refuses it: a name with «"»
// (which the dialog reads as the quotes around several names), * or ? (a
// pattern for its list) is refused with a message and the dialog stays;
// the name typed next is taken as typed, with the default suffix.
TEST(FileDialogService, TheSaveDialogRefusesNamesItWouldNotKeep) {
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileDialogOptions options;
    options.directory = dir.path();
    options.defaultSuffix = "pwkS";
    options.filter = "Проекты (*.pwkS)";
    const QStringList refused = {"Балка \"Б1\"", "a\"b", "Балка*", "что?", QString("tab\tname")};
    for (qsizetype i = 0; i < refused.size(); ++i)
        boxes.Expect(kRefusedFileName, " ", platform::kMbOk | platform::kMbIconWarning);
    bool stayedOpen = true;
    QTimer::singleShot(0, [&] {
        // A user's OK: the dialog's accept as QDialog offers it.
        auto* dialog = dynamic_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        for (const QString& typed : refused) {
            name->setText(typed);
            static_cast<QDialog*>(dialog)->accept();
            stayedOpen = stayedOpen && dialog->isVisible() && dialog->result() == 0;
        }
        name->setText("Балка Б1");
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<QString> chosen = FileDialogService().SaveFileName(nullptr, options);
    boxes.VerifyAllShown();
    EXPECT_TRUE(stayedOpen);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, QDir(dir.path()).filePath("Балка Б1.pwkS"));
}

// Qt's own texts (file dialogs, standard buttons, edit menus) speak Russian
// once the program has installed Qt's translation; without it they are English.
TEST(QtTranslation, FileDialogsAndStandardButtonsSpeakRussian) {
    const auto texts = [] {
        return QStringList{QCoreApplication::translate("QFileDialog", "Look in:"),
                           QCoreApplication::translate("QFileDialog", "File &name:"),
                           QCoreApplication::translate("QPlatformTheme", "Save"),
                           QCoreApplication::translate("QPlatformTheme", "Cancel"),
                           QCoreApplication::translate("QWidgetTextControl", "&Copy")};
    };
    const QStringList english = texts();
    {
        const auto translation = InstallQtTranslation();
        ASSERT_NE(translation, nullptr) << "Qt's Russian translation (qtbase_ru.qm) is not installed";
        const QStringList russian = texts();
        for (qsizetype i = 0; i < english.size(); ++i) EXPECT_NE(russian[i], english[i]) << english[i].toStdString();
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Отмена");
    }
    // The translator removes itself: other tests read Qt's English texts.
    EXPECT_EQ(texts(), english);
}

// The detail columns of the program's file dialogs speak Russian whatever
// the machine's locale and MIME catalogue: no "Folder", "plain text
// document", "bytes" or "13 Dec 2026" beside the translated headers.
TEST(QtTranslation, FileDialogColumnsSpeakRussian) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Проекты"));
    const auto write = [&](const QString& name, qint64 bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    };
    write("balka.vpr", 2560);  // 2.5 KB
    write("readme", 7);
    QFileSystemModel source;  // the dates as the file system gives them
    const QModelIndex sourceFile = source.index(dir.filePath("balka.vpr"));
    const QString changed = QLocale(QLocale::Russian).toString(
        source.lastModified(sourceFile), QStringLiteral("dd.MM.yyyy HH:mm"));

    QFileDialog dialog(nullptr, "Открыть", dir.path(), "Все файлы (*)");
    dialog.setViewMode(QFileDialog::Detail);
    ShowFileColumnsInRussian(dialog);
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    QMap<QString, QStringList> rows;
    // The model lists the folder on a thread of its own: waited for by the
    // clock (processEvents returns at once when nothing is pending, so a
    // count of rounds ran out in no time on a busy machine).
    QElapsedTimer clock;
    clock.start();
    while (rows.size() < 3 && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
        rows.clear();
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c) cells << model->index(r, c, root).data().toString();
            rows[cells[0]] = cells;
        }
    }
    ASSERT_EQ(rows.size(), 3) << "the folder's three entries listed";
    EXPECT_EQ(rows["Проекты"].mid(1, 2), (QStringList{"", "Папка"}));
    EXPECT_EQ(rows["balka.vpr"].mid(1, 3), (QStringList{"2,5 КБ", "Файл VPR", changed}));
    EXPECT_EQ(rows["readme"].mid(1, 2), (QStringList{"7 Б", "Файл"}));
    dialog.close();
}

// A window or box without a caption of its own is titled with the program's
// name; one with its caption keeps it.
TEST(Application, WindowsWithoutACaptionAreTitledWithTheProgramsName) {
    QDialog untitled;
    QDialog titled;
    titled.setWindowTitle("Выбор материала");
    QWidget child(&untitled);
    untitled.show();
    titled.show();
    EXPECT_EQ(untitled.windowTitle(), "Ворник");
    EXPECT_EQ(titled.windowTitle(), "Выбор материала");
    EXPECT_EQ(child.windowTitle(), "");

    QtMessageBoxService service;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        box->buttons().first()->click();
    });
    EXPECT_EQ(service.Show("Элемент не выбран", "", platform::kMbOk | platform::kMbIconWarning), kIdOk);
    EXPECT_EQ(title, "Ворник");
}

// The program finds its report templates and manuals beside itself (a build
// folder) or in ../share/vornik/ (an installed copy: bin/ and share/vornik/
// under one prefix); beside itself wins when both hold them.
TEST(ProgramFileService, DataLiesBesideTheProgramOrInShareVornik) {
    struct Case {
        const char* name;
        QStringList folders;  // made under a fresh prefix
        const char* expected;
    };
    const Case cases[] = {
        {"build folder", {"app/report"}, "app/"},
        {"installed", {"bin", "share/vornik/report"}, "share/vornik/"},
        {"both", {"bin/report", "share/vornik/report"}, "bin/"},
        {"share without templates", {"bin", "share/vornik"}, "bin/"},
        {"nothing", {"bin"}, "bin/"},
    };
    for (const Case& c : cases) {
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        for (const QString& f : c.folders) ASSERT_TRUE(QDir(prefix.path()).mkpath(f));
        const QString program = prefix.path() + "/" + c.folders.front().section('/', 0, 0);
        EXPECT_EQ(DataFolderOf(program), prefix.path() + "/" + c.expected) << c.name;
        EXPECT_EQ(DataFolderOf(program + "/"), DataFolderOf(program)) << c.name;
    }
}
