// Entry point: the application object, the windows created once, the event
// loop. "--screenshot <file.png>" shows the main window, saves a picture of
// it and ends the program. "--report <file.docx>" checks the member of the
// project named on the command line and writes the Word report of that
// check to the file in place of handing it to the desktop, then ends the
// program. A project whose design forces come from the beam or the rack
// model has them made first, by the model frame's own command. Nobody is
// there to answer: boxes go to the error output, answered with Cancel or
// No, and no dialog is shown; a project that is not opened, a model whose
// design forces could not be made, a dialog the run would have needed or no
// report written ends the program with status 1.
#include <QFile>
#include <QLocale>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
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
#include "platform/qt/qt_message_box.h"
#include "platform/qt/services.h"

namespace {

struct Options {
    std::string screenshot;              // empty: run normally
    std::string report;                  // empty: no report of its own
    std::vector<std::string> arguments;  // what the program is given to open
};

Options ReadOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (a == "--report" && i + 1 < argc) {
            o.report = argv[++i];
        } else if (a.rfind("-", 0) == 0 && a.size() > 1) {
            // Options of the window system (-platform, -style ...) are Qt's.
            if (i + 1 < argc &&
                (a == "-platform" || a == "-style" || a == "-display" || a == "-qwindowgeometry"))
                ++i;
        } else {
            o.arguments.push_back(a);
        }
    }
    return o;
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
        std::fprintf(stderr, "the dialog \"%s\" is not shown: the report command runs without a person\n",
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

// Checks the member of the project opened and writes its report to
// `target`; true when written. The design forces of a model are made as
// the model frame's command makes them (its analysis, then the main
// window's take-over); a step that failed has written its cause.
bool WriteReport(const std::string& target, const Refusals& refusals) {
    TSelectProfilSectForm& w = *SelectProfilSectForm;
    if (w.State.ProjectPath.empty()) {
        std::fprintf(stderr, "no project is open: the report command needs a project file\n");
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
        std::fprintf(stderr, "the design forces of the project's model were not obtained\n");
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
    const QString destination = QString::fromStdString(target);
    QFile::remove(destination);
    if (!QFile::copy(taker.written, destination)) return false;
    QFile::remove(taker.written);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    startup::RawCommandLine = startup::CommandLineOf(options.arguments);

    gui::Application app(argc, argv);
    // File dialogs, standard buttons and edit menus speak Russian as the windows do.
    const auto qtTranslation = gui::InstallQtTranslation();
    if (!qtTranslation) std::fprintf(stderr, "Qt's Russian translation is not installed\n");
    gui::QtMessageBoxService messageBoxes;
    UnattendedBoxes unattendedBoxes;
    Refusals refusals;
    platform::SetMessageBoxService(options.report.empty() ? static_cast<platform::MessageBoxService*>(&messageBoxes)
                                                          : &unattendedBoxes);
    if (!options.report.empty()) {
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
        if (!options.screenshot.empty() || !options.report.empty()) {
            QTimer::singleShot(500, &app, [&] {
                if (!options.report.empty() && !WriteReport(options.report, refusals)) {
                    std::fprintf(stderr, "no report written to %s\n", options.report.c_str());
                    status = 1;
                }
                if (options.screenshot.empty()) {
                    QCoreApplication::exit(status);
                    return;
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
