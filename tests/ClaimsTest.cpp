/*
 * Checks the export of claims, the log's records for groups that are confirmed but neither
 * submitted nor credited. A scan fills a TGroupTally, and WriteClaimsAdif then reads the log a
 * second time to copy the records, so log and tally must still belong together when it runs. The
 * output is held against hand-written records, a separate simple model and a fresh scan of the
 * exported file. Two tests change the log between scan and export and expect ELogChanged.
 */
#include "chaser/report/Claims.h"
#include "app/Version.h"
#include "platform/TextWriter.h"
#include "statistic/AdifScan.h"
#include "tests/support/ClaimsRoundTrip.h"
#include "tests/support/LogGenerator.h"
#include "tests/support/NaiveScan.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ReportFigures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace quorel {
namespace {

using test::TNaiveSwitches;

const std::string kHeader = "<ADIF_VER:5>3.1.4 <EOH>\r\n";

// A record of 70,000 bytes: more than a scan holds, a line end within its long value, and
// a CREDIT_SUBMITTED past what the scan read.
std::string LongRecord()
{
    // The two runs of letters and the CR LF between them must add up to the length in the tag:
    // 40,000 + 2 + 29,998 = 70,000.
    return "<CALL:2>L1<IOTA:6>AF-001<QSL_RCVD:1>Y<COMMENT:70000>" + std::string(40000, 'x') + "\r\n" +
           std::string(29998, 'y') + "<CREDIT_SUBMITTED:4>DXCC<EOR>";
}

TEST(Claims, AreTheRecordsOfGroupsToSubmitAsTheLogHoldsThem)
{
    struct TCase {
        std::string name, log;
        bool markSubmitted;
        std::string records;  // after the header
    };
    // The expected lengths are worked out by hand. DXCC becomes DXCC,IOTA, so 4 becomes 9; WAS
    // keeps its trailing blank, so 04 becomes 9 too, with the type S kept. COMMENT:24 covers a
    // whole CREDIT_SUBMITTED tag of 20 bytes and its 4 of value, so that record gets a field of
    // its own in front. COMMENT:12 reaches over two EOR tags; the record ends at the first, which
    // leaves x and a length of 1.
    const TCase cases[] = {
        {"the better QSO of a group, copied byte for byte with the line end inside its value",
         kHeader + "<CALL:4>K2AB <IOTA:6>EU-005 <QSL_RCVD:1>Y <QSO_DATE:8>20210101 <EOR>\r\n"
                   "<CALL:4>K1AB <IOTA:6>EU-005 <QSL_RCVD:1>Y <QSO_DATE:8>20200101 <COMMENT:6>a\r\nbcd <EOR>\r\n",
         false, "<CALL:4>K1AB <IOTA:6>EU-005 <QSL_RCVD:1>Y <QSO_DATE:8>20200101 <COMMENT:6>a\r\nbcd <EOR>\r\n"},
        {"submitted or credited groups, by this record or another, are never claimed, nor groups needing a QSL",
         kHeader + "<CALL:2>K1<IOTA:6>OC-001<QSL_RCVD:1>Y<EOR>\r\n"
                   "<IOTA:6>OC-001<CREDIT_SUBMITTED:9>DXCC,IOTA<EOR>\r\n"
                   "<CALL:2>K2<IOTA:6>OC-002<QSL_RCVD:1>Y<CREDIT_GRANTED:4>iota<EOR>\r\n"
                   "<CALL:2>K3<IOTA:6>OC-003<EOR>\r\n"
                   "<CALL:2>K4<IOTA:6>OC-004<LOTW_QSL_RCVD:1>Y<CREDIT_SUBMITTED:4>DXCC<EOR>\r\n",
         false, "<CALL:2>K4<IOTA:6>OC-004<LOTW_QSL_RCVD:1>Y<CREDIT_SUBMITTED:4>DXCC<EOR>\r\n"},
        {"in the log's order and line ends, each from the line of its first tag; several IOTA fields kept",
         "<EOH>\n<CALL:2>A1 <IOTA:6>SA-002 <IOTA:6>SA-009 <QSL_RCVD:1>Y <EOR> after\n"
         "  <CALL:2>A2\n<IOTA:6>SA-001 <QSL_RCVD:1>Y\n<eor>\n",
         false,
         "<CALL:2>A1 <IOTA:6>SA-002 <IOTA:6>SA-009 <QSL_RCVD:1>Y <EOR>\n  <CALL:2>A2\n<IOTA:6>SA-001 "
         "<QSL_RCVD:1>Y\n<eor>\n"},
        {"a record the file ends is given its <EOR>", kHeader + "<CALL:2>A3<IOTA:6>NA-001<QSL_RCVD:1>Y", false,
         "<CALL:2>A3<IOTA:6>NA-001<QSL_RCVD:1>Y<EOR>\r\n"},
        {"marked as submitted: a field added before the first, IOTA added to a value, a blank value replaced; a tag in "
         "another "
         "value is no field",
         kHeader + "<CALL:2>B1<IOTA:6>EU-001<QSL_RCVD:1>Y <EOR>\r\n"
                   "<CALL:2>B2<IOTA:6>EU-002<QSL_RCVD:1>Y<CREDIT_SUBMITTED:4>DXCC<EOR>\r\n"
                   "<CALL:2>B3<IOTA:6>EU-003<QSL_RCVD:1>Y<credit_submitted:04:S>WAS <EOR>\r\n"
                   "<CALL:2>B4<IOTA:6>EU-004<QSL_RCVD:1>Y<CREDIT_SUBMITTED:1> <EOR>\r\n"
                   "<CALL:2>B5<IOTA:6>EU-006<QSL_RCVD:1>Y<COMMENT:24><CREDIT_SUBMITTED:4>DXCC<EOR>\r\n",
         true,
         "<CREDIT_SUBMITTED:4>IOTA<CALL:2>B1<IOTA:6>EU-001<QSL_RCVD:1>Y <EOR>\r\n"
         "<CALL:2>B2<IOTA:6>EU-002<QSL_RCVD:1>Y<CREDIT_SUBMITTED:9>DXCC,IOTA<EOR>\r\n"
         "<CALL:2>B3<IOTA:6>EU-003<QSL_RCVD:1>Y<credit_submitted:9:S>WAS ,IOTA<EOR>\r\n"
         "<CALL:2>B4<IOTA:6>EU-004<QSL_RCVD:1>Y<CREDIT_SUBMITTED:4>IOTA<EOR>\r\n"
         "<CREDIT_SUBMITTED:4>IOTA<CALL:2>B5<IOTA:6>EU-006<QSL_RCVD:1>Y<COMMENT:24><CREDIT_SUBMITTED:4>DXCC<EOR>\r\n"},
        {"marked as submitted: a record the file ends", kHeader + "<CALL:2>A3<IOTA:6>NA-001<QSL_RCVD:1>Y", true,
         "<CREDIT_SUBMITTED:4>IOTA<CALL:2>A3<IOTA:6>NA-001<QSL_RCVD:1>Y<EOR>\r\n"},
        {"a last length that runs past the record's end, into its <EOR> or past the file's end, is cut to it; "
         "the mark follows the cut value",
         kHeader + "<CALL:3>T05<QSL_RCVD:1>Y<IOTA:6>SA-005<CREDIT_SUBMITTED:9>DXCC<EOR>\r\n"
                   "<CALL:2>C1<IOTA:6>AF-001<QSL_RCVD:1>Y<COMMENT:12>x<EOR>y<EOR>\r\n"
                   "<CALL:2>C2<IOTA:6>AF-002<QSL_RCVD:1>Y<EOR>\r\n"
                   "<CALL:2>C3<IOTA:6>AF-003<QSL_RCVD:1>Y<COMMENT:99999999999999999999>end",
         true,
         "<CALL:3>T05<QSL_RCVD:1>Y<IOTA:6>SA-005<CREDIT_SUBMITTED:9>DXCC,IOTA<EOR>\r\n"
         "<CREDIT_SUBMITTED:4>IOTA<CALL:2>C1<IOTA:6>AF-001<QSL_RCVD:1>Y<COMMENT:1>x<EOR>\r\n"
         "<CREDIT_SUBMITTED:4>IOTA<CALL:2>C2<IOTA:6>AF-002<QSL_RCVD:1>Y<EOR>\r\n"
         "<CREDIT_SUBMITTED:4>IOTA<CALL:2>C3<IOTA:6>AF-003<QSL_RCVD:1>Y<COMMENT:3>end<EOR>\r\n"},
        {"a record longer than a scan holds is copied whole, marked where a scan reads the mark",
         kHeader + LongRecord() + "\r\n", true, "<CREDIT_SUBMITTED:4>IOTA" + LongRecord() + "\r\n"},
    };
    test::TTempDir dir;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TNaiveSwitches switches;
        const auto log = dir.Write("log.adi", c.log);
        const std::string adif = test::RunReportClaims(log, switches, c.markSubmitted);
        const test::TNaiveClaims model = test::NaiveClaims(c.log, switches);
        // Program and model must each match the hand-written text, so a mistake they share still
        // shows.
        EXPECT_EQ(test::ClaimRecords(adif, model.lineEnd), c.records);
        // The model is checked here because the test on generated logs has no hand-written records
        // to compare with.
        EXPECT_EQ(test::NaiveClaimRecords(model, c.markSubmitted), c.records);
        // Read back, the claims are their groups, each with its one QSO.
        const auto exported = dir.Write("claims.adi", adif);
        // A marked group reads back as submitted and no longer as one to claim, so the expected
        // figures depend on markSubmitted.
        EXPECT_EQ(test::ReportFigures(exported, switches).groups,
                  test::ClaimsReadBack(test::ReportFigures(log, switches), c.markSubmitted));
    }
}

