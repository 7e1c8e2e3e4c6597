#include "settings/ProfileString.h"

#include "platform/Ascii.h"
#include "platform/ByteSource.h"
#include "platform/Exception.h"
#include "platform/InOutError.h"
#include "platform/TextWriter.h"
#include "settings/FolderLock.h"
#include "settings/SettingsEncoding.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace quorel {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Splits a file's bytes into lines, each with the terminator that followed it, so that
// lines we do not change are written back byte for byte. Memory stays bounded whatever
// the file holds: a line's text is kept up to TextKept bytes (more than any name or path
// the program reads), and a line passed through to the new file goes there as it is
// read. A UTF-8 byte order mark, which editors put first, is kept apart: it belongs to
// no name.
class TLineSplitter {
public:
    static constexpr std::size_t TextKept = std::size_t(1) << 16;

    explicit TLineSplitter(TByteSource& source) : source_(source) {}

    // Moves to the next line; false when there is none. `copy`, when given, receives all
    // of the line's bytes and its terminator.
    bool Next(TTextSink* copy = nullptr)
    {
        Start();
        text_.clear();
        ending_ = {};
        for (bool any = false;; any = true) {
            if (pos_ == end_ && !Fill())
                return any;
            const char* const from = buffer_.get() + pos_;
            const char* const to = buffer_.get() + end_;
            const char* const hit = std::find_if(from, to, [](char c) { return c == '\r' || c == '\n'; });
            const std::string_view piece(from, static_cast<std::size_t>(hit - from));
            text_.append(piece.substr(0, TextKept - text_.size()));
            if (copy)
                copy->Write(piece);
            pos_ = static_cast<std::size_t>(hit - buffer_.get());
            if (hit == to)
                continue;
            ++pos_;
            if (*hit == '\n')
                ending_ = "\n";
            else if ((pos_ < end_ || Fill()) && buffer_[pos_] == '\n')
                ++pos_, ending_ = "\r\n";
            else
                ending_ = "\r";
            if (copy)
                copy->Write(ending_);
            return true;
        }
    }

    std::string_view Text() const { return text_; }
    std::string_view Ending() const { return ending_; }
    // The byte order mark before the first line, if any.
    std::string_view Mark()
    {
        Start();
        return mark_;
    }

private:
    void Start()
    {
        if (started_)
            return;
        started_ = true;
        if (Fill() && std::string_view(buffer_.get(), end_).starts_with(kUtf8Mark)) {
            mark_ = kUtf8Mark;
            pos_ = kUtf8Mark.size();
        }
    }

    // Called only when every byte read has been taken.
    bool Fill()
    {
        pos_ = 0;
        end_ = source_.Read(buffer_.get(), kBufferSize);
        return end_ > 0;
    }

    static constexpr std::size_t kBufferSize = std::size_t(1) << 16;
    TByteSource& source_;
    std::unique_ptr<char[]> buffer_{new char[kBufferSize]};
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool started_ = false;
    std::string text_;
    std::string_view ending_;
    std::string_view mark_;
};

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

// Where a key stands: the number of the section's line, of the key's line if present,
// and of the section's last non-blank line; and what a new line needs to match the file.
struct TPlace {
    std::optional<std::size_t> section, key;
    std::size_t lastOfSection = 0;
    std::size_t lines = 0;
    bool lastLineEnded = false;
    std::string_view newline = "\r\n";  // as the file's lines already end
};

// Walks the file's lines as the profile functions do: the first matching section and,
// in it, the first matching key. Stops when `found` returns true for the key's line.
template <class Found>
TPlace Find(TLineSplitter& lines, std::string_view section, std::string_view key, Found&& found)
{
    TPlace place;
    bool newlineSeen = false;
    bool sectionEnded = false;
    for (std::size_t i = 0; lines.Next(); ++i) {
        place.lines = i + 1;
        place.lastLineEnded = !lines.Ending().empty();
        if (!newlineSeen && place.lastLineEnded) {
            newlineSeen = true;
            place.newline = lines.Ending();
        }
        if (sectionEnded || place.key)
            continue;  // only the line count and the ending remain to learn
        const std::string_view text = lines.Text();
        if (const auto name = SectionName(text)) {
            if (place.section)
                sectionEnded = true;  // the section we wanted has ended
            else if (SameName(*name, section))
                place.section = place.lastOfSection = i;
            continue;
        }
        if (!place.section)
            continue;
        if (!Trim(text).empty())
            place.lastOfSection = i;
        if (const auto entry = Entry(text); entry && SameName(entry->key, key)) {
            place.key = i;
            if (found(entry->value))
                return place;
        }
    }
    return place;
}

