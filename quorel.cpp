// Quorel: the IOTA statistic of an ADIF station log, per continent.

#include "forms/Windows.h"
#include "platform/qt/Application.h"
#include "statistic/IotaTally.h"

int main(int argc, char* argv[])
{
    quorel::TIotaTally tally;  // shown by both windows, so it outlives them
    quorel::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Quorel"));
    application.SetIcon(QStringLiteral(":/quorel.ico"));
    quorel::CreateWindows(application, tally);
    application.Run();
    return 0;
}
