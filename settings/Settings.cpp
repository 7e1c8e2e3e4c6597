/*
 * Keeps the program's remembered state as text entries in one INI file. Reads and writes both pick
 * the file through SettingsPath, afresh on each call, and then hand it to a TIniFile. Reads go
 * through ExistingSettings and fall back to defaults when it finds no file; writes go through
 * WritableSettings, which makes the folder or throws. Lists of pixel sizes are stored as
 * comma-separated text, so Sizes must accept what SizesText writes.
 */
#include "settings/Settings.h"

#include "platform/InOutError.h"
#include "platform/Paths.h"
#include "settings/IniFile.h"
#include "settings/UserFolders.h"

#include <algorithm>
#include <charconv>

namespace quorel {

namespace {

constexpr std::string_view kSection = "Files";
constexpr std::string_view kGroupsSection = "Groups";
constexpr const char* kFileName = "quorel.ini";
constexpr const char* kUserFolderName = "Quorel";

// A size in pixels, as a hand-edited file may hold anything.
constexpr int kLargestSize = 100000;

// The settings file to read; empty when there is none.
std::filesystem::path ExistingSettings(const std::filesystem::path& executable)
{
    // SettingsPath may name a file that is yet to be made, or a link that leads nowhere. Both
    // count as no file here, as does a failed query, since `ec` takes the error instead of an
    // exception.
    const std::filesystem::path file = SettingsPath(executable);
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
}

// The settings file to write, its folder made when it is first needed.
std::filesystem::path WritableSettings(const std::filesystem::path& executable)
{
    const std::filesystem::path file = SettingsPath(executable);
    if (file.empty())
        throw EIniFileException(std::string("Unable to write to ") + kFileName, io_code::PathNotFound);
    std::error_code ec;
    // More than one level may be missing, such as the user's configuration folder and the
    // program's folder in it, so the whole chain is made.
    if (!std::filesystem::exists(file.parent_path(), ec) &&
        !std::filesystem::create_directories(file.parent_path(), ec))
        throw EIniFileException("Unable to write to " + NativeFromPath(file),
                                InOutCodeFromErrorCode(ec, file.parent_path()));
    return file;
}

// "120,80,64" as numbers; empty unless every item is a size.
std::vector<int> Sizes(std::string_view text)
{
    std::vector<int> sizes;
    while (!text.empty()) {
        // Without a further comma the item runs to the end. "120,80" gives 120 and leaves "80";
        // there find() returns npos, cut to 2, and the clamped remove_prefix below empties the
        // text and ends the loop.
        const std::size_t comma = std::min(text.find(','), text.size());
        int size = 0;
        const std::string_view item = text.substr(0, comma);
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), size);
        // from_chars skips no blanks and stops at the first non-digit, so the `end` test refuses
        // "80px". One bad item drops the whole list: keeping the rest would shift widths to other
        // columns.
        if (error != std::errc() || end != item.data() + item.size() || size <= 0 || size > kLargestSize)
            return {};
        sizes.push_back(size);
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return sizes;
}

std::string SizesText(const std::vector<int>& sizes)
{
    std::string text;
    for (const int size : sizes)
        text += (text.empty() ? "" : ",") + std::to_string(size);
    return text;
}

}  // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& executable)
{
    if (!executable.empty() && !InProgramFiles(executable.parent_path())) {
        const std::filesystem::path beside = executable.parent_path() / kFileName;
        std::error_code ec;
        // symlink_status looks at the link itself, so even a dangling link beside the program is
        // kept as the settings file. Testing for the file first also spares CanCreateFilesIn its
        // probe once the file is there.
        if (std::filesystem::exists(std::filesystem::symlink_status(beside, ec)) ||
            CanCreateFilesIn(beside.parent_path()))
            return beside;
    }
    const std::filesystem::path user = UserConfigFolder();
    return user.empty() ? std::filesystem::path() : user / kUserFolderName / kFileName;
}

std::string ReadSourcePath(const std::filesystem::path& executable)
{
    const std::filesystem::path file = ExistingSettings(executable);
    // The key is "Source" here and "source" in WriteSourcePath: the two meet only as long as
    // TIniFile ignores letter case, as the profile functions do.
    return file.empty() ? std::string() : TIniFile(file).ReadString(kSection, "Source", "a");
}

void WriteSourcePath(const std::filesystem::path& executable, std::string_view sourcePath)
{
    TIniFile(WritableSettings(executable)).WriteString(kSection, "source", sourcePath);
}

TGroupsWindowSettings ReadGroupsWindowSettings(const std::filesystem::path& executable)
{
    TGroupsWindowSettings settings;
    const std::filesystem::path file = ExistingSettings(executable);
    if (file.empty())
        return settings;
    const TIniFile ini(file);
    // Width and height are taken together or not at all: "800" or "800,600,1" leaves both at 0.
    // The column lists below may have any length, so the caller must match them to its tables.
    if (const std::vector<int> size = Sizes(ini.ReadString(kGroupsSection, "size", "")); size.size() == 2) {
        settings.width = size[0];
        settings.height = size[1];
    }
    settings.groupColumns = Sizes(ini.ReadString(kGroupsSection, "columns", ""));
    settings.qsoColumns = Sizes(ini.ReadString(kGroupsSection, "qsoColumns", ""));
    settings.checkColumns = Sizes(ini.ReadString(kGroupsSection, "checkColumns", ""));
    settings.directory = ini.ReadString(kGroupsSection, "directory", "");
    return settings;
}

void WriteGroupsWindowSettings(const std::filesystem::path& executable, const TGroupsWindowSettings& settings)
{
    TIniFile ini(WritableSettings(executable));
    // A size of 0 by 0 is written as "0,0", which Sizes refuses, so it reads back as the defaults,
    // again 0 and 0.
    ini.WriteString(kGroupsSection, "size", SizesText({settings.width, settings.height}));
    ini.WriteString(kGroupsSection, "columns", SizesText(settings.groupColumns));
    ini.WriteString(kGroupsSection, "qsoColumns", SizesText(settings.qsoColumns));
    ini.WriteString(kGroupsSection, "checkColumns", SizesText(settings.checkColumns));
    // Only a user who chose a directory has the key.
    if (!settings.directory.empty() || !ini.ReadString(kGroupsSection, "directory", "").empty())
        ini.WriteString(kGroupsSection, "directory", settings.directory);
}

}  // namespace quorel
