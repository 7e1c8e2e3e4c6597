#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorel {

// "quorel.ini" in the folder of the running executable, whatever the working folder.
// When the executable is not known (empty), there are no settings: nothing is read,
// and writing fails, rather than use whatever folder happens to be the working one.
std::filesystem::path SettingsPath(const std::filesystem::path& executable);

// The source path last written; empty when there is no settings file, and "a" when the
// file holds no such entry.
std::string ReadSourcePath(const std::filesystem::path& executable);

// Throws EIniFileException when the settings file cannot be written.
void WriteSourcePath(const std::filesystem::path& executable, std::string_view sourcePath);

}  // namespace quorel
