#pragma once

#include "chaser/CheckList.h"
#include "chaser/directory/Directory.h"
#include "statistic/QslSwitches.h"

#include <cstddef>
#include <stop_token>
#include <string>
#include <vector>

namespace quorel {

// What a directory finds wrong with a log's records, in the order of the file: the first
// `limit` entries, and how many more there are.
struct TDirectoryChecks {
    std::vector<TCheckEntry> entries;
    std::size_t leftOut = 0;
};

// Reads the log again for what `directory` finds wrong with its records (ListedProblem),
// for a directory chosen after the log was scanned. The records are those the scan with
// `switches` reads, so the entries are those a scan with the directory would have listed.
// Failures of the file are thrown as the scan throws them; once `stop` is requested the
// reading ends soon after, throwing EReadingStopped.
TDirectoryChecks ReadDirectoryChecks(const std::string& sourcePath, const TQslSwitches& switches,
                                     const TIotaDirectory& directory, std::size_t limit, std::stop_token stop = {});

}  // namespace quorel
