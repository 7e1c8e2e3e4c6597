#include "settings/Settings.h"

#include "platform/InOutError.h"
#include "platform/Paths.h"
#include "settings/IniFile.h"
#include "settings/UserFolders.h"

namespace quorel {

namespace {
constexpr std::string_view kSection = "Files";
constexpr const char* kFileName = "quorel.ini";
constexpr const char* kUserFolderName = "Quorel";
}  // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& executable)
{
    if (!executable.empty()) {
        const std::filesystem::path beside = executable.parent_path() / kFileName;
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(beside, ec)) ||
            CanCreateFilesIn(beside.parent_path()))
            return beside;
    }
    const std::filesystem::path user = UserConfigFolder();
    return user.empty() ? std::filesystem::path() : user / kUserFolderName / kFileName;
}

std::string ReadSourcePath(const std::filesystem::path& executable)
{
    const std::filesystem::path file = SettingsPath(executable);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return {};
    return TIniFile(file).ReadString(kSection, "Source", "a");
}

void WriteSourcePath(const std::filesystem::path& executable, std::string_view sourcePath)
{
    const std::filesystem::path file = SettingsPath(executable);
    if (file.empty())
        throw EIniFileException(std::string("Unable to write to ") + kFileName, io_code::PathNotFound);
    // The user's folder for the program is made when it is first needed.
    std::error_code ec;
    if (!std::filesystem::exists(file.parent_path(), ec) &&
        !std::filesystem::create_directories(file.parent_path(), ec))
        throw EIniFileException("Unable to write to " + NativeFromPath(file),
                                InOutCodeFromErrorCode(ec, file.parent_path()));
    TIniFile(file).WriteString(kSection, "source", sourcePath);
}

}  // namespace quorel
