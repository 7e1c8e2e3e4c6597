/*
 * Puts lists of IOTA groups through ParseDirectory, for bytes in memory, and ReadDirectory, for a
 * file, and compares the groups or the text of the EDirectoryError they throw. The last test
 * carries one list and one log through the naive model, the report and a TGroupTally, which must
 * agree. In the tally the scan comes first there, then the directory, then the checks that a
 * second reading of the log gives against it.
 */
#include "chaser/directory/Directory.h"
#include "chaser/GroupTally.h"
#include "chaser/directory/DirectoryChecks.h"
#include "chaser/report/Report.h"
#include "statistic/AdifScan.h"
#include "tests/support/EngineFigures.h"
#include "tests/support/NaiveChaser.h"
#include "tests/support/ReportFigures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quorel {
namespace {

// A group as a test expects it: reference, name, entities, status, share.
struct TExpected {
    std::string reference, name;
    std::vector<std::uint16_t> dxcc;
    TListedStatus status = TListedStatus::Current;
    // The share as text, empty when the list gives none or one that is not accepted: "12.5" stays,
    // "250" and "x" become empty, and "37,2" becomes "37.2".
    std::string credited;
    bool operator==(const TExpected&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TExpected. Of the entities it prints how many there are.
void PrintTo(const TExpected& e, std::ostream* out)
{
    *out << e.reference << " '" << e.name << "' dxcc " << e.dxcc.size() << " status " << static_cast<int>(e.status)
         << " " << e.credited;
}

// Keeps the order of Groups(), and the tests compare whole vectors, so that order is checked too:
// the expected lists are sorted by reference, AS-902 before EU-901 though the JSON has EU-901
// first.
std::vector<TExpected> GroupsOf(const TIotaDirectory& directory)
{
    std::vector<TExpected> groups;
    for (const TListedGroup& g : directory.Groups())
        groups.push_back({std::string(g.Reference()), g.name, g.dxcc, g.status, std::string(g.creditedPercent.View())});
    return groups;
}

constexpr auto kDeleted = TListedStatus::Deleted;
constexpr auto kProvisional = TListedStatus::Provisional;
constexpr auto kCurrent = TListedStatus::Current;

// Every list here is invented: references, names and entities alike.
TEST(Directory, EachFormIsRecognisedByWhatItHolds)
{
    struct TCase {
        std::string name, bytes;
        TDirectoryForm form;
        std::vector<TExpected> groups;
    };
    // A reference met again adds its entities to the first entry and leaves the name alone: EU-901
    // with "901,77" and later "12" ends as {12, 77, 901}, sorted, under its first name. References
    // are made upper case, so "as-902" is AS-902. A tab or line break inside a name becomes "?",
    // and an entry whose reference has no continent, such as XX-001, is left out without failing
    // the list.
    const std::vector<TCase> cases = {
        {"JSON: strings, extra keys, nested islands with names of their own, escapes, a list of entities",
         R"([{"refno":"EU-901","name":"Isle \"of\" Nowhere, North","dxcc_num":"901,77","grp_region":"X",)"
         R"("pc_credited":"12.5","whitelist":"0","comment":"","latitude_min":"1.0","subgroups":)"
         R"([{"name":"not a group","refno":"EU-999","islands":[{"name":"Rock"}]}]},)"
         R"({"refno":"as-902","name":"Lower Case Cays","dxcc_num":"5","pc_credited":3.25},)"
         R"({"refno":"EU-901","name":"Twice","dxcc_num":"12"},)"
         R"({"refno":"XX-001","name":"no continent"},{"name":"no reference"}])",
         TDirectoryForm::Json,
         {{"AS-902", "Lower Case Cays", {5}, kCurrent, "3.25"},
          {"EU-901", "Isle \"of\" Nowhere, North", {12, 77, 901}, kCurrent, "12.5"}}},
        {"JSON: the array as a value of one object, a byte order mark, a share out of range",
         "\xEF\xBB\xBF{\"version\":\"1\",\"groups\":[{\"refno\":\"OC-903\",\"name\":\"Tab\\tName\","
         "\"pc_credited\":\"250\",\"status\":\"provisional\"}]}",
         TDirectoryForm::Json,
         {{"OC-903", "Tab?Name", {}, kProvisional, ""}}},
        {"a table: CR LF, a reference repeated once per prefix, a line of three fields",
         "NA-901|Invented Keys|K|K[0-9]\r\nNA-901|Second Name|VE|VE[0-9]\r\nsa-902|Some \xC3\x8Ele|PY\r\n"
         "not a line of the table\r\n\r\n",
         TDirectoryForm::Table,
         {{"NA-901", "Invented Keys", {}, kCurrent, ""}, {"SA-902", "Some \xC3\x8Ele", {}, kCurrent, ""}}},
        {"CSV: quoted fields, doubled quotes, a deleted group, columns in any order and case",
         "Name,Reference,DXCC,status,credited_percent\r\n"
         "\"Cays, \"\"Big\"\" and Small\",AF-901,\"901,902\",,0.5\r\n"
         "Gone Rock,AF-902,903,deleted,\r\n"
         "\"Line\nbreak\",AF-903,,provisional,x\r\n",
         TDirectoryForm::Csv,
         {{"AF-901", "Cays, \"Big\" and Small", {901, 902}, kCurrent, "0.5"},
          {"AF-902", "Gone Rock", {903}, kDeleted, ""},
          {"AF-903", "Line?break", {}, kProvisional, ""}}},
        {"a table with CR alone at its lines' ends",
         "NA-901|A|K|K\rNA-902|B|K|K\rNA-903|C|K|K\r",
         TDirectoryForm::Table,
         {{"NA-901", "A", {}, kCurrent, ""}, {"NA-902", "B", {}, kCurrent, ""}, {"NA-903", "C", {}, kCurrent, ""}}},
        {"CSV: CR alone, a quote within an unquoted field is a character, a share with a decimal comma",
         "reference,name,credited_percent\rEU-905,Alpha 5\" Rock,\"37,2\"\rEU-906,Beta,0\r",
         TDirectoryForm::Csv,
         {{"EU-905", "Alpha 5\" Rock", {}, kCurrent, "37.2"}, {"EU-906", "Beta", {}, kCurrent, "0"}}},
        {"CSV: UTF-8 names with one byte that is none, shown as \"?\"",
         "reference,name\nEU-907,\xC3\x8Ele d'Yeu\nEU-908,Caf\xE9\nEU-909,\xC3\xA9t\xC3\xA9\n",
         TDirectoryForm::Csv,
         {{"EU-907", "\xC3\x8Ele d'Yeu", {}, kCurrent, ""},
          {"EU-908", "Caf?", {}, kCurrent, ""},
          {"EU-909", "\xC3\xA9t\xC3\xA9", {}, kCurrent, ""}}},
        {"CSV: semicolons as a spreadsheet writes them, Latin-1 names made UTF-8",
         "reference;name\nAN-901;Isla \xE9\n",
         TDirectoryForm::Csv,
         {{"AN-901", "Isla \xC3\xA9", {}, kCurrent, ""}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TIotaDirectory directory = ParseDirectory(c.bytes, "list");
        EXPECT_EQ(directory.form, c.form);
        EXPECT_EQ(GroupsOf(directory), c.groups);
        for (const TExpected& group : c.groups)
            ASSERT_NE(directory.Find(group.reference), nullptr) << group.reference;
        // Only the first case holds EU-999, as the refno of a subgroup; a nested object must not
        // become a group of its own.
        EXPECT_EQ(directory.Find("EU-999"), nullptr);
    }
}

// The directory's line says how many groups it has and how many entries it read past.
TEST(Directory, ItsLineCountsGroupsAndWhatWasPassedOver)
{
    // A blank line is not an entry: in the third list "EU-9|B" and "xx" count as passed over and
    // the empty line after them does not, which gives 2. With nothing passed over, the text ends
    // after the number of groups.
    const std::pair<std::string, std::string> cases[] = {
        {"reference,name\nEU-901,A\n", "IOTA directory list: 1 group"},
        {"reference,name\nEU-901,A\nnote,x\n\nEU-902,B\n",
         "IOTA directory list: 2 groups, 1 entry without a reference passed over"},
        {"EU-901|A|K|K\nEU-9|B\nxx\n\n", "IOTA directory list: 1 group, 2 entries without a reference passed over"},
        {R"([{"refno":"EU-901","name":"A"},{"name":"no reference"}])",
         "IOTA directory list: 1 group, 1 entry without a reference passed over"},
    };
    for (const auto& [bytes, line] : cases)
        EXPECT_EQ(DirectoryText(ParseDirectory(bytes, "list")), line) << bytes;
}

TEST(Directory, WhatIsNoDirectoryIsRefusedNamingTheFileAndWhy)
{
    // Byte positions count from 1: a bracket and a quote come before the byte that is not UTF-8,
    // so it is number 3, and 19 bytes of JSON come before the NUL at 20. That text is built with
    // its length of 32, because a string made from the bare literal would end at the NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "list.txt is not an IOTA directory"},
        {"hello, world\r\n", "list.txt is not an IOTA directory"},
        {"<ADIF_VER:5>3.1.4 <EOH>\n<IOTA:6>EU-005<EOR>\n", "list.txt is not an IOTA directory"},
        {R"([{"refno":"EU-901","na)", "list.txt is not an IOTA directory: its JSON breaks off at byte"},
        {R"({"a":1} trailing)", "list.txt is not an IOTA directory: its JSON breaks off at byte"},
        {"[\"\xff\"]", "list.txt is not an IOTA directory: its JSON is not UTF-8 at byte 3."},
        {std::string("[{\"refno\":\"EU-001\",\0\"name\":\"x\"}]", 32),
         "list.txt is not an IOTA directory: it holds a NUL byte at byte 20."},
        {"[]", "list.txt holds no IOTA group."},
        {R"([{"refno":"EU-9"}])", "list.txt holds no IOTA group."},
        {"reference,name\r\n", "list.txt holds no IOTA group."},
        {"reference,name\r\nEU-901,\"Open\r\nEU-902,B\r\n",
         "list.txt is not an IOTA directory: its CSV breaks off at line 2, where a quoted field is never closed."},
        {std::string("\0\0\0\x01", 4), "list.txt is not an IOTA directory"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(bytes);
        try {
            ParseDirectory(bytes, "list.txt");
            ADD_FAILURE() << "read as a directory";
        } catch (const EDirectoryError& e) {
            // The message has to be the start of the text, not all of it, so the cases of JSON
            // that breaks off leave open at which byte the parser gave up.
            EXPECT_EQ(std::string(e.what()).find(message), 0u) << e.what();
        }
    }
}

TEST(Directory, AFileIsReadWithItsDateOrRefusedWhenMissingOrTooLarge)
{
    test::TTempDir dir;
    const auto list = dir.Write("list.csv", "reference,name\nEU-901,Invented\n");
    const TIotaDirectory directory = ReadDirectory(list.string());
    EXPECT_EQ(directory.file, list.string());
    EXPECT_EQ(directory.Size(), 1u);
    EXPECT_EQ(directory.date.size(), 10u) << directory.date;

    // Gives the text of the refusal, or "read" when the file was accepted, so that a missing
    // exception shows up as a plain mismatch of strings.
    const auto refusal = [](const std::filesystem::path& file) {
        try {
            ReadDirectory(file.string());
        } catch (const EDirectoryError& e) {
            return std::string(e.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(refusal(dir.Path() / "gone.json"),
              "The IOTA directory " + (dir.Path() / "gone.json").string() + " cannot be read: File not found");
    EXPECT_EQ(refusal(dir.Path()),
              "The IOTA directory " + dir.Path().string() + " cannot be read: it is not a regular file.");
#ifndef _WIN32
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so the kind of
    // file has to be looked at before such an open or the test would hang.
    const auto fifo = dir.Path() / "fifo.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(refusal(fifo), "The IOTA directory " + fifo.string() + " cannot be read: it is not a regular file.");
#endif
    // One byte over the limit. The file is a "[" followed by zero bytes, and the expected text
    // speaks of its size, so the size has to be judged before the contents.
    const auto huge = dir.Write("huge.json", "[");
    std::filesystem::resize_file(huge, kDirectoryLimit + 1);  // sparse: costs no disk
    EXPECT_EQ(refusal(huge), huge.string() + " is larger than 64 MB: no IOTA directory is.");
}

// Debian's cqrlog-data ships a real table; it is read here, never copied. The test reads
// it its own way and expects the same groups and names.
TEST(Directory, DebiansIotaTableIsReadAsItsLinesSay)
{
    const std::filesystem::path table = "/usr/share/cqrlog/ctyfiles/iota.tbl";
    if (!std::filesystem::exists(table))
        GTEST_SKIP() << table << " is not installed (Debian's cqrlog-data)";
    std::map<std::string, std::string> names;
    std::ifstream in(table, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream fields(line);
        std::string reference, name;
        std::getline(fields, reference, '|');
        std::getline(fields, name, '|');
        names.emplace(reference, name);  // the first line of a reference names it
    }
    // Without this a table that gave hardly any lines could pass, since both sides would be
    // equally empty.
    ASSERT_GT(names.size(), 1000u);
    const TIotaDirectory directory = ReadDirectory(table.string());
    EXPECT_EQ(directory.form, TDirectoryForm::Table);
    // Equal sizes close the gap the loop leaves, which looks only at groups the directory has and
    // would not notice one it lacks.
    ASSERT_EQ(directory.Size(), names.size());
    for (const TListedGroup& group : directory.Groups())
        EXPECT_EQ(group.name, names[std::string(group.Reference())]) << group.Reference();
}

TEST(Directory, TheTallyAddsGroupsNotWorkedAndChecksReferencesAgainstIt)
{
    const std::string list = "reference,name,dxcc,status\r\n"
                             "EU-901,Invented One,901,\r\n"
                             "EU-902,Invented Two,\"901,902\",\r\n"
                             "EU-903,Gone Rock,,deleted\r\n"
                             "EU-904,Deleted Never Worked,,deleted\r\n"
                             "OC-905,Never Worked,,provisional\r\n"
                             "OC-906,No Entity Known,,\r\n";
    // The same list for the model: name, entities, deleted. Provisional has no place in it, so
    // OC-905 is there simply as not deleted.
    const test::TNaiveDirectory model = {
        {"EU-901", {"Invented One", {901}, false}}, {"EU-902", {"Invented Two", {901, 902}, false}},
        {"EU-903", {"Gone Rock", {}, true}},        {"EU-904", {"Deleted Never Worked", {}, true}},
        {"OC-905", {"Never Worked", {}, false}},    {"OC-906", {"No Entity Known", {}, false}},
    };
    const std::string log = "made by hand <EOH>\r\n"
                            "<CALL:2>G1<IOTA:6>EU-901<DXCC:3>901<QSL_RCVD:1>Y<EOR>\r\n"
                            "<CALL:2>G2<QSO_DATE:8>20200101<DXCC:3>902<IOTA:6>eu-901<EOR>\r\n"
                            "<CALL:2>G3<IOTA:6>EU-902<DXCC:4> 902<EOR>\r\n"
                            "<CALL:2>G4<IOTA:6>EU-902<DXCC:1>0<EOR>\r\n"
                            "<CALL:2>G5<IOTA:6>EU-902<COMMENT:9><DXCC:1>7<DXCC:3>901<EOR>\r\n"
                            "<CALL:2>G6<IOTA:6>EU-903<QSL_RCVD:1>Y<EOR>\r\n"
                            "<CALL:2>G7<IOTA:6>EU-999<EOR>\r\n"
                            "<CALL:2>G8<IOTA:6>OC-906<DXCC:3>123<EOR>\r\n"
                            "<CALL:2>G9<IOTA:6>EU-0A1<EOR>\r\n";
    test::TTempDir dir;
    const auto logFile = dir.Write("log.adi", log);
    const auto listFile = dir.Write("list.csv", list);
    // Deleted EU-904 was not worked and is absent, while provisional OC-905 is listed as not
    // worked. EU-0A1 is not in the directory either, but the one check it gets is "not a number".
    const test::TNaiveFigures expected{{{"EU-0A1", "EU", "needed", 1, "", "", "", "", "", ""},
                                        {"EU-901", "EU", "confirmed", 2, "G1", "", "", "", "", "card", "Invented One"},
                                        {"EU-902", "EU", "needed", 3, "", "", "", "", "", "", "Invented Two"},
                                        {"EU-903", "EU", "confirmed", 1, "G6", "", "", "", "", "card", "Gone Rock"},
                                        {"EU-999", "EU", "needed", 1, "", "", "", "", "", ""},
                                        {"OC-905", "OC", "not worked", 0, "", "", "", "", "", "", "Never Worked"},
                                        {"OC-906", "OC", "needed", 1, "", "", "", "", "", "", "No Entity Known"}},
                                       {{3, "G2", "20200101", "<IOTA:6>eu-901", "other DXCC entity", true, ""},
                                        {7, "G6", "", "<IOTA:6>EU-903", "deleted group", true, ""},
                                        {8, "G7", "", "<IOTA:6>EU-999", "unknown reference", true, ""},
                                        {10, "G9", "", "<IOTA:6>EU-0A1", "not a number", true, ""}}};
    const test::TNaiveFigures modelFigures = test::NaiveFigures(log, {true, true, true}, &model);
    EXPECT_EQ(modelFigures.groups, expected.groups) << "the model";
    EXPECT_EQ(modelFigures.checks, expected.checks) << "the model";
    const test::TNaiveFigures report = test::ReportFigures(logFile, {true, true, true}, listFile);
    EXPECT_EQ(report.groups, expected.groups) << "the report";
    EXPECT_EQ(report.checks, expected.checks) << "the report";

    // A directory chosen after the scan names the groups and adds those not worked at once;
    // the log read again for its checks gives the check list a scan with it gives, once.
    // Dropping it leaves the log's groups as the scan left them.
    TGroupTally groups;
    TFixedQslSwitches switches;
    ReadRecords(logFile.string(), switches, groups);
    // The scan is closed before a directory is given; the checks against it were therefore not
    // made during the scan and are still pending below.
    groups.ScanEnded(switches);
    const TIotaDirectory directory = ReadDirectory(listFile.string());
    groups.UseDirectory(&directory);
    EXPECT_EQ(test::FiguresOf(groups).groups, expected.groups);
    // OC-905 is the one. EU-904 is not counted because it is deleted, and the six worked groups
    // include EU-0A1 and EU-999, which the list does not have.
    EXPECT_EQ(groups.Total().notWorked, 1u);
    EXPECT_EQ(groups.Total().worked, 6u);
    ASSERT_TRUE(groups.DirectoryChecksPending());
    // A refused call leaves the checks pending, and the next call, with the directory in use, is
    // accepted.
    EXPECT_FALSE(groups.AddDirectoryChecks(nullptr, {})) << "checks of another directory";
    EXPECT_TRUE(groups.AddDirectoryChecks(&directory, ReadDirectoryChecks(logFile.string(), switches, directory, 10)));
    EXPECT_EQ(test::FiguresOf(groups).checks, expected.checks);
    EXPECT_FALSE(groups.DirectoryChecksPending());
    EXPECT_FALSE(groups.AddDirectoryChecks(&directory, ReadDirectoryChecks(logFile.string(), switches, directory, 10)));
    EXPECT_EQ(test::FiguresOf(groups).checks, expected.checks) << "added once";
    // Past the limit the reading counts what it does not keep.
    const TDirectoryChecks firstOnly = ReadDirectoryChecks(logFile.string(), switches, directory, 1);
    ASSERT_EQ(firstOnly.entries.size(), 1u);
    EXPECT_EQ(firstOnly.entries[0].line, 3);
    EXPECT_EQ(firstOnly.leftOut, 2u);
    // The six worked groups remain, EU-0A1 and EU-999 among them; OC-905 was there only through
    // the directory and goes with it.
    groups.UseDirectory(nullptr);
    EXPECT_EQ(groups.Size(), 6u);
    EXPECT_EQ(groups.Find("OC-905"), nullptr);
    ASSERT_NE(groups.Find("EU-901"), nullptr);
}

}  // namespace
}  // namespace quorel
