/*
 * Turns the program's arguments into a TCommandLine and answers those that need no windows. One
 * table, kOptions, drives both the parsing and the help text. ParseCommandLine first searches for
 * --report, since that decides which options are allowed and where the log's name goes. It then
 * walks the arguments in order: Find matches each option to its row, and the row's apply writes
 * into the line. Combinations are checked only after the walk, so the order of the report's
 * options does not matter. Parsing prints nothing: a refusal travels as text in the line until
 * AnswerCommandLine writes it.
 */
#include "app/CommandLine.h"

#include "app/Version.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace quorel {

namespace {

// Where an option may stand: on any command line, only with --report, or as one of the
// options QApplication takes for itself (with one dash or two), which are passed over
// until Qt has taken them out, so that anything else is refused before Qt looks for a
// display.
enum class TScope { Any, Report, Qt };
// Whether it takes a value: none, the next argument or after "=", or only after "="
// (qmljsdebugger).
enum class TValue { None, Separate, Attached };

// One row of kOptions. The defaults let a row name only what differs from them, but designated
// initializers must keep the order of the fields here. Outside Qt's scope a null apply makes the
// parser treat the name as unknown.
struct TOption {
    std::string_view name;  // "--report", "LOG" for the log itself; Qt's without dashes
    std::string_view alias;
    TScope scope = TScope::Any;
    TValue value = TValue::None;
    std::string_view valueName;  // in the help
    std::string_view help;       // its lines; none for Qt's
    // What it asks for; a problem, or nothing.
    std::string (*apply)(TCommandLine& line, std::string_view value) = nullptr;
};

// "paper,lotw" and the like into the switches; false for an unknown or missing kind.
bool ReadKinds(std::string_view list, TFixedQslSwitches& switches)
{
    // Cleared first, so the list replaces the defaults instead of adding to them: "eqsl" leaves
    // paper and lotw off. After a false return the switches may be partly set, and the caller must
    // not use them.
    switches.paper = switches.lotw = switches.eqsl = false;
    // The bound includes list.size(), so that an empty last piece is still read: "paper," has size
    // 6, start becomes 6, and the empty kind there is refused. An empty list is refused the same
    // way.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view kind = list.substr(start, comma - start);
        if (kind == "paper")
            switches.paper = true;
        else if (kind == "lotw")
            switches.lotw = true;
        else if (kind == "eqsl")
            switches.eqsl = true;
        else
            return false;
        // After the last kind comma equals list.size(), so this steps past the end and stops the
        // loop.
        start = comma + 1;
    }
    return true;
}

// Stands in as apply for --report, whose work is done before the walk by AsksForReport. A null
// apply there would have the option refused as unknown.
std::string Nothing(TCommandLine&, std::string_view)
{
    return {};
}

constexpr TOption QtOption(std::string_view name, TValue value)
{
    // apply stays null: the parser skips these rows before it would call it.
    return {.name = name, .scope = TScope::Qt, .value = value};
}

// An option that only switches a part of the report on.
template <bool TReportRequest::*flag>
std::string SetFlag(TCommandLine& line, std::string_view)
{
    // The flag is a template argument, not a captured value, so each use is a plain function that
    // fits the apply pointer.
    line.report.*flag = true;
    return std::string();
}

