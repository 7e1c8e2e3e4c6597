/*
 * Turns a directory row's raw fields into a TListedGroup, and a text of unknown encoding into
 * UTF-8. ListedGroup rejects a row only for its reference; a name, entity list, status or share it
 * cannot use as it stands is cleaned, passed over or left at a default. SequenceAt is the one
 * judge of UTF-8, shared by the name's cleaning and AsUtf8's test.
 */
#include "chaser/DirectoryEntry.h"

#include "chaser/RecordFields.h"
#include "chaser/ReferencePlace.h"
#include "platform/Ascii.h"

#include <algorithm>
#include <charconv>

namespace quorel {

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t SequenceAt(std::string_view text, std::size_t at) noexcept
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    // 80 to c1 and f5 to ff open no sequence: they are continuation bytes, leads of overlong forms
    // only, or past the last lead.
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    // Checked before the bytes that follow are read, since a sequence cut off by the text's end
    // would be read past it.
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
    const unsigned char second = byte(at + 1);
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) || (lead == 0xf0 && second < 0x90) ||
        (lead == 0xf4 && second >= 0x90))
        return 0;
    return length;
}

bool IsUtf8(std::string_view text) noexcept
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// A name as it may be shown: control characters (C0, DEL, C1) and bytes that are no
// UTF-8 become "?", so that a list cannot move a terminal's cursor or break a row.
std::string ShownName(std::string_view name)
{
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = SequenceAt(name, at);
        const unsigned char lead = static_cast<unsigned char>(name[at]);
        // C1 is coded as c2 80 to c2 9f, so c2 85 becomes one "?" while c2 a0 is kept.
        const bool control = (length == 1 && (lead < 0x20 || lead == 0x7f)) ||
                             (length == 2 && lead == 0xc2 && static_cast<unsigned char>(name[at + 1]) < 0xa0);
        if (length == 0 || control)
            shown += '?';
        else
            shown.append(name.substr(at, length));
        // A broken byte is stepped over alone; a step of 0 would hold the loop in place.
        at += std::max<std::size_t>(length, 1);
    }
    return shown;
}

// "223", "223,145", "223; 145": the entities, ascending, each once. Anything that is no
// entity number (1 to 999) is passed over.
std::vector<std::uint16_t> Entities(std::string_view list)
{
    std::vector<std::uint16_t> entities;
    for (std::size_t at = 0; at < list.size();) {
        if (!AsciiDigit(list[at])) {
            ++at;
            continue;
        }
        unsigned number = 0;
        const auto [end, error] = std::from_chars(list.data() + at, list.data() + list.size(), number);
        // Past the whole run of digits even on overflow, so "1000" is dropped as one number and
        // not read as 100 and 0.
        at = static_cast<std::size_t>(end - list.data());
        if (error == std::errc() && number >= 1 && number <= 999)
            entities.push_back(static_cast<std::uint16_t>(number));
    }
    std::sort(entities.begin(), entities.end());
    entities.erase(std::unique(entities.begin(), entities.end()), entities.end());
    return entities;
}

TListedStatus StatusOf(std::string_view status) noexcept
{
    if (NameIs(status, "DELETED"))
        return TListedStatus::Deleted;
    if (NameIs(status, "PROVISIONAL"))
        return TListedStatus::Provisional;
    return TListedStatus::Current;
}

}  // namespace

std::optional<TListedGroup> ListedGroup(const TListedFields& fields)
{
    std::string reference(Trimmed(fields.reference));
    std::transform(reference.begin(), reference.end(), reference.begin(), AsciiUpper);
    if (!ReferencePlace(reference))
        return std::nullopt;
    TListedGroup group;
    group.reference = TShortText<6>(reference);
    group.name = ShownName(Trimmed(fields.name));
    group.dxcc = Entities(fields.dxcc);
    group.status = StatusOf(Trimmed(fields.status));
    // A share is a number from 0 to 100; anything else is no share.
    const std::string_view percent = Trimmed(fields.creditedPercent);
    double value = 0;
    const auto [end, error] = std::from_chars(percent.data(), percent.data() + percent.size(), value);
    // The number must take up the whole text: "45%" stops at the sign and is no share. "nan"
    // parses but fails the range test. Seven characters are what creditedPercent is sized for.
    if (!percent.empty() && error == std::errc() && end == percent.data() + percent.size() && value >= 0 &&
        value <= 100 && percent.size() <= 7) {
        group.creditedPercent = TShortText<7>(percent);
        group.creditedValue = value;
    }
    return group;
}

// One malformed byte makes the whole text be read as Latin-1, where each byte is its own code
// point: e9 becomes c3 a9. Well-formed sequences in such a text are then recoded byte by byte too.
std::string AsUtf8(std::string_view bytes)
{
    if (IsUtf8(bytes))
        return std::string(bytes);
    std::string utf8;
    utf8.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xc0 | byte >> 6);
            utf8 += static_cast<char>(0x80 | (byte & 0x3f));
        }
    }
    return utf8;
}

}  // namespace quorel
