#include "tests/support/TempDir.h"
#include "tests/support/UserConfig.h"
#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // The windows are drawn off screen, so that the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Settings that do not stay beside the executable go to a folder of the run's own.
    const quorel::test::TTempDir userConfig;
    const quorel::test::TUserConfigFolder isolated(userConfig.Path());
    return RUN_ALL_TESTS();
}
