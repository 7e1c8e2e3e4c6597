#include "chaser/report/AwardLadder.h"
#include "app/ReportCommand.h"
#include "chaser/report/Report.h"
#include "chaser/report/YearFigures.h"
#include "platform/TextReader.h"
#include "statistic/AdifScan.h"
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

// The chaser's figures of a log held in memory, every kind of confirmation switched on.
std::unique_ptr<TGroupTally> Scanned(const std::string& log)
{
    auto groups = std::make_unique<TGroupTally>();
    TTextReader reader(std::make_unique<TMemoryByteSource>(log));
    TFixedQslSwitches all;
    all.paper = all.lotw = all.eqsl = true;
    TIotaTally tally;
    TScanProgress none;
    ScanAdifText(reader, all, tally, none, groups.get());
    groups->ScanEnded(all);
    return groups;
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
    // No current group: no rung of none.
    const TIotaDirectory noneCurrent =
        ParseDirectory("reference,name,status\nAF-008,H,provisional\nAF-009,I,deleted\n", "list.csv");
    EXPECT_EQ(std::ranges::count(AwardLadder(&noneCurrent), std::string("Honour Roll"), &TRung::name), 0);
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
    EXPECT_NE(text.find("Award             Groups  Credited: missing  Or submitted: missing  Or claimable: missing"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Certificate 100      100            reached                reached                reached"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Certificate 200      200                100                     97                     95"),
              std::string::npos)
        << text;
}

// HF below 30 MHz, VHF/UHF from there, by BAND where it names a band, else by FREQ.
TEST(AwardLadder, CountsEachCategoryOfBandsApart)
{
    const std::string log = "<EOH>\n"
                            // credited by a QSO on 20 m, confirmed on 2 m as well
                            "<IOTA:6>EU-001<BAND:3>20m<CREDIT_GRANTED:4>IOTA<QSL_RCVD:1>Y<EOR>\n"
                            "<IOTA:6>EU-001<band:2>2M<QSL_RCVD:1>Y<EOR>\n"
                            // FREQ only, with a decimal comma; 30 MHz is VHF/UHF
                            "<IOTA:6>EU-002<FREQ:6>14,074<QSL_RCVD:1>Y<EOR>\n"
                            "<IOTA:6>EU-003<FREQ:2>30<LOTW_QSL_RCVD:1>Y<EOR>\n"
                            // BAND before FREQ; a BAND that names none gives way to FREQ
                            "<IOTA:6>OC-001<BAND:2>6m<FREQ:5>7.074<CREDIT_SUBMITTED:4>IOTA<EOR>\n"
                            "<IOTA:6>OC-002<BAND:4>abcd<FREQ:7>432.100<QSL_RCVD:1>Y<EOR>\n"
                            // no band at all: all bands only
                            "<IOTA:6>OC-003<FREQ:1>x<QSL_RCVD:1>Y<EOR>\n"
                            // worked on HF, confirmed on VHF/UHF only
                            "<IOTA:6>AS-001<BAND:3>40m<EOR>\n<IOTA:6>AS-001<BAND:4>70cm<EQSL_QSL_RCVD:1>Y<EOR>\n";
    const auto groups = Scanned(log);
    struct TCase {
        TBands bands;
        std::size_t credited, submitted, claimable, worked, needed;
    };
    for (const TCase& c :
         {TCase{TBands::All, 1, 2, 7, 7, 0}, TCase{TBands::Hf, 1, 1, 2, 3, 1}, TCase{TBands::VhfUhf, 0, 1, 5, 5, 0}}) {
        SCOPED_TRACE(BandsName(c.bands));
        const TLadderCounts counts = LadderCounts(*groups, c.bands);
        EXPECT_EQ(counts.credited, c.credited);
        EXPECT_EQ(counts.submitted, c.submitted);
        EXPECT_EQ(counts.claimable, c.claimable);
        EXPECT_EQ(groups->Total(c.bands).worked, c.worked);
        EXPECT_EQ(groups->Total(c.bands).needed, c.needed);
    }
    // The summary's continents: Oceania's three groups, none on HF (OC-001 was submitted on 6 m).
    EXPECT_EQ(groups->Counts(TContinent::OC, TBands::All).worked, 3u);
    EXPECT_EQ(groups->Counts(TContinent::OC, TBands::Hf).worked, 0u);
    EXPECT_EQ(groups->Counts(TContinent::OC, TBands::VhfUhf).submitted, 1u);
}

// Each group counts from the year of its earliest QSO of a status, whatever the log's
// order; a year without a new group repeats the last; undated groups stand apart.
TEST(AwardLadder, CountsGroupsByTheYearTheyFirstHadEachStatus)
{
    const std::string log = "<EOH>\n"
                            "<IOTA:6>EU-001<QSO_DATE:8>20150301<QSL_RCVD:1>Y<EOR>\n"
                            "<IOTA:6>EU-001<QSO_DATE:8>20100101<EOR>\n"
                            "<IOTA:6>EU-001<QSO_DATE:8>20180101<CREDIT_GRANTED:4>IOTA<EOR>\n"
                            "<IOTA:6>EU-002<QSO_DATE:8>20120505<QSL_RCVD:1>Y<EOR>\n"
                            "<IOTA:6>EU-003<QSO_DATE:8>20180101<EOR>\n"
                            "<IOTA:6>EU-004<QSO_DATE:4>2018<QSL_RCVD:1>Y<EOR>\n"
                            // No days, nor in ADIF's years: undated.
                            "<IOTA:6>EU-005<QSO_DATE:8>20201399<EOR>\n"
                            "<IOTA:6>EU-006<QSO_DATE:8>00010101<EOR>\n";
    const TYearFigures figures = YearFigures(*Scanned(log));
    ASSERT_EQ(figures.years.size(), 9u);
    const auto row = [&](int year) {
        const TYearRow& r = figures.years[static_cast<std::size_t>(year - 2010)];
        EXPECT_EQ(r.year, year);
        return std::vector<std::size_t>{r.worked, r.confirmed, r.credited};
    };
    EXPECT_EQ(row(2010), (std::vector<std::size_t>{1, 0, 0}));
    EXPECT_EQ(row(2011), (std::vector<std::size_t>{1, 0, 0}));
    EXPECT_EQ(row(2012), (std::vector<std::size_t>{2, 1, 0}));
    EXPECT_EQ(row(2015), (std::vector<std::size_t>{2, 2, 0}));
    EXPECT_EQ(row(2018), (std::vector<std::size_t>{3, 2, 1}));
    EXPECT_EQ((std::vector<std::size_t>{figures.undated.worked, figures.undated.confirmed, figures.undated.credited}),
              (std::vector<std::size_t>{3, 1, 0}));

    // The CSV: the ladder's rows for each choice of bands, an empty line, the years'.
    std::string csv;
    TStringSink out(csv);
    WriteProgressCsv(out, *Scanned(log));
    EXPECT_TRUE(csv.starts_with("bands,award,groups,credited_missing,submitted_missing,claimable_missing\r\n"
                                "all,Certificate 100,100,99,99,97\r\n"))
        << csv;
    EXPECT_NE(csv.find("\r\nvhf_uhf,Plaque 1100,1100,1100,1100,1100\r\n\r\nyear,worked,confirmed,credited\r\n"
                       "2010,1,0,0\r\n"),
              std::string::npos)
        << csv;
    EXPECT_TRUE(csv.ends_with("2018,3,2,1\r\nundated,3,1,0\r\n")) << csv;
}

}  // namespace
}  // namespace quorel
