#include "chaser/directory/DirectoryEntry.h"

#include "chaser/ReferencePlace.h"
#include "chaser/record/RecordFields.h"
#include "platform/Ascii.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <charconv>

namespace quorel {

namespace {

// A name as it may be shown, in UTF-8: control characters (C0, DEL, C1) and bytes that
// are no UTF-8 become "?", so that a list cannot move a terminal's cursor or break a row.
// A Latin-1 name is made UTF-8 here, at its size at once: a list of many accents doubles.
std::string ShownName(std::string_view name, bool latin1)
{
    const auto control = [](char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); };
    std::string shown;
    if (latin1) {
        shown.reserve(name.size() + static_cast<std::size_t>(std::count_if(name.begin(), name.end(), [](char c) {
                          return static_cast<unsigned char>(c) >= 0x80;
                      })));
        for (const char byte : name) {
            const char32_t c = static_cast<unsigned char>(byte);
            if (control(c))
                shown += '?';
            else
                AppendUtf8(shown, c);
        }
        return shown;
    }
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t at = i;
        const char32_t c = NextCodePoint(name, i);
        const bool broken = c == kReplacementCharacter && i - at == 1;
        if (broken || control(c))
            shown += '?';
        else
            shown.append(name.substr(at, i - at));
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

std::optional<std::string> ListedReference(std::string_view text)
{
    std::string reference(Trimmed(text));
    std::transform(reference.begin(), reference.end(), reference.begin(), AsciiUpper);
    return ReferencePlace(reference) ? std::optional(reference) : std::nullopt;
}

std::optional<TListedGroup> ListedGroup(const TListedFields& fields)
{
    const auto reference = ListedReference(fields.reference);
    if (!reference)
        return std::nullopt;
    TListedGroup group;
    group.reference = TShortText<6>(*reference);
    group.name = ShownName(Trimmed(fields.name), fields.latin1);
    group.dxcc = Entities(fields.dxcc);
    group.status = StatusOf(Trimmed(fields.status));
    // A share is a number from 0 to 100; anything else is no share.
    // A spreadsheet of a country that writes a decimal comma writes the share so.
    std::string percent(Trimmed(fields.creditedPercent));
    std::replace(percent.begin(), percent.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(percent.data(), percent.data() + percent.size(), value);
    if (!percent.empty() && error == std::errc() && end == percent.data() + percent.size() && value >= 0 &&
        value <= 100 && percent.size() <= 7) {
        group.creditedPercent = TShortText<7>(percent);
        group.creditedValue = value;
    }
    return group;
}

bool TakenAsUtf8(std::string_view bytes) noexcept
{
    // A stray byte in a UTF-8 list is one broken character, not a sign that every other is
    // Latin-1: the text is taken as UTF-8 where its characters of several bytes outnumber
    // the bytes that are none (ShownName shows those as "?").
    std::size_t characters = 0, broken = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t at = i;
        const char32_t c = NextCodePoint(bytes, i);
        broken += c == kReplacementCharacter && i - at == 1;
        characters += i - at > 1;
    }
    return broken == 0 || characters > broken;
}

}  // namespace quorel
