/*
 * Holds the group engine to a naive model of the same rules. Hand-written and generated logs go
 * through files and the report, random ones through ScanAdifText in memory, where one scan feeds
 * both a statistic's tally and a group tally so that their confirmed counts can be compared. For
 * the random logs a directory, where there is one, is set before the scan, and ScanEnded comes
 * after it and before the figures are read. The claims are then written from the very text that
 * was scanned.
 */
#include "chaser/GroupTally.h"
#include "chaser/report/Claims.h"
#include "statistic/AdifScan.h"
#include "statistic/ConsoleScanHost.h"
#include "tests/support/ClaimsRoundTrip.h"
#include "tests/support/EngineFigures.h"
#include "tests/support/LogGenerator.h"
#include "tests/support/NaiveChaser.h"
#include "tests/support/ReportFigures.h"
#include "tests/support/TempDir.h"

#include "platform/TextReader.h"

#include <gtest/gtest.h>

#include <random>

namespace quorel {
namespace {

using test::TNaiveCheck;
using test::TNaiveFigures;
using test::TNaiveGroup;
using test::TNaiveSwitches;

// The order is paper, LoTW, eQSL, here and in the conversion to the engine's switches below.
constexpr TNaiveSwitches kAll{true, true, true};
constexpr TNaiveSwitches kPaperOnly{true, false, false};
constexpr TNaiveSwitches kLotwOnly{false, true, false};

struct TCase {
    std::string name;
    std::string log;
    TNaiveSwitches switches;
    // A group is given as reference, continent, status, number of QSOs, then the claim's call,
    // date, time, band, mode and kind of confirmation. A check is line, call, date, the field as
    // written, the reason, whether the record still counted for a group, and the reference
    // suggested, empty when there is none.
    TNaiveFigures expected;
};

// Each case's log: the report's figures, and the model's, are what the case expects.
TEST(GroupTally, HandMadeLogsGiveTheirFigures)
{
    const std::string header = "made by hand <EOH>\r\n";
    // In the ties case D claims: B has a later date, C's 1200 is 120000 and later than 115959, E
    // equals D but comes after it in the file, and A has no date. F at 1159 would be 115900,
    // earlier than D, but is not confirmed. Lengths decide what is a field: a COMMENT of 20
    // swallows the CREDIT_GRANTED tag behind it, so AF-005 stays needed, and at the end of the
    // file OC-1 is filled up to six bytes with the CR and LF, shown as two question marks.
    const std::vector<TCase> cases = {
        {"a card before LoTW before eQSL, whatever the date",
         header + "<CALL:1>A<QSO_DATE:8>20200101<IOTA:6>EU-005<EQSL_QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>B<QSO_DATE:8>20210101<IOTA:6>EU-005<LOTW_QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>C<QSO_DATE:8>20220101<IOTA:6>EU-005<QSL_RCVD:1>Y<LOTW_QSL_RCVD:1>Y<EOR>\r\n",
         kAll,
         {{{"EU-005", "EU", "confirmed", 3, "C", "20220101", "", "", "", "card+lotw"}}, {}}},
        {"only the kinds switched on choose",
         header + "<CALL:1>A<QSO_DATE:8>20200101<IOTA:6>EU-005<EQSL_QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>B<QSO_DATE:8>20210101<IOTA:6>EU-005<LOTW_QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>C<QSO_DATE:8>20220101<IOTA:6>EU-005<QSL_RCVD:1>Y<LOTW_QSL_RCVD:1>Y<EOR>\r\n",
         kLotwOnly,
         {{{"EU-005", "EU", "confirmed", 3, "B", "20210101", "", "", "", "lotw"}}, {}}},
        {"ties: the earlier date, then time (HHMM as HHMM00), then the file's order; no date last",
         header + "<CALL:1>A<IOTA:6>AS-007<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>B<QSO_DATE:8>20200102<TIME_ON:4>0000<IOTA:6>AS-007<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>C<QSO_DATE:8>20200101<TIME_ON:4>1200<IOTA:6>AS-007<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>D<QSO_DATE:8>20200101<TIME_ON:6>115959<IOTA:6>AS-007<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>E<QSO_DATE:8>20200101<TIME_ON:6>115959<IOTA:6>AS-007<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>F<QSO_DATE:8>20200101<TIME_ON:4>1159<IOTA:6>AS-007<EOR>\r\n",
         kAll,
         {{{"AS-007", "AS", "confirmed", 6, "D", "20200101", "115959", "", "", "card"}}, {}}},
        {"CREDIT_GRANTED names IOTA in any of its forms, confirmed or not",
         header + "<IOTA:6>AF-001<CREDIT_GRANTED:4>IOTA<EOR>\r\n"
                  "<CALL:2>K1<IOTA:6>AF-002<CREDIT_GRANTED:19>DXCC,iota:CARD&LOTW<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:2>K2<IOTA:6>AF-003<CREDIT_GRANTED:18>DXCC,IOTA_X:LOTW<QSL_RCVD:1>Y<EOR>\r\n"
                  "<IOTA:6>AF-004<EOR>\r\n"
                  "<IOTA:6>AF-004<CREDIT_GRANTED:10>WAS, IOTA <EOR>\r\n"
                  "<IOTA:6>AF-005<COMMENT:20><CREDIT_GRANTED:4>IOTA<EOR>\r\n"
                  "<IOTA:6>AF-006<CREDIT_GRANTED:12>DXCC,\tIOTA\r\n<EOR>\r\n",
         kAll,
         {{{"AF-001", "AF", "credited", 1, "", "", "", "", "", ""},
           {"AF-002", "AF", "credited", 1, "K1", "", "", "", "", "card"},
           {"AF-003", "AF", "confirmed", 1, "K2", "", "", "", "", "card"},
           {"AF-004", "AF", "credited", 2, "", "", "", "", "", ""},
           {"AF-005", "AF", "needed", 1, "", "", "", "", "", ""},
           {"AF-006", "AF", "credited", 1, "", "", "", "", "", ""}},
          {}}},
        {"CREDIT_SUBMITTED names IOTA as CREDIT_GRANTED does; credited ranks before submitted, "
         "submitted before confirmed, whichever records say so",
         header + "<CALL:2>K1<IOTA:6>OC-001<CREDIT_SUBMITTED:4>iota<QSL_RCVD:1>Y<EOR>\r\n"
                  "<IOTA:6>OC-002<CREDIT_SUBMITTED:16>DXCC, IOTA:CARD <EOR>\r\n"
                  "<CALL:2>K3<IOTA:6>OC-003<QSL_RCVD:1>Y<EOR>\r\n"
                  "<IOTA:6>OC-003<CREDIT_SUBMITTED:4>IOTA<EOR>\r\n"
                  "<IOTA:6>OC-003<CREDIT_GRANTED:4>IOTA<EOR>\r\n"
                  "<IOTA:6>OC-004<CREDIT_SUBMITTED:6>IOTA_X<EOR>\r\n"
                  "<IOTA:6>OC-005<COMMENT:22><CREDIT_SUBMITTED:4>IOTA<EOR>\r\n"
                  "<IOTA:6>OC-006<CREDIT_SUBMITTED:0><CREDIT_SUBMITTED:4>IOTA<EOR>\r\n",
         kAll,
         {{{"OC-001", "OC", "submitted", 1, "K1", "", "", "", "", "card"},
           {"OC-002", "OC", "submitted", 1, "", "", "", "", "", ""},
           {"OC-003", "OC", "credited", 3, "K3", "", "", "", "", "card"},
           {"OC-004", "OC", "needed", 1, "", "", "", "", "", ""},
           {"OC-005", "OC", "needed", 1, "", "", "", "", "", ""},
           {"OC-006", "OC", "needed", 1, "", "", "", "", "", ""}},
          {}}},
        {"in LoTW's own report QSL_RCVD is a LoTW match",
         "<PROGRAMID:4>LoTW <EOH>\n<CALL:2>K3<IOTA:6>NA-001<QSL_RCVD:1>Y<QSLRDATE:8>20200101<EOR>\n",
         kPaperOnly,
         {{{"NA-001", "NA", "needed", 1, "", "", "", "", "", ""}}, {}}},
        {"in LoTW's own report QSL_RCVD counts under LoTW",
         "<PROGRAMID:4>LoTW <EOH>\n<CALL:2>K3<IOTA:6>NA-001<QSL_RCVD:1>Y<QSLRDATE:8>20200101<EOR>\n",
         kLotwOnly,
         {{{"NA-001", "NA", "confirmed", 1, "K3", "", "", "", "", "lotw"}}, {}}},
        {"every reason to check an IOTA field, with its line",
         header + "<CALL:2>G1<QSO_DATE:8>20200101<IOTA:6:S>EU-005<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:2>G2<IOTA:5>EU-05<EOR>\r\n"
                  "<IOTA:6>XX-001<QSL_RCVD:1>Y<EOR>\r\n"
                  "<IOTA:6>EU-0A5<QSL_RCVD:1>Y<EOR>\r\n"
                  "<IOTA:6>EU 005<EOR>\r\n"
                  "<IOTA:4>eu 5<EOR>\r\n"
                  "<CALL:2>G3\r\n<QSO_DATE:8>20200102\r\n<IOTA:5>EU005\r\n<EOR>\r\n",
         kAll,
         {{{"EU 005", "EU", "needed", 1, "", "", "", "", "", ""},
           {"EU-0A5", "EU", "confirmed", 1, "", "", "", "", "", "card"}},
          {{2, "G1", "20200101", "<IOTA:6:S>EU-005", "type indicator", false, "EU-005"},
           {3, "G2", "", "<IOTA:5>EU-05", "length", false, "EU-005"},
           {4, "", "", "<IOTA:6>XX-001", "no continent", false, ""},
           {5, "", "", "<IOTA:6>EU-0A5", "not a number", true, ""},
           {6, "", "", "<IOTA:6>EU 005", "not a number", true, "EU-005"},
           {7, "", "", "<IOTA:4>eu 5", "length", false, "EU-005"},
           {10, "G3", "20200102", "<IOTA:5>EU005", "length", false, "EU-005"}}}},
        {"fields in any order, by their lengths: a value may hold a tag",
         header +
             "<COMMENT:10><CALL:2>XX<IOTA:6>OC-001<QSL_RCVD:1>Y<call:4>VK9X<BAND:3>40M<Qso_Date:8>20190301<EOR>\r\n",
         kAll,
         {{{"OC-001", "OC", "confirmed", 1, "VK9X", "20190301", "", "40M", "", "card"}}, {}}},
        {"a QSO_DATE tag in another value hides neither the date nor its absence",
         header + "<CALL:1>A<QSO_DATE:8>20200101<IOTA:6>EU-005<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>B<COMMENT:20><QSO_DATE:8>20300101<QSO_DATE:8>20190101<IOTA:6>EU-005<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>C<COMMENT:20><QSO_DATE:8>20000101<IOTA:6>EU-005<QSL_RCVD:1>Y<EOR>\r\n",
         kAll,
         {{{"EU-005", "EU", "confirmed", 3, "B", "20190101", "", "", "", "card"}}, {}}},
        {"the band from FREQ when BAND is missing, SUBMODE before MODE",
         header + "<CALL:2>K4<IOTA:6>NA-002<FREQ:6>14.074<MODE:3>SSB<SUBMODE:3>USB<QSL_RCVD:1>Y<EOR>\r\n",
         kAll,
         {{{"NA-002", "NA", "confirmed", 1, "K4", "", "", "20m", "USB", "card"}}, {}}},
        {"values without the blanks around them, a blank value a missing one, a decimal comma",
         header + "<CALL:3> K6<QSO_DATE:9> 20200101<IOTA:6>EU-007<BAND:1> <FREQ:6>14,074<MODE:3>SSB<SUBMODE:1>\t"
                  "<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:2>K7<QSO_DATE:8>20180101<TIME_ON:5>1200 <IOTA:6>EU-008<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:2>K8<QSO_DATE:9>20190101 <IOTA:6>EU-008<QSL_RCVD:1>Y<EOR>\r\n",
         kAll,
         {{{"EU-007", "EU", "confirmed", 1, "K6", "20200101", "", "20m", "SSB", "card"},
           {"EU-008", "EU", "confirmed", 2, "K7", "20180101", "1200", "", "", "card"}},
          {}}},
        {"dates and times that are not digits order as missing ones",
         header + "<CALL:1>A<QSO_DATE:8>20200101<TIME_ON:4>0000<IOTA:6>AS-001<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>B<QSO_DATE:8>20200101<TIME_ON:4>\xe9\xe9\xe9\xe9<IOTA:6>AS-001<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>C<QSO_DATE:8>0000000A<IOTA:6>AS-002<QSL_RCVD:1>Y<EOR>\r\n"
                  "<CALL:1>D<QSO_DATE:8>20210101<IOTA:6>AS-002<QSL_RCVD:1>Y<EOR>\r\n",
         kAll,
         {{{"AS-001", "AS", "confirmed", 2, "A", "20200101", "0000", "", "", "card"},
           {"AS-002", "AS", "confirmed", 2, "D", "20210101", "", "", "", "card"}},
          {}}},
        {"a record longer than a scan holds is listed; its fields past that are not read",
         header + "<CALL:2>K9<IOTA:6>EU-009<QSL_RCVD:1>Y<COMMENT:70000>" + std::string(70000, 'x') +
             "<QSO_DATE:8>20200101<IOTA:5>EU-09<EOR>\r\n",
         kAll,
         {{{"EU-009", "EU", "confirmed", 1, "K9", "", "", "", "", "card"}},
          {{2, "K9", "", "", "record too long", true, ""}}}},
        {"a reference cut short by the end of the file",
         header + "<CALL:2>K5<QSL_RCVD:1>Y<IOTA:6>OC-1\r\n",
         kAll,
         {{{"OC-1", "OC", "confirmed", 1, "K5", "", "", "", "", "card"}},
          {{2, "K5", "", "<IOTA:6>OC-1??", "not a number", true, ""}}}},
        {"worked in one record, confirmed in another",
         header + "<CALL:2>X1<IOTA:6>SA-001<EOR>\r\n<CALL:2>X2<IOTA:6>SA-001<LOTW_QSL_RCVD:1>Y<EOR>\r\n",
         kAll,
         {{{"SA-001", "SA", "confirmed", 2, "X2", "", "", "", "", "lotw"}}, {}}},
    };
    test::TTempDir dir;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TNaiveFigures report = test::ReportFigures(dir.Write("case.adi", c.log), c.switches);
        EXPECT_EQ(report.groups, c.expected.groups);
        EXPECT_EQ(report.checks, c.expected.checks);
        // AsShown gives the model's figures the form the report prints them in; the report's are
        // in it already. Checking the model against the same hand-written figures keeps an error
        // common to both from passing as agreement.
        const TNaiveFigures model = test::AsShown(test::NaiveFigures(c.log, c.switches));
        EXPECT_EQ(model.groups, c.expected.groups) << "the model";
        EXPECT_EQ(model.checks, c.expected.checks) << "the model";
    }
}

TFixedQslSwitches Switches(TNaiveSwitches switches)
{
    return {switches.paper, switches.lotw, switches.eqsl};
}

// The claim on a category's bands is the best QSO there, whichever category the group's
// claim is of, in any order of the file.
TEST(GroupTally, EachCategoryOfBandsHasItsOwnClaim)
{
    struct TBandsCase {
        std::string name, records, hf, vhf;  // the claims' calls, "-" for none
    };
    // HF records are on 40m or, with no BAND, at 14.074 MHz, which falls on 20m; VHF and UHF ones
    // are on 2m and 70cm. The calls tell them apart in the results: H0 is unconfirmed, H1 and V1
    // are LoTW matches, H2 and V2 cards.
    const std::string hfNoCard = "<CALL:2>H0<BAND:3>40m<QSO_DATE:8>20200101<IOTA:6>EU-005<EOR>\r\n";
    const std::string hfLotw = "<CALL:2>H1<BAND:3>40m<QSO_DATE:8>20210101<LOTW_QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n";
    const std::string hfCard = "<CALL:2>H2<FREQ:6>14.074<QSO_DATE:8>20220101<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n";
    const std::string vhfLotw = "<CALL:2>V1<BAND:2>2m<QSO_DATE:8>20190101<LOTW_QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n";
    const std::string vhfCard = "<CALL:2>V2<BAND:4>70cm<QSO_DATE:8>20230101<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n";
    // No BAND and no FREQ, with a card and the earliest date of all: the best claim for the group
    // as a whole, and still a claim on neither HF nor VHF/UHF.
    const std::string noBandCard = "<CALL:2>N1<QSO_DATE:8>20000101<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n";
    // In the second case H1 claims first, V1 with the earlier date takes the group's claim, and
    // the card of H2 takes it back; V1 must still be found on VHF. In the third the LoTW match V1,
    // though dated 2019, does not displace the card V2 of 2023, while H1 holds HF.
    const std::vector<TBandsCase> cases = {
        {"worked on HF without a card, confirmed on VHF", hfNoCard + vhfLotw, "-", "V1"},
        {"the group's claim moves to VHF and back to HF", hfLotw + vhfLotw + hfCard, "H2", "V1"},
        {"a worse kind on the other category still claims there", vhfCard + hfLotw + vhfLotw, "H1", "V2"},
        {"a claim of no band claims on neither", noBandCard + hfLotw + vhfCard + hfCard, "H2", "V2"},
    };
    for (const TBandsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string log = "<EOH>\r\n" + c.records;
        TTextReader reader(std::make_unique<TMemoryByteSource>(log));
        TIotaTally tally;
        TGroupTally groups;
        TScanProgress none;
        ScanAdifText(reader, Switches(kAll), tally, none, &groups);
        // An ASSERT, because the next line dereferences the pointer; an EXPECT would go on to do
        // so even with null.
        ASSERT_NE(groups.Find("EU-005"), nullptr);
        const TGroup& group = *groups.Find("EU-005");
        // ClaimOn gives null where no confirmed QSO lies on those bands, as for H0, which was
        // worked but not confirmed; the lambda turns that into "-".
        const auto callOn = [&](TBands bands) {
            const TQso* claim = groups.ClaimOn(group, bands);
            return claim ? std::string(claim->call.View()) : "-";
        };
        EXPECT_EQ(callOn(TBands::Hf), c.hf);
        EXPECT_EQ(callOn(TBands::VhfUhf), c.vhf);
        // Compares addresses: for all bands together ClaimOn has to return the very QSO that Claim
        // returns, not an equal one.
        EXPECT_EQ(groups.ClaimOn(group, TBands::All), &groups.Claim(group));
    }
}

// Random logs built from the pieces that matter, read in buffers of every size: the
// engine agrees with the model, and its confirmed groups are the statistic's count.
TEST(GroupTally, AgreesWithTheModelOnRandomLogs)
{
    // Several pieces are tags without a value, such as the bare IOTA:6 or qso_date:8, so what
    // follows becomes the value: EU-005 completes a reference, while a lone "<" or a line end
    // lands inside one. The comments differ in how they cover a tag: COMMENT:20 holds a QSO_DATE
    // field exactly (12 and 8 bytes), COMMENT:26 reaches four bytes past the 22 of CREDIT_GRANTED,
    // and COMMENT:10 leaves the last digit of a DXCC field outside. The NUL is built by count, as
    // a bare literal of it would give an empty string.
    const std::vector<std::string> pieces = {"<EOR>",
                                             "<eor>",
                                             "<QSL_RCVD:1>Y",
                                             "<LOTW_QSL_RCVD:1>Y",
                                             "<EQSL_QSL_RCVD:1>Y",
                                             "<IOTA:6>",
                                             "<iota:6>EU-005",
                                             "<IOTA:6>EU-005",
                                             "<IOTA:6>OC-001",
                                             "<IOTA:6>eu 005",
                                             "<IOTA:6:S>EU-005",
                                             "<IOTA:5>EU-05",
                                             "<IOTA:6>XX-001",
                                             "EU-005",
                                             "OC-1",
                                             "<CALL:4>K1AB",
                                             "<call:2>W1",
                                             "<QSO_DATE:8>20200101",
                                             "<QSO_DATE:8>20190505",
                                             "<qso_date:8>",
                                             "<TIME_ON:4>1200",
                                             "<TIME_ON:6>115959",
                                             "<TIME_ON:4>\xe9\xe9\xe9\xe9",
                                             "<QSO_DATE:9> 20180101",
                                             "<BAND:1> ",
                                             "<FREQ:6>14,074",
                                             "<BAND:3>20M",
                                             "<FREQ:5>7.074",
                                             "<BAND:2>2m",
                                             "<band:4>70CM",
                                             "<BAND:3>xyz",
                                             "<FREQ:7>144,300",
                                             "<FREQ:2>30",
                                             "<freq:4> 0.0",
                                             "<MODE:2>CW",
                                             "<SUBMODE:3>USB",
                                             "<CREDIT_GRANTED:4>IOTA",
                                             "<CREDIT_GRANTED:9>DXCC,IOTA",
                                             "<CREDIT_GRANTED:",
                                             "<CREDIT_SUBMITTED:4>IOTA",
                                             "<credit_submitted:9>IOTA,DXCC",
                                             "<COMMENT:9>",
                                             "<COMMENT:20><QSO_DATE:8>20300101",
                                             "<COMMENT:26><CREDIT_GRANTED:4>IOTA",
                                             "<QSLRDATE:8>20200202",
                                             "<LOTW_QSLRDATE:8>20200303",
                                             "<STATION_CALLSIGN:3>G4X",
                                             "<DXCC:3>901",
                                             "<DXCC:3>902",
                                             "<dxcc:4> 903",
                                             "<DXCC:1>0",
                                             "<COMMENT:10><DXCC:3>902",
                                             "<QSO_DATE:8>20201399",
                                             "<QSO_DATE:8>00010101",
                                             "<QSO_DATE:10>2018-01-01",
                                             "<CALL:14>KH6/VE3ABCD/MM",
                                             "<MODE:300>" + std::string(300, 'M'),
                                             "<IOTA:6>AS-004",
                                             "\r\n",
                                             "\n",
                                             "\r",
                                             " ",
                                             "<",
                                             ">",
                                             ":",
                                             "\xe9",
                                             std::string(1, '\0'),
                                             std::string(70, 'x')};
    // Every other round with a directory: EU-005 in two entities, OC-001 in any, AS-004
    // deleted, the rest unknown.
    const test::TNaiveDirectory naiveDirectory = {{"EU-005", {"Invented", {901, 903}, false}},
                                                  {"OC-001", {"Made Up", {}, false}},
                                                  {"AS-004", {"Gone", {}, true}}};
    // Must say the same as the model's directory above, or the comparison would measure the
    // difference between the two lists. The entities stand as "903,901" here and {901, 903} there;
    // their order makes no difference to which records fit.
    const TIotaDirectory directory = ParseDirectory("reference,name,dxcc,status\n"
                                                    "EU-005,Invented,\"903,901\",\n"
                                                    "OC-001,Made Up,,\n"
                                                    "AS-004,Gone,,deleted\n",
                                                    "list.csv");
    // The fixed seed makes a run repeatable, so a failing round fails again. The sequence of
    // mt19937 is set by the C++ standard, that of uniform_int_distribution is not, so another
    // standard library may build other logs.
    std::mt19937 random(5);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1), count(0, 80);
    for (int round = 0; round < 3000; ++round) {
        // Every fifth log says it is LoTW's own report, where QSL_RCVD counts as a LoTW match
        // instead of a card, so the same pieces and switches can give other figures there.
        std::string text = round % 5 == 0 ? "<PROGRAMID:4>LoTW <EOH>\n" : "<ADIF_VER:5>3.1.4 <eoh>\r\n";
        for (std::size_t n = count(random); n > 0; --n)
            text += pieces[pick(random)];
        // A braced list is evaluated from left to right, so the three draws go to paper, LoTW and
        // eQSL in that order with every compiler; as arguments in parentheses their order would be
        // open. All three off is possible too.
        const TNaiveSwitches switches{random() % 2 == 0, random() % 2 == 0, random() % 2 == 0};
        // PrintToString escapes control bytes, so the trace shows the log of a failing round in a
        // form that can be read and copied into a case of its own.
        SCOPED_TRACE(::testing::PrintToString(text));

        // Two rounds of three get a limit from 64 to 116, the third 1 MiB: round 100 gives 64 + 47
        // = 111, round 99 gives 1048576. The piece of 70 x's is by itself longer than the lowest
        // of these limits.
        const std::size_t longestPart = round % 3 ? 64 + round % 53 : std::size_t(1) << 20;
        // The buffer size runs from 1 to 97 bytes, so that tags, values and CR LF pairs are split
        // between two fills at many different places.
        TTextReader reader(std::make_unique<TMemoryByteSource>(text), 1 + round % 97, longestPart);
        TIotaTally tally;
        TGroupTally groups;
        // Odd rounds have a directory. It is set before the scan, so the checks against it come
        // from the scan itself and no second reading of the log is needed for them.
        const bool listed = round % 2 == 1;
        if (listed)
            groups.UseDirectory(&directory);
        TScanProgress none;
        ScanAdifText(reader, Switches(switches), tally, none, &groups);
        groups.ScanEnded(Switches(switches));
        const TNaiveFigures expected = test::NaiveFigures(text, switches, listed ? &naiveDirectory : nullptr);
        const TNaiveFigures figures = test::FiguresOf(groups);
        ASSERT_EQ(figures.groups, expected.groups);
        ASSERT_EQ(figures.checks, expected.checks);
        ASSERT_EQ(figures.progress, expected.progress);
        // The two counts are kept by separate objects fed by one scan, so an equal number on each
        // continent ties the groups called confirmed to the statistic.
        for (const TContinent c : AllContinents)
            ASSERT_EQ(groups.Counts(c).confirmed, tally.Count(c));
        // The claims' records are found again where the reader said they lie, whatever its
        // buffer.
        std::string claims;
        TStringSink out(claims);
        const bool marked = round % 3 == 0;
        // Takes the same text that was scanned, since the places kept for the claims' records
        // refer to it; with a text altered in between they would point at other bytes.
        WriteClaimsAdifFromMemory(out, groups, text, {marked, "0", {}});
        // The model gets the switches but not the directory, so a directory must leave the claims
        // as they are.
        const test::TNaiveClaims expectedClaims = test::NaiveClaims(text, switches);
        ASSERT_EQ(test::ClaimRecords(claims, expectedClaims.lineEnd), test::NaiveClaimRecords(expectedClaims, marked));
    }
}