TEST(Claims, HaveAHeaderOfTheProgramsOwn)
{
    test::TTempDir dir;
    const auto log = dir.Write("log.adi", "<EOH>\n<CALL:2>A1<IOTA:6>SA-002<QSL_RCVD:1>Y<EOR>\n");
    const std::string adif = test::RunReportClaims(log, {}, false);
    // regex_match takes the whole text, so no further line may stand before or after these. The
    // version's dots are escaped, or each would match other characters too. The timestamp's 15 is
    // eight digits, a blank and six digits.
    const std::regex kHeaderText(std::string("IOTA claims written by Quorel[^<\n]*\n"
                                             "<ADIF_VER:5>3\\.1\\.4\n"
                                             "<PROGRAMID:6>Quorel\n"
                                             "<PROGRAMVERSION:[0-9]+>") +
                                 std::regex_replace(kVersion, std::regex("\\."), "\\.") +
                                 "\n<CREATED_TIMESTAMP:15>20[0-9]{6} [0-9]{6}\n<EOH>\n"
                                 "<CALL:2>A1<IOTA:6>SA-002<QSL_RCVD:1>Y<EOR>\n");
    EXPECT_TRUE(std::regex_match(adif, kHeaderText)) << adif;
    // No claims: the header alone.
    const auto none = dir.Write("none.adi", "<EOH>\n<CALL:2>A1<IOTA:6>SA-002<EOR>\n");
    // With no record to copy, the header ends in CR LF although this log's lines end in LF.
    EXPECT_TRUE(test::RunReportClaims(none, {}, false).ends_with("<EOH>\r\n"));

    using namespace std::chrono;
    // Fractions of a second are cut off, not rounded: 58.999 seconds give 58.
    EXPECT_EQ(AdifTimestamp(sys_days(2024y / 2 / 29) + 23h + 59min + 58s + 999ms), "20240229 235958");
    EXPECT_EQ(AdifTimestamp(sys_days(1999y / 12 / 31)), "19991231 000000");
}

