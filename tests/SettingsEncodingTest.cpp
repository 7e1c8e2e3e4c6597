#include "settings/SettingsEncoding.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

// A UTF-16 settings file and the program's UTF-8, both ways; what is not well formed
// becomes U+FFFD rather than vanish or pass as something else.
TEST(SettingsEncoding, Utf16AndUtf8)
{
    struct TCase {
        const char* what;
        std::string utf8;
        std::string utf16;  // after the byte order mark
    };
    using namespace std::string_literals;
    const TCase both[] = {
        {"ASCII", "C:\\log.adi", "C\0:\0\\\0l\0o\0g\0.\0a\0d\0i\0"s},
        {"two bytes", "caf\xC3\xA9", "c\0a\0f\0\xE9\0"s},
        {"three bytes", "\xE2\x82\xAC", "\xAC\x20"s},
        {"a surrogate pair", "\xF0\x9F\x93\xBB", "\x3D\xD8\xFB\xDC"s},
        {"nothing", "", ""},
    };
    for (const TCase& c : both) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8ToUtf16Text(c.utf8), "\xFF\xFE" + c.utf16);
        EXPECT_EQ(Utf16TextToUtf8("\xFF\xFE" + c.utf16), c.utf8);
    }

    const std::string replacement = "\xEF\xBF\xBD";
    const TCase toUtf16[] = {
        {"a Latin-1 byte", "caf\xE9", "c\0a\0f\0\xFD\xFF"s},
        {"a sequence cut short", "\xE2\x82", "\xFD\xFF\xFD\xFF"s},
        {"an overlong slash", "\xC0\xAF", "\xFD\xFF\xFD\xFF"s},
        {"an encoded surrogate", "\xED\xA0\x80", "\xFD\xFF\xFD\xFF\xFD\xFF"s},
    };
    for (const TCase& c : toUtf16) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8ToUtf16Text(c.utf8), "\xFF\xFE" + c.utf16);
    }
    const TCase toUtf8[] = {
        {"a lone high surrogate", "a" + replacement + "b",
         "a\0\x3D\xD8"
         "b\0"s},
        {"a lone low surrogate", replacement, "\xFB\xDC"s},
        {"an odd last byte", "a", "a\0b"s},
    };
    for (const TCase& c : toUtf8) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf16TextToUtf8("\xFF\xFE" + c.utf16), c.utf8);
    }
}

}  // namespace
}  // namespace quorel