// The logs the benchmarks scan, in every layout and line end, small.
TEST(GroupTally, AgreesWithTheModelOnTheGeneratedShapes)
{
    test::TTempDir dir;
    // Two layouts by three line ends give six logs, each compared under three sets of switches, 18
    // comparisons in all. CR alone is among the ends, so lines must be told apart without an LF.
    for (const auto layout : {bench::TLayout::RecordPerLine, bench::TLayout::FieldPerLine})
        for (const auto ending : {bench::TEnding::CrLf, bench::TEnding::Lf, bench::TEnding::Cr}) {
            const bench::TLogShape shape{layout, ending, 3000, 7};
            SCOPED_TRACE(bench::ShapeName(shape));
            const auto file = dir.Path() / (bench::ShapeName(shape) + ".adi");
            bench::WriteLog(file, shape);
            const std::string bytes = test::ReadBytes(file);
            for (const TNaiveSwitches switches : {TNaiveSwitches{}, kAll, kLotwOnly}) {
                const TNaiveFigures figures = test::ReportFigures(file, switches);
                const TNaiveFigures expected = test::AsShown(test::NaiveFigures(bytes, switches));
                // Keeps the comparison from passing on next to nothing: two empty lists of groups
                // would be equal.
                EXPECT_GT(figures.groups.size(), 100u);
                EXPECT_EQ(figures.groups, expected.groups);
                EXPECT_EQ(figures.checks, expected.checks);
            }
        }
}

}  // namespace
}  // namespace quorel
