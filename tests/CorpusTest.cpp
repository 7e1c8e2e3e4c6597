// Real logs written by other programs, read from the shared samples folder when it is
// there (they hold other stations' data, so they are never copied into the project).

#include "chaser/GroupTally.h"
#include "platform/LineCounter.h"
#include "statistic/AdifScan.h"
#include "tests/support/ClaimsRoundTrip.h"
#include "tests/support/EngineFigures.h"
#include "tests/support/NaiveScan.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ReportFigures.h"
#include "tests/support/TallyItems.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace quorel {
namespace {

const std::filesystem::path kSamples = QUOREL_SAMPLES_DIR;

using TCounts = std::array<std::size_t, 7>;  // AF AN AS EU NA OC SA

// Distinct confirmed references per continent, as counted independently of this program
// with paper and LoTW flags (the samples' own description lists them).
const std::map<std::string, TCounts> kExpected = {
    {"ham2k__k0xm-logger32.adi", {11, 3, 6, 15, 24, 21, 6}},
    {"ham2k__nu4b-logic.adi", {3, 1, 1, 12, 13, 11, 4}},
    {"ham2k__r6yy-loghk.adi", {2, 0, 3, 8, 8, 4, 1}},
    {"eloranta__lotwreport.adi", {2, 0, 2, 10, 1, 4, 0}},
    {"k5dru__lotwreport.adi", {}},
    {"cloudlog__lotwreport-2013.adi", {3, 0, 3, 30, 11, 2, 3}},
    {"urbancamo__m0nom-qrz.adi", {0, 0, 0, 3, 0, 0, 0}},
    {"ea7lhs__logbook-qrz.adi", {3, 0, 3, 17, 5, 0, 0}},
    {"farmergreg__qrz.adi", {0, 0, 0, 2, 9, 1, 0}},
    {"farmergreg__N3FJP-AClogAdif.adi", {0, 0, 0, 1, 4, 1, 1}},
    {"farmergreg__Log4OM.adi", {}},
    {"bastonc__logger32-3.50.adi", {}},
    {"nigelhewitt__eqsl-inbox.adi", {}},
    {"sydneyowl__ADIF_317_test_QSOs_2026_03_22.adi", {}},
    {"polarplot__wsjtx_log.adi", {}},
    {"urbancamo__DP9X-cqgma.adi", {}},
};
const std::string kHeaderless = "cloudlog__log-noheader.adi";

class Corpus : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::is_directory(kSamples))
            GTEST_SKIP() << "sample logs not found at " << kSamples << ": the corpus is not checked";
    }
};

TEST_F(Corpus, EveryLogGivesItsKnownCounts)
{
    std::size_t seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".adi")
            continue;
        ++seen;
        SCOPED_TRACE(name);
        TIotaTally tally;
        test::TRecordingHost host;
        ScanAdifFile(entry.path().string(), TFixedQslSwitches{}, tally, host, &host);
        if (name == kHeaderless) {
            EXPECT_EQ(host.events.back(), "error:<EOH> not found - no valid ADIF file!");
            continue;
        }
        ASSERT_EQ(host.events.back(), "focus");
        ASSERT_TRUE(kExpected.count(name)) << "a sample without known counts";
        TCounts counts{};
        for (const TContinent c : AllContinents)
            counts[ContinentIndex(c)] = tally.Count(c);
        EXPECT_EQ(counts, kExpected.at(name));
    }
    EXPECT_EQ(seen, kExpected.size() + 1);
}

TEST_F(Corpus, EveryLogAgreesWithThePlainModelForAnySwitches)
{
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
        if (entry.path().extension() != ".adi")
            continue;
        const std::string bytes = test::ReadBytes(entry.path());
        EXPECT_EQ(TBackgroundLineCount(entry.path()).Lines(), static_cast<std::int64_t>(test::NaiveLineCount(bytes)));
        for (int mask = 1; mask < 8; ++mask) {
            const bool paper = mask & 1, lotw = mask & 2, eqsl = mask & 4;
            SCOPED_TRACE(entry.path().filename().string() + " switches " + std::to_string(mask));
            const auto expected = test::NaiveScan(bytes, {paper, lotw, eqsl});
            const TFixedQslSwitches switches(paper, lotw, eqsl);
            TIotaTally tally;
            test::TRecordingHost host;
            ScanAdifFile(entry.path().string(), switches, tally, host, &host);
            for (const TContinent c : AllContinents) {
                const auto& want = expected.references[ContinentIndex(c)];
                EXPECT_EQ(test::Items(tally, c), std::vector<std::string>(want.begin(), want.end()));
            }
        }
    }
}

