// Entry point of the window test programs: the offscreen platform unless one
// is given, a private settings folder, the "C" locale with a fixed decimal
// separator, and one application object for all tests.
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cstdlib>

#include "platform/core/number_text.h"
#include "platform/qt/dispatcher.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char dirTemplate[] = "/tmp/vornik-gui-test-XXXXXX";
    if (const char* dir = mkdtemp(dirTemplate)) setenv("XDG_CONFIG_HOME", dir, 1);
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    platform::SetDecimalSeparator('.');
    ::testing::InitGoogleTest(&argc, argv);
    gui::Application app(argc, argv);
    std::setlocale(LC_ALL, "C");  // the application object may have taken the system's
    return RUN_ALL_TESTS();
}
