// Quorel: the IOTA statistic of an ADIF station log, per continent.

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "platform/qt/Application.h"
#include "statistic/IotaTally.h"

int main(int argc, char* argv[])
{
    quorel::TIotaTally tally;  // shown by both windows, so it outlives them
    quorel::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Quorel"));
    application.SetIcon(QStringLiteral(":/quorel.ico"));
    auto& main = application.CreateForm<quorel::TForm1>(tally);
    auto& listing = application.CreateForm<quorel::TForm2>(tally, *main.Edit1);
    main.SetListingWindow(listing);
    application.Run();
    return 0;
}
