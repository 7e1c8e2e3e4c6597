/*
 * Checks how text is split into lines, counted and held while it is read in blocks. TTextReader
 * hands out lines, long ones in parts, and can keep the text from a chosen point on; TLineCounter
 * counts line ends in whatever pieces it is fed. Both are compared with plain reference versions
 * over fixed and random texts at many block sizes, since errors tend to sit where a block ends.
 * The last tests read real files and check which failures reach the caller.
 */
#include "platform/InOutError.h"
#include "platform/LineCounter.h"
#include "platform/TextReader.h"
#include "tests/support/BreakingSource.h"
#include "tests/support/NaiveScan.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorel {
namespace {

using test::NaiveLineCount;
using test::NaiveLines;
using test::TTempDir;

// The lines, each joined from its parts. No part may split a tag: where a part ends
// within a tag's length after a "<", the next part starts with the next "<".
std::vector<std::string> ReadAll(std::string_view bytes, std::size_t blockSize,
                                 std::size_t longestPart = std::size_t(1) << 20)
{
    // Eof is asked before each read, so an empty text gives no lines and a final line end adds no
    // empty one.
    TTextReader reader(std::make_unique<TMemoryByteSource>(bytes), blockSize, longestPart);
    std::vector<std::string> lines;
    bool lineGoesOn = false;
    while (!reader.Eof()) {
        const TLinePart part = reader.ReadLinePart();
        if (!lineGoesOn)
            lines.emplace_back();
        std::string& line = lines.back();
        if (lineGoesOn) {
            // Looks at the last "<" of the line so far. If fewer than TagSpan bytes follow it, the
            // tag may be unfinished, and the cut is allowed only if the next part begins with a
            // "<" of its own.
            const std::size_t tag = line.rfind('<');
            EXPECT_TRUE(tag == std::string::npos || line.size() - tag >= TTextReader::TagSpan ||
                        part.text.starts_with('<'))
                << "a tag split after " << line.size() << " bytes";
        }
        line += part.text;
        lineGoesOn = !part.endsLine;
    }
    // Reading at the end keeps giving empty lines, no error.
    const TLinePart after = reader.ReadLinePart();
    EXPECT_EQ(after.text, "");
    EXPECT_TRUE(after.endsLine);
    EXPECT_TRUE(reader.Eof());
    return lines;
}

// With a piece of 1, CR and LF arrive in separate calls, so the counter must remember the CR to
// count the pair once. The piece must not be 0, or the loop would not move on.
std::int64_t CountInPieces(std::string_view bytes, std::size_t piece)
{
    TLineCounter counter;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        counter.Feed(bytes.substr(at, piece));
    return counter.Lines();
}

// Random texts over the bytes that matter to lines, long enough to cross the 64-byte
// blocks and the reader's buffer edges.
std::string RandomText(std::mt19937& random)
{
    // The array has no terminating zero, so its size is the number of characters and the last
    // index is one less.
    static constexpr char kAlphabet[] = {'a', 'b', '\r', '\n', '\0', '\x1a', '<'};
    std::uniform_int_distribution<std::size_t> length(0, 300), pick(0, sizeof kAlphabet - 1);
    std::string text(length(random), ' ');
    for (char& c : text)
        c = kAlphabet[pick(random)];
    return text;
}

// The lines are what the reader gives and the count is what the counter gives. They are kept apart
// because the two treat Ctrl-Z and NUL differently.
struct TLineCase {
    std::string bytes;
    std::vector<std::string> lines;
    std::int64_t count;
};

TEST(TextLines, EndsLinesAtCrLfAndCrLfAndStopsAtCtrlZ)
{
    // LF followed by CR is two line ends with an empty line between them; only CR LF is a pair.
    // Texts with a NUL are built with their length, as the literal would otherwise end there.
    const std::vector<TLineCase> cases = {
        {"", {}, 0},
        {"a", {"a"}, 1},
        {"a\r\nb\r\n", {"a", "b"}, 2},
        {"a\nb\n", {"a", "b"}, 2},
        {"a\rb\r", {"a", "b"}, 2},
        {"a\n\rb", {"a", "", "b"}, 3},
        {"\r\n\r\n", {"", ""}, 2},
        {"a\x1a"
         "b\r\nc",
         {"a"},
         2},  // Ctrl-Z ends the text, not the count
        {"\x1a"
         "a",
         {},
         1},
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}, 1},  // NUL ends the count, not the text
        {std::string("\0a", 2), {std::string("\0a", 2)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(ReadAll(c.bytes, 1 << 20), c.lines);
        // With blocks of one byte, every CR LF is split between two reads.
        EXPECT_EQ(ReadAll(c.bytes, 1), c.lines);
        EXPECT_EQ(CountInPieces(c.bytes, 1 << 20), c.count);
        EXPECT_EQ(CountInPieces(c.bytes, 1), c.count);
    }
}

TEST(TextLines, AgreeWithPlainSplitWhateverTheBufferAndPieceSizes)
{
    // A fixed seed, so that a failing text comes up again on the next run.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = RandomText(random);
        SCOPED_TRACE(::testing::PrintToString(text));
        // Sizes run from 1 to 70 and so pass both sides of 64.
        const std::size_t size = 1 + round % 70;
        ASSERT_EQ(ReadAll(text, size), NaiveLines(text));
        // The same text again with a small part limit, so that longer lines come in several parts
        // and have to be joined.
        ASSERT_EQ(ReadAll(text, size, 2 * TTextReader::TagSpan + round % 40), NaiveLines(text));
        ASSERT_EQ(CountInPieces(text, size), static_cast<std::int64_t>(NaiveLineCount(text)));
    }
}

