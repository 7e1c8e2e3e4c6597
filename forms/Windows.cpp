#include "forms/Windows.h"

namespace quorel {

TWindows CreateWindows(TApplication& application, TIotaTally& tally)
{
    auto& main = application.CreateForm<TForm1>(tally);
    auto& listing = application.CreateForm<TForm2>(tally, [&main] { return main.Edit1->Text(); });
    main.showListing = [&listing] { listing.ShowWithCounts(); };
    // An export would write a half-made listing.
    main.scanRunning = [&listing](bool running) { listing.SetSaveEnabled(!running); };
    return {main, listing};
}

}  // namespace quorel
