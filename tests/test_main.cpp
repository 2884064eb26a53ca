#include <QApplication>
#include <gtest/gtest.h>

#include "platform/testing.h"

// Sanitizer builds: leaks inside system libraries the game does not own are
// not ours to report; undefined behaviour stops the test with a stack.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ULVARAN_TEST_LEAK_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

int main(int argc, char** argv) {
    // Tests run on real widgets without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the tests' own locales are (a decimal-comma one among them).
    if (qEnvironmentVariableIsEmpty("LOCPATH")) qputenv("LOCPATH", ULVARAN_TEST_LOCPATH);
    QApplication app(argc, argv);
    platform::testing::InstallDoubles();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
