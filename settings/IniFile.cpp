/*
 * Binds the profile functions to one settings file: a failed write becomes an exception, while a
 * failed read yields the default.
 */
#include "settings/IniFile.h"

#include "platform/Paths.h"
#include "settings/ProfileString.h"

namespace quorel {

namespace {
// ReadProfileValue keeps one place back, so 2048 allows 2047 characters.
constexpr std::size_t kValueBufferSize = 2048;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    return ReadProfileValue(section, key, defaultValue, kValueBufferSize, file_);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    if (const int code = WriteProfileValue(section, key, value, file_))
        throw EIniFileException("Unable to write to " + NativeFromPath(file_), code);
}

}  // namespace quorel
