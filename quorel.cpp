// Quorel: the IOTA statistic of an ADIF station log, per continent, and the chaser's
// report of its groups.

#include "app/CommandLine.h"
#include "chaser/ScanResults.h"
#include "forms/Windows.h"
#include "platform/Console.h"
#include "platform/qt/Application.h"

#include <iostream>

int main(int argc, char* argv[])
{
    // --help, --version and --report answer before Qt looks for a display.
    if (const auto line = quorel::ParseCommandLine(argc, argv, false);
        line.action != quorel::TCommandLine::TAction::Run) {
        quorel::WriteToCallersConsole();
        return quorel::AnswerCommandLine(line, std::cout, std::cerr);
    }

    quorel::TScanResults results;  // shown by every window, so it outlives them
    quorel::TApplication application(argc, argv);
    const auto line = quorel::ParseCommandLine(argc, argv, true);
    if (line.action != quorel::TCommandLine::TAction::Run)
        return quorel::AnswerCommandLine(line, std::cout, std::cerr);
    application.SetTitle(QStringLiteral("Quorel"));
    application.SetIcon(QStringLiteral(":/quorel.ico"));
    const quorel::TWindows windows = quorel::CreateWindows(application, results);
    if (!line.log.empty())
        windows.main.OpenSource(line.log);
    application.Run();
    return 0;
}
