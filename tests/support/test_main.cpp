// Entry point of the engine test programs: a fixed locale, a fixed decimal
// separator and a private settings folder, so that no test depends on the
// machine it runs on.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/core/number_text.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    platform::SetDecimalSeparator('.');
    char dirTemplate[] = "/tmp/vornik-test-XXXXXX";
    if (const char* dir = mkdtemp(dirTemplate)) setenv("XDG_CONFIG_HOME", dir, 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
