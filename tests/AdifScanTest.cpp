/*
 * Runs the ADIF scan over small logs and compares the references left in the tally, and the calls
 * the host recorded, with what is expected. Most tests write a log into a temporary directory and
 * go through ScanAdifFile, which opens the file, clears the tally, reads the lines and reports to
 * the host; two hand a reader straight to ScanAdifText. Hooks on the host's pump and on the
 * clearing of the tally let a test change switches or files at a known point of a scan. The last
 * test checks random logs against a plain model.
 */
#include "statistic/AdifScan.h"
#include "platform/Exception.h"
#include "platform/InOutError.h"
#include "platform/Paths.h"
#include "tests/support/BreakingSource.h"
#include "tests/support/NaiveScan.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TallyItems.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quorel {
namespace {

using Strings = std::vector<std::string>;
using test::TRecordingHost;
using test::TTempDir;

// The result goes continent by continent in the order of AllContinents, not in the order of the
// log: OC-001 read before NA-001 comes out after it. The expected lists in the tests are written
// that way.
Strings AllReferences(const TIotaTally& tally)
{
    Strings all;
    for (const TContinent c : AllContinents) {
        const Strings items = test::Items(tally, c);
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

// Runs a callback when the tally is cleared, as a scan does before it opens its file.
class TOnClear final : public TTallyObserver {
public:
    // Registers itself here and leaves in the destructor, so an object of this type must be
    // declared after its tally and be destroyed before it.
    TOnClear(TIotaTally& tally, std::function<void()> action) : tally_(tally), action_(std::move(action))
    {
        tally_.AddObserver(*this);
    }
    ~TOnClear() { tally_.RemoveObserver(*this); }
    // Runs inside the scan's own call, so whatever the action does to the file is done before the
    // scan goes on.
    void TallyCleared() override { action_(); }
    void ReferenceAdded(TContinent, std::size_t, std::string_view) override {}

private:
    TIotaTally& tally_;
    std::function<void()> action_;
};

struct TScanRun {
    Strings references;
    TRecordingHost host;
};

// The directory and the tally end with this call, so the references are copied out and the host is
// returned with them for later checks.
TScanRun ScanBytes(std::string_view bytes, const TFixedQslSwitches& switches = {})
{
    TTempDir dir;
    const auto file = dir.Write("log.adi", bytes);
    TScanRun run;
    TIotaTally tally;
    ScanAdifFile(file.string(), switches, tally, run.host, &run.host);
    run.references = AllReferences(tally);
    // The total must count distinct references: a log with EU-005 twice gives one item and a total
    // of 1.
    EXPECT_EQ(tally.Total(), run.references.size());
    return run;
}

// Cases that name no switches run with the defaults, under which paper and LoTW confirmations
// count and eQSL ones do not.
struct TRecordCase {
    const char* what;
    std::string bytes;
    Strings expected;
    TFixedQslSwitches switches = {};
};

// An array rather than a pointer, so that sizeof gives its full length in spite of the zero byte
// inside.
constexpr char kEightBitLiteral[] = "<QSL_RCVD:1>Y<IOTA:6>EU-\xe9\0z<EOR>\r\n";
// The length is passed because a string made from the pointer alone would end at the zero byte;
// the 1 taken off is the literal's own terminator.
const std::string kEightBitRecord(kEightBitLiteral, sizeof kEightBitLiteral - 1);

// The start of LoTW's own report, then one match.
constexpr char kLotwReport[] = "ARRL Logbook of the World Status Report\r\n<PROGRAMID:4>LoTW\r\n"
                               "<APP_LoTW_NUMREC:1>1\r\n<eoh>\r\n"
                               "<CALL:5>G7VJR<QSL_RCVD:1>Y<QSLRDATE:8>20130214<IOTA:6>EU-005<eor>\r\n";

TEST(AdifScan, FindsConfirmedReferencesInTheShapesLoggersWrite)
{
    // Records begin on the line after the one with <EOH>, so this ends in a line break to let a
    // case append its first record directly.
    const std::string h = "ADIF export\r\n<EOH>\r\n";
    // A confirmed record gives the six bytes after its first <IOTA:6>, in upper case, if they
    // begin with a continent's code. A line break counts as one space there, so "EU", a break and
    // "-005" give "EU -00"; in "EU<EOR>-005" the six bytes are "EU<EOR". LoTW's own report is
    // known by a PROGRAMID of exactly LoTW ahead of <EOH>: LoTWin does not match, nor does a
    // PROGRAMID further down.
    const std::vector<TRecordCase> cases = {
        {"one record per line, CR LF", h + "<CALL:4>K1AB<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n", {"EU-005"}},
        {"lower-case tags and codes", "<eoh>\n<qsl_rcvd:1>y <iota:6>eu-005 <eor>\n", {"EU-005"}},
        {"LF only, several records",
         "x\n<EOH>\n<LOTW_QSL_RCVD:1>Y<IOTA:6>OC-001<EOR>\n<LOTW_QSL_RCVD:1>Y<IOTA:6>NA-001<EOR>\n",
         {"NA-001", "OC-001"}},
        {"CR only",
         "<EOH>\r<QSL_RCVD:1>Y<IOTA:6>AF-001<EOR>\r<QSL_RCVD:1>Y<IOTA:6>AF-002<EOR>\r",
         {"AF-001", "AF-002"}},
        {"one field per line",
         h + "<CALL:4>K1AB\r\n<QSL_RCVD:1>Y\r\n<IOTA:6>AS-007\r\n<EOR>\r\n\r\n<CALL:4>K2CD\r\n<IOTA:6>AS-008\r\n<EOR>"
             "\r\n",
         {"AS-007"}},
        {"several records on one line, each confirmed by its own flags",
         h + "<IOTA:6>EU-001<EOR><QSL_RCVD:1>Y<IOTA:6>AS-002<EOR><QSL_RCVD:1>Y<IOTA:6>SA-003<EOR>\r\n",
         {"AS-002", "SA-003"}},
        {"a record that starts after <EOR> on the same line",
         h + "<IOTA:6>EU-001<EOR><QSL_RCVD:1>Y\r\n<IOTA:6>AF-003<EOR>\r\n",
         {"AF-003"}},
        {"last record without <EOR>",
         h + "<QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\r\n<QSL_RCVD:1>Y<IOTA:6>EU-002",
         {"EU-001", "EU-002"}},
        {"the same reference twice",
         h + "<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n<QSL_RCVD:1>Y<IOTA:6>eu-005<EOR>\r\n",
         {"EU-005"}},
        {"only the first <IOTA:6> of a record", h + "<QSL_RCVD:1>Y<IOTA:6>EU-001<IOTA:6>AS-001<EOR>\r\n", {"EU-001"}},
        {"flags other than Y, typed or other lengths",
         h + "<QSL_RCVD:1>N<IOTA:6>EU-001<EOR><QSL_RCVD:1>R<IOTA:6>EU-002<EOR><QSL_RCVD:1>V<IOTA:6>EU-003<EOR>"
             "<QSL_RCVD:1:S>Y<IOTA:6>EU-004<EOR><QSL_RCVD:2>Y <IOTA:6>EU-005<EOR><QSL_RCVD:1>Y<IOTA:6:S>EU-006<EOR>"
             "<QSL_RCVD:1>Y<MY_IOTA:6>EU-007<EOR><QSL_SENT:1>Y<IOTA:6>EU-008<EOR>\r\n",
         {}},
        {"no continent in XX", h + "<QSL_RCVD:1>Y<IOTA:6>XX-001<EOR>\r\n", {}},
        {"a text that ends right after the code", h + "<QSL_RCVD:1>Y<IOTA:6>EU", {"EU"}},
        {"a reference cut by the line end runs on after a space",
         h + "<QSL_RCVD:1>Y<IOTA:6>EU\r\n-005<EOR>\r\n",
         {"EU -00"}},
        {"a reference runs into <EOR> but never past it", h + "<QSL_RCVD:1>Y<IOTA:6>EU<EOR>-005\r\n", {"EU<EOR"}},
        {"the rest of the <eoh> line is not examined", "<EOH><QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\r\n", {}},
        {"any case of <eoh>", "<Eoh>\r\n<QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\r\n", {"EU-001"}},
        {"Ctrl-Z ends the file",
         h + "<QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\r\n\x1a<QSL_RCVD:1>Y<IOTA:6>EU-002<EOR>\r\n",
         {"EU-001"}},
        {"bytes stay bytes", h + kEightBitRecord, {std::string("EU-\xe9\0Z", 6)}},
        {"eQSL only: a paper flag does not count",
         h + "<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n<EQSL_QSL_RCVD:1>Y<IOTA:6>EU-006<EOR>\r\n",
         {"EU-006"},
         TFixedQslSwitches(false, false, true)},
        {"LoTW off",
         h + "<LOTW_QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n<QSL_RCVD:1>Y<IOTA:6>EU-006<EOR>\r\n",
         {"EU-006"},
         TFixedQslSwitches(true, false, false)},
        {"eQSL off at start", h + "<EQSL_QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n", {}},
        // LoTW's own report marks its matches with QSL_RCVD: they are LoTW's, not cards.
        {"a LoTW report, LoTW only", kLotwReport, {"EU-005"}, TFixedQslSwitches(false, true, false)},
        {"a LoTW report, paper only", kLotwReport, {}, TFixedQslSwitches(true, false, false)},
        {"a LoTW report named in any case, typed",
         "<programid:0004:S>lotw <EOH>\r\n<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n",
         {"EU-005"},
         TFixedQslSwitches(false, true, false)},
        {"another program's log",
         "<PROGRAMID:6>LoTWin<EOH>\r\n<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n",
         {},
         TFixedQslSwitches(false, true, false)},
        {"a program named after the header",
         "<EOH><PROGRAMID:4>LoTW\r\n<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n<PROGRAMID:4>LoTW<EOR>\r\n",
         {},
         TFixedQslSwitches(false, true, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TScanRun run = ScanBytes(c.bytes, c.switches);
        EXPECT_EQ(run.references, c.expected);
        // A scan that succeeds ends by giving the focus back; one that reports an error has the
        // error as its last event.
        EXPECT_EQ(run.host.events.back(), "focus");
    }
}

TEST(AdifScan, TalksToTheHostInOrder)
{
    // Five lines: two of header, the record, an empty one and "last", which counts although no
    // line break ends it.
    const TScanRun run = ScanBytes("head\r\n<EOH>\r\n<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n\r\nlast");
    EXPECT_EQ(run.host.events, (Strings{"show", "hide", "info:Information:IOTA statistic is ready!", "focus"}));
    // The range covers the header lines too, so the position ends at 3 of 5 even though the whole
    // log was read.
    EXPECT_EQ(run.host.max, 5);
    EXPECT_EQ(run.host.position, 3);  // the header lines do not advance the indicator
    EXPECT_EQ(run.host.pumps, 5);     // after each header line and each record line
    EXPECT_FALSE(run.host.visible);
}

TEST(AdifScan, EndOfHeaderOnTheLastLineIsNoError)
{
    for (const char* text : {"<eoh>", "x\r\n<EOH>\r\n", "x\n<EoH>\n"}) {
        const TScanRun run = ScanBytes(text);
        EXPECT_TRUE(run.references.empty());
        // The message comes just before the closing "focus". With fewer than two events the index
        // wraps to a huge number, and at() then throws instead of reading outside the vector.
        EXPECT_EQ(run.host.events.at(run.host.events.size() - 2), "info:Information:IOTA statistic is ready!") << text;
        EXPECT_EQ(run.host.position, 0);
    }
}

TEST(AdifScan, MissingHeaderIsReportedAfterClearingTheTally)
{
    // The tag is looked for within a single line, so "<EO" and "H>" on two lines do not make one,
    // and a Ctrl-Z before the tag ends the text too early for it to be found.
    for (const char* text : {"", "<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n", "<EO\r\nH>\r\n", "\x1a<eoh>\r\n"}) {
        TTempDir dir;
        const auto file = dir.Write("log.adi", text);
        TRecordingHost host;
        TIotaTally tally;
        // An entry from before the scan, so that a total of zero proves the tally was cleared and
        // not merely left empty.
        tally.AddReference(TContinent::EU, "EU-001");
        ScanAdifFile(file.string(), TFixedQslSwitches{}, tally, host, &host);
        EXPECT_EQ(tally.Total(), 0u);
        EXPECT_EQ(host.events.back(), "error:<EOH> not found - no valid ADIF file!");
        // Without a header the progress display is not even shown.
        EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "show"), 0);
    }
}

TEST(AdifScan, NothingChangesWithoutAReadableSource)
{
    TTempDir dir;
    TIotaTally tally;
    tally.AddReference(TContinent::EU, "EU-001");
    TRecordingHost host;
    // An empty name is reported through the host and the call returns, while a name that cannot be
    // opened throws, as the loop below expects.
    ScanAdifFile("", TFixedQslSwitches{}, tally, host, &host);
    EXPECT_EQ(host.events, Strings{"error:No source file set!"});

    std::vector<std::filesystem::path> unreadable = {dir.Path() / "missing.adi", dir.Path()};
#ifndef _WIN32
    // Neither waits: a FIFO without a writer, a device without end.
    ASSERT_EQ(mkfifo((dir.Path() / "fifo.adi").c_str(), 0600), 0);
    unreadable.push_back(dir.Path() / "fifo.adi");
    unreadable.push_back("/dev/zero");
#endif
    for (const auto& path : unreadable) {
        TRecordingHost failing;
        // Caught by hand rather than with EXPECT_THROW because the message is checked as well: it
        // must carry the name just as it was passed in.
        try {
            ScanAdifFile(NativeFromPath(path), TFixedQslSwitches{}, tally, failing, &failing);
            ADD_FAILURE() << "no failure for " << path;
        } catch (const EFOpenError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + NativeFromPath(path));
        }
        // The open fails before the host hears of the scan, so a caller that catches the exception
        // has no display to put away.
        EXPECT_TRUE(failing.events.empty());
    }
    // The same tally went through all the attempts, so this shows that none of them cleared it.
    EXPECT_EQ(AllReferences(tally), Strings{"EU-001"});
}

// Names reach the scan as the program's 8-bit text, which holds any name the system can
// open: on Windows too, whose ANSI code page holds no radio (U+1F4FB).
TEST(AdifScan, OpensAFileByAnyName)
{
    TTempDir dir;
    // The stream is a temporary and closes at the end of the statement, so the log is complete on
    // disk before the scan opens it.
    std::ofstream(dir.Path() / u8"caf\u00E9 \U0001F4FB.adi", std::ios::binary)
        << "<EOH>\r\n<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n";
    TIotaTally tally;
    TRecordingHost host;
    // The same name spelled out in UTF-8 bytes: C3 A9 is U+00E9, and F0 9F 93 BB is U+1F4FB.
    ScanAdifFile(NativeFromPath(dir.Path()) + "/caf\xC3\xA9 \xF0\x9F\x93\xBB.adi", TFixedQslSwitches{}, tally, host,
                 &host);
    EXPECT_EQ(AllReferences(tally), Strings{"EU-005"});
}

TEST(AdifScan, SwitchesAreReadWhenEachRecordIsExamined)
{
    TTempDir dir;
    const auto file =
        dir.Write("log.adi", "<EOH>\n<QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\n<QSL_RCVD:1>Y\n<IOTA:6>EU-002<EOR>\n"
                             "<EQSL_QSL_RCVD:1>Y<IOTA:6>EU-003<EOR>\n");
    TFixedQslSwitches switches;
    TRecordingHost host;
    // The pump before the second record's last line turns paper off and eQSL on.
    host.onPump = [&](std::int64_t) {
        if (host.position == 3) {
            switches.paper = false;
            switches.eqsl = true;
        }
    };
    TIotaTally tally;
    ScanAdifFile(file.string(), switches, tally, host, &host);
    EXPECT_EQ(AllReferences(tally), (Strings{"EU-001", "EU-003"}));
}

TEST(AdifScan, StartingAgainGivesTheSameCountsFromZero)
{
    TTempDir dir;
    const auto file =
        dir.Write("log.adi", "<EOH>\n<QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\n<QSL_RCVD:1>Y<IOTA:6>OC-002<EOR>\n");
    TIotaTally tally;
    for (int run = 0; run < 2; ++run) {
        TRecordingHost host;
        // A stale position, as if left by an earlier scan. Without a reset the two record lines
        // would bring it to 101 instead of 2.
        host.position = 99;
        ScanAdifFile(file.string(), TFixedQslSwitches{}, tally, host, &host);
        EXPECT_EQ(AllReferences(tally), (Strings{"EU-001", "OC-002"}));
        EXPECT_EQ(host.position, 2);
    }
}

TEST(AdifScan, ReadsAHundredMegabyteLineAndARecordWithoutEnd)
{
    // The flag and the reference of this record lie 100 MB apart on one line, so what was found at
    // its start must still be known at its end.
    std::string log = "<EOH>\r\n<QSL_RCVD:1>Y";
    log.append(100u << 20, 'x');
    log += "<IOTA:6>OC-123<EOR>\r\n<LOTW_QSL_RCVD:1>Y\n";
    for (int i = 0; i < 1000; ++i)
        log += "<CALL:4>K1AB <BAND:3>20M\n";
    log += "<IOTA:6>SA-001\n<IOTA:6>SA-002";
    const TScanRun run = ScanBytes(log);
    // SA-002 is missing because a record gives its first reference alone; SA-001 counts without an
    // <EOR> because the end of the text ends the record.
    EXPECT_EQ(run.references, (Strings{"OC-123", "SA-001"}));
    // One header line, the long line, the LoTW flag's line, 1000 filler lines and two reference
    // lines make 1005.
    EXPECT_EQ(run.host.max, 1005);
}

// A logger writing to the log, or a copy replacing it, while the scan reads it: the
// counts so far stay, and the scan says they are incomplete rather than ready.
TEST(AdifScan, ASourceThatChangesWhileReadIsReportedNotReady)
{
    const std::string log = "<EOH>\n<QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\n<QSL_RCVD:1>Y<IOTA:6>EU-002<EOR>\n";
    // Each change leaves the scan with a file it has already opened. After the rename the name
    // leads to a new file, while the scan still reads the old one, so that change cannot show in
    // the bytes read.
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> changes = {
        {"grown", [](const auto& file) { std::ofstream(file, std::ios::app) << "<IOTA:6>EU-003<EOR>\n"; }},
        {"cut short", [](const auto& file) { std::filesystem::resize_file(file, 10); }},
#ifndef _WIN32  // Windows lets no file replace one that is open
        {"replaced",
         [](const auto& file) {
             // The stream closes at the end of this statement, so the new file is whole before it
             // is renamed over the log.
             std::ofstream(file.string() + ".new") << "<EOH>\n";
             std::filesystem::rename(file.string() + ".new", file);
         }},
#endif
    };
    for (const auto& [what, changeFile] : changes) {
        SCOPED_TRACE(what);
        const auto& change = changeFile;  // clang before 16 cannot capture a structured binding
        TTempDir dir;
        const auto file = dir.Write("log.adi", log);
        TIotaTally tally;
        TRecordingHost host;
        // Between the first record's line and the second's.
        host.onPump = [&](std::int64_t) {
            if (host.position == 1)
                change(file);
        };
        ScanAdifFile(file.string(), TFixedQslSwitches{}, tally, host, &host);
        EXPECT_EQ(host.events.back(), "error:" + SourceChangedText(file.string()));
        EXPECT_FALSE(host.visible);
        // The first entry alone is checked: whether more follow can depend on how much had been
        // read when the file changed.
        EXPECT_EQ(AllReferences(tally).front(), "EU-001");
    }
}

// Lines written after the count are read, but the bar's position stays within its range.
TEST(AdifScan, TheProgressOfAFileThatGrowsStopsAtTheRangesEnd)
{
    TTempDir dir;
    // Longer than the reader's first block, so that the lines added are read on every
    // system (Windows reads nothing more from a file once it has met its end).
    std::string log = "<EOH>\n";
    // Each line has 45 bytes, which makes a log of about 360,000.
    for (int i = 0; i < 8000; ++i)
        log += "<CALL:4>K1AB<QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\n";
    const auto file = dir.Write("log.adi", log);
    TIotaTally tally;
    TRecordingHost host;
    bool grown = false;
    // Until the count, beside the scan, has come, the range is the busy one.
    host.onPump = [&](std::int64_t) {
        // The log must not grow before the count is known, or the added lines could be counted too
        // and nothing would pass the range's end. The short sleep holds the scan back until then.
        if (host.max <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else if (!grown) {
            grown = true;
            // These are 1000 empty lines, so 9000 record lines are read against a range of 8001;
            // unchecked, the position would run 999 past the end.
            std::ofstream(file, std::ios::binary | std::ios::app) << std::string(1000, '\n');
        }
    };
    ScanAdifFile(file.string(), TFixedQslSwitches{}, tally, host, &host);
    // If the count had come too late for the log to grow, the checks below would say nothing about
    // growth, so the test stops here.
    ASSERT_TRUE(grown);
    // The header line and the 8000 records that were there when the lines were counted.
    EXPECT_EQ(host.max, 8001);
    EXPECT_EQ(host.highest, host.max);
    EXPECT_EQ(host.events.back(), "error:" + SourceChangedText(file.string()));
}

#ifndef _WIN32
// Another program puts a FIFO or a link to a device in the log's place after the line
// count has opened it and before the scan does: the scan refuses it as the count would.
TEST(AdifScan, ASourceSwappedBeforeTheScanOpensItIsRefusedByName)
{
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> swaps = {
        {"a FIFO", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
    };
    for (const auto& [what, swapIn] : swaps) {
        SCOPED_TRACE(what);
        const auto& swap = swapIn;  // clang before 16 cannot capture a structured binding
        TTempDir dir;
        // An ordinary file at first, so that the line count opens it without trouble and the
        // refusal must come from the scan's own open.
        const auto file = dir.Write("log.adi", "<EOH>\n<QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\n");
        TIotaTally tally;
        // The tally is cleared between the count's open and the scan's.
        TOnClear swapOnClear(tally, [&] {
            // The name has to be free first: mkfifo and create_symlink both fail when it is
            // already in use.
            std::filesystem::remove(file);
            swap(file);
        });
        TRecordingHost host;
        try {
            ScanAdifFile(file.string(), TFixedQslSwitches{}, tally, host, &host);
            ADD_FAILURE() << "the swapped source was read";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + file.string());
        }
        // The exception must not leave the progress display on the screen.
        EXPECT_FALSE(host.visible);
    }
}
#endif

TEST(AdifScan, AReadFailureKeepsWhatWasAdded)
{
    // The text breaks off inside the second record, after its flag and before any reference, so
    // the first record is the only one that can have added something.
    TTextReader reader(
        std::make_unique<test::TBreakingSource>("<EOH>\n<QSL_RCVD:1>Y<IOTA:6>EU-001<EOR>\n<QSL_RCVD:1>Y"), 16);
    TIotaTally tally;
    TRecordingHost host;
    EXPECT_THROW(ScanAdifText(reader, TFixedQslSwitches{}, tally, host), EInOutError);
    EXPECT_EQ(AllReferences(tally), Strings{"EU-001"});
}

// Random texts built from the pieces that matter, scanned by the engine and by the plain
// model: they must agree on every reference and on the number of record lines.
TEST(AdifScan, AgreesWithThePlainModelOnRandomLogs)
{
    // Some pieces are deliberately incomplete. "AF" or "eu-0" after <IOTA:6> makes the reference
    // run on into whatever piece comes next, and a flag without its Y may get one from the
    // following piece or not. The zero byte is built by count, since a literal would end at it and
    // be empty. The 70 x's are longer than the shortest parts the reader is told to cut below.
    const std::vector<std::string> pieces = {"<EOR>",
                                             "<eor>",
                                             "<EOH>",
                                             "<QSL_RCVD:1>Y",
                                             "<qsl_rcvd:1>y",
                                             "<LOTW_QSL_RCVD:1>Y",
                                             "<EQSL_QSL_RCVD:1>Y",
                                             "<IOTA:6>",
                                             "<iota:6>",
                                             "EU-005",
                                             "eu-0",
                                             "OC-1",
                                             "AF",
                                             "XX-",
                                             "\r\n",
                                             "\n",
                                             "\r",
                                             " ",
                                             "<",
                                             "Y",
                                             "<QSL_RCVD:1>",
                                             std::string(1, '\0'),
                                             "\xe9",
                                             "<CALL:4>K1AB",
                                             std::string(70, 'x')};
    // The seed is fixed, so a failing round comes back with the same text when the test is run
    // again with the same library.
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1), count(0, 60);
    for (int round = 0; round < 2000; ++round) {
        // Odd rounds start with a header, so at least half of the texts have their records
        // examined; the others have one only if <EOH> is drawn.
        std::string text = round % 2 ? "<eoh>\n" : "";
        for (std::size_t n = count(random); n > 0; --n)
            text += pieces[pick(random)];
        // What follows Ctrl-Z is a complete, confirmed record, so a scan that read on would show
        // up at once with EU-999.
        if (round % 50 == 0)
            text += "\x1a<QSL_RCVD:1>Y<IOTA:6>EU-999";
        const bool paper = random() % 2, lotw = random() % 2, eqsl = random() % 2;
        const auto expected = test::NaiveScan(text, {paper, lotw, eqsl});

        // Lines come whole, or in parts as short as the reader cuts them.
        const std::size_t longestPart = round % 3 ? 64 + round % 53 : std::size_t(1) << 20;
        TTextReader reader(std::make_unique<TMemoryByteSource>(text), 1 + round % 97, longestPart);
        TIotaTally tally;
        TRecordingHost host;
        // The position is compared with the model's count of record lines below, so it has to
        // start from zero.
        host.position = 0;
        const TScanOutcome outcome = ScanAdifText(reader, TFixedQslSwitches(paper, lotw, eqsl), tally, host);

        // PrintToString escapes control bytes, so that a failing text can be read and copied.
        SCOPED_TRACE(::testing::PrintToString(text));
        // The outcome is Completed exactly when the model finds a header as well.
        ASSERT_EQ(outcome == TScanOutcome::Completed, expected.headerFound);
        for (const TContinent c : AllContinents) {
            const auto& want = expected.references[ContinentIndex(c)];
            ASSERT_EQ(test::Items(tally, c), Strings(want.begin(), want.end()));
        }
        ASSERT_EQ(host.position, static_cast<std::int64_t>(expected.recordLines));
    }
}

}  // namespace
}  // namespace quorel
