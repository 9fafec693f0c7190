// Entry point: the application object, the windows created once, the event
// loop. "--screenshot <file.png>" shows the main window, saves a picture of
// it and ends the program. "--report <file.docx>" checks the member of the
// project named on the command line and writes the Word report of that
// check to the file in place of handing it to the desktop, then ends the
// program (its boxes go to the error output, answered with Cancel or No).
#include <QFile>
#include <QLocale>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/start_up.h"
#include "platform/core/number_text.h"
#include "platform/qt/dispatcher.h"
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

// Checks the member and writes its report to `target`; true when written.
bool WriteReport(const std::string& target) {
    ReportTaker taker;
    gui::DesktopLauncher* previous = gui::SetDesktopService(&taker);
    SelectProfilSectForm->BitBtnCheck->Click();
    SelectProfilSectForm->NOutReport->Click();
    gui::SetDesktopService(previous);
    if (taker.written.isEmpty()) return false;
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
    platform::SetMessageBoxService(options.report.empty() ? static_cast<platform::MessageBoxService*>(&messageBoxes)
                                                          : &unattendedBoxes);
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
                if (!options.report.empty() && !WriteReport(options.report)) {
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
    return status;
}