// The chaser's figures, as `quorel --report` gives them, against the model; what each
// group has on HF and VHF/UHF and the years it first had each status, as the engine
// holds them; and the groups it calls confirmed are the statistic's count on every
// continent.
TEST_F(Corpus, EveryReportAgreesWithTheModelForAnySwitches)
{
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
        if (entry.path().extension() != ".adi" || entry.path().filename() == kHeaderless)
            continue;
        const std::string bytes = test::ReadBytes(entry.path());
        for (int mask = 0; mask < 8; ++mask) {
            const test::TNaiveSwitches switches{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
            SCOPED_TRACE(entry.path().filename().string() + " switches " + std::to_string(mask));
            const test::TNaiveFigures figures = test::ReportFigures(entry.path(), switches);
            const test::TNaiveFigures expected = test::AsShown(test::NaiveFigures(bytes, switches));
            EXPECT_EQ(figures.groups, expected.groups);
            EXPECT_EQ(figures.checks, expected.checks);

            TIotaTally tally;
            TGroupTally groups;
            test::TRecordingHost host;
            ScanAdifFile(entry.path().string(), TFixedQslSwitches(switches.paper, switches.lotw, switches.eqsl), tally,
                         host, &host, &groups);
            for (const TContinent c : AllContinents)
                EXPECT_EQ(groups.Counts(c).confirmed, tally.Count(c)) << ContinentName(c);
            EXPECT_EQ(test::FiguresOf(groups).progress, expected.progress);
        }
    }
}

// With an invented directory of every continent's references 001 to 200: every fifth
// deleted, every third in one invented entity, the rest unknown. The real logs meet each
// of the three reasons, and the report agrees with the model.
TEST_F(Corpus, EveryReportWithADirectoryAgreesWithTheModel)
{
    test::TTempDir dir;
    std::string csv = "reference,name,dxcc,status\n";
    test::TNaiveDirectory model;
    for (const TContinent c : AllContinents)
        for (int number = 1; number <= 200; ++number) {
            char reference[8];
            std::snprintf(reference, sizeof reference, "%s-%03d", std::string(ContinentCode(c)).c_str(), number);
            const bool deleted = number % 5 == 0;
            const std::vector<int> entities = number % 3 == 0 ? std::vector<int>{number} : std::vector<int>{};
            model[reference] = {"Invented " + std::to_string(number), entities, deleted};
            csv += std::string(reference) + ",Invented " + std::to_string(number) + "," +
                   (entities.empty() ? "" : std::to_string(number)) + "," + (deleted ? "deleted" : "") + "\n";
        }
    const auto list = dir.Write("invented.csv", csv);
    std::map<std::string, std::size_t> reasons;
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
        if (entry.path().extension() != ".adi" || entry.path().filename() == kHeaderless)
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const test::TNaiveSwitches switches{true, true, false};
        const test::TNaiveFigures figures = test::ReportFigures(entry.path(), switches, list);
        const test::TNaiveFigures expected =
            test::AsShown(test::NaiveFigures(test::ReadBytes(entry.path()), switches, &model));
        EXPECT_EQ(figures.groups, expected.groups);
        EXPECT_EQ(figures.checks, expected.checks);
        for (const test::TNaiveCheck& check : figures.checks)
            ++reasons[check.reason];
    }
    for (const char* reason : {"unknown reference", "deleted group", "other DXCC entity"})
        EXPECT_GT(reasons[reason], 0u) << reason;
}

// Each log's claims are its model's records, and read back they are their groups. In
// LoTW's own report QSL_RCVD is a LoTW match; copied as it stands under the program's own
// header it reads as a card, so there only the kind of confirmation differs.
TEST_F(Corpus, EveryLogsClaimsRoundTrip)
{
    test::TTempDir dir;
    std::size_t claims = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
        if (entry.path().extension() != ".adi" || entry.path().filename() == kHeaderless)
            continue;
        const std::string bytes = test::ReadBytes(entry.path());
        const bool lotwReport = entry.path().filename().string().find("lotwreport") != std::string::npos;
        for (const bool marked : {false, true}) {
            SCOPED_TRACE(entry.path().filename().string() + (marked ? " marked" : ""));
            const std::string adif = test::RunReportClaims(entry.path(), {}, marked);
            const test::TNaiveClaims model = test::NaiveClaims(bytes);
            EXPECT_EQ(test::ClaimRecords(adif, model.lineEnd), test::NaiveClaimRecords(model, marked));
            std::vector<test::TNaiveGroup> readBack = test::ReportFigures(dir.Write("claims.adi", adif), {}).groups;
            std::vector<test::TNaiveGroup> expected =
                test::ClaimsReadBack(test::ReportFigures(entry.path(), {}), marked);
            if (lotwReport)
                for (auto* groups : {&readBack, &expected})
                    for (test::TNaiveGroup& group : *groups)
                        group.confirmedBy.clear();
            EXPECT_EQ(readBack, expected);
            claims += model.records.size();
        }
    }
    EXPECT_GT(claims, 100u);
}

}  // namespace
}  // namespace quorel
