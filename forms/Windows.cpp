#include "forms/Windows.h"

namespace quorel {

TWindows CreateWindows(TApplication& application, TIotaTally& tally)
{
    auto& main = application.CreateForm<TForm1>(tally);
    auto& listing = application.CreateForm<TForm2>(tally, [&main] { return main.Edit1->Text(); });
    auto& groups = application.CreateForm<TGroupsForm>(tally);
    main.showListing = [&listing] { listing.ShowWithCounts(); };
    // The chaser's figures come from the same pass as the counts.
    main.recordSink = &groups.Sink();
    main.scanRunning = [&main, &listing, &groups](bool running) {
        // An export would write a half-made listing.
        listing.SetSaveEnabled(!running);
        if (running)
            groups.ScanStarted(main.Edit1->Text());
        else
            groups.ScanEnded(main.SwitchesNow());
    };
    main.writeSettings = [&groups] { groups.WriteSettings(); };
    listing.showGroups = [&groups](const std::string& reference) { groups.ShowGroup(reference); };
    return {main, listing, groups};
}

}  // namespace quorel
