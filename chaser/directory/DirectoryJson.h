#pragma once

#include "chaser/directory/Directory.h"

#include <string_view>

namespace quorel {

// The programme's groups list as JSON: an array of objects (or such arrays as values of
// one object) with the keys refno, name and, where given, dxcc_num, pc_credited and
// status. Other keys, and the lists of sub-groups and islands nested in a group, are read
// past. Adds each group to `directory`; throws EDirectoryError, naming `file`, for bytes
// that are no JSON.
void ReadJsonDirectory(std::string_view bytes, const std::string& file, TIotaDirectory& directory);

}  // namespace quorel
