#pragma once

#include "statistic/IotaTally.h"

#include <string>

namespace quorel {

// The listing file's bytes: for each continent in table order its entries, one per
// line, then an empty line; every line ends in CR LF.
std::string ListingText(const TIotaTally& tally);

}  // namespace quorel
