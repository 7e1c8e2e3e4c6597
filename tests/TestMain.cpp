#include "tests/support/TempDir.h"
#include "tests/support/UserConfig.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // Take the locale from the environment as the Qt application does at start-up, so that
    // a run under a Turkish locale shows whether any case change depends on it.
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    // Settings that do not stay beside the executable go to a folder of the run's own.
    const quorel::test::TTempDir userConfig;
    const quorel::test::TUserConfigFolder isolated(userConfig.Path());
    return RUN_ALL_TESTS();
}
