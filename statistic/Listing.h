#pragma once

#include "statistic/IotaTally.h"

#include <filesystem>
#include <string>

namespace quorel {

// The listing file's bytes: for each continent in table order its entries, one per
// line, then an empty line; every line ends in CR LF.
std::string ListingText(const TIotaTally& tally);

// Creates the listing file or replaces it whole. The old file stays as it was until every
// byte of the new one is on disk; failures throw EInOutError and leave nothing behind.
void WriteListing(const std::filesystem::path& file, const TIotaTally& tally);

}  // namespace quorel
