/*
 * Parses the program's arguments into a TCommandLine and answers those that do not run the
 * program. ParseCommandLine looks for --report first: with it, ParseReportLine reads the whole
 * line; without it, the line may hold one log and, until Qt has taken them out, Qt's own options.
 * Both parsers stop at the first argument they cannot accept and return a refusal with its reason.
 * AnswerCommandLine then writes the text or runs the report, and returns the exit status.
 */
#include "forms/CommandLine.h"
#include "forms/Version.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace quorel {

namespace {

constexpr std::string_view kHelp = "Usage: quorel [LOG]\n"
                                   "       quorel --report [--kinds KINDS] [--csv] [--check] LOG\n"
                                   "Shows the IOTA references confirmed in an ADIF log, per continent.\n"
                                   "\n"
                                   "  LOG            the log to count: it takes the place of the remembered one\n"
                                   "                 and its scan starts at once\n"
                                   "  --report       write the log's IOTA groups on standard output, without\n"
                                   "                 windows: worked, confirmed, credited and QSL needed per\n"
                                   "                 continent, each group with the QSO to claim, and the IOTA\n"
                                   "                 fields to check\n"
                                   "  --kinds KINDS  the confirmations that count, comma-separated from paper,\n"
                                   "                 lotw and eqsl (default: paper,lotw)\n"
                                   "  --csv          the groups as CSV\n"
                                   "  --check        the IOTA fields to check alone (as CSV with --csv)\n"
                                   "  --help         show this text and exit\n"
                                   "  --version      show the version and exit\n";

TCommandLine Refuse(std::string problem)
{
    TCommandLine line;
    line.action = TCommandLine::TAction::Refuse;
    line.problem = std::move(problem);
    return line;
}

// "paper,lotw" and the like into the switches; false for an unknown or missing kind.
bool ReadKinds(std::string_view list, TFixedQslFilter& kinds)
{
    // A list replaces the default kinds instead of adding to them, so "eqsl" alone turns paper and
    // lotw off. On a false return the switches may be partly set, and ParseReportLine drops them
    // with the rest of its line.
    kinds.paper = kinds.lotw = kinds.eqsl = false;
    // The <= lets an empty last kind be seen and refused: in "paper," start becomes 6, the size of
    // the list, and the kind there is empty. For "paper" start also becomes 6, but the size is 5
    // and the loop ends.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view kind = list.substr(start, comma - start);
        if (kind == "paper")
            kinds.paper = true;
        else if (kind == "lotw")
            kinds.lotw = true;
        else if (kind == "eqsl")
            kinds.eqsl = true;
        else
            return false;
        start = comma + 1;
    }
    return true;
}

// The options QApplication takes for itself (with one dash or two), so that anything
// else can be refused before Qt looks for a display.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// How many arguments a Qt option takes up (itself and its value), or 0 for an argument
// that is none of Qt's options.
int QtOptionLength(std::string_view argument, bool valueFollows)
{
    if (argument.size() < 2 || argument.front() != '-')
        return 0;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    // The name ends at an equals sign, if there is one. So "-style=fusion" takes up 1 argument and
    // "-style fusion" takes up 2, while "-style" at the end of the line gives 0 and the caller
    // refuses it as unknown.
    const std::string_view name = argument.substr(0, argument.find('='));
    const bool valueGiven = name.size() < argument.size();
    if (std::find(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), name) !=
        std::end(kQtOptionsWithValue))
        return valueGiven ? 1 : valueFollows ? 2 : 0;
    // This one counts only with its value attached by an equals sign; the flags below count only
    // without one.
    if (name == "qmljsdebugger")
        return valueGiven ? 1 : 0;
    return !valueGiven && std::find(std::begin(kQtFlags), std::end(kQtFlags), name) != std::end(kQtFlags) ? 1 : 0;
}

bool AsksForReport(int argc, char** argv)
{
    // --report may stand anywhere before "--", even after the log. Behind "--" it is a file name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return false;
        if (argument == "--report")
            return true;
    }
    return false;
}