TEST(TextLines, HandsOutALongLineInPartsThatKeepTagsWhole)
{
    std::string longLine(100000, 'x');
    // The tag is 8 bytes and replaces 8, so the length stays the same. The step of 997 puts the
    // tags at changing distances from the part edges.
    for (std::size_t at = 50; at < longLine.size(); at += 997)
        longLine.replace(at, 8, "<IOTA:6>");
    // Ends the line with a run in which every byte could start a tag, the hardest place to find a
    // cut.
    longLine += std::string(TTextReader::TagSpan, '<');
    for (const std::size_t longestPart : {std::size_t(64), std::size_t(1000), std::size_t(1) << 20})
        EXPECT_EQ(ReadAll(longLine + "\r\nend", 16, longestPart), (std::vector<std::string>{longLine, "end"}));

    // The buffer stops growing at the part size: here 4 KiB, not the 100 kB of the line.
    TTextReader reader(std::make_unique<TMemoryByteSource>(longLine), 16, 4096);
    for (TLinePart part{}; !part.endsLine;) {
        part = reader.ReadLinePart();
        ASSERT_LE(part.text.size(), 4096u);
    }
}

TEST(TextLines, HoldTheTextAsWrittenAcrossRefills)
{
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        std::string text = RandomText(random);
        // The reader stops at Ctrl-Z, but the checks below expect it to reach the end of the text.
        std::erase(text, '\x1a');
        SCOPED_TRACE(::testing::PrintToString(text));
        TTextReader reader(std::make_unique<TMemoryByteSource>(text), 1 + round % 70, 2 * TTextReader::TagSpan);
        std::size_t at = 0;  // where in `text` the reader stands
        std::size_t holdAt = 0;
        while (!reader.Eof()) {
            const TLinePart part = reader.ReadLinePart();
            ASSERT_EQ(part.text, std::string_view(text).substr(at, part.text.size()));
            // In one round of three the hold moves with every part. In the others it is set at the
            // start and then has to survive the refills that follow.
            if (round % 3 == 0 || at == 0) {
                // The position may be the very end of the part, which makes the held text empty
                // for now.
                const std::size_t from = random() % (part.text.size() + 1);
                reader.HoldFrom(part.text.data() + from);
                holdAt = at + from;
            }
            at += part.text.size();
            const char* const end = part.text.data() + part.text.size();
            // The held text includes the line ends between the parts, just as they stand in the
            // source.
            ASSERT_EQ(reader.HeldUpTo(end), std::string_view(text).substr(holdAt, at - holdAt));
            ASSERT_EQ(reader.HeldOffset(), holdAt);
            ASSERT_EQ(reader.HeldSizeUpTo(end), at - holdAt);
            // A part does not include its line end, so the position steps over it: in "a\r\nb" it
            // goes from 1 to 3. The last line may have none.
            if (part.endsLine && at < text.size())
                at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        }
        // HandedOutEnd also covers the final line end, which is in no part's text. An empty text
        // skips the loop and must give an empty hold here.
        EXPECT_EQ(reader.HeldUpTo(reader.HandedOutEnd()), std::string_view(text).substr(holdAt));
        EXPECT_EQ(reader.HeldSizeUpTo(reader.HandedOutEnd()), text.size() - holdAt);
    }
}

