/*
 * Checks that InOutErrorText and EInOutError::what() give the same text for a code, and that
 * InOutCodeFromErrno turns errno values into those codes. The path passed along matters too, since
 * ENOENT yields a different code when the folder itself is missing.
 */
#include "platform/InOutError.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quorel {
namespace {

using test::TTempDir;

TEST(InOutError, TextsFollowTheCode)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(InOutErrorText(code), text);
        EXPECT_STREQ(EInOutError(code).what(), text.c_str());
    }
}

TEST(InOutError, PosixErrorsBecomeWindowsCodesOfTheSameMeaning)
{
    TTempDir dir;
    const auto file = dir.Path() / "log.adi";
    const std::vector<std::pair<int, int>> cases = {
        {EACCES, 5}, {EPERM, 5}, {EISDIR, 5}, {EROFS, 5}, {EMFILE, 4}, {ENFILE, 4}, {ENOSPC, 101},
    };
    for (const auto& [err, code] : cases)
        EXPECT_EQ(InOutCodeFromErrno(err, file), code) << err;
    // Both calls pass ENOENT and only the path differs: here the folder exists and the file does
    // not (2), while below "gone" was never created (3).
    EXPECT_EQ(InOutCodeFromErrno(ENOENT, file), 2);
    EXPECT_EQ(InOutCodeFromErrno(ENOENT, dir.Path() / "gone" / "log.adi"), 3);
    // A device error must not read as a refused access, nor as any other table text.
    const std::string eio = InOutErrorText(InOutCodeFromErrno(EIO, file));
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(eio.rfind("I/O error ", 0), 0u) << eio;
    const std::string unknown = InOutErrorText(InOutCodeFromErrno(EXDEV, file));
    EXPECT_EQ(unknown.rfind("I/O error ", 0), 0u) << unknown;
    EXPECT_NE(InOutCodeFromErrno(EXDEV, file), EXDEV);
}

}  // namespace
}  // namespace quorel
