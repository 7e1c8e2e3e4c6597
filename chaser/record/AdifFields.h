#pragma once

#include "platform/Ascii.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quorel {

// One field of a record as ADIF writes it: <NAME:LENGTH[:TYPE]>VALUE.
struct TAdifField {
    std::string_view name;    // as written
    std::string_view length;  // the LENGTH as written
    std::string_view type;    // empty when there is none
    bool typed = false;       // a type indicator stands, if an empty one
    std::string_view value;   // LENGTH bytes, fewer where the text ends first
    std::size_t at = 0;       // where its "<" stands in the text
    // The field as written, from its "<" to the end of its value.
    std::string_view written;
};

// Reads a record's fields by their lengths, in order: a value may hold "<", ">" or line
// ends. Tags without a length (<EOR>) and the text between fields are passed over, and a
// "<" that starts no well-formed tag is taken as text.
class TAdifFieldReader {
public:
    explicit TAdifFieldReader(std::string_view text) : text_(text) {}
    // False when no field is left.
    bool Next(TAdifField& field);

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

namespace adif_detail {

// The bytes that end a tag's name (':', '>', '<') or its type ('>', '<'), looked up
// rather than compared one by one.
struct TStops {
    std::array<bool, 256> name{}, type{};
    constexpr TStops()
    {
        name[':'] = name['>'] = name['<'] = true;
        type['>'] = type['<'] = true;
    }
};
constexpr TStops kStops;

}  // namespace adif_detail

// Plain loops rather than searches: between two fields and within a tag there are only a
// few bytes to pass, and a search's call costs more than the loop. Inline, so that a
// caller that wants only some of a field's parts does not pay for the others.
inline bool TAdifFieldReader::Next(TAdifField& field)
{
    const char* const text = text_.data();
    const std::size_t size = text_.size();
    for (;;) {
        while (at_ < size && text[at_] != '<')
            ++at_;
        if (at_ == size)
            return false;
        const std::size_t start = at_++;
        std::size_t colon = at_;
        while (colon < size && !adif_detail::kStops.name[static_cast<unsigned char>(text[colon])])
            ++colon;
        if (colon == size)
            return false;
        if (text[colon] != ':' || colon == start + 1) {
            at_ = colon + (text[colon] == '>');  // no length (<EOR>), no name, or a stray "<"
            continue;
        }
        std::size_t i = colon + 1;
        std::size_t length = 0;
        // More digits than a text can need are read as a length past its end.
        for (; i < size && AsciiDigit(text[i]); ++i)
            length = length < size ? 10 * length + static_cast<std::size_t>(text[i] - '0') : size;
        const std::size_t lengthEnd = i;
        std::size_t typeStart = i;
        if (i < size && text[i] == ':') {
            typeStart = ++i;
            while (i < size && !adif_detail::kStops.type[static_cast<unsigned char>(text[i])])
                ++i;
        }
        if (i == size)
            return false;
        if (text[i] != '>' || lengthEnd == colon + 1) {
            at_ = i + (text[i] == '>');  // a tag without a length, or a stray "<"
            continue;
        }
        field.name = text_.substr(start + 1, colon - start - 1);
        field.length = text_.substr(colon + 1, lengthEnd - colon - 1);
        field.typed = typeStart != lengthEnd;
        field.type = field.typed ? text_.substr(typeStart, i - typeStart) : std::string_view();
        at_ = i + 1;
        field.value = text_.substr(at_, std::min(length, size - at_));
        field.at = start;
        at_ += field.value.size();
        field.written = text_.substr(start, at_ - start);
        return true;
    }
}

// Whether a field name is `upper` in any letter case.
bool NameIs(std::string_view name, std::string_view upper) noexcept;

}  // namespace quorel
