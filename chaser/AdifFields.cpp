/*
 * Walks a record's text from one "<" to the next and hands out each well-formed tag with its
 * value. The reader's position is carried from call to call and skips each value by its length.
 * The views in a field point into the text given to the reader, which must outlive them.
 */
#include "chaser/AdifFields.h"

#include "platform/Ascii.h"

#include <algorithm>

namespace quorel {

namespace {

bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

}  // namespace

bool TAdifFieldReader::Next(TAdifField& field)
{
    while ((at_ = text_.find('<', at_)) != std::string_view::npos) {
        const std::size_t start = at_++;
        const std::size_t close = text_.find_first_of("<>", at_);
        // No "<" is left either, so a further call also returns false.
        if (close == std::string_view::npos)
            return false;
        if (text_[close] == '<') {
            at_ = close;  // a stray "<": the tag starts at the next one
            continue;
        }
        const std::string_view tag = text_.substr(at_, close - at_);  // NAME:LENGTH[:TYPE]
        at_ = close + 1;
        const std::size_t colon = tag.find(':');
        if (colon == 0 || colon == std::string_view::npos)
            continue;  // no name, or no length: <EOR> and the like
        const std::string_view rest = tag.substr(colon + 1);
        const std::size_t typeColon = rest.find(':');
        const std::string_view length = rest.substr(0, typeColon);
        if (length.empty() || !std::all_of(length.begin(), length.end(), IsDigit))
            continue;
        std::size_t size = 0;
        for (const char digit : length) {
            size = 10 * size + static_cast<std::size_t>(digit - '0');
            // Stopping here also keeps a long run of digits from overflowing `size`.
            if (size > text_.size())
                break;  // longer than anything the text can hold
        }
        field.name = tag.substr(0, colon);
        field.length = length;
        field.type = typeColon == std::string_view::npos ? std::string_view() : rest.substr(typeColon + 1);
        // substr cuts the value at the end of the text: "<CALL:9>K1AB" gives "K1AB", and `at_`
        // moves by those 4 bytes, from 8 to 12.
        field.value = text_.substr(at_, size);
        field.at = start;
        at_ += field.value.size();
        field.written = text_.substr(start, at_ - start);
        return true;
    }
    at_ = text_.size();
    return false;
}

// Only `name` is folded, so `upper` must be in capitals. The sizes are compared first because
// std::equal reads as many bytes of `upper` as `name` has.
bool NameIs(std::string_view name, std::string_view upper) noexcept
{
    return name.size() == upper.size() &&
           std::equal(name.begin(), name.end(), upper.begin(), [](char a, char b) { return AsciiUpper(a) == b; });
}

}  // namespace quorel