// A command line with --report: every argument is ours.
TCommandLine ParseReportLine(int argc, char** argv)
{
    TCommandLine line;
    line.action = TCommandLine::TAction::Report;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // After "--" a log's name may begin with a dash. An empty argument also counts as a name,
        // but if no other follows, the check after the loop refuses it as a missing log.
        if (optionsEnded || argument.empty() || argument.front() != '-') {
            if (!line.report.log.empty())
                return Refuse("only one log can be reported on");
            line.report.log = argument;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Help and version drop what was read so far, but a wrong argument before them has
            // already been refused.
            return {TCommandLine::TAction::Help, {}, {}, {}};
        } else if (argument == "--version") {
            return {TCommandLine::TAction::Version, {}, {}, {}};
        } else if (argument == "--report") {
            continue;
        } else if (argument == "--csv") {
            line.report.csv = true;
        } else if (argument == "--check") {
            line.report.checkList = true;
        } else if (argument == "--kinds" || argument.starts_with("--kinds=")) {
            // What is left after "--kinds" tells the two spellings apart: nothing means that the
            // list is the next argument, and "=lotw" holds the list behind its equals sign.
            // "--kinds=" therefore passes an empty list, which ReadKinds refuses.
            std::string_view kinds = argument.substr(std::string_view("--kinds").size());
            if (kinds.empty()) {
                // Moving i on here keeps the loop from taking the list for the log.
                if (++i == argc)
                    return Refuse("--kinds needs a list of kinds");
                kinds = argv[i];
            } else {
                kinds.remove_prefix(1);
            }
            if (!ReadKinds(kinds, line.report.kinds))
                return Refuse("--kinds takes paper, lotw and eqsl, comma-separated, not '" + std::string(kinds) + "'");
        } else {
            return Refuse("unknown option '" + std::string(argument) + "'");
        }
    }
    if (line.report.log.empty())
        return Refuse("--report needs a log");
    return line;
}

}  // namespace

TCommandLine ParseCommandLine(int argc, char** argv, bool qtOptionsTaken)
{
    // This comes before Qt's options are considered, so on a report line an option such as
    // -platform is refused as unknown.
    if (AsksForReport(argc, argv))
        return ParseReportLine(argc, argv);
    TCommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return {TCommandLine::TAction::Help, {}, {}, {}};
        } else if (!optionsEnded && argument == "--version") {
            return {TCommandLine::TAction::Version, {}, {}, {}};
        } else if (!optionsEnded && (argument == "--csv" || argument == "--check" || argument == "--kinds" ||
                                     argument.starts_with("--kinds="))) {
            // The general refusal further down would catch these too, but could not tell the user
            // where they belong. Cutting at the equals sign names "--kinds=lotw" as "--kinds".
            return Refuse(std::string(argument.substr(0, argument.find('='))) + " is an option of --report");
        } else if (const int qtOption = QtOptionLength(argument, i + 1 < argc);
                   !qtOptionsTaken && !optionsEnded && qtOption > 0) {
            // For "-style fusion" the length is 2, so i moves on by one here and by one in the
            // loop, and "fusion" is not taken for the log.
            i += qtOption - 1;  // Qt's own, and its value: Qt takes them out
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            return Refuse("unknown option '" + std::string(argument) + "'");
        } else if (!line.log.empty()) {
            return Refuse("only one log can be opened");
        } else {
            line.log = argument;
        }
    }
    return line;
}

int AnswerCommandLine(const TCommandLine& line, std::ostream& out, std::ostream& err)
{
    switch (line.action) {
    case TCommandLine::TAction::Help: out << kHelp; return 0;
    case TCommandLine::TAction::Version: out << "Quorel " << kVersion << "\n"; return 0;
    // The report's result becomes the exit status.
    case TCommandLine::TAction::Report: return RunReport(line.report, out, err);
    case TCommandLine::TAction::Refuse:
        err << "quorel: " << line.problem << "\nTry 'quorel --help' for more information.\n";
        return 2;
    // Run writes nothing and gives 0, just as help does, so a caller has to look at the action,
    // not at this status, to know whether to go on.
    case TCommandLine::TAction::Run: break;
    }
    return 0;
}

}  // namespace quorel
