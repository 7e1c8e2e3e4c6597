/*
 * Runs the IOTA report on small ADIF logs written to a temporary folder and compares its exit
 * status, output and error text with what a user or a program should get. Most tests go through
 * RunReport, which takes a request and two streams; the same request is changed between runs to
 * switch from the readable tables to CSV, or from the groups to the fields to check. Two tests go
 * below it: one scans a log straight into the tallies to look at their limits, the other compares
 * ReadGroupQsos, which reads a group's QSOs from the file again, with the claim chosen during a
 * scan.
 */
#include "chaser/report/Report.h"
#include "app/ReportCommand.h"
#include "chaser/GroupQsos.h"
#include "chaser/GroupTally.h"
#include "platform/Exception.h"
#include "platform/TextReader.h"
#include "statistic/AdifScan.h"
#include "statistic/ConsoleScanHost.h"
#include "tests/support/ReportFigures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace quorel {
namespace {

const std::string kLog = "<PROGRAMID:6>Quorel <EOH>\n"
                         "<CALL:5>EA8XX<QSO_DATE:8>20190304<TIME_ON:4>1234<BAND:3>20m<MODE:2>CW<IOTA:6>AF-004"
                         "<QSL_RCVD:1>Y<QSLRDATE:8>20190501<LOTW_QSL_RCVD:1>Y<LOTW_QSLRDATE:8>20190310<EOR>\n"
                         "<CALL:6>K1,\"Q\"<IOTA:6>NA-001<CREDIT_GRANTED:4>IOTA<EOR>\n"
                         "<CALL:4>W\x1b[2<IOTA:5>EU-05<EOR>\n";

// Sets the log alone. With the other fields at their defaults the report is the readable one,
// lists groups, and confirms by card and LoTW.
TReportRequest Request(const std::filesystem::path& log)
{
    TReportRequest request;
    request.log = log.string();
    return request;
}

TEST(Report, ReadsAsATableOfContinentsGroupsAndFieldsToCheck)
{
    test::TTempDir dir;
    const auto log = dir.Write("log.adi", kLog);
    std::ostringstream out, err;
    ASSERT_EQ(RunReport(Request(log), out, err), 0);
    EXPECT_EQ(err.str(), "");
    // The report may end its lines with CR LF or with LF alone, so the expected text follows
    // whichever the output uses.
    const std::string eol = out.str().find("\r\n") != std::string::npos ? "\r\n" : "\n";
    // EU-05 is reported but not counted, so Europe stays at 0 and the total is the two groups
    // AF-004 and NA-001. The credited group shows no QSO, as no confirmation is left to claim for
    // it. The escape character in the last call comes out as a question mark.
    std::string expected = "IOTA groups of " + log.string() +
                           ", confirmed by card, LoTW\n"
                           "\n"
                           "Continent      Worked  Confirmed  Credited  QSL needed\n"
                           "Africa              1          1         0           0\n"
                           "Antarctica          0          0         0           0\n"
                           "Asia                0          0         0           0\n"
                           "Europe              0          0         0           0\n"
                           "North America       1          0         1           0\n"
                           "Oceania             0          0         0           0\n"
                           "South America       0          0         0           0\n"
                           "Total               2          1         1           0\n"
                           "\n"
                           "Reference  Continent  Status     QSOs  Call   Date        Time   Band  Mode  Confirmed by\n"
                           "AF-004     AF         confirmed     1  EA8XX  2019-03-04  12:34  20m   CW    "
                           "card 2019-05-01, LoTW 2019-03-10\n"
                           "NA-001     NA         credited      1\n"
                           "\n"
                           "IOTA fields to check\n"
                           "Line  Call  Date  Field          Reason  Counted  Probable\n"
                           "   4  W?[2        <IOTA:5>EU-05  length  no       EU-005\n";
    // Stepping by the size of the inserted line end matters: with CR LF, a step of one would land
    // on the LF just written and replace it again without end.
    for (std::size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += eol.size())
        expected.replace(at, 1, eol);
    EXPECT_EQ(out.str(), expected);

    // A directory's names are padded by their characters, not their bytes.
    TReportRequest named = Request(log);
    // The first name has 12 characters in 14 bytes. The column is therefore 12 wide, and "Keys" is
    // followed by 8 spaces of padding and 2 between the columns; padding by bytes would shift that
    // row.
    named.directory =
        dir.Write("groups.csv", "reference,name\nAF-004,\xC3\x8Dsla \xC3\x89jemplo\nNA-001,Keys\n").string();
    std::ostringstream namedOut;
    ASSERT_EQ(RunReport(named, namedOut, err), 0);
    for (const std::string line : {"Reference  Continent  Name          Status     QSOs",
                                   "AF-004     AF         \xC3\x8Dsla \xC3\x89jemplo  confirmed     1  EA8XX",
                                   "NA-001     NA         Keys          credited      1"})
        EXPECT_NE(namedOut.str().find(line), std::string::npos) << line << "\n" << namedOut.str();

    // A name of a megabyte is cut for reading, so that no row is padded to it; the CSV
    // keeps it whole.
    const std::string huge = "\xC3\x89" + std::string(1 << 20, 'x');
    named.directory = dir.Write("huge.csv", "reference,name\nAF-004," + huge + "\nNA-001,Keys\n").string();
    std::ostringstream hugeOut;
    ASSERT_EQ(RunReport(named, hugeOut, err), 0);
    EXPECT_LT(hugeOut.str().size(), 4000u);
    // The cut name is 40 characters: the accented letter, 36 of the x and three dots. The accented
    // letter counts as one although it takes two bytes, and it must not be split.
    EXPECT_NE(hugeOut.str().find("AF-004     AF         \xC3\x89" + std::string(36, 'x') + "...  confirmed"),
              std::string::npos)
        << hugeOut.str();
    // The short name is padded to the same 40 characters, 4 letters and 36 spaces, so the cut
    // width sets the column and not the megabyte.
    EXPECT_NE(hugeOut.str().find("NA-001     NA         Keys" + std::string(36, ' ') + "  credited"),
              std::string::npos);
    named.csv = true;
    std::ostringstream hugeCsv;
    ASSERT_EQ(RunReport(named, hugeCsv, err), 0);
    EXPECT_NE(hugeCsv.str().find(huge), std::string::npos);
}

TEST(Report, CsvQuotesWhatItMustAndShowsNoControlCharacters)
{
    test::TTempDir dir;
    TReportRequest request = Request(dir.Write("log.adi", kLog));
    request.csv = true;
    std::ostringstream out, err;
    ASSERT_EQ(RunReport(request, out, err), 0);
    // The CSV gives dates and times as the log has them, 20190304 where the table shows
    // 2019-03-04, and ends its lines with CR LF on every platform. A credited group keeps its six
    // QSO columns, empty, so that each row has the same number of fields.
    EXPECT_EQ(out.str(), "reference,continent,status,qsos,call,qso_date,time_on,band,mode,confirmed_by\r\n"
                         "AF-004,AF,confirmed,1,EA8XX,20190304,1234,20m,CW,card+lotw\r\n"
                         "NA-001,NA,credited,1,,,,,,\r\n");
    // With the card switched off a QSO confirms by LoTW alone.
    request.switches.paper = false;
    // This swaps the groups for the fields to check; csv is still set from above, so they come as
    // CSV.
    request.checkList = true;
    std::ostringstream checks;
    ASSERT_EQ(RunReport(request, checks, err), 0);
    // The record has no QSO_DATE, so its column is empty rather than left out.
    EXPECT_EQ(checks.str(), "line,call,qso_date,field,reason,counted,probable\r\n"
                            "4,W?[2,,<IOTA:5>EU-05,length,no,EU-005\r\n");

    // In kLog this call belongs to a credited group, whose row shows no call. Here a card confirms
    // the QSO instead, so the call reaches the output and has to be quoted.
    const auto quoted = dir.Write("quoted.adi", "<EOH>\n<CALL:6>K1,\"Q\"<IOTA:6>NA-001<QSL_RCVD:1>Y<EOR>");
    std::ostringstream rows;
    ASSERT_EQ(RunReport(Request(quoted), rows, err), 0);
    request = Request(quoted);
    request.csv = true;
    std::ostringstream csv;
    ASSERT_EQ(RunReport(request, csv, err), 0);
    // Row 0 is the header and column 4 the call. Reading the field back shows that quoting loses
    // nothing; the next check looks at the raw text, where the field is wrapped in quotes and each
    // inner quote is doubled.
    EXPECT_EQ(test::ReadCsv(csv.str()).at(1).at(4), "K1,\"Q\"");
    EXPECT_NE(csv.str().find("\"K1,\"\"Q\"\"\""), std::string::npos);
}

TEST(Report, ALogThatCannotBeReadGetsTheWindowsTextAndStatusOne)
{
    test::TTempDir dir;
    const auto headerless = dir.Write("headerless.adi", "<CALL:4>K1AB<EOR>\n");
    struct TCase {
        std::filesystem::path log;
        std::string error;
    };
    // A missing file and a folder fail alike, on opening. The third file opens but has no end of
    // header, so it fails while being read, and still nothing may have been written to the output
    // by then.
    const TCase cases[] = {
        {dir.Path() / "missing.adi", "Cannot open file " + (dir.Path() / "missing.adi").string()},
        {dir.Path(), "Cannot open file " + dir.Path().string()},
        {headerless, "<EOH> not found - no valid ADIF file!"},
    };
    for (const TCase& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunReport(Request(c.log), out, err), 1) << c.log;
        // Only the first line of the error text is compared; what may follow it is left open.
        EXPECT_EQ(err.str().substr(0, err.str().find_first_of("\r\n")), c.error);
        EXPECT_EQ(out.str(), "");
    }
    // Output that cannot be written is a failure too.
    std::ostringstream out, err;
    // A stream with badbit set refuses every write, which stands in for a full disk or a closed
    // pipe.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunReport(Request(dir.Write("log.adi", kLog)), out, err), 1);
    EXPECT_NE(err.str(), "");
}

