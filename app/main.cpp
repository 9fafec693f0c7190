// Entry point: the application object, the windows created once, the event
// loop. "--screenshot <file.png>" shows the main window, saves a picture of
// it and ends the program; "--page <caption>" beside it shows that page of
// the window first (as the tab names it, its line breaks read as blanks).
// "--report <file.docx>" checks the member of the project named on the
// command line and writes the Word report of that check to the file in
// place of handing it to the desktop, then ends the program. A project
// whose design forces come from the beam or the rack model has them made
// first, by the model frame's own command. Nobody is there to answer: boxes
// go to the error output, answered with Cancel or No, and no dialog is
// shown; a project that is not opened, a model whose design forces could
// not be made, a dialog the run would have needed or no report written ends
// the program with status 1. A target that is missing or cannot be written
// ends it with status 1 before anything starts. The report command needs no
// screen: it draws offscreen whatever display the environment or the
// command line names (a stale one of a closed session included).
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "loads/balka_load_frame.h"
#include "loads/rack_load_frame.h"
#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/start_up.h"
#include "platform/core/number_text.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/form.h"
#include "platform/qt/page_control.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/services.h"
#include "platform/qt/write_failure.h"

namespace {

struct Options {
    std::string screenshot;              // empty: run normally
    std::string page;                    // the page the screenshot shows; empty: as the window opens
    bool reportAsked = false;            // "--report" given, with a target or not
    std::string report;                  // the report's target
    std::vector<std::string> arguments;  // what the program is given to open
};

// Qt's options that take the next argument as their value (Qt reads them
// with one dash or two).
bool IsQtOptionWithValue(std::string a) {
    if (a.rfind("--", 0) == 0) a.erase(0, 1);
    return a == "-platform" || a == "-platformpluginpath" || a == "-platformtheme" || a == "-style" ||
           a == "-display" || a == "-qwindowgeometry";
}

// An option naming the window system or its desktop theme: the report
// command chooses its own.
bool IsPlatformOption(std::string a) {
    if (a.rfind("--", 0) == 0) a.erase(0, 1);
    return a == "-platform" || a == "-platformtheme";
}

// The program's own options that take the next argument as their value.
bool IsOwnOptionWithValue(const std::string& a) {
    return a == "--screenshot" || a == "--page" || a == "--report";
}

Options ReadOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (a == "--page" && i + 1 < argc) {
            o.page = argv[++i];
        } else if (a == "--report") {
            // The target is the next argument, whatever it holds: an empty
            // one, or none at the end, is a report without a target.
            o.reportAsked = true;
            if (i + 1 < argc) o.report = argv[++i];
        } else if (a.rfind("-", 0) == 0 && a.size() > 1) {
            // Options of the window system (-platform, -style ...) are Qt's.
            if (i + 1 < argc && IsQtOptionWithValue(a)) ++i;
        } else {
            o.arguments.push_back(a);
        }
    }
    return o;
}

// The arguments Qt's application object is given. The report command
// shows nothing and needs no screen: it draws offscreen whatever window
// system, display or desktop theme the environment or the command line
// names, so that a display that does not answer (the stale DISPLAY of a
// remote session or a scheduled job) or a window system that is not
// installed cannot end it before it starts. Windows and macOS always have
// their own window system.
std::vector<char*> QtArguments(const Options& o, int argc, char** argv) {
    std::vector<char*> arguments;
    bool offscreen = false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    offscreen = o.reportAsked;
#else
    (void)o;
#endif
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && IsOwnOptionWithValue(argv[i]) && i + 1 < argc) {
            arguments.push_back(argv[i++]);  // its value is no option of Qt's
        } else if (offscreen && i > 0 && IsPlatformOption(argv[i])) {
            ++i;  // with its value
            continue;
        }
        arguments.push_back(argv[i]);
    }
    if (offscreen) {
        // The offscreen system named with its own settings (its screens'
        // sizes, "offscreen:configfile=...") keeps them.
        const QByteArray named = qgetenv("QT_QPA_PLATFORM");
        if (named != "offscreen" && !named.startsWith("offscreen:")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_QPA_PLATFORMTHEME");
    }
    arguments.push_back(nullptr);
    return arguments;
}

