#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorel {

// "quorel.ini" beside the running executable when that file exists or its folder can be
// written: a copy of the program in a folder of its own keeps its settings with it.
// Otherwise (an installed program) "Quorel/quorel.ini" in the user's configuration
// folder, made when first written. Never the working folder; empty when neither is known.
std::filesystem::path SettingsPath(const std::filesystem::path& executable);

// The source path last written; empty when there is no settings file, and "a" when the
// file holds no such entry.
std::string ReadSourcePath(const std::filesystem::path& executable);

// Throws EIniFileException when the settings file cannot be written.
void WriteSourcePath(const std::filesystem::path& executable, std::string_view sourcePath);

}  // namespace quorel
