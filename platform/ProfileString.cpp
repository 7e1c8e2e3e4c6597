#include "platform/ProfileString.h"

#include "platform/Ascii.h"
#include "platform/ByteSource.h"
#include "platform/Exception.h"
#include "platform/TextWriter.h"

#ifdef _WIN32
#include "platform/WindowsText.h"
#endif

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace quorel {

namespace {

// One line of the file: its text and the terminator that followed it, so that lines we
// do not change are written back byte for byte.
struct TLine {
    std::string_view text;
    std::string_view ending;
};

std::vector<TLine> SplitLines(std::string_view bytes)
{
    std::vector<TLine> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        std::size_t next = end;
        if (next < bytes.size())
            next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
        lines.push_back({bytes.substr(0, end), bytes.substr(end, next - end)});
        bytes.remove_prefix(next);
    }
    return lines;
}

std::string_view Trim(std::string_view s)
{
    constexpr std::string_view blanks = " \t";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// The name of a section line such as "[Files]", or nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    return Trim(line.substr(0, line.find(']')));
}

struct TEntry {
    std::string_view key;
    std::string_view value;
};

std::optional<TEntry> Entry(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return TEntry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

std::string_view Unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    std::FILE* in = OpenFile(file, "rb");
    if (!in)
        return std::nullopt;
    std::string bytes;
    char block[4096];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, in)) > 0)
        bytes.append(block, n);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed)
        return std::nullopt;
    return bytes;
}

// Where a key stands: the index of the section's line, of the key's line if present,
// and of the section's last non-blank line.
struct TPlace {
    std::optional<std::size_t> section, key;
    std::size_t lastOfSection = 0;
};

TPlace Find(const std::vector<TLine>& lines, std::string_view section, std::string_view key)
{
    TPlace place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i].text)) {
            if (place.section)
                break;  // the section we wanted has ended
            if (SameName(*name, section))
                place.section = place.lastOfSection = i;
            continue;
        }
        if (!place.section)
            continue;
        if (!Trim(lines[i].text).empty())
            place.lastOfSection = i;
        if (const auto entry = Entry(lines[i].text); entry && !place.key && SameName(entry->key, key))
            place.key = i;
    }
    return place;
}

// The file's lines with one entry set: every other byte stays as it was.
std::string WithEntry(std::string_view old, std::string_view section, std::string_view key, std::string_view value)
{
    const auto lines = SplitLines(old);
    const TPlace place = Find(lines, section, key);

    // New lines end as the file's lines already do.
    std::string_view newline = "\r\n";
    if (const auto it = std::ranges::find_if(lines, [](const TLine& l) { return !l.ending.empty(); });
        it != lines.end())
        newline = it->ending;
    const std::string entry = std::string(key) + "=" + std::string(value);

    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (place.key == i) {
            text += entry;
            text += lines[i].ending;
            continue;
        }
        text += lines[i].text;
        if (!place.key && place.section && i == place.lastOfSection) {
            const std::string_view ending = lines[i].ending.empty() ? newline : lines[i].ending;
            text.append(ending).append(entry).append(ending);
            continue;
        }
        text += lines[i].ending;
    }
    if (!place.section) {
        if (!text.empty() && !lines.back().ending.empty())
            text += newline;  // a blank line before the new section
        else if (!text.empty())
            text.append(newline).append(newline);
        text += "[" + std::string(section) + "]" + std::string(newline) + entry + std::string(newline);
    }
    return text;
}

}  // namespace

std::string ReadProfileValue(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::size_t size, const std::filesystem::path& file)
{
    const std::size_t room = size == 0 ? 0 : size - 1;
    auto bytes = ReadWholeFile(file);
    if (!bytes)
        return std::string(defaultValue.substr(0, room));
#ifdef _WIN32
    const bool utf16 = IsUtf16Text(*bytes);
    if (utf16)
        *bytes = Utf16TextToUtf8(*bytes);
#endif
    const auto lines = SplitLines(*bytes);
    const TPlace place = Find(lines, section, key);
    if (!place.key)
        return std::string(defaultValue.substr(0, room));
    std::string value(Unquoted(Entry(lines[*place.key].text)->value).substr(0, room));
#ifdef _WIN32
    if (!utf16)
        value = AnsiToUtf8(value);
#endif
    return value;
}

bool WriteProfileValue(std::string_view section, std::string_view key, std::string_view value,
                       const std::filesystem::path& file)
{
    std::error_code ec;
    std::string old;
    if (std::filesystem::exists(file, ec)) {
        auto bytes = ReadWholeFile(file);
        if (!bytes)
            return false;  // rewriting it would lose what we could not read
        old = std::move(*bytes);
    }

    std::string text;
#ifdef _WIN32
    // The file stays in the ANSI code page, byte for byte, while that holds the value;
    // otherwise it becomes UTF-16, which Windows' own profile functions read as well.
    if (IsUtf16Text(old))
        text = Utf8ToUtf16Text(WithEntry(Utf16TextToUtf8(old), section, key, value));
    else if (const auto ansi = Utf8ToAnsi(value))
        text = WithEntry(old, section, key, *ansi);
    else
        text = Utf8ToUtf16Text(WithEntry(AnsiToUtf8(old), section, key, value));
#else
    text = WithEntry(old, section, key, value);
#endif

    try {
        TTextWriter writer(file);
        writer.Write(text);
        writer.Commit();
    } catch (const Exception&) {
        return false;
    }
    return true;
}

}  // namespace quorel
