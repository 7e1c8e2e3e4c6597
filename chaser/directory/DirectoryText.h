#pragma once

#include "chaser/directory/Directory.h"

#include <string_view>

namespace quorel {

// Whether text opens as a table of REF|group name|DXCC prefix|call pattern lines.
bool LooksLikeTable(std::string_view text) noexcept;
// Adds each line's group; lines without a well-formed reference are read past.
// `latin1`: the text is Latin-1, and its names are made UTF-8 one by one.
void ReadTableDirectory(std::string_view text, TIotaDirectory& directory, bool latin1);

// Whether text opens with a CSV header naming reference and name (in any letter case).
bool LooksLikeCsv(std::string_view text);
// Adds each row's group, from the columns reference, name, dxcc, status and
// credited_percent; fields may be quoted (RFC 4180), and a header without a comma but
// with semicolons, as some spreadsheets write, separates by those.
void ReadCsvDirectory(std::string_view text, TIotaDirectory& directory, bool latin1);

}  // namespace quorel
