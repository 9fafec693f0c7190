// Entry point: the application object, the windows created once, the event
// loop. "--screenshot <file.png>" shows the main window, saves a picture of
// it and ends the program.
#include <QLocale>
#include <QPixmap>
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

namespace {

struct Options {
    std::string screenshot;              // empty: run normally
    std::vector<std::string> arguments;  // what the program is given to open
};

Options ReadOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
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

}  // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    startup::RawCommandLine = startup::CommandLineOf(options.arguments);

    gui::Application app(argc, argv);
    gui::QtMessageBoxService messageBoxes;
    platform::SetMessageBoxService(&messageBoxes);
    TakeDecimalSeparator();

    int status = 0;
    try {
        startup::CreateWindows();
        SelectProfilSectForm->show();
        if (!options.screenshot.empty()) {
            QTimer::singleShot(500, &app, [&] {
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
