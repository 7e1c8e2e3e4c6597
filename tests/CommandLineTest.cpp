/*
 * Checks the command line from its arguments to its answer. Parse hands a list of arguments to
 * ParseCommandLine, which settles on an action, the log, the report's settings and the text of a
 * problem; AnswerCommandLine turns that result into output and an exit status. The flag
 * qtOptionsTaken tells whether Qt's own options are already gone from the arguments, and so
 * whether they still have to be passed over.
 */
#include "app/CommandLine.h"
#include "app/Version.h"
#include "platform/Console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quorel::test {
namespace {

using TAction = TCommandLine::TAction;

TCommandLine Parse(std::vector<std::string> arguments, bool qtOptionsTaken)
{
    arguments.insert(arguments.begin(), "quorel");
    // The pointers are taken only after the insert, which may move the strings. They point into
    // this function's own copy, gone on return, so the result must hold its text itself. No null
    // pointer closes the list, so argc alone marks its end.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), qtOptionsTaken);
}

TEST(CommandLine, NamesALogOrAsksForHelpOrTheVersion)
{
    struct TCase {
        std::vector<std::string> arguments;
        TAction action;
        std::string log;
    };
    // A bare -- ends the options, so a name that starts with a dash can be a log. --version wins
    // over a log given beside it, and the log is then left empty.
    const TCase cases[] = {
        {{}, TAction::Run, ""},
        {{"/home/ham/logs/my log.adi"}, TAction::Run, "/home/ham/logs/my log.adi"},
        {{"--", "-odd-name.adi"}, TAction::Run, "-odd-name.adi"},
        {{"--help"}, TAction::Help, ""},
        {{"-h"}, TAction::Help, ""},
        {{"log.adi", "--version"}, TAction::Version, ""},
        {{"--bogus"}, TAction::Refuse, ""},
        {{"-x"}, TAction::Refuse, ""},
        {{"a.adi", "b.adi"}, TAction::Refuse, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const TCommandLine line = Parse(c.arguments, true);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.log, c.log);
        // A refusal has to give its reason, and the other actions must leave none.
        EXPECT_EQ(line.problem.empty(), c.action != TAction::Refuse);
    }
}

// Before Qt has taken its options, they and their values are passed over; anything
// else is refused then, so that no display is needed to say so.
TEST(CommandLine, BeforeQtItsOwnOptionsPassAndOthersAreRefused)
{
    struct TCase {
        std::vector<std::string> arguments;
        TAction action;
    };
    // A value may be the next argument or follow an equals sign. In a.adi -platform offscreen
    // b.adi, offscreen is taken as the value, which leaves two logs and so a refusal. -reverse has
    // no value: -reverse=1 is refused, and the argument after a plain -reverse is read on its own.
    const TCase cases[] = {
        {{"-platform", "offscreen", "log.adi"}, TAction::Run},
        {{"--style", "fusion", "-reverse", "--stylesheet=a.qss", "log.adi"}, TAction::Run},
        {{"-display", ":1", "-geometry", "800x600", "-qmljsdebugger=port:1"}, TAction::Run},
        {{"-platform", "offscreen", "--version"}, TAction::Version},
        {{"--", "--help"}, TAction::Run},
        {{"--", "-platform"}, TAction::Run},  // a log of that name
        {{"--bogus"}, TAction::Refuse},
        {{"--style", "fusion", "--bogus"}, TAction::Refuse},
        {{"-reverse=1"}, TAction::Refuse},
        {{"a.adi", "b.adi"}, TAction::Refuse},
        {{"a.adi", "-platform", "offscreen", "b.adi"}, TAction::Refuse},
        {{"-platform"}, TAction::Refuse},  // no value left for it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(Parse(c.arguments, false).action, c.action);
    }
}

// A report is asked for with everything it needs, in any order, before Qt or after it.
TEST(CommandLine, AsksForAReportWithItsKindsAndForm)
{
    // The defaults are those of a report without further options, so a case names only what
    // differs.
    struct TCase {
        std::vector<std::string> arguments;
        TAction action;
        std::string log;
        bool paper = true, lotw = true, eqsl = false, csv = false, checkList = false, claims = false,
             markSubmitted = false;
    };
    // --kinds replaces the default kinds instead of adding to them: eqsl alone turns paper and
    // lotw off. An empty name in the list, as in paper,,lotw, is refused like an unknown one.
    // --mark-submitted needs --claims and does not go with --csv, though --claims alone does.
    const TCase cases[] = {
        {.arguments = {"--report", "log.adi"}, .action = TAction::Report, .log = "log.adi"},
        {.arguments = {"log.adi", "--report", "--csv", "--kinds", "eqsl"},
         .action = TAction::Report,
         .log = "log.adi",
         .paper = false,
         .lotw = false,
         .eqsl = true,
         .csv = true},
        {.arguments = {"--kinds=paper,eqsl", "--check", "--report", "--", "-odd.adi"},
         .action = TAction::Report,
         .log = "-odd.adi",
         .lotw = false,
         .eqsl = true,
         .checkList = true},
        {.arguments = {"--report", "--mark-submitted", "--claims", "log.adi"},
         .action = TAction::Report,
         .log = "log.adi",
         .claims = true,
         .markSubmitted = true},
        {.arguments = {"--report", "--claims", "--csv", "log.adi"},
         .action = TAction::Report,
         .log = "log.adi",
         .csv = true,
         .claims = true},
        {.arguments = {"--report", "--claims", "--check", "log.adi"}, .action = TAction::Refuse},
        {.arguments = {"--report", "--progress", "--claims", "log.adi"}, .action = TAction::Refuse},
        {.arguments = {"--report", "--mark-submitted", "log.adi"}, .action = TAction::Refuse},
        {.arguments = {"--report", "--claims", "--mark-submitted", "--csv", "log.adi"}, .action = TAction::Refuse},
        {.arguments = {"--report", "log.adi", "--version"}, .action = TAction::Version},
        {.arguments = {"--report"}, .action = TAction::Refuse},
        {.arguments = {"--report", "--kinds", "paper,,lotw", "log.adi"}, .action = TAction::Refuse},
        {.arguments = {"--report", "--kinds", "cards", "log.adi"}, .action = TAction::Refuse},
        {.arguments = {"--report", "log.adi", "--kinds"}, .action = TAction::Refuse},
        {.arguments = {"--report", "a.adi", "b.adi"}, .action = TAction::Refuse},
        {.arguments = {"--report", "-platform", "offscreen", "log.adi"},
         .action = TAction::Refuse},  // never gets to Qt
        {.arguments = {"--csv", "log.adi"}, .action = TAction::Refuse},
        {.arguments = {"log.adi", "--kinds=lotw"}, .action = TAction::Refuse},
        {.arguments = {"--report", "--directory", "", "log.adi"}, .action = TAction::Refuse},
    };
    // These cases must come out the same for both values of the flag: beside --report even Qt's
    // own -platform is refused.
    for (const auto& c : cases)
        for (const bool qtOptionsTaken : {false, true}) {
            SCOPED_TRACE(::testing::PrintToString(c.arguments));
            const TCommandLine line = Parse(c.arguments, qtOptionsTaken);
            EXPECT_EQ(line.action, c.action);
            EXPECT_EQ(line.problem.empty(), c.action != TAction::Refuse);
            if (c.action != TAction::Report)
                continue;
            EXPECT_EQ(line.report.log, c.log);
            EXPECT_EQ(line.report.switches.paper, c.paper);
            EXPECT_EQ(line.report.switches.lotw, c.lotw);
            EXPECT_EQ(line.report.switches.eqsl, c.eqsl);
            EXPECT_EQ(line.report.csv, c.csv);
            EXPECT_EQ(line.report.checkList, c.checkList);
            EXPECT_EQ(line.report.claims, c.claims);
            EXPECT_EQ(line.report.markSubmitted, c.markSubmitted);
        }
    // TCase has no field for progress, so its accepted use is checked here.
    EXPECT_TRUE(Parse({"--report", "--progress", "log.adi"}, false).report.progress);
}

TEST(CommandLine, AnswersOnTheRightStreamWithTheRightStatus)
{
    struct TCase {
        std::vector<std::string> arguments;
        int status;
        std::string out, err;  // what each stream starts with
    };
    // Status 0 is an answer given, 1 a report whose log could not be opened, 2 a command line that
    // was refused.
    const TCase cases[] = {
        {{"--version"}, 0, std::string("Quorel ") + kVersion + "\n", ""},
        {{"--help"}, 0, "Usage: quorel [LOG]\n", ""},
        {{"--bogus"}, 2, "", "quorel: unknown option '--bogus'\nTry 'quorel --help' for more information.\n"},
        {{"--report", "/no/such/log.adi"},
         1,
         "",
         std::string("Cannot open file /no/such/log.adi") + std::string(kTextLineEnd)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        std::ostringstream out, err;
        EXPECT_EQ(AnswerCommandLine(Parse(c.arguments, true), out, err), c.status);
        // Only the start is compared, as the help goes on after its first line. An empty expected
        // text would match whatever was written, so the next line compares emptiness as well.
        EXPECT_EQ(out.str().substr(0, c.out.size()), c.out);
        EXPECT_EQ(out.str().empty(), c.out.empty());
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
}  // namespace quorel::test
