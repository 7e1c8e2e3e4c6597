#pragma once

#include "LogGenerator.h"

#include <cstdlib>
#include <filesystem>

namespace quorel::bench {

// Where generated logs are kept: $QUOREL_BENCH_DATA, or the build's own folder.
inline std::filesystem::path DataFolder()
{
    if (const char* dir = std::getenv("QUOREL_BENCH_DATA"))
        return dir;
    return QUOREL_BENCH_DATA_DEFAULT;
}

// Generated once per shape and kept: a 1M-QSO log takes a while to write.
inline std::filesystem::path LogFile(const TLogShape& shape)
{
    const auto folder = DataFolder();
    std::filesystem::create_directories(folder);
    const auto file = folder / (ShapeName(shape) + ".adi");
    if (!std::filesystem::exists(file)) {
        const auto partial = folder / (ShapeName(shape) + ".partial");
        WriteLog(partial, shape);
        std::filesystem::rename(partial, file);
    }
    return file;
}

}  // namespace quorel::bench
