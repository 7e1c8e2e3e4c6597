/*
 * Checks the conversion between UTF-16 little-endian settings files and UTF-8 text, in both
 * directions. TTrickle feeds the reading side a few bytes at a time and WriteUtf16 cuts the
 * writing side's input the same way, so each table of cases runs at several piece sizes and must
 * give the same result at each.
 */
#include "settings/SettingsEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace quorel {
namespace {

// Hands out a few bytes at a time, as a file's blocks may end anywhere.
class TTrickle final : public TByteSource {
public:
    TTrickle(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}
    std::size_t Read(char* dest, std::size_t size) override
    {
        // At the end of the bytes this is 0, which tells the reader that nothing follows.
        const std::size_t n = std::min({size, step_, bytes_.size() - at_});
        std::memcpy(dest, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }

private:
    std::string bytes_;
    std::size_t step_;
    std::size_t at_ = 0;
};

std::string ReadUtf16(const std::string& file, std::size_t step)
{
    TUtf16TextSource source(std::make_unique<TTrickle>(file, step));
    std::string text;
    char piece[5];
    // A result of 0 ends the loop, so the source may return it only at the end. With a step of 1
    // the first byte makes no character yet, and the source has to read on.
    while (const std::size_t n = source.Read(piece, sizeof piece))
        text.append(piece, n);
    return text;
}

std::string WriteUtf16(std::string_view text, std::size_t step)
{
    std::string file;
    TStringSink toFile(file);
    TUtf16TextSink sink(toFile);
    for (std::size_t at = 0; at < text.size(); at += step)
        sink.Write(text.substr(at, step));
    // Only here is it known that no more bytes will come, so a sequence cut short, such as E2 82,
    // can be replaced. With empty text nothing is written before this, yet the byte order mark is
    // expected.
    sink.Finish();
    return file;
}

// A UTF-16 settings file and the program's UTF-8, both ways, in pieces cut anywhere; what
// is not well formed becomes U+FFFD rather than vanish or pass as something else.
TEST(SettingsEncoding, Utf16AndUtf8InPiecesCutAnywhere)
{
    struct TCase {
        const char* what;
        std::string utf8;
        std::string utf16;  // after the byte order mark
    };
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain literal would end at the first one. U+1F4FB
    // becomes D83D DCFB, stored low byte first.
    const TCase both[] = {
        {"ASCII", "C:\\log.adi", "C\0:\0\\\0l\0o\0g\0.\0a\0d\0i\0"s},
        {"two bytes", "caf\xC3\xA9", "c\0a\0f\0\xE9\0"s},
        {"three bytes", "\xE2\x82\xAC", "\xAC\x20"s},
        {"a surrogate pair", "a\xF0\x9F\x93\xBB", "a\0\x3D\xD8\xFB\xDC"s},
        {"nothing", "", ""},
    };
    const std::string replacement = "\xEF\xBF\xBD";
    // Each bad byte gets its own replacement, so ED A0 80 gives three.
    const TCase toUtf16[] = {
        {"a Latin-1 byte", "caf\xE9", "c\0a\0f\0\xFD\xFF"s},
        {"a sequence cut short", "\xE2\x82", "\xFD\xFF\xFD\xFF"s},
        {"an overlong slash", "\xC0\xAF", "\xFD\xFF\xFD\xFF"s},
        {"an encoded surrogate", "\xED\xA0\x80", "\xFD\xFF\xFD\xFF\xFD\xFF"s},
    };
    // The literal is split before "b" because b is a hex digit and would join the escape. An odd
    // last byte is dropped.
    const TCase toUtf8[] = {
        {"a lone high surrogate", "a" + replacement + "b",
         "a\0\x3D\xD8"
         "b\0"s},
        {"a lone high surrogate at the end", "a" + replacement, "a\0\x3D\xD8"s},
        {"a lone low surrogate", replacement, "\xFB\xDC"s},
        {"an odd last byte", "a", "a\0b"s},
    };
    // One byte splits every code unit, two split a surrogate pair, three drift across both, and
    // the last size passes everything at once.
    for (const std::size_t step : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(1) << 20}) {
        SCOPED_TRACE(step);
        for (const TCase& c : both) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(WriteUtf16(c.utf8, step), "\xFF\xFE" + c.utf16);
            EXPECT_EQ(ReadUtf16("\xFF\xFE" + c.utf16, step), c.utf8);
        }
        for (const TCase& c : toUtf16) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(WriteUtf16(c.utf8, step), "\xFF\xFE" + c.utf16);
        }
        for (const TCase& c : toUtf8) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(ReadUtf16("\xFF\xFE" + c.utf16, step), c.utf8);
        }
    }
}

}  // namespace
}  // namespace quorel
