/*
 * Checks reading and writing single values in INI files, through ReadProfileValue,
 * WriteProfileValue and ProfileTextWithValue and through TIniFile on top. A read falls back to the
 * caller's default when the section, key or file is not found; a write returns 0 or an error code
 * and keeps the bytes of the other lines. The later tests cover very long lines, failed writes,
 * values with line breaks, links, special files and two threads writing to one file.
 */
#include "settings/ProfileString.h"
#include "platform/InOutError.h"
#include "settings/IniFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorel {
namespace {

using test::ReadBytes;
using test::TTempDir;

TEST(ProfileString, ReadsAsTheWindowsProfileFunctionsDo)
{
    struct TCase {
        const char* file;
        const char* expected;
    };
    // The first match wins, for keys and for sections alike. A key with nothing after the "="
    // counts as found and gives an empty string, not the default. Blanks around names and values
    // are dropped, but quotes keep those inside them and are removed themselves. "sources" must
    // not match "source", and a line starting with ";" is no entry.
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
    // The last place of a buffer is not available for text: ReadString returns 2047 characters,
    // and a size of 5 below returns four.
    EXPECT_EQ(TIniFile(file).ReadString("Files", "Source", "a"), std::string(2047, 'x'));
    EXPECT_EQ(ReadProfileValue("Files", "Source", "a", 5, file), "xxxx");
}

TEST(ProfileString, WriteChangesOnlyItsEntry)
{
    struct TCase {
        const char* before;
        const char* after;
    };
    // The changed line is written anew as key=value with the caller's spelling, so "  SOURCE = old
    // " becomes "source=new", while the section header stays as it was. Added lines take the line
    // end the file already uses, and CR LF if it has none. A last line without an end gets one
    // before anything is added after it, but "y=3", with nothing added behind it, stays unended.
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
        // ASSERT stops the test here on a failure, since the two checks below mean nothing unless
        // the write succeeded.
        ASSERT_EQ(WriteProfileValue("Files", "source", "new", file), 0);
        EXPECT_EQ(ReadBytes(file), c.after);
        EXPECT_EQ(ReadProfileValue("Files", "Source", "a", 2048, file), "new");
    }
}

// However long a line, the file is read and rewritten a bounded piece at a time, and the
// lines that do not change come back whole.
TEST(ProfileString, LongLinesPassThroughWhole)
{
    // One MiB, far more than the 2048-character buffer used for reading.
    const std::string longText(std::size_t(1) << 20, 'x');
    struct TCase {
        const char* what;
        std::string before, value, after;
    };
    // Each case puts the long text in a different role: before the section, beside the key, at the
    // end of the file without a line end, and as the value. In the last one a read returns the
    // first 2047 characters, yet the write must replace the whole old line and leave no tail of it
    // before [B].
    const TCase cases[] = {
        {"a comment", ";" + longText + "\r\n[Files]\r\nsource=old\r\n", "old",
         ";" + longText + "\r\n[Files]\r\nsource=new\r\n"},
        {"another key", "[Files]\r\nother=" + longText + "\r\nsource=old\r\n", "old",
         "[Files]\r\nother=" + longText + "\r\nsource=new\r\n"},
        {"the section's unended last line", "[Files]\r\nother=" + longText, "a",
         "[Files]\r\nother=" + longText + "\r\nsource=new\r\n"},
        {"the value itself", "[Files]\r\nsource=" + longText + "\r\n[B]\r\n", longText.substr(0, 2047),
         "[Files]\r\nsource=new\r\n[B]\r\n"},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = dir.Write("x.ini", c.before);
        EXPECT_EQ(ReadProfileValue("Files", "source", "a", 2048, file), c.value);
        ASSERT_EQ(WriteProfileValue("Files", "source", "new", file), 0);
        // EXPECT_TRUE on a comparison keeps a failure message short, where EXPECT_EQ would be
        // given both megabyte strings to print.
        EXPECT_TRUE(ReadBytes(file) == c.after);
        EXPECT_TRUE(ProfileTextWithValue(c.before, "Files", "source", "new") == c.after);
    }
}

