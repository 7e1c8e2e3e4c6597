#include "chaser/AwardLadder.h"
#include "app/ReportCommand.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace quorel {
namespace {

// `count` groups of Europe from EU-001 on, each a record with `fields`.
std::string Records(int first, int count, const std::string& fields)
{
    std::string records;
    for (int number = first; number < first + count; ++number) {
        char reference[8];
        std::snprintf(reference, sizeof reference, "EU-%03d", number);
        records += "<CALL:2>G1<IOTA:6>" + std::string(reference) + fields + "<EOR>\n";
    }
    return records;
}

TEST(AwardLadder, HoldsTheRungsInTheOrderOfTheGroupsTheyTake)
{
    const std::vector<TRung> ladder = AwardLadder(nullptr);
    ASSERT_EQ(ladder.size(), 11u + 15u + 1u);
    EXPECT_EQ(ladder.front().name, "Certificate 100");
    EXPECT_TRUE(std::ranges::is_sorted(ladder, {}, &TRung::groups));
    for (const auto& [name, groups] : {std::pair<std::string, std::size_t>{"Plaque", 750},
                                       {"Plaque 775", 775},
                                       {"Trophy", 1000},
                                       {"Certificate 1100", 1100}})
        EXPECT_EQ(std::ranges::find(ladder, name, &TRung::name)->groups, groups) << name;
    EXPECT_EQ(std::ranges::count(ladder, std::string("Honour Roll"), &TRung::name), 0);

    // Half of the numbered groups: seven current, rounded up; provisional and deleted
    // groups do not count.
    const TIotaDirectory directory = ParseDirectory("reference,name,status\n"
                                                    "AF-001,A,\nAF-002,B,\nAF-003,C,\nAF-004,D,\nAF-005,E,\n"
                                                    "AF-006,F,\nAF-007,G,\nAF-008,H,provisional\nAF-009,I,deleted\n",
                                                    "list.csv");
    const std::vector<TRung> withDirectory = AwardLadder(&directory);
    ASSERT_EQ(withDirectory.front().name, "Honour Roll");
    EXPECT_EQ(withDirectory.front().groups, 4u);
}

// 100 groups credited (one reaching the first certificate exactly), 3 submitted, 2
// confirmed, 1 needing a QSL.
TEST(AwardLadder, CountsCreditedSubmittedAndClaimableGroups)
{
    const std::string log = "<EOH>\n" + Records(1, 100, "<CREDIT_GRANTED:4>IOTA") +
                            Records(101, 3, "<QSL_RCVD:1>Y<CREDIT_SUBMITTED:4>IOTA") +
                            Records(104, 2, "<QSL_RCVD:1>Y") + Records(106, 1, "");
    test::TTempDir dir;
    TReportRequest request;
    request.log = dir.Write("log.adi", log).string();
    request.progress = true;
    std::ostringstream out, err;
    ASSERT_EQ(RunReport(request, out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("All bands: 100 groups credited, 103 credited or submitted, 105 claimable; "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Award             Groups  Credited  Or submitted  Or claimable"), std::string::npos) << text;
    EXPECT_NE(text.find("Certificate 100      100   reached       reached       reached"), std::string::npos) << text;
    EXPECT_NE(text.find("Certificate 200      200       100            97            95"), std::string::npos) << text;
}

}  // namespace
}  // namespace quorel
