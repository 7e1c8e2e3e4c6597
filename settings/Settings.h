#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// "quorel.ini" beside the running executable when that file exists or its folder can be
// written: a copy of the program in a folder of its own keeps its settings with it.
// Otherwise, and always for a program installed under Windows' Program Files,
// "Quorel/quorel.ini" in the user's configuration folder, made when first written.
// Never the working folder; empty when neither is known.
std::filesystem::path SettingsPath(const std::filesystem::path& executable);

// The source path last written; empty when there is no settings file, and "a" when the
// file holds no such entry.
std::string ReadSourcePath(const std::filesystem::path& executable);

// Throws EIniFileException when the settings file cannot be written.
void WriteSourcePath(const std::filesystem::path& executable, std::string_view sourcePath);

// The Groups window's size and the widths of its tables' columns as the user left them;
// what the file lacks, or holds no sane value for, is 0 or empty. Kept in a section of its
// own, written only once the window has been opened.
struct TGroupsWindowSettings {
    int width = 0, height = 0;
    std::vector<int> groupColumns, qsoColumns, checkColumns;
    std::string directory;  // the IOTA directory in use (the program's 8-bit form), or empty
};

TGroupsWindowSettings ReadGroupsWindowSettings(const std::filesystem::path& executable);
// Throws EIniFileException when the settings file cannot be written.
void WriteGroupsWindowSettings(const std::filesystem::path& executable, const TGroupsWindowSettings& settings);

}  // namespace quorel
