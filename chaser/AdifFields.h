#pragma once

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

// Whether a field name is `upper` in any letter case.
bool NameIs(std::string_view name, std::string_view upper) noexcept;

}  // namespace quorel
