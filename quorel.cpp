// Quorel: the IOTA statistic of an ADIF station log, per continent, and the chaser's
// report of its groups.

#include "app/CommandLine.h"
#include "app/RunWindows.h"
#include "platform/Console.h"

#include <iostream>

int main(int argc, char* argv[])
{
    // --help, --version and --report answer before Qt looks for a display.
    if (const auto line = quorel::ParseCommandLine(argc, argv, false);
        line.action != quorel::TCommandLine::TAction::Run) {
        quorel::WriteToCallersConsole();
        return quorel::AnswerCommandLine(line, std::cout, std::cerr);
    }
    return quorel::RunWindows(argc, argv);
}
