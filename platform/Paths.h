#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quorel {

// File names travel through the program as 8-bit text. Elsewhere those are the bytes
// the system takes; on Windows they are UTF-8, which holds every name Windows can open
// (its ANSI code page cannot, and the run-time library would read plain chars as Latin-1).
inline std::filesystem::path PathFromNative(std::string_view name)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
#else
    return std::filesystem::path(std::string(name));
#endif
}

inline std::string NativeFromPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
#else
    return path.native();
#endif
}

// Whether a file of that name exists; a folder of that name does not count.
inline bool FileExists(const std::filesystem::path& path)
{
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace quorel
