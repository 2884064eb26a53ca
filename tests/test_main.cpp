#include <QApplication>
#include <gtest/gtest.h>

#include "platform/testing.h"

int main(int argc, char** argv) {
    // Tests run on real widgets without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::testing::InstallDoubles();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