// The help lists the rows in this order, and the usage line takes its report options from them
// too. LOG is here for its help alone: Find is given only arguments that begin with a dash, so it
// never matches. The lambdas must stay without captures to convert to apply's function pointer.
const TOption kOptions[] = {
    {.name = "LOG", .help = "the log to count: it takes the place of the remembered one\nand its scan starts at once"},
    {.name = "--report",
     .help =
         "write the log's IOTA groups on standard output, without\nwindows: worked, confirmed, credited and QSL needed "
         "per\n"
         "continent, each group with the QSO to claim, and the IOTA\nfields to check",
     .apply = Nothing},
    {.name = "--kinds",
     .scope = TScope::Report,
     .value = TValue::Separate,
     .valueName = "KINDS",
     .help = "the confirmations that count, comma-separated from paper,\nlotw and eqsl (default: paper,lotw)",
     .apply =
         [](TCommandLine& line, std::string_view kinds) {
             return ReadKinds(kinds, line.report.switches)
                        ? std::string()
                        : "--kinds takes paper, lotw and eqsl, comma-separated, not '" + std::string(kinds) + "'";
         }},
    {.name = "--csv", .scope = TScope::Report, .help = "the groups as CSV", .apply = SetFlag<&TReportRequest::csv>},
    {.name = "--check",
     .scope = TScope::Report,
     .help = "the IOTA fields to check alone (as CSV with --csv)",
     .apply = SetFlag<&TReportRequest::checkList>},
    {.name = "--directory",
     .scope = TScope::Report,
     .value = TValue::Separate,
     .valueName = "FILE",
     .help = "name the groups and list those not worked from an IOTA\ndirectory: the groups list as JSON, a table of\n"
             "REF|name|prefix|pattern lines, or a CSV with reference\nand name columns",
     .apply =
         [](TCommandLine& line, std::string_view file) {
             // An empty name is refused because RunReport takes an empty directory to mean that
             // none was given; "--directory=" would otherwise be ignored silently.
             line.report.directory = file;
             return file.empty() ? std::string("--directory takes a file, not ''") : std::string();
         }},
    {.name = "--claims",
     .scope = TScope::Report,
     .help =
         "the QSOs to submit for the award, one for each group\nconfirmed and neither submitted nor credited: an ADIF\n"
         "file of their records as the log holds them (their groups\nas CSV with --csv)",
     .apply = SetFlag<&TReportRequest::claims>},
    {.name = "--mark-submitted",
     .scope = TScope::Report,
     .help = "with --claims: add IOTA to each record's CREDIT_SUBMITTED,\nso that the log they are imported into shows "
             "their\n"
             "groups as submitted",
     .apply = SetFlag<&TReportRequest::markSubmitted>},
    {.name = "--progress",
     .scope = TScope::Report,
     .help = "the award's ladder: each rung and the groups still missing\nfor it, counted from those credited, "
             "credited or\n"
             "submitted, and claimable, on all bands, HF and VHF/UHF;\nthen the groups worked, confirmed and credited "
             "by year",
     .apply = SetFlag<&TReportRequest::progress>},
    {.name = "--help",
     .alias = "-h",
     .help = "show this text and exit",
     .apply =
         [](TCommandLine& line, std::string_view) {
             // Parsing stops right after this option, so what follows it is not checked, while a
             // bad argument before it is still refused.
             line.action = TCommandLine::TAction::Help;
             return std::string();
         }},
    {.name = "--version",
     .help = "show the version and exit",
     .apply =
         [](TCommandLine& line, std::string_view) {
             line.action = TCommandLine::TAction::Version;
             return std::string();
         }},
    QtOption("platform", TValue::Separate),
    QtOption("platformpluginpath", TValue::Separate),
    QtOption("platformtheme", TValue::Separate),
    QtOption("plugin", TValue::Separate),
    QtOption("qwindowgeometry", TValue::Separate),
    QtOption("qwindowicon", TValue::Separate),
    QtOption("qwindowtitle", TValue::Separate),
    QtOption("session", TValue::Separate),
    QtOption("display", TValue::Separate),
    QtOption("geometry", TValue::Separate),
    QtOption("style", TValue::Separate),
    QtOption("stylesheet", TValue::Separate),
    QtOption("name", TValue::Separate),
    QtOption("title", TValue::Separate),
    QtOption("qmljsdebugger", TValue::Attached),
    QtOption("reverse", TValue::None),
    QtOption("widgetcount", TValue::None),
    QtOption("nograb", TValue::None),
    QtOption("dograb", TValue::None),
    QtOption("sync", TValue::None),
};

// The option an argument names, and the value it carries after "=", if any.
struct TFound {
    // Null when no row matches. The optional value keeps "--kinds=" (given, but empty) apart from
    // "--kinds", which takes the next argument.
    const TOption* option = nullptr;
    std::optional<std::string_view> value;
};

// Expects an argument of at least two characters that begins with a dash, since the prefix is
// removed unchecked. The value returned is a view into the argument.
TFound Find(std::string_view argument)
{
    for (const TOption& option : kOptions) {
        std::string_view name = argument;
        // Done on a copy for each row, so "-style" and "--style" both match Qt's "style", while
        // the program's own names must match with their dashes.
        if (option.scope == TScope::Qt)
            name.remove_prefix(name.starts_with("--") ? 2 : 1);
        // An option without a value is compared whole, so "--csv=1" matches nothing. For the
        // others "--kinds=paper,lotw" splits into "--kinds" and "paper,lotw".
        const std::size_t equals = option.value == TValue::None ? std::string_view::npos : name.find('=');
        const std::string_view bare = name.substr(0, equals);
        if (bare == option.name || (!option.alias.empty() && bare == option.alias))
            return {&option, equals == std::string_view::npos ? std::nullopt : std::optional(name.substr(equals + 1))};
    }
    return {};
}

TCommandLine Refuse(std::string problem)
{
    // Starts from a fresh line, so nothing read before the problem reaches the caller.
    TCommandLine line;
    line.action = TCommandLine::TAction::Refuse;
    line.problem = std::move(problem);
    return line;
}

bool AsksForReport(std::span<char*> arguments)
{
    // Stops at "--", after which "--report" would be the name of a log.
    for (const std::string_view argument : arguments) {
        if (argument == "--")
            return false;
        if (argument == "--report")
            return true;
    }
    return false;
}

