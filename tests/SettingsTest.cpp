#include "settings/Settings.h"
#include "platform/InOutError.h"
#include "platform/Paths.h"
#include "settings/IniFile.h"
#include "settings/ProfileString.h"
#include "settings/UserFolders.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserConfig.h"

#include <gtest/gtest.h>

#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorel {
namespace {

using test::ReadBytes;
using test::TTempDir;
using test::TUserConfigFolder;

TEST(ProfileString, ReadsAsTheWindowsProfileFunctionsDo)
{
    struct TCase {
        const char* file;
        const char* expected;
    };
    const TCase cases[] = {
        {"[Files]\r\nsource=C:\\log.adi\r\n", "C:\\log.adi"},
        {"[files]\r\nSOURCE=C:\\log.adi\r\n", "C:\\log.adi"},  // names ignore case
        {"[Files]\nsource=/home/ham/log.adi\n", "/home/ham/log.adi"},
        {"[Files]\rsource=lone CR\r", "lone CR"},
        {"  [ Files ]  \r\n  source  =  spaced  \r\n", "spaced"},
        {"[Files]\r\nsource=\"quoted \"\r\n", "quoted "},
        {"[Files]\r\nsource=\r\n", ""},
        {"[Files]\r\nsource=first\r\nsource=second\r\n", "first"},
        {"[Files]\r\nsource=one\r\n[Files]\r\nsource=two\r\n", "one"},
        {"[Other]\r\nsource=elsewhere\r\n[Files]\r\nsource=here", "here"},  // no final line end
        {"[Files]\r\nsources=x\r\n;source=comment\r\n", "default"},
        {"[Other]\r\nsource=elsewhere\r\n", "default"},
        {"source=before any section\r\n", "default"},
        {"", "default"},
        {"\xEF\xBB\xBF[Files]\r\nsource=after a mark\r\n", "after a mark"},  // an editor's UTF-8 mark
    };
    TTempDir dir;
    for (const auto& c : cases) {
        const auto file = dir.Write("x.ini", c.file);
        EXPECT_EQ(ReadProfileValue("Files", "Source", "default", 2048, file), c.expected) << c.file;
    }
    EXPECT_EQ(ReadProfileValue("Files", "Source", "default", 2048, dir.Path() / "missing.ini"), "default");
    EXPECT_EQ(ReadProfileValue("Files", "Source", "default", 2048, dir.Path()), "default");  // a folder
}

TEST(ProfileString, ReadsAtMostOneCharacterLessThanTheBuffer)
{
    TTempDir dir;
    const std::string longValue(3000, 'x');
    const auto file = dir.Write("x.ini", "[Files]\r\nsource=" + longValue + "\r\n");
    EXPECT_EQ(TIniFile(file).ReadString("Files", "Source", "a"), std::string(2047, 'x'));
    EXPECT_EQ(ReadProfileValue("Files", "Source", "a", 5, file), "xxxx");
}

TEST(ProfileString, WriteChangesOnlyItsEntry)
{
    struct TCase {
        const char* before;
        const char* after;
    };
    const TCase cases[] = {
        {"", "[Files]\r\nsource=new\r\n"},
        {"[FILES]\r\nSource=old\r\n", "[FILES]\r\nsource=new\r\n"},
        // Other sections, keys, comments and LF line ends stay byte for byte.
        {"; mine\n[A]\nx = 1\n\n[files]\nother=2\n  SOURCE = old  \n\n[B]\ny=3",
         "; mine\n[A]\nx = 1\n\n[files]\nother=2\nsource=new\n\n[B]\ny=3"},
        // A missing key goes after the section's last entry, before the blank lines.
        {"[Files]\r\nother=2\r\n\r\n[B]\r\n", "[Files]\r\nother=2\r\nsource=new\r\n\r\n[B]\r\n"},
        {"[Files]\r\nother=2", "[Files]\r\nother=2\r\nsource=new\r\n"},
        {"[Files]", "[Files]\r\nsource=new\r\n"},
        // A missing section goes at the end, after a blank line.
        {"[A]\nx=1\n", "[A]\nx=1\n\n[Files]\nsource=new\n"},
        {"[A]\r\nx=1", "[A]\r\nx=1\r\n\r\n[Files]\r\nsource=new\r\n"},
        // An editor's UTF-8 mark stays, and hides no section.
        {"\xEF\xBB\xBF[Files]\nsource=old\n", "\xEF\xBB\xBF[Files]\nsource=new\n"},
        {"\xEF\xBB\xBF", "\xEF\xBB\xBF[Files]\r\nsource=new\r\n"},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(ProfileTextWithValue(c.before, "Files", "source", "new"), c.after);
        // The file gets the same bytes, and gives the value back.
        const auto file = dir.Write("x.ini", c.before);
        ASSERT_EQ(WriteProfileValue("Files", "source", "new", file), 0);
        EXPECT_EQ(ReadBytes(file), c.after);
        EXPECT_EQ(ReadProfileValue("Files", "Source", "a", 2048, file), "new");
    }
}

TEST(ProfileString, FailedWriteLeavesNothingBehind)
{
    TTempDir dir;
    EXPECT_EQ(WriteProfileValue("Files", "source", "x", dir.Path() / "missing" / "x.ini"), io_code::PathNotFound);
    std::filesystem::create_directory(dir.Path() / "folder.ini");
    EXPECT_NE(WriteProfileValue("Files", "source", "x", dir.Path() / "folder.ini"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "folder.ini"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// A line break would cut the value and turn its rest into a line of its own, even a section.
TEST(ProfileString, AValueWithALineBreakIsNotWritten)
{
    TTempDir dir;
    const std::string before = "[Files]\r\nsource=old\r\n";
    const auto file = dir.Write("x.ini", before);
    for (const char* value : {"a\nb", "a\rb", "log.adi\r\n[Other]\r\nx=1"}) {
        EXPECT_EQ(WriteProfileValue("Files", "source", value, file), io_code::InvalidParameter) << value;
        EXPECT_EQ(ReadBytes(file), before);
    }
    EXPECT_THROW(TIniFile(file).WriteString("Files", "source", "a\nb"), EIniFileException);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

#ifndef _WIN32
TEST(ProfileString, LinksLeadToTheFileAndSpecialFilesAreNeitherReadNorReplaced)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.Path() / "real");
    const auto file = dir.Write("real/x.ini", "[Files]\r\nsource=old\r\n");
    std::filesystem::create_symlink("real/x.ini", dir.Path() / "link.ini");
    ASSERT_EQ(WriteProfileValue("Files", "source", "new", dir.Path() / "link.ini"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "link.ini"));
    EXPECT_EQ(ReadBytes(file), "[Files]\r\nsource=new\r\n");

    // Reading a FIFO would wait for a writer for ever; the default comes at once.
    const auto fifo = dir.Path() / "fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& special : {fifo, std::filesystem::path("/dev/zero")}) {
        EXPECT_EQ(ReadProfileValue("Files", "Source", "default", 2048, special), "default") << special;
        EXPECT_NE(WriteProfileValue("Files", "source", "new", special), 0) << special;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// Two programs saving different sections at once: neither loses the other's.
TEST(ProfileString, WritersAtTheSameTimeKeepEachOthersChanges)
{
    TTempDir dir;
    const auto file = dir.Path() / "x.ini";
    constexpr int kWrites = 100;
    const auto writer = [&](std::string section) {
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(WriteProfileValue(section, "key" + std::to_string(i), "x", file), 0);
    };
    std::thread a(writer, "A"), b(writer, "B");
    a.join();
    b.join();
    for (const char* section : {"A", "B"})
        for (int i = 0; i < kWrites; ++i)
            ASSERT_EQ(ReadProfileValue(section, "key" + std::to_string(i), "lost", 2048, file), "x") << section << i;
}
#endif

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
