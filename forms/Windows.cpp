/*
 * Creates the three windows and joins them through callbacks that capture references, so no
 * callback may be called once the window it captured is gone.
 */
#include "forms/Windows.h"

namespace quorel {

TWindows CreateWindows(TApplication& application, TScanResults& results)
{
    auto& main = application.CreateForm<TForm1>(results);
    // The main window is made first because the listing asks it for the log's path.
    auto& listing = application.CreateForm<TForm2>(results.Tally(), [&main] { return main.SourcePath(); });
    auto& groups = application.CreateForm<TGroupsForm>(results);
    main.showListing = [&listing] { listing.ShowWithCounts(); };
    // An export would write a half-made listing.
    main.scanRunning = [&listing](bool running) { listing.SetSaveEnabled(!running); };
    main.writeSettings = [&groups] { groups.WriteSettings(); };
    listing.showGroups = [&groups](const std::string& reference) { groups.ShowGroup(reference); };
    return {main, listing, groups};
}

}  // namespace quorel
