#include "statistic/Listing.h"

namespace quorel {

std::string ListingText(const TIotaTally& tally)
{
    std::string text;
    for (const TContinent continent : AllContinents) {
        for (const std::string& entry : tally.Items(continent)) {
            text += entry;
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace quorel