TEST(TextLines, HoldNoMoreThanTheLimit)
{
    std::string text = "start\r\n";
    for (int i = 0; text.size() < 3 * TTextReader::HoldLimit; ++i)
        text += "<CALL:4>K1AB <NOTES:5>notes\r\n";
    TTextReader reader(std::make_unique<TMemoryByteSource>(text), 4096);
    reader.HoldFrom(reader.ReadLinePart().text.data());
    while (!reader.Eof())
        reader.ReadLinePart();
    // What is kept is the beginning of the held text, not its latest bytes.
    EXPECT_EQ(reader.HeldUpTo(reader.HandedOutEnd()), std::string_view(text).substr(0, TTextReader::HoldLimit));
    // Where it lies in the source is still known whole.
    EXPECT_EQ(reader.HeldOffset(), 0u);
    EXPECT_EQ(reader.HeldSizeUpTo(reader.HandedOutEnd()), text.size());
}

TEST(TextLines, FilesCountAndReadLikeMemory)
{
    TTempDir dir;
    const auto file = dir.Write("log.adi", "one\r\ntwo\nthree");
    // The last line has no line end and still counts.
    EXPECT_EQ(TBackgroundLineCount(file).Lines(), 3);
    TTextReader reader(std::make_unique<TFileByteSource>(file));
    EXPECT_EQ(reader.ReadLinePart().text, "one");
    EXPECT_EQ(reader.ReadLinePart().text, "two");
    EXPECT_EQ(reader.ReadLinePart().text, "three");
    EXPECT_TRUE(reader.Eof());
}

TEST(TextLines, CountFailureNamesTheFile)
{
    TTempDir dir;
    std::vector<std::filesystem::path> paths = {dir.Path() / "missing.adi", dir.Path()};
#ifndef _WIN32
    // Nothing but a regular file is read, and nothing waits: opening a FIFO with no
    // writer would wait for ever, and /dev/zero would never end.
    ASSERT_EQ(mkfifo((dir.Path() / "fifo.adi").c_str(), 0600), 0);
    // The link shows that the check looks at what a path leads to and not at the link itself.
    std::filesystem::create_symlink(dir.Path() / "fifo.adi", dir.Path() / "link-to-fifo.adi");
    for (const char* name : {"fifo.adi", "link-to-fifo.adi"})
        paths.push_back(dir.Path() / name);
    paths.push_back("/dev/zero");
#endif
    for (const auto& path : paths) {
        try {
            TBackgroundLineCount(path).Lines();
            ADD_FAILURE() << "no failure for " << path;
        } catch (const EFOpenError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + path.string());
        }
    }
}

TEST(TextLines, OpenFailuresCarryTheirCodes)
{
    TTempDir dir;
    // Gives 0 when nothing fails. Eof is called so that a failure at the first read is caught as
    // well as one at opening.
    const auto codeOf = [](const std::filesystem::path& path) {
        try {
            TTextReader reader(std::make_unique<TFileByteSource>(path));
            reader.Eof();
        } catch (const EInOutError& e) {
            return e.ErrorCode();
        }
        return 0;
    };
    // The code tells a missing file, 2, from a missing folder on the way to it, 3, and from
    // something that is there but is not a regular file, 5.
    EXPECT_EQ(codeOf(dir.Path() / "missing.adi"), 2);
    EXPECT_EQ(codeOf(dir.Path() / "no-folder" / "log.adi"), 3);
    EXPECT_EQ(codeOf(dir.Path()), 5);
#ifndef _WIN32
    EXPECT_EQ(codeOf("/dev/null"), 5);
    // A link to a regular file is that file.
    std::filesystem::create_symlink(dir.Write("log.adi", "x"), dir.Path() / "link.adi");
    EXPECT_EQ(codeOf(dir.Path() / "link.adi"), 0);
#endif
}

TEST(TextLines, ReadFailureReachesTheCaller)
{
    // The second line has no line end, so the reader must ask the source for more. The first line
    // still has to come out before the failure does.
    TTextReader reader(std::make_unique<test::TBreakingSource>("first\r\nsecond"));
    EXPECT_EQ(reader.ReadLinePart().text, "first");
    EXPECT_THROW(reader.ReadLinePart(), EInOutError);
}

}  // namespace
}  // namespace quorel