// "  --kinds KINDS  the confirmations ...", its lines below each other, every option's
// text in one column.
std::string HelpText()
{
    const auto headOf = [](const TOption& option) {
        return "  " + std::string(option.name) + (option.valueName.empty() ? "" : " ") + std::string(option.valueName);
    };
    // The widest head plus two spaces sets the column: "  --mark-submitted" and "  --directory
    // FILE" are 18 characters each, so the texts start after 20.
    std::size_t column = 0;
    for (const TOption& option : kOptions)
        if (!option.help.empty())
            column = std::max(column, headOf(option).size() + 2);
    std::string usage = "Usage: quorel [LOG]\n       quorel --report";
    std::string lines;
    for (const TOption& option : kOptions) {
        if (option.scope == TScope::Report)
            usage += " [" + std::string(option.name) + (option.valueName.empty() ? "" : " ") +
                     std::string(option.valueName) + "]";
        if (option.help.empty())
            continue;
        std::string head = headOf(option);
        head.resize(column, ' ');
        std::string_view help = option.help;
        // Puts the head before the first line of the text and blanks of the same width before the
        // others. The last line needs no newline: end is then help.size(), and the next step
        // leaves the loop.
        for (std::size_t at = 0; at <= help.size();) {
            const std::size_t end = std::min(help.find('\n', at), help.size());
            lines += (at == 0 ? head : std::string(column, ' ')) + std::string(help.substr(at, end - at)) + "\n";
            at = end + 1;
        }
    }
    return usage + " LOG\nShows the IOTA references confirmed in an ADIF log, per continent.\n\n" + lines;
}

// What asks for two reports at once, or for nothing: empty when the request is sound.
std::string ReportConflict(const TReportRequest& request)
{
    // The bools add up as integers, so a sum above 1 means that at least two of the reports were
    // asked for.
    if (request.claims + request.checkList + request.progress > 1)
        return "--claims, --check and --progress ask for different reports: choose one";
    if (request.markSubmitted && !request.claims)
        return "--mark-submitted is an option of --claims";
    if (request.markSubmitted && request.csv)
        return "--mark-submitted marks ADIF records, not CSV rows";
    return {};
}

}  // namespace

TCommandLine ParseCommandLine(int argc, char** argv, bool qtOptionsTaken)
{
    // With an argc of 0 the count is held at 0 instead of wrapping round to a huge size.
    const std::span<char*> arguments(argv + 1, static_cast<std::size_t>(std::max(argc - 1, 0)));
    // A command line with --report is read whole at once: it never gets to Qt.
    const bool report = AsksForReport(arguments);
    TCommandLine line;
    line.action = report ? TCommandLine::TAction::Report : TCommandLine::TAction::Run;
    // Lets one loop fill whichever log the action uses. It refers into line, so line must stay in
    // place until the walk is over.
    std::string& log = report ? line.report.log : line.log;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only the first "--" ends the options; a second one is taken as a log's name.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" and an empty argument count as logs, and the size test keeps front() off an
        // empty view. An empty name leaves log empty, so another may still follow it, and --report
        // still finds its log missing.
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            if (!log.empty())
                return Refuse(report ? "only one log can be reported on" : "only one log can be opened");
            log = argument;
            continue;
        }
        const TFound found = Find(argument);
        const TOption* option = found.option;
        // Qt's options are unknown with --report, which never reaches Qt, and once Qt has taken
        // its own out. An option that needs "=" is unknown without it.
        if (!option || (option->scope == TScope::Qt ? report || qtOptionsTaken : !option->apply) ||
            (option->value == TValue::Attached && !found.value))
            return Refuse("unknown option '" + std::string(argument) + "'");
        if (option->scope == TScope::Report && !report)
            return Refuse(std::string(option->name) + " is an option of --report");
        std::string_view value = found.value.value_or(std::string_view());
        // The next argument is the value even if it begins with a dash: in "--kinds --csv",
        // "--csv" is read as the kinds and refused. Moving i on keeps it from being read again as
        // an option or a log.
        if (option->value == TValue::Separate && !found.value) {
            if (i + 1 == arguments.size())
                return Refuse(option->scope == TScope::Qt
                                  ? "unknown option '" + std::string(argument) + "'"
                                  : std::string(option->name) + " needs " + std::string(option->valueName));
            value = arguments[++i];
        }
        if (option->scope == TScope::Qt)
            continue;  // Qt's own, and its value: Qt takes them out
        if (std::string problem = option->apply(line, value); !problem.empty())
            return Refuse(std::move(problem));
        // Returns the action alone, dropping what was read so far, and skips the checks below:
        // "--report --help" needs no log.
        if (line.action == TCommandLine::TAction::Help || line.action == TCommandLine::TAction::Version)
            return {line.action, {}, {}, {}};
    }
    if (report && log.empty())
        return Refuse("--report needs a log");
    // Without --report the request's flags are all still false, so this passes.
    if (const std::string problem = ReportConflict(line.report); !problem.empty())
        return Refuse(problem);
    return line;
}

int AnswerCommandLine(const TCommandLine& line, std::ostream& out, std::ostream& err)
{
    switch (line.action) {
    case TCommandLine::TAction::Help: out << HelpText(); return 0;
    case TCommandLine::TAction::Version: out << "Quorel " << kVersion << "\n"; return 0;
    case TCommandLine::TAction::Report: return RunReport(line.report, out, err);
    case TCommandLine::TAction::Refuse:
        err << "quorel: " << line.problem << "\nTry 'quorel --help' for more information.\n";
        return 2;
    // Nothing is written for Run, and the 0 below looks like success, so a caller has to check the
    // action itself to know that the windows are wanted.
    case TCommandLine::TAction::Run: break;
    }
    return 0;
}

}  // namespace quorel
