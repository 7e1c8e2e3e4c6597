#pragma once

#include "app/ReportCommand.h"

#include <iosfwd>
#include <string>

namespace quorel {

// What the program was asked for on its command line.
struct TCommandLine {
    enum class TAction { Run, Help, Version, Report, Refuse };
    TAction action = TAction::Run;
    std::string log;        // Run: a log to open, if any
    TReportRequest report;  // Report: what to write
    std::string problem;    // Refuse: what was wrong
};

// Reads the arguments after the program's name. Until QApplication has taken its own
// options (-platform, --style ...) and their values out of the list, those are passed
// over; anything else is read as it will be afterwards, so that help, the version, the
// report and a refusal all answer without a display. A command line with --report is
// read whole at once: it never gets to Qt.
TCommandLine ParseCommandLine(int argc, char** argv, bool qtOptionsTaken);

// Answers a command line that does not run the program: the help, the version or the
// report on `out`, a refusal or a log that cannot be read on `err`. Returns the exit
// status: 0, 1 for a log that cannot be read, 2 for a refusal.
int AnswerCommandLine(const TCommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace quorel
