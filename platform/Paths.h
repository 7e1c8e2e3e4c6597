#pragma once

#include <filesystem>
#include <system_error>

namespace quorel {

// Whether a file of that name exists; a folder of that name does not count.
inline bool FileExists(const std::filesystem::path& path)
{
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace quorel
