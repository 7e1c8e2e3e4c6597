#include "chaser/directory/Directory.h"

#include "chaser/ReferencePlace.h"
#include "chaser/directory/DirectoryEntry.h"
#include "chaser/directory/DirectoryJson.h"
#include "chaser/directory/DirectoryText.h"
#include "platform/ByteSource.h"
#include "platform/InOutError.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace quorel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The day a file was last written, YYYY-MM-DD (UTC); empty where the system cannot say.
std::string DateWritten(const std::filesystem::path& path)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error)
        return {};
    const std::chrono::year_month_day day{
        std::chrono::floor<std::chrono::days>(std::chrono::file_clock::to_sys(written))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

// Where the first byte that is no part of a UTF-8 character stands, or npos.
std::size_t FirstNonUtf8(std::string_view bytes) noexcept
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t at = i;
        if (NextCodePoint(bytes, i) == kReplacementCharacter && i - at == 1)
            return at;
    }
    return std::string_view::npos;
}

}  // namespace

void TIotaDirectory::Add(TListedGroup group)
{
    const std::size_t place = *ReferencePlace(group.Reference());
    if (places_.empty())
        places_.assign(kReferencePlaces, 0);
    givesCreditedPercent_ = givesCreditedPercent_ || !group.creditedPercent.Empty();
    if (const std::uint16_t entry = places_[place]; entry != 0) {
        std::vector<std::uint16_t>& dxcc = groups_[entry - 1u].dxcc;
        dxcc.insert(dxcc.end(), group.dxcc.begin(), group.dxcc.end());
        std::sort(dxcc.begin(), dxcc.end());
        dxcc.erase(std::unique(dxcc.begin(), dxcc.end()), dxcc.end());
        return;
    }
    groups_.push_back(std::move(group));
    places_[place] = static_cast<std::uint16_t>(groups_.size());
}

// The places are in the references' order: the groups are taken in theirs.
void TIotaDirectory::Finish()
{
    std::vector<TListedGroup> sorted;
    sorted.reserve(groups_.size());
    for (std::uint16_t& entry : places_) {
        if (entry != 0) {
            sorted.push_back(std::move(groups_[entry - 1u]));
            entry = static_cast<std::uint16_t>(sorted.size());
        }
    }
    groups_ = std::move(sorted);
}

const TListedGroup* TIotaDirectory::Find(std::string_view reference) const noexcept
{
    const auto place = ReferencePlace(reference);
    return place ? AtPlace(*place) : nullptr;
}

TIotaDirectory ParseDirectory(std::string_view bytes, const std::string& file)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    TIotaDirectory directory;
    directory.file = file;
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && (bytes[first] == '[' || bytes[first] == '{')) {
        directory.form = TDirectoryForm::Json;
        try {
            ReadJsonDirectory(bytes, file, directory);
        } catch (const EDirectoryError&) {
            // JSON is UTF-8 text, which the parser refuses where it stops: say where the
            // file is not, if it is not.
            if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
                throw EDirectoryError(file + " is not an IOTA directory: it holds a NUL byte at byte " +
                                      std::to_string(nul + 1) + ".");
            if (const std::size_t broken = FirstNonUtf8(bytes); broken != std::string_view::npos)
                throw EDirectoryError(file + " is not an IOTA directory: its JSON is not UTF-8 at byte " +
                                      std::to_string(broken + 1) + ".");
            throw;
        }
    } else {
        // A Latin-1 list is not copied whole as UTF-8: its names are made so one by one,
        // and reading holds little more than the file and its names.
        const bool latin1 = !TakenAsUtf8(bytes);
        if (LooksLikeTable(bytes)) {
            directory.form = TDirectoryForm::Table;
            ReadTableDirectory(bytes, directory, latin1);
        } else if (LooksLikeCsv(bytes)) {
            directory.form = TDirectoryForm::Csv;
            ReadCsvDirectory(bytes, directory, latin1);
        } else {
            throw EDirectoryError(file + " is not an IOTA directory: it is neither the groups list as JSON, a table of "
                                         "REF|name|prefix|pattern lines, nor a CSV with reference and name columns.");
        }
    }
    if (directory.Size() == 0)
        throw EDirectoryError(file + " holds no IOTA group.");
    directory.Finish();
    return directory;
}

TIotaDirectory ReadDirectory(const std::string& file)
{
    const std::filesystem::path path = PathFromNative(file);
    std::string bytes;
    const auto refuseLarger = [&](std::uint64_t size) {
        if (size > kDirectoryLimit)
            throw EDirectoryError(file + " is larger than 64 MB: no IOTA directory is.");
    };
    try {
        TFileByteSource source(path);
        refuseLarger(static_cast<std::uint64_t>(source.Stamp().size));
        // Read to its end, which may lie past the size it had when opened, but not far.
        bytes.reserve(static_cast<std::size_t>(source.Stamp().size));
        char block[1 << 16];
        for (std::size_t got; (got = source.Read(block, sizeof block)) > 0;) {
            bytes.append(block, got);
            refuseLarger(bytes.size());
        }
        // A list being written meanwhile would be taken in part.
        if (StampOf(path) != source.Stamp())
            throw EDirectoryError("The IOTA directory " + file + " changed while it was read: choose it again.");
    } catch (const EInOutError& e) {
        std::error_code error;
        const auto type = std::filesystem::status(path, error).type();
        if (!error && type != std::filesystem::file_type::regular)
            throw EDirectoryError("The IOTA directory " + file + " cannot be read: it is not a regular file.");
        throw EDirectoryError("The IOTA directory " + file + " cannot be read: " + e.what());
    }
    TIotaDirectory directory = ParseDirectory(bytes, file);
    directory.date = DateWritten(path);
    return directory;
}

}  // namespace quorel
