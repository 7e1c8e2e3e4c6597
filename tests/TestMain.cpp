#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // Take the locale from the environment as the Qt application does at start-up, so that
    // a run under a Turkish locale shows whether any case change depends on it.
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
