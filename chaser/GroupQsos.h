#pragma once

#include "chaser/record/Qso.h"
#include "statistic/AdifScan.h"
#include "statistic/QslSwitches.h"

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// Every QSO of one group (an upper-case reference), worked or confirmed, in the order of
// the file: a second reading of the log for that group alone, so that a scan keeps no
// QSO but the claim. Failures of the file are thrown as the scan throws them; a file
// without a header has no QSOs. Once `stop` is requested the reading ends soon after,
// throwing EReadingStopped (statistic/AdifScan.h).
std::vector<TQso> ReadGroupQsos(const std::string& sourcePath, std::string_view reference, const TQslSwitches& switches,
                                std::stop_token stop = {});

}  // namespace quorel
