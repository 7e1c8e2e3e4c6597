/*
 * Builds the whole listing in memory, then hands it to the writer in one piece.
 */
#include "statistic/Listing.h"

#include "platform/TextWriter.h"

namespace quorel {

std::string ListingText(const TIotaTally& tally)
{
    std::string text;
    for (const TContinent continent : AllContinents) {
        tally.ForEachItem(continent, [&text](std::string_view entry) {
            text += entry;
            text += "\r\n";
        });
        // Added for an empty continent too: an empty tally gives seven CR LF pairs.
        text += "\r\n";
    }
    return text;
}

void WriteListing(const std::filesystem::path& file, const TIotaTally& tally)
{
    TTextWriter writer(file);
    writer.Write(ListingText(tally));
    writer.Commit();
}

}  // namespace quorel
