/*
 * Parses the command line, answers it on the console streams when it asks for anything but a run,
 * and otherwise makes the windows and enters the event loop.
 */
#include "app/RunWindows.h"

#include "app/CommandLine.h"
#include "chaser/ScanResults.h"
#include "forms/Windows.h"
#include "platform/qt/Application.h"

#include <iostream>

namespace quorel {

int RunWindows(int argc, char* argv[])
{
    TScanResults results;  // shown by every window, so it outlives them
    TApplication application(argc, argv);
    const auto line = ParseCommandLine(argc, argv, true);
    if (line.action != TCommandLine::TAction::Run)
        return AnswerCommandLine(line, std::cout, std::cerr);
    application.SetTitle(QStringLiteral("Quorel"));
    application.SetIcon(QStringLiteral(":/quorel.ico"));
    const TWindows windows = CreateWindows(application, results);
    // OpenSource only queues the scan, which begins once Run handles events.
    if (!line.log.empty())
        windows.main.OpenSource(line.log);
    application.Run();
    return 0;
}

}  // namespace quorel