// A log of junk cannot make the figures grow with it: the fields to check are listed up to
// a limit and counted beyond it, and a record is read up to the reader's hold.
TEST(Report, FiguresStayBoundedOnHostileLogs)
{
    std::string log = "<EOH>\n";
    // Five entries more than the list holds, all with the same faulty reference. They must be
    // counted as left out and not stored.
    for (std::size_t i = 0; i < TGroupTally::CheckListLimit + 5; ++i)
        log += "<IOTA:5>EU-05<EOR>\n";
    // The comment declares one character but is followed by as many as the reader's hold, which
    // pushes CALL and QSL_RCVD beyond what is kept of the record. The reference comes before them.
    log += "<IOTA:6>OC-001<COMMENT:1>" + std::string(TTextReader::HoldLimit, 'x') + "<CALL:4>VK9X<QSL_RCVD:1>Y<EOR>\n";
    TTextReader reader(std::make_unique<TMemoryByteSource>(log));
    TIotaTally tally;
    TGroupTally groups;
    TScanProgress none;
    ScanAdifText(reader, TFixedQslSwitches{}, tally, none, &groups);
    EXPECT_EQ(groups.CheckList().size(), TGroupTally::CheckListLimit);
    EXPECT_EQ(groups.CheckListLeftOut(), 6u);  // the long record's entry too
    std::string text;
    TStringSink sink(text);
    WriteCheckList(sink, groups, "\n");
    EXPECT_NE(text.find("\n... and 6 more, not listed.\n"), std::string::npos);

    const TGroup* group = groups.Find("OC-001");
    ASSERT_NE(group, nullptr);
    // The confirmation stands after the long stretch and still counts: the scan sees every field,
    // and only the record text kept for the claim is limited. That is why the group is confirmed
    // while the call below is empty.
    EXPECT_TRUE(group->confirmed);
    EXPECT_EQ(tally.Count(TContinent::OC), 1u);
    EXPECT_EQ(groups.Claim(*group).call.View(), "");  // beyond what a record is read to

    // The CSV, for a program, lists every field to check, the long record last.
    test::TTempDir dir;
    TReportRequest request = Request(dir.Write("hostile.adi", log));
    request.csv = request.checkList = true;
    std::ostringstream csv, err;
    ASSERT_EQ(RunReport(request, csv, err), 0) << err.str();
    const std::string rows = csv.str();
    // One header row, the entries up to the limit, and the six that the in-memory list left out.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1 + TGroupTally::CheckListLimit + 6);
    // The long record is marked as counted, since its reference was good, and has no probable
    // reference to suggest.
    EXPECT_TRUE(rows.ends_with(",record too long,yes,\r\n")) << rows.substr(rows.size() - 80);
}

