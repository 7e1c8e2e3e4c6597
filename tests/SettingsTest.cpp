#include "settings/Settings.h"
#include "platform/InOutError.h"
#include "platform/Paths.h"
#include "settings/IniFile.h"
#include "settings/UserFolders.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserConfig.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quorel {
namespace {

using test::ReadBytes;
using test::TTempDir;
using test::TUserConfigFolder;

TEST(Settings, LiveBesideTheExecutable)
{
    TTempDir dir;
    const auto executable = dir.Path() / "bin" / "quorel";
    std::filesystem::create_directories(executable.parent_path());
    EXPECT_EQ(SettingsPath(executable), dir.Path() / "bin" / "quorel.ini");

    // No file: empty; a file without the entry: "a".
    EXPECT_EQ(ReadSourcePath(executable), "");
    dir.Write("bin/quorel.ini", "[Files]\r\nother=1\r\n");
    EXPECT_EQ(ReadSourcePath(executable), "a");

    WriteSourcePath(executable, "");
    EXPECT_EQ(ReadBytes(SettingsPath(executable)), "[Files]\r\nother=1\r\nsource=\r\n");
    EXPECT_EQ(ReadSourcePath(executable), "");
    WriteSourcePath(executable, "C:\\logs\\mylog.adi");
    EXPECT_EQ(ReadSourcePath(executable), "C:\\logs\\mylog.adi");
}

// An installed program's folder is not the user's: the settings go to the user's own
// configuration folder, which is made when first written.
// The Groups window's place, from a file a user may have edited by hand.
TEST(Settings, TheGroupsWindowKeepsOnlySaneSizes)
{
    TTempDir dir;
    const auto executable = dir.Path() / "quorel";
    struct TCase {
        const char* section;
        int width, height;
        std::vector<int> columns;
    };
    const TCase cases[] = {
        {"size=700,500\r\ncolumns=91,40,3", 700, 500, {91, 40, 3}},
        {"size = 700 , 500\r\ncolumns=91,,3", 0, 0, {}},
        {"size=700\r\ncolumns=-1,40", 0, 0, {}},
        {"size=700,500,1\r\ncolumns=91x", 0, 0, {}},
        {"size=0,500\r\ncolumns=100001", 0, 0, {}},
        {"SIZE=1,2\r\nColumns=5", 1, 2, {5}},
    };
    for (const TCase& c : cases) {
        dir.Write("quorel.ini", std::string("[Files]\r\nsource=x\r\n[groups]\r\n") + c.section + "\r\n");
        const TGroupsWindowSettings read = ReadGroupsWindowSettings(executable);
        EXPECT_EQ(read.width, c.width) << c.section;
        EXPECT_EQ(read.height, c.height) << c.section;
        EXPECT_EQ(read.groupColumns, c.columns) << c.section;
    }

    WriteGroupsWindowSettings(executable, {640, 480, {80, 90}, {}, {7}, {}});
    EXPECT_EQ(ReadBytes(SettingsPath(executable)),
              "[Files]\r\nsource=x\r\n[groups]\r\nsize=640,480\r\ncolumns=80,90\r\n"
              "qsoColumns=\r\ncheckColumns=7\r\n");
    const TGroupsWindowSettings read = ReadGroupsWindowSettings(executable);
    EXPECT_EQ(read.checkColumns, std::vector<int>{7});
    EXPECT_TRUE(read.qsoColumns.empty());
    EXPECT_EQ(read.directory, "");
    // A directory chosen is kept; choosing none later empties it.
    WriteGroupsWindowSettings(executable, {640, 480, {}, {}, {}, "/home/ham/iota list.json"});
    EXPECT_EQ(ReadGroupsWindowSettings(executable).directory, "/home/ham/iota list.json");
    WriteGroupsWindowSettings(executable, {640, 480, {}, {}, {}, {}});
    EXPECT_EQ(ReadGroupsWindowSettings(executable).directory, "");
    EXPECT_EQ(ReadSourcePath(executable), "x");
}

TEST(Settings, GoToTheUsersFolderWhenTheProgramsFolderCannotHoldThem)
{
    TTempDir dir;
    const TUserConfigFolder config(dir.Path() / "config");
    const auto expected = UserConfigFolder() / "Quorel" / "quorel.ini";
    ASSERT_EQ(expected.parent_path().parent_path(), dir.Path() / "config");
    const auto executable = dir.Path() / "gone" / "quorel";
    EXPECT_EQ(SettingsPath(executable), expected);
    EXPECT_EQ(ReadSourcePath(executable), "");
    WriteSourcePath(executable, "/home/ham/logs/mylog.adi");
    EXPECT_EQ(ReadBytes(expected), "[Files]\r\nsource=/home/ham/logs/mylog.adi\r\n");
    EXPECT_EQ(ReadSourcePath(executable), "/home/ham/logs/mylog.adi");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "gone"));
}