// The file's lines with one entry set: every other byte stays as it was.
void WriteWithEntry(const std::function<std::unique_ptr<TByteSource>()>& open, std::string_view section,
                    std::string_view key, std::string_view value, TTextSink& out)
{
    TPlace place;
    {
        const auto source = open();
        TLineSplitter lines(*source);
        place = Find(lines, section, key, [](std::string_view) { return false; });
    }
    const std::string entry = std::string(key) + "=" + std::string(value);

    const auto source = open();
    TLineSplitter lines(*source);
    out.Write(lines.Mark());
    for (std::size_t i = 0;; ++i) {
        const bool replaced = place.key == i;
        if (!lines.Next(replaced ? nullptr : &out))
            break;
        if (replaced) {
            out.Write(entry);
            out.Write(lines.Ending());
        } else if (!place.key && place.section && i == place.lastOfSection) {
            // The entry follows the section's last line, as that line ends; a last line of
            // the file without an ending gets the file's.
            const bool ended = !lines.Ending().empty();
            if (!ended)
                out.Write(place.newline);
            out.Write(entry);
            out.Write(ended ? lines.Ending() : place.newline);
        }
    }
    if (!place.section) {
        if (place.lines > 0) {
            out.Write(place.newline);  // a blank line before the new section
            if (!place.lastLineEnded)
                out.Write(place.newline);
        }
        out.Write("[" + std::string(section) + "]");
        out.Write(place.newline);
        out.Write(entry);
        out.Write(place.newline);
    }
}

// A file that opens as a regular file: a FIFO or a device would make reading wait.
std::unique_ptr<TByteSource> OpenSettings(const std::filesystem::path& file)
{
    return std::make_unique<TFileByteSource>(file);
}

std::string ReadWholeFile(const std::filesystem::path& file)
{
    const auto source = OpenSettings(file);
    std::string bytes;
    char block[4096];
    while (const std::size_t n = source->Read(block, sizeof block))
        bytes.append(block, n);
    return bytes;
}

bool StartsAsUtf16(const std::filesystem::path& file)
{
    if (!SettingsReadUtf16())
        return false;
    const auto source = OpenSettings(file);
    char start[2];
    std::size_t got = 0;
    while (got < sizeof start)
        if (const std::size_t n = source->Read(start + got, sizeof start - got); n > 0)
            got += n;
        else
            break;
    return IsUtf16Text(std::string_view(start, got));
}

}  // namespace

std::string ProfileTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                                 std::string_view value)
{
    std::string result;
    TStringSink sink(result);
    WriteWithEntry([text] { return std::make_unique<TMemoryByteSource>(text); }, section, key, value, sink);
    return result;
}

std::string ReadProfileValue(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::size_t size, const std::filesystem::path& file)
{
    const std::size_t room = size == 0 ? 0 : size - 1;
    std::optional<std::string> value;
    try {
        // A UTF-16 file is read as UTF-8 text.
        const bool utf16 = StartsAsUtf16(file);
        const std::unique_ptr<TByteSource> source =
            utf16 ? std::make_unique<TUtf16TextSource>(OpenSettings(file)) : OpenSettings(file);
        TLineSplitter lines(*source);
        Find(lines, section, key, [&](std::string_view found) {
            value = std::string(Unquoted(found).substr(0, room));
            return true;
        });
        if (value && !utf16)
            value = SettingsToProgramText(*value);
    } catch (const Exception&) {
        return std::string(defaultValue.substr(0, room));
    }
    return value ? *value : std::string(defaultValue.substr(0, room));
}

int WriteProfileValue(std::string_view section, std::string_view key, std::string_view value,
                      const std::filesystem::path& file)
{
    // A line break would end the entry early and turn the rest into a line of its own.
    for (const std::string_view name : {section, key, value})
        if (name.find_first_of("\r\n") != std::string_view::npos)
            return io_code::InvalidParameter;
    try {
        const std::filesystem::path target = FollowLinks(file);
        // Another of our programs changing the file meanwhile would lose its change or ours.
        const TFolderLock lock(target.parent_path());
        std::error_code ec;
        const bool exists = std::filesystem::exists(std::filesystem::symlink_status(target, ec));
        const bool utf16 = exists && StartsAsUtf16(target);
        std::string empty;
        const auto open = [&]() -> std::unique_ptr<TByteSource> {
            if (!exists)
                return std::make_unique<TMemoryByteSource>(empty);
            if (utf16)
                return std::make_unique<TUtf16TextSource>(OpenSettings(target));
            return OpenSettings(target);  // a file that cannot be read is not rewritten
        };

        TTextWriter writer(target);
        // The file stays in its 8-bit text, byte for byte, while that holds the value;
        // otherwise it becomes UTF-16, which Windows' own profile functions read as well.
        const auto eightBit = ProgramToSettingsText(value);
        if (utf16) {
            TUtf16TextSink sink(writer);
            WriteWithEntry(open, section, key, value, sink);
            sink.Finish();
        } else if (eightBit) {
            WriteWithEntry(open, section, key, *eightBit, writer);
        } else {
            // Once in a file's life, when a path first needs more than the code page: the
            // old text is converted whole.
            const std::string old = exists ? SettingsToProgramText(ReadWholeFile(target)) : std::string();
            TUtf16TextSink sink(writer);
            sink.Write(ProfileTextWithValue(old, section, key, value));
            sink.Finish();
        }
        writer.Commit();
    } catch (const EInOutError& e) {
        return e.ErrorCode();
    }
    return 0;
}

}  // namespace quorel