// A value is never cut to a width: a user copies it onto a claim. Only a value longer than
// any real one is cut, and says so.
TEST(Report, ShowsTheLogsValuesWhole)
{
    const std::string huge(300, 'M');
    // The date, time and band are not in the usual forms, so they must pass through unchanged: a
    // seven-digit time, for example, is neither cut to four digits nor given a colon.
    const std::string log = "<EOH>\n<CALL:14>KH6/VE3ABCD/MM<QSO_DATE:10>2018-01-01<TIME_ON:7>1234567<BAND:7>10m-low"
                            "<MODE:16>OLIVIA 8/250 ext<IOTA:6>OC-001<QSL_RCVD:1>Y<EOR>\n"
                            "<CALL:2>K1<IOTA:6>OC-002<QSL_RCVD:1>Y<MODE:300>" +
                            huge + "<EOR>\n<CALL:15>KH6/VE3ABCD/MMX<IOTA:5>OC-03<EOR>\n";
    test::TTempDir dir;
    TReportRequest request = Request(dir.Write("log.adi", log));
    std::ostringstream readable, err;
    ASSERT_EQ(RunReport(request, readable, err), 0) << err.str();
    for (const std::string value : {"KH6/VE3ABCD/MM", "2018-01-01", "1234567", "10m-low", "OLIVIA 8/250 ext"})
        EXPECT_NE(readable.str().find(value), std::string::npos) << value;
    request.csv = true;
    std::ostringstream csv;
    ASSERT_EQ(RunReport(request, csv, err), 0) << err.str();
    EXPECT_NE(csv.str().find(",KH6/VE3ABCD/MM,2018-01-01,1234567,10m-low,OLIVIA 8/250 ext,"), std::string::npos)
        << csv.str();
    // The limit is below 300, so this mode is cut at exactly that many characters and the mark is
    // added after them. The commas on both sides show that nothing else is left in the field.
    EXPECT_NE(csv.str().find("," + huge.substr(0, TLogValue::Limit) + " [too long],"), std::string::npos);
    request.checkList = true;
    std::ostringstream checks;
    ASSERT_EQ(RunReport(request, checks, err), 0) << err.str();
    // This call has a faulty reference, so it appears in the fields to check and not among the
    // groups; it must be whole there too.
    EXPECT_NE(checks.str().find("KH6/VE3ABCD/MMX"), std::string::npos) << checks.str();
}