// The page of the main window whose tab reads `caption` (its line breaks as
// blanks) is shown; false when the window has none.
bool ShowPage(const std::string& caption) {
    gui::PageControl& pages = *SelectProfilSectForm->PageControl_Data;
    const QString wanted = QString::fromStdString(caption).simplified();
    for (int i = 0; i < pages.PageCount(); ++i) {
        gui::TabSheet* page = pages.Page(i);
        if (page->TabVisible() && page->Caption().simplified() == wanted) {
            pages.SetActivePage(page);
            return true;
        }
    }
    return false;
}

// Numbers are shown with the user's decimal separator.
void TakeDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point == "," || point == ".") platform::SetDecimalSeparator(point.at(0).toLatin1());
}

// Boxes of a run without a user: written to the error output and answered
// with the refusal they offer.
class UnattendedBoxes : public platform::MessageBoxService {
  public:
    int Show(const std::string& text, const std::string& caption, int flags) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        switch (platform::ButtonsOf(flags)) {
            case platform::kMbOkCancel:
            case platform::kMbYesNoCancel:
                return platform::kIdCancel;
            case platform::kMbYesNo:
                return platform::kIdNo;
            default:
                return platform::kIdOk;
        }
    }
};

// What a run without a person refused: the dialogs it would have opened.
struct Refusals : gui::FileDialogs {
    std::optional<QString> OpenFileName(QWidget*, const gui::FileDialogOptions& o) override {
        Refuse(o.title);
        return std::nullopt;
    }
    std::optional<QString> SaveFileName(QWidget*, const gui::FileDialogOptions& o) override {
        Refuse(o.title);
        return std::nullopt;
    }
    void Refuse(const QString& caption) {
        std::fprintf(stderr, "Окно «%s» не открыто: команда отчета выполняется без пользователя\n",
                     caption.toUtf8().constData());
        ++dialogs;
    }
    int dialogs = 0;
};

// Takes the report the report command hands over in place of the desktop.
class ReportTaker : public gui::DesktopLauncher {
  public:
    bool OpenUrl(const QString&) override { return false; }
    bool OpenDocument(const QString& path) override {
        written = path;
        return true;
    }
    QString written;
};

// Writes the report made at `made` to `target` through a new file beside it
// that replaces the target only when whole (an older report there stays
// intact otherwise); empty when written, else the cause.
QString CopyReport(const QString& made, const QString& target) {
    if (QString cause = gui::CauseBeforeWriting(target); !cause.isEmpty()) return cause;
    QFile in(made);
    if (!in.open(QIODevice::ReadOnly)) return "составленный отчет не прочитан";
    const QByteArray bytes = in.readAll();
    QSaveFile out(target);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly)) return gui::WriteFailureCause(errno, target);
    errno = 0;
    if (out.write(bytes) != bytes.size()) {
        const int error = errno;
        out.cancelWriting();
        return gui::WriteFailureCause(error, target);
    }
    errno = 0;
    if (!out.commit()) return gui::WriteFailureCause(errno, target);
    return {};
}

// Checks the member of the project opened and writes its report to
// `target`; true when written. The design forces of a model are made as
// the model frame's command makes them (its analysis, then the main
// window's take-over); a step that failed has written its cause.
bool WriteReport(const std::string& target, const Refusals& refusals) {
    TSelectProfilSectForm& w = *SelectProfilSectForm;
    if (w.State.ProjectPath.empty()) {
        std::fprintf(stderr, "Проект не открыт: команде отчета нужен файл проекта\n");
        return false;
    }
    // The model's analysis and take-over; the design forces are obtained
    // when their page shows (no supports, no combinations or results that
    // are not finite leave it hidden, and their boxes have said why).
    const int source = w.ProfData->RsuSource;
    if (source == project::kRsuBeamModel)
        w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    else if (source == project::kRsuRackModel)
        w.RackLoadFrame1->BitBtn_CreateRSU->Click();
    if (refusals.dialogs > 0) return false;
    if (source != project::kRsuTyped && !w.TabSheet_Part->TabVisible()) {
        std::fprintf(stderr, "Расчетные усилия по модели проекта не получены\n");
        return false;
    }
    // The check's own error boxes (a check not satisfied) belong to its
    // result, which the report states; a dialog it needed leaves no run.
    ReportTaker taker;
    gui::DesktopLauncher* previous = gui::SetDesktopService(&taker);
    w.BitBtnCheck->Click();
    if (refusals.dialogs == 0) w.NOutReport->Click();
    gui::SetDesktopService(previous);
    if (taker.written.isEmpty() || refusals.dialogs > 0) {
        if (!taker.written.isEmpty()) QFile::remove(taker.written);
        return false;
    }
    const QString cause = CopyReport(taker.written, QString::fromStdString(target));
    QFile::remove(taker.written);
    if (!cause.isEmpty()) {
        std::fprintf(stderr, "Файл %s не записан: %s\n", target.c_str(), cause.toUtf8().constData());
        return false;
    }
    return true;
}

}  // namespace

