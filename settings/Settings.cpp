#include "settings/Settings.h"

#include "platform/InOutError.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace quorel {

namespace {
constexpr std::string_view kSection = "Files";
}

std::filesystem::path SettingsPath(const std::filesystem::path& executable)
{
    return executable.parent_path() / "quorel.ini";
}

std::string ReadSourcePath(const std::filesystem::path& executable)
{
    if (executable.empty())
        return {};  // the working folder is not the program's
    const std::filesystem::path file = SettingsPath(executable);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    return TIniFile(file).ReadString(kSection, "Source", "a");
}

void WriteSourcePath(const std::filesystem::path& executable, std::string_view sourcePath)
{
    if (executable.empty())
        throw EIniFileException("Unable to write to " + NativeFromPath(SettingsPath(executable)),
                                io_code::PathNotFound);
    TIniFile(SettingsPath(executable)).WriteString(kSection, "source", sourcePath);
}

}  // namespace quorel