TEST(Report, AGroupsQsosAreReadOnDemandInTheFilesOrder)
{
    test::TTempDir dir;
    // The last record spans two lines and writes its reference in lower case. It also has the
    // earliest date, so a list sorted by date would put it first.
    const auto log = dir.Write("log.adi", "<EOH>\r\n"
                                          "<CALL:2>K1<IOTA:6>EU-005<QSL_RCVD:1>Y<QSO_DATE:8>20200202<EOR>\r\n"
                                          "<CALL:2>K2<IOTA:6>EU-005<EOR>\r\n"
                                          "<CALL:2>K3<IOTA:6>OC-001<QSL_RCVD:1>Y<EOR>\r\n"
                                          "<CALL:2>K4\r\n<IOTA:6>eu-005<EQSL_QSL_RCVD:1>Y<LOTW_QSL_RCVD:1>Y"
                                          "<QSO_DATE:8>20200101<EOR>\r\n");
    TFixedQslSwitches switches;
    // Without this switch the last QSO would count as confirmed by LoTW alone.
    switches.eqsl = true;
    const std::vector<TQso> qsos = ReadGroupQsos(log.string(), "EU-005", switches);
    ASSERT_EQ(qsos.size(), 3u);
    EXPECT_EQ(qsos[0].call.View(), "K1");
    EXPECT_EQ(qsos[0].line, 2);
    EXPECT_EQ(qsos[0].confirmedBy, unsigned(kByCard));
    EXPECT_EQ(qsos[1].call.View(), "K2");
    EXPECT_EQ(qsos[1].confirmedBy, 0u);
    EXPECT_EQ(qsos[2].call.View(), "K4");
    EXPECT_EQ(qsos[2].line, 5);
    // The sources are bits in one value, so a QSO can carry several; 0 means not confirmed.
    EXPECT_EQ(qsos[2].confirmedBy, unsigned(kByLotw | kByEqsl));

    // The claim is one of them, found by its line: a card before LoTW, whatever the date.
    TIotaTally tally;
    TGroupTally groups;
    TConsoleScanHost host;
    ScanAdifFile(log.string(), switches, tally, host, nullptr, &groups);
    ASSERT_NE(groups.Find("EU-005"), nullptr);
    EXPECT_EQ(groups.Claim(*groups.Find("EU-005")).line, 2);
    // A group that is not in the log gives an empty list, while a log that cannot be opened
    // throws.
    EXPECT_TRUE(ReadGroupQsos(log.string(), "AF-001", switches).empty());
    EXPECT_THROW(ReadGroupQsos((dir.Path() / "gone.adi").string(), "EU-005", switches), EFOpenError);

    // A reading the window no longer needs ends at the next line.
    std::stop_source stop;
    // The stop is asked for before the reading starts, so the outcome does not depend on timing.
    stop.request_stop();
    EXPECT_THROW(ReadGroupQsos(log.string(), "EU-005", switches, stop.get_token()), EReadingStopped);
}

}  // namespace
}  // namespace quorel