TEST(Settings, UnwritableFileNamesItself)
{
    TTempDir dir;
    const auto executable = dir.Path() / "gone" / "quorel";
    // The user's folder lies under a file, so it cannot be made either.
    const TUserConfigFolder config(dir.Write("config", "a file"));
    try {
        WriteSourcePath(executable, "x");
        FAIL() << "no failure";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(SettingsPath(executable), dir.Path() / "config" / "Quorel" / "quorel.ini");
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + NativeFromPath(SettingsPath(executable)));
        EXPECT_EQ(e.ErrorCode(), io_code::PathNotFound);  // the cause, carried to the box
    }
}

// Without the program's own path the settings are the user's, and never a file in the
// working folder instead.
TEST(Settings, AnUnknownExecutableUsesTheUsersFolderNotTheWorkingOne)
{
    TTempDir dir;
    const TUserConfigFolder config(dir.Path() / "config");
    const auto working = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    dir.Write("quorel.ini", "[Files]\r\nsource=working folder\r\n");
    EXPECT_EQ(ReadSourcePath({}), "");
    WriteSourcePath({}, "x");
    EXPECT_EQ(ReadSourcePath({}), "x");
    std::filesystem::current_path(working);
    EXPECT_EQ(ReadBytes(dir.Path() / "quorel.ini"), "[Files]\r\nsource=working folder\r\n");
    EXPECT_EQ(SettingsPath({}), dir.Path() / "config" / "Quorel" / "quorel.ini");
}

#ifdef _WIN32
std::string Utf16LittleEndian(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// The program's paths are UTF-8 on Windows; the file holds what Windows' own profile
// functions read, in the ANSI code page while it can, else in UTF-16.
TEST(Settings, WindowsKeepsAnyPathInAFileItsProfileFunctionsRead)
{
    TTempDir dir;
    const auto executable = dir.Path() / "quorel.exe";
    const auto file = dir.Write("quorel.ini", "; caf\xE9\r\n[Files]\r\nsource=old\r\n");
    const bool westernCodePage = GetACP() == 1252;

    const std::string inCodePage = "C:\\logs\\\xC3\xA9t\xC3\xA9.adi";  // été
    WriteSourcePath(executable, inCodePage);
    EXPECT_EQ(ReadSourcePath(executable), inCodePage);
    if (westernCodePage) {
        EXPECT_EQ(ReadBytes(file), "; caf\xE9\r\n[Files]\r\nsource=C:\\logs\\\xE9t\xE9.adi\r\n");
    }

    const std::string beyondAnyCodePage = "C:\\logs\\\xF0\x9F\x93\xBB.adi";  // U+1F4FB, a radio
    WriteSourcePath(executable, beyondAnyCodePage);
    EXPECT_EQ(ReadSourcePath(executable), beyondAnyCodePage);
    if (westernCodePage) {
        EXPECT_EQ(ReadBytes(file), Utf16LittleEndian(u"; caf\u00E9\r\n[Files]\r\nsource=C:\\logs\\\U0001F4FB.adi\r\n"));
    }

    // Once UTF-16, it stays so, as it does with Windows' functions.
    WriteSourcePath(executable, "C:\\log.adi");
    EXPECT_EQ(ReadSourcePath(executable), "C:\\log.adi");
    EXPECT_TRUE(ReadBytes(file).starts_with("\xFF\xFE"));
}
#endif

}  // namespace
}  // namespace quorel
