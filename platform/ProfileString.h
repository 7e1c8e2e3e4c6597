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
// file stays as it was. The file is replaced whole or not at all. False on failure.
bool WriteProfileValue(std::string_view section, std::string_view key, std::string_view value,
                       const std::filesystem::path& file);

}  // namespace quorel
