/*
 * Checks the text ListingText builds from a tally and how WriteListing puts it on disk. Each
 * continent's entries come one per line, closed by an empty line, and the file is replaced as a
 * whole. A lowered file-size limit makes a write fail midway, to show that the old file survives.
 */
#include "statistic/Listing.h"
#include "platform/InOutError.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace quorel {
namespace {

TEST(Listing, OneLinePerEntryAndAnEmptyLinePerContinent)
{
    TIotaTally tally;
    EXPECT_EQ(ListingText(tally), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    tally.AddReference(TContinent::AF, "AF-004");
    tally.AddReference(TContinent::AF, "AF-001");
    tally.AddReference(TContinent::AS, "AS-007");
    // The two line ends after AF-004's own close AF and stand for the empty continent before AS;
    // after AS-007's own, one closes AS and four stand for the rest.
    EXPECT_EQ(ListingText(tally), "AF-001\r\nAF-004\r\n\r\n\r\nAS-007\r\n\r\n\r\n\r\n\r\n\r\n");
    // Six characters and CR LF make 8 bytes an entry, and seven closing line ends make 14: here 8
    // * 3 + 14 = 38.
    EXPECT_EQ(ListingText(tally).size(), 8 * tally.Total() + 14);
}

TEST(Listing, WriteReplacesTheWholeFile)
{
    test::TTempDir dir;
    // The old content is longer than the new listing, so any bytes left over from it would show.
    const auto file = dir.Write("iota.txt", std::string(1000, 'x'));
    TIotaTally tally;
    tally.AddReference(TContinent::SA, "SA-010");
    WriteListing(file, tally);
    EXPECT_EQ(test::ReadBytes(file), "\r\n\r\n\r\n\r\n\r\n\r\nSA-010\r\n\r\n");
}

#ifndef _WIN32
// A file-size limit makes the system refuse writes as a full disk does.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ by default ends the process; when it is ignored, the write returns an error
        // instead.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered, since an unprivileged process could not raise the hard
        // one again.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit saved_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST(Listing, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind)
{
    test::TTempDir dir;
    const auto file = dir.Write("iota.txt", "the listing of last year\r\n");
    TIotaTally tally;
    for (int i = 0; i < 100; ++i)
        tally.AddReference(TContinent::EU, "EU-" + std::to_string(100 + i));
    {
        // The listing takes 8 * 100 + 14 = 814 bytes, well over the limit. The block ends before
        // the checks, so they run with the old limit back in place.
        TFileSizeLimit limit(64);
        EXPECT_THROW(WriteListing(file, tally), EInOutError);
    }
    EXPECT_EQ(test::ReadBytes(file), "the listing of last year\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}
#endif

}  // namespace
}  // namespace quorel
