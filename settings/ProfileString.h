#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorel {

// One value of an INI file, read and written as the Windows profile functions do:
// section and key names match without regard to ASCII letter case, the first matching
// section and key win, and a value loses surrounding blanks and one pair of quotes.

// The value, cut to `size` - 1 characters; `defaultValue` when the file, the section
// or the key is missing, or the file cannot be read.
std::string ReadProfileValue(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::size_t size, const std::filesystem::path& file);

// Sets the value, creating the file, section or key as needed; every other byte of the
// file stays as it was. The file is replaced whole or not at all. 0 on success, else the
// failure's I/O code (see InOutError.h), as the profile functions leave it behind.
int WriteProfileValue(std::string_view section, std::string_view key, std::string_view value,
                      const std::filesystem::path& file);

// What WriteProfileValue makes of a file holding `text`: the same bytes with the value set.
std::string ProfileTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                                 std::string_view value);

}  // namespace quorel