// The log is read again for the records: a log written to since its scan is refused, and
// the file the claims go to is not made.
TEST(Claims, RefuseALogChangedSinceItsScan)
{
    test::TTempDir dir;
    const std::string bytes = kHeader + "<CALL:2>A1<IOTA:6>SA-002<QSL_RCVD:1>Y<EOR>\r\n";
    const auto log = dir.Write("log.adi", bytes);
    // One change adds a record and leaves the claimed one untouched; the other cuts 8 bytes, which
    // are Y, the EOR tag and the line end. Both alter the log's size.
    for (const std::string& changed : {bytes + "<CALL:2>A2<EOR>\r\n", bytes.substr(0, bytes.size() - 8)}) {
        TIotaTally tally;
        TGroupTally groups;
        test::TRecordingHost host;
        ScanAdifFile(log.string(), TFixedQslSwitches(), tally, host, nullptr, &groups);
        ASSERT_EQ(ClaimGroups(groups).size(), 1u);
        dir.Write("log.adi", changed);
        const auto target = dir.Path() / "claims.adi";
        try {
            // The writer lives inside the try block: when WriteClaimsAdif throws, it is destroyed
            // before Commit is reached, and the target must then not exist.
            TTextWriter out(target);
            WriteClaimsAdif(out, groups, log.string(), {});
            out.Commit();
            // Records the failure without leaving the loop, so the second change is still tried.
            ADD_FAILURE() << "no refusal";
        } catch (const ELogChanged& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Source file " + log.string() + " changed since the scan - scan it again to export its claims!");
        }
        EXPECT_FALSE(std::filesystem::exists(target));
        // The next round has to scan the unchanged log again to get its one claim.
        dir.Write("log.adi", bytes);
    }
}

