/*
 * Exercises TIotaTally, which keeps a sorted list of distinct references per continent and tells
 * its observers of each addition and clearing. A logging observer turns these calls into strings,
 * so the tests can check the reported positions as well as the stored entries. ReferenceLess
 * supplies the order and also decides what counts as a duplicate; a randomised run compares the
 * tally with a std::set built on the same function.
 */
#include "statistic/IotaTally.h"
#include "statistic/Listing.h"

#include "platform/InOutError.h"
#include "tests/support/TallyItems.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace quorel {
namespace {

using Strings = std::vector<std::string>;

// Keeps each notification as text in order of arrival, an addition as code, position and entry,
// for example "EU@1:EU-040".
class TLog : public TTallyObserver {
public:
    Strings seen;
    void TallyCleared() override { seen.push_back("clear"); }
    void ReferenceAdded(TContinent c, std::size_t index, std::string_view r) override
    {
        seen.push_back(std::string(ContinentCode(c)) + "@" + std::to_string(index) + ":" + std::string(r));
    }
};

TEST(IotaTally, KeepsDistinctEntriesInAscendingOrderIgnoringCase)
{
    TIotaTally tally;
    TLog log;
    tally.AddObserver(log);
    EXPECT_TRUE(tally.AddReference(TContinent::EU, "EU-123"));
    EXPECT_TRUE(tally.AddReference(TContinent::EU, "EU-005"));
    EXPECT_TRUE(tally.AddReference(TContinent::EU, "EU-040"));
    // A duplicate, in either case, returns false and reaches no observer: the log compared below
    // has no line for these two calls.
    EXPECT_FALSE(tally.AddReference(TContinent::EU, "EU-005"));
    EXPECT_FALSE(tally.AddReference(TContinent::EU, "eu-040"));
    EXPECT_TRUE(tally.AddReference(TContinent::AF, "AF-001"));
    EXPECT_TRUE(tally.AddReference(TContinent::EU, "EU"));  // a cut-off reference sorts first

    EXPECT_EQ(test::Items(tally, TContinent::EU), (Strings{"EU", "EU-005", "EU-040", "EU-123"}));
    EXPECT_EQ(tally.Count(TContinent::EU), 4u);
    EXPECT_EQ(tally.Count(TContinent::AN), 0u);
    EXPECT_EQ(tally.Total(), 5u);
    // The position is the one at the moment of adding: EU-005 goes in front of EU-123 at 0, then
    // EU-040 between them at 1. Later additions may shift it.
    EXPECT_EQ(log.seen, (Strings{"EU@0:EU-123", "EU@0:EU-005", "EU@1:EU-040", "AF@0:AF-001", "EU@0:EU"}));

    tally.Clear();
    EXPECT_EQ(tally.Total(), 0u);
    for (const TContinent c : AllContinents)
        EXPECT_EQ(tally.Count(c), 0u);
    EXPECT_EQ(log.seen.back(), "clear");

    tally.RemoveObserver(log);
    tally.AddReference(TContinent::OC, "OC-001");
    EXPECT_EQ(log.seen.back(), "clear");
}

TEST(IotaTally, OrdersBytesUnsignedAfterUpperCasing)
{
    EXPECT_TRUE(ReferenceLess("EU-005", "EU-040"));
    EXPECT_TRUE(ReferenceLess("EU-99", "EU-990"));
    // As an unsigned byte \xe9 is 233 and follows 'Z' (90); as a signed char it would be -23 and
    // come first.
    EXPECT_TRUE(ReferenceLess("EU-Z", "EU-\xe9"));  // 8-bit bytes sort after ASCII
    // Neither spelling sorts before the other, which makes them the same entry for the tally.
    EXPECT_FALSE(ReferenceLess("eu-a", "EU-A"));
    EXPECT_FALSE(ReferenceLess("EU-A", "eu-a"));
}

TEST(IotaTally, AgreesWithAnOrderedSetOnAnyBytes)
{
    // Entries of any length it takes and any byte, many sharing prefixes, against a set
    // with the tally's own order; enough of them that the tally's runs split many times.
    std::mt19937 random(3);
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after "aAb".
    const std::string alphabet("aAb\0\xff", 5);
    TIotaTally tally;
    TLog log;
    tally.AddObserver(log);
    std::set<std::string, decltype(&ReferenceLess)> expected(&ReferenceLess);
    for (int i = 0; i < 5000; ++i) {
        // The + 1 makes LongestEntry itself a possible length, and 0 gives the empty entry.
        std::string entry(random() % (TSortedReferences::LongestEntry + 1), 'a');
        for (char& c : entry)
            c = alphabet[random() % alphabet.size()];
        const auto [at, added] = expected.insert(entry);
        ASSERT_EQ(tally.AddReference(TContinent::OC, entry), added) << entry;
        if (added) {
            // The entry's place in the set is the position the tally must report and store it at.
            const auto index = static_cast<std::size_t>(std::distance(expected.begin(), at));
            ASSERT_EQ(log.seen.back(), "OC@" + std::to_string(index) + ":" + entry);
            ASSERT_EQ(tally.Item(TContinent::OC, index), entry);
        }
    }
    EXPECT_THROW(tally.AddReference(TContinent::OC, "OC-00001"), std::length_error);
    const Strings& items = test::Items(tally, TContinent::OC);
    // The sizes must match first, because std::equal below takes the length from the first range
    // alone.
    ASSERT_EQ(items.size(), expected.size());
    EXPECT_TRUE(
        std::equal(items.begin(), items.end(), expected.begin(), [](const std::string& a, const std::string& b) {
            return !ReferenceLess(a, b) && !ReferenceLess(b, a);
        }));
}

}  // namespace
}  // namespace quorel
