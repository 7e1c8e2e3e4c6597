#pragma once

#include <iosfwd>
#include <string>

namespace quorel {

// What the program was asked for on its command line.
struct TCommandLine {
    enum class TAction { Run, Help, Version, Refuse };
    TAction action = TAction::Run;
    std::string log;      // Run: a log to open, if any
    std::string problem;  // Refuse: what was wrong
};

// Reads the arguments after the program's name. Until QApplication has taken its own
// options (-platform, --style ...) and their values out of the list, only --help and
// --version are looked for, so that they answer without a display; afterwards any
// option left is unknown.
TCommandLine ParseCommandLine(int argc, char** argv, bool qtOptionsTaken);

// Answers a command line that does not run the program: the help or the version on
// `out`, a refusal on `err`. Returns the exit status: 0, or 2 for a refusal.
int AnswerCommandLine(const TCommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace quorel