// A report target that cannot be written ends the report command before
// anything starts (no window, no display needed): its cause on the error
// output; true when the target may be written.
bool ReportTargetUsable(const Options& o) {
    if (o.report.empty()) {
        std::fprintf(stderr,
                     "Отчет не записан: не задан файл отчета (после --report нужно имя файла .docx)\n");
        return false;
    }
    const QString cause = gui::CauseBeforeWriting(QString::fromStdString(o.report));
    if (cause.isEmpty()) return true;
    std::fprintf(stderr, "Файл %s не записан: %s\n", o.report.c_str(), cause.toUtf8().constData());
    std::fprintf(stderr, "Отчет не записан в %s\n", o.report.c_str());
    return false;
}

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    if (options.reportAsked && !ReportTargetUsable(options)) return 1;
    startup::RawCommandLine = startup::CommandLineOf(options.arguments);
    std::vector<char*> qtArguments = QtArguments(options, argc, argv);
    int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;

    gui::Application app(qtArgumentCount, qtArguments.data());
    // File dialogs, standard buttons and edit menus speak Russian as the windows do.
    const auto qtTranslation = gui::InstallQtTranslation();
    if (!qtTranslation) std::fprintf(stderr, "Qt's Russian translation is not installed\n");
    gui::QtMessageBoxService messageBoxes;
    UnattendedBoxes unattendedBoxes;
    Refusals refusals;
    platform::SetMessageBoxService(
        !options.reportAsked ? static_cast<platform::MessageBoxService*>(&messageBoxes) : &unattendedBoxes);
    if (options.reportAsked) {
        gui::SetFileDialogService(&refusals);
        gui::SetModalRefusal([&refusals](const QString& caption) { refusals.Refuse(caption); });
    }
    TakeDecimalSeparator();

    int status = 0;
    try {
        startup::CreateWindows();
        // On a small screen the window opens as large as the screen's free
        // room less its frame; its pages scroll where that room ends.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize room = screen->availableGeometry().size() - QSize(16, 48);
            SelectProfilSectForm->resize(SelectProfilSectForm->size().boundedTo(room));
        }
        SelectProfilSectForm->show();
        if (!options.screenshot.empty() || options.reportAsked) {
            QTimer::singleShot(500, &app, [&] {
                if (options.reportAsked && !WriteReport(options.report, refusals)) {
                    std::fprintf(stderr, "Отчет не записан в %s\n", options.report.c_str());
                    status = 1;
                }
                if (options.screenshot.empty()) {
                    QCoreApplication::exit(status);
                    return;
                }
                if (!options.page.empty() && !ShowPage(options.page)) {
                    std::fprintf(stderr, "Страница «%s» не показана: в окне нет такой страницы\n",
                                 options.page.c_str());
                    status = 1;
                }
                const QPixmap picture = SelectProfilSectForm->grab();
                if (!picture.save(QString::fromStdString(options.screenshot), "PNG")) {
                    std::fprintf(stderr, "cannot write %s\n", options.screenshot.c_str());
                    status = 1;
                }
                // Ends the loop without closing the windows, so nothing is asked.
                QCoreApplication::exit(status);
            });
        }
        app.exec();
    } catch (...) {
        gui::ShowException(std::current_exception());
    }
    startup::DestroyWindows();
    platform::SetMessageBoxService(nullptr);
    gui::SetModalRefusal(nullptr);
    gui::SetFileDialogService(nullptr);
    return status;
}
