// Arbitrary bytes as a settings file: one value is written, and then every entry must
// read as before but the one written, which must read as written; and the file must
// differ from the old one only around that entry.

#include "settings/ProfileString.h"
#include "tests/support/TempDir.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// A folder of this run's own, in memory where there is such a place: every write is
// flushed to disk otherwise.
const std::filesystem::path& Folder()
{
    static const quorel::test::TTempDir folder(std::filesystem::is_directory("/dev/shm")
                                                   ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path());
    return folder.Path();
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

constexpr std::array<std::string_view, 4> kSections = {"Files", "files", "A", "Other"};
constexpr std::array<std::string_view, 4> kKeys = {"source", "SOURCE", "x", "other"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorel;
    if (size == 0)
        return 0;
    // The first byte picks the entry; the bytes up to a 0xFF are its value, and the rest
    // is the file.
    const unsigned control = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = std::min(input.find('\xff'), input.size());
    const std::string_view section = kSections[control % 4];
    const std::string_view key = kKeys[(control / 4) % 4];
    // A value reads back as written unless it holds what a read takes away: blanks at
    // its ends, a pair of quotes around it, more than the buffer holds. Line breaks
    // cannot be written at all.
    std::string value(input.substr(0, std::min<std::size_t>(split, 2047)));
    for (char& c : value)
        if (c == '\r' || c == '\n' || c == '"' || c == '\'' || c == ' ' || c == '\t')
            c = '_';
    const std::string old(input.substr(std::min(split + 1, input.size())));

    const auto file = Folder() / "quorel.ini";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(old.data(), static_cast<std::streamsize>(old.size()));

    std::array<std::string, kSections.size() * kKeys.size()> before;
    for (std::size_t s = 0; s < kSections.size(); ++s)
        for (std::size_t k = 0; k < kKeys.size(); ++k)
            before[s * kKeys.size() + k] = ReadProfileValue(kSections[s], kKeys[k], "\x01missing", 2048, file);

    Check(WriteProfileValue(section, key, value, file) == 0);
    Check(ReadProfileValue(section, key, "\x01missing", 2048, file) == value);
    for (std::size_t s = 0; s < kSections.size(); ++s)
        for (std::size_t k = 0; k < kKeys.size(); ++k)
            if (!SameName(kSections[s], section) || !SameName(kKeys[k], key))
                Check(ReadProfileValue(kSections[s], kKeys[k], "\x01missing", 2048, file) ==
                      before[s * kKeys.size() + k]);

    // Around the change, the bytes are the old ones: the old bytes that went are at most
    // one line's text, and what came is made of the entry, the section's name and line
    // ends.
    const std::string now = test::ReadBytes(file);
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const std::string_view gone = std::string_view(old).substr(prefix, old.size() - prefix - suffix);
    const std::string_view came = std::string_view(now).substr(prefix, now.size() - prefix - suffix);
    Check(gone.find_first_of("\r\n") == std::string_view::npos);
    const std::string allowed = std::string(key) + "=" + value + "[" + std::string(section) + "]\r\n";
    Check(came.find_first_not_of(allowed) == std::string_view::npos);
    return 0;
}
