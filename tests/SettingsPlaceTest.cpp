#include "settings/Settings.h"
#include "settings/UserFolders.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserConfig.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace quorel {
namespace {

using test::TTempDir;
using test::TUserConfigFolder;

#ifndef _WIN32
// A program folder the user may not write to (run as an ordinary user: permission bits
// do not stop root) keeps a settings file that is already there, for a portable copy.
TEST(SettingsPlace, AReadOnlyProgramFolderKeepsAFileThatIsThere)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere; scripts/test.sh runs this as an ordinary user";
    TTempDir dir;
    const TUserConfigFolder config(dir.Path() / "config");
    const auto executable = dir.Path() / "bin" / "quorel";
    std::filesystem::create_directories(executable.parent_path());
    std::filesystem::permissions(executable.parent_path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(SettingsPath(executable), dir.Path() / "config" / "Quorel" / "quorel.ini");

    std::filesystem::permissions(executable.parent_path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    dir.Write("bin/quorel.ini", "[Files]\r\nsource=portable\r\n");
    std::filesystem::permissions(executable.parent_path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(SettingsPath(executable), executable.parent_path() / "quorel.ini");
    EXPECT_EQ(ReadSourcePath(executable), "portable");
    std::filesystem::permissions(executable.parent_path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}
#endif

#ifdef _WIN32
// The installer puts the program under Program Files; an administrator (or wine) may write
// there, but the settings still go to the user's folder, where the uninstaller leaves them.
TEST(SettingsPlace, AProgramUnderProgramFilesKeepsItsSettingsInTheUsersFolder)
{
    TTempDir dir;
    const TUserConfigFolder config(dir.Path() / "config");
    const std::filesystem::path programFiles = dir.Path() / "Program Files";
    std::filesystem::create_directories(programFiles / "Quorel");
    const wchar_t* const old = _wgetenv(L"ProgramFiles");
    const std::wstring restore = old ? old : L"";
    _wputenv_s(L"ProgramFiles", programFiles.wstring().c_str());
    struct TRestore {
        const std::wstring& value;
        ~TRestore() { _wputenv_s(L"ProgramFiles", value.c_str()); }
    } restoreLater{restore};
    EXPECT_EQ(SettingsPath(programFiles / "Quorel" / "quorel.exe"), dir.Path() / "config" / "Quorel" / "quorel.ini");
    // Letter case and a trailing separator make no difference; a folder beside it is no part of it.
    EXPECT_TRUE(InProgramFiles(dir.Path() / "PROGRAM FILES" / "Quorel" / ""));
    EXPECT_FALSE(InProgramFiles(dir.Path() / "Program Files (old)" / "Quorel"));
    EXPECT_EQ(SettingsPath(dir.Path() / "quorel.exe"), dir.Path() / "quorel.ini");
}
#endif

}  // namespace
}  // namespace quorel