TEST(ProfileString, FailedWriteLeavesNothingBehind)
{
    TTempDir dir;
    EXPECT_EQ(WriteProfileValue("Files", "source", "x", dir.Path() / "missing" / "x.ini"), io_code::PathNotFound);
    std::filesystem::create_directory(dir.Path() / "folder.ini");
    // A folder cannot be replaced by a file, so the write reports an error and the folder stays.
    EXPECT_NE(WriteProfileValue("Files", "source", "x", dir.Path() / "folder.ini"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "folder.ini"));
    // The one entry is folder.ini: no temporary file remains, and the first write did not create
    // "missing".
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// A line break would cut the value and turn its rest into a line of its own, even a section.
TEST(ProfileString, AValueWithALineBreakIsNotWritten)
{
    TTempDir dir;
    const std::string before = "[Files]\r\nsource=old\r\n";
    const auto file = dir.Write("x.ini", before);
    // Written as it is, the last value would leave source=log.adi and add a section [Other] with
    // x=1.
    for (const char* value : {"a\nb", "a\rb", "log.adi\r\n[Other]\r\nx=1"}) {
        EXPECT_EQ(WriteProfileValue("Files", "source", value, file), io_code::InvalidParameter) << value;
        EXPECT_EQ(ReadBytes(file), before);
    }
    // The same refusal arrives as an exception through TIniFile, where WriteProfileValue returns a
    // code.
    EXPECT_THROW(TIniFile(file).WriteString("Files", "source", "a\nb"), EIniFileException);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

#ifndef _WIN32
TEST(ProfileString, LinksLeadToTheFileAndSpecialFilesAreNeitherReadNorReplaced)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.Path() / "real");
    const auto file = dir.Write("real/x.ini", "[Files]\r\nsource=old\r\n");
    // The target is relative to the link's own folder, so it leads to real/x.ini inside the
    // temporary folder.
    std::filesystem::create_symlink("real/x.ini", dir.Path() / "link.ini");
    ASSERT_EQ(WriteProfileValue("Files", "source", "new", dir.Path() / "link.ini"), 0);
    // Putting a new file in place of the link's own path would turn the link into a plain file and
    // leave real/x.ini with the old value.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "link.ini"));
    EXPECT_EQ(ReadBytes(file), "[Files]\r\nsource=new\r\n");

    // Reading a FIFO would wait for a writer for ever; the default comes at once.
    const auto fifo = dir.Path() / "fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero is the opposite case to the FIFO: it delivers zero bytes without end, so reading
    // up to the end of the file would never finish.
    for (const std::filesystem::path& special : {fifo, std::filesystem::path("/dev/zero")}) {
        EXPECT_EQ(ReadProfileValue("Files", "Source", "default", 2048, special), "default") << special;
        EXPECT_NE(WriteProfileValue("Files", "source", "new", special), 0) << special;
    }
    // The refused write must also leave the FIFO itself in place, not a plain file under its name.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// Two programs saving different sections at once: neither loses the other's.
TEST(ProfileString, WritersAtTheSameTimeKeepEachOthersChanges)
{
    TTempDir dir;
    // The file does not exist yet, so the two threads may also meet while creating it.
    const auto file = dir.Path() / "x.ini";
    constexpr int kWrites = 100;
    // Each call changes one entry of a file both threads share. If both started from the same old
    // text, the later one to finish would drop the other's key. The lambda refers to the local
    // file path, so both threads must be joined before the test returns.
    const auto writer = [&](std::string section) {
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(WriteProfileValue(section, "key" + std::to_string(i), "x", file), 0);
    };
    std::thread a(writer, "A"), b(writer, "B");
    a.join();
    b.join();
    // All 200 keys are read only after both threads have ended; a key that was overwritten comes
    // back as "lost".
    for (const char* section : {"A", "B"})
        for (int i = 0; i < kWrites; ++i)
            ASSERT_EQ(ReadProfileValue(section, "key" + std::to_string(i), "lost", 2048, file), "x") << section << i;
}
#endif

}  // namespace
}  // namespace quorel
