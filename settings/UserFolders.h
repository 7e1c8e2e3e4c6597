#pragma once

#include <filesystem>

namespace quorel {

// The folder where the user's programs keep their settings: $XDG_CONFIG_HOME (or
// ~/.config) on Linux and other Unix systems, %APPDATA% on Windows,
// ~/Library/Preferences on macOS. Empty when the environment names none.
std::filesystem::path UserConfigFolder();

// Whether `folder` lies in Windows' folders of installed programs (Program Files, for
// 64-bit and 32-bit programs). Such a program keeps its settings in the user's folder
// even where its own folder can be written (as an administrator, or under wine). Always
// false elsewhere.
bool InProgramFiles(const std::filesystem::path& folder);

// Whether this user may create files in `folder` (which exists, and is on a disk that is
// not read-only).
bool CanCreateFilesIn(const std::filesystem::path& folder);

}  // namespace quorel
