#include "forms/CommandLine.h"
#include "forms/Version.h"

#include <ostream>
#include <string_view>

namespace quorel {

namespace {

constexpr std::string_view kHelp = "Usage: quorel [LOG]\n"
                                   "Shows the IOTA references confirmed in an ADIF log, per continent.\n"
                                   "\n"
                                   "  LOG        the log to count: it takes the place of the remembered one\n"
                                   "             and its scan starts at once\n"
                                   "  --help     show this text and exit\n"
                                   "  --version  show the version and exit\n";

TCommandLine Refuse(std::string problem)
{
    TCommandLine line;
    line.action = TCommandLine::TAction::Refuse;
    line.problem = std::move(problem);
    return line;
}

}  // namespace

TCommandLine ParseCommandLine(int argc, char** argv, bool qtOptionsTaken)
{
    TCommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return {TCommandLine::TAction::Help, {}, {}};
        } else if (!optionsEnded && argument == "--version") {
            return {TCommandLine::TAction::Version, {}, {}};
        } else if (!qtOptionsTaken) {
            continue;  // Qt's own options and their values are still among them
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
    case TCommandLine::TAction::Refuse:
        err << "quorel: " << line.problem << "\nTry 'quorel --help' for more information.\n";
        return 2;
    case TCommandLine::TAction::Run: break;
    }
    return 0;
}

}  // namespace quorel