// A log changed in place, its size and time kept, is refused too: each claim's bytes are
// checked against those the scan read.
TEST(Claims, RefuseARecordChangedInPlace)
{
    test::TTempDir dir;
    const std::string bytes = kHeader + "<CALL:4>K030<IOTA:6>SA-002<QSL_RCVD:1>Y<EOR>\r\n";
    const auto log = dir.Write("log.adi", bytes);
    const auto time = std::filesystem::last_write_time(log);
    TIotaTally tally;
    TGroupTally groups;
    test::TRecordingHost host;
    ScanAdifFile(log.string(), TFixedQslSwitches(), tally, host, nullptr, &groups);
    ASSERT_EQ(ClaimGroups(groups).size(), 1u);
    std::string changed = bytes;
    // One byte is swapped for one byte: the size stays, but the CALL tag loses its opening
    // bracket.
    changed.replace(changed.find("<CALL"), 1, "X");
    dir.Write("log.adi", changed);
    // Writing gave the log a new time. Left in place, it could cause the refusal by itself, and
    // the check of the bytes would go untested.
    std::filesystem::last_write_time(log, time);
    std::string written;
    TStringSink out(written);
    EXPECT_THROW(WriteClaimsAdif(out, groups, log.string(), {}), ELogChanged);
}

// The logs the benchmarks scan, in every layout and line end: the model's claims, and read
// back as their groups.
TEST(Claims, RoundTripOnTheGeneratedShapes)
{
    test::TTempDir dir;
    for (const auto layout : {bench::TLayout::RecordPerLine, bench::TLayout::FieldPerLine})
        for (const auto ending : {bench::TEnding::CrLf, bench::TEnding::Lf, bench::TEnding::Cr}) {
            const bench::TLogShape shape{layout, ending, 3000, 11};
            SCOPED_TRACE(bench::ShapeName(shape));
            const auto log = dir.Path() / (bench::ShapeName(shape) + ".adi");
            bench::WriteLog(log, shape);
            // Covers both forms without exporting each log twice: of the six logs, the two with LF
            // endings are marked.
            const bool marked = ending == bench::TEnding::Lf;
            const std::string adif = test::RunReportClaims(log, {}, marked);
            const test::TNaiveClaims model = test::NaiveClaims(test::ReadBytes(log));
            // If neither side found a claim, the comparison of records below would pass without
            // testing anything.
            EXPECT_GT(model.records.size(), 50u);
            EXPECT_EQ(test::ClaimRecords(adif, model.lineEnd), test::NaiveClaimRecords(model, marked));
            EXPECT_EQ(test::ReportFigures(dir.Write("claims.adi", adif), {}).groups,
                      test::ClaimsReadBack(test::ReportFigures(log, {}), marked));
        }
}

}  // namespace
}  // namespace quorel
