#include "platform/qt/Application.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorel {
namespace {

#ifndef _WIN32
// The settings file lives beside the program even in a folder whose name is no UTF-8
// (tests/gui/latin1_folder_test.sh runs this test from such a folder).
TEST(ProgramPath, TheProgramsFileComesFromTheSystem)
{
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    TApplication app(argc, argv);
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(app.ExeName().native(), self.native());
    EXPECT_TRUE(std::filesystem::is_directory(SettingsPath(app.ExeName()).parent_path()));
}
#endif

}  // namespace
}  // namespace quorel
