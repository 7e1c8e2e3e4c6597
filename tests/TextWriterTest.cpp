/*
 * Checks what a TTextWriter does to its target. The text written takes the target's place at
 * Commit, and a writer destroyed without Commit leaves the target as it was. Each test works in
 * its own TTempDir and, where contents matter, reads the bytes back through ReadBytes. Several
 * count the folder's entries afterwards, which shows that no temporary file stays behind after
 * success, abandonment or failure. Targets that must be refused have to raise EInOutError with a
 * fixed text. The tests of modes, links and long names run on POSIX alone.
 */
#include "platform/TextWriter.h"
#include "platform/InOutError.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorel {
namespace {

using test::ReadBytes;
using test::TTempDir;

// Lists the folder's direct entries, subfolders included, by running from the first entry to the
// default-made iterator, which is the end. The order is unspecified, so the tests look at the
// count or at emptiness.
std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder)
{
    return {std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()};
}

TEST(TextWriter, WritesCrLfLinesAndReplacesOnlyOnCommit)
{
    TTempDir dir;
    const auto file = dir.Write("list.txt", "old contents");
    {
        TTextWriter writer(file);
        writer.Write("EU-005\r\n");
        writer.Write("\r\n");
        EXPECT_EQ(ReadBytes(file), "old contents");
        writer.Commit();
    }
    EXPECT_EQ(ReadBytes(file), "EU-005\r\n\r\n");
    {
        // Leaving this block destroys the writer without a Commit, which must drop its text.
        TTextWriter abandoned(file);
        abandoned.Write("never\r\n");
    }
    EXPECT_EQ(ReadBytes(file), "EU-005\r\n\r\n");
    EXPECT_EQ(FolderEntries(dir.Path()).size(), 1u);
}

#ifndef _WIN32
TEST(TextWriter, TheReplacementKeepsTheFilesMode)
{
    using std::filesystem::perms;
    TTempDir dir;
    const auto file = dir.Write("list.txt", "old");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement
    // with a default mode would be noticed.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read);
    TTextWriter writer(file);
    writer.Write("new\r\n");
    writer.Commit();
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write | perms::group_read);
}
#endif

#ifndef _WIN32
TEST(TextWriter, ReplacesWhatALinkLeadsToAndKeepsTheLink)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.Path() / "real");
    const auto file = dir.Write("real/list.txt", "old");
    // A relative link to an absolute one to the file; and a link to a file not yet made.
    std::filesystem::create_symlink(file, dir.Path() / "absolute.txt");
    std::filesystem::create_symlink("absolute.txt", dir.Path() / "relative.txt");
    std::filesystem::create_symlink("real/new.txt", dir.Path() / "dangling.txt");
    for (const char* link : {"relative.txt", "dangling.txt"}) {
        TTextWriter writer(dir.Path() / link);
        writer.Write(std::string(link) + "\r\n");
        writer.Commit();
        EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / link));
        EXPECT_EQ(ReadBytes(dir.Path() / link), std::string(link) + "\r\n");
    }
    EXPECT_EQ(ReadBytes(file), "relative.txt\r\n");
    // The two are list.txt and the new.txt made through the dangling link; a third would be a
    // leftover temporary file.
    EXPECT_EQ(FolderEntries(dir.Path() / "real").size(), 2u);
}

// The temporary file's name does not grow with the target's.
TEST(TextWriter, ANameAtTheSystemsLimitCanBeReplaced)
{
    TTempDir dir;
    // 251 + 4 gives 255 characters, a common limit for a file name; a temporary name made by
    // adding to it would be too long.
    const std::string name = std::string(251, 'n') + ".txt";
    const auto file = dir.Write(name, "old");
    TTextWriter writer(file);
    writer.Write("new\r\n");
    writer.Commit();
    EXPECT_EQ(ReadBytes(file), "new\r\n");
}
#endif

// Renaming over a file replaces it whether or not it is read-only, on POSIX and in wine.
TEST(TextWriter, AReadOnlyFileIsRefused)
{
    using std::filesystem::perms;
#ifndef _WIN32
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
#endif
    TTempDir dir;
    const auto file = dir.Write("list.txt", "old");
    const perms writable = perms::owner_write | perms::group_write | perms::others_write;
    std::filesystem::permissions(file, writable, std::filesystem::perm_options::remove);
    try {
        TTextWriter refused(file);
        ADD_FAILURE() << "a read-only file was accepted";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(FolderEntries(dir.Path()).size(), 1u);
    // Write permission comes back so that the file can be deleted on systems that refuse to delete
    // a read-only one.
    std::filesystem::permissions(file, perms::owner_write, std::filesystem::perm_options::add);
}

TEST(TextWriter, UnwritableTargetsFailWithTheirTextAndLeaveNothingBehind)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.Path() / "folder");
    std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {dir.Path() / "missing" / "list.txt", "Invalid filename"},
        {dir.Path() / "folder", "File access denied"},
    };
#ifndef _WIN32
    // A pipe stands for any special file, which must stay what it is.
    ASSERT_EQ(mkfifo((dir.Path() / "pipe").c_str(), 0600), 0);
    cases.emplace_back(dir.Path() / "pipe", "File access denied");
#endif
    for (const auto& [target, text] : cases) {
        try {
            TTextWriter writer(target);
            writer.Write("x\r\n");
            writer.Commit();
            ADD_FAILURE() << "no failure for " << target;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.what(), text);
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "folder"));
    EXPECT_TRUE(FolderEntries(dir.Path() / "folder").empty());
#ifndef _WIN32
    EXPECT_TRUE(std::filesystem::is_fifo(dir.Path() / "pipe"));
#endif
    // The target under "missing" has no entry of its own, hence the minus one: with the pipe,
    // three cases leave two entries; without it, two leave one.
    EXPECT_EQ(FolderEntries(dir.Path()).size(), cases.size() - 1);
}

}  // namespace
}  // namespace quorel
