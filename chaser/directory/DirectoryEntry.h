#pragma once

#include "chaser/directory/Directory.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorel {

// A group's fields as a directory file writes them, in whichever form.
struct TListedFields {
    std::string_view reference, name, dxcc, status, creditedPercent;
    bool latin1 = false;  // the name is Latin-1, not UTF-8
};

// A reference as a list may write it ("eu-005 "), upper case without blanks, when it is
// well-formed; none otherwise.
std::optional<std::string> ListedReference(std::string_view text);

// The group those fields make, or none when the reference is not well-formed (a line of
// notes, a sub-group's row): read past, as the rest of a file no program wrote for us.
std::optional<TListedGroup> ListedGroup(const TListedFields& fields);

// Whether a file whose character set is not said is UTF-8 text, with perhaps a few bytes
// that are none; a text mostly of such bytes is Latin-1 (a list kept by hand in a
// spreadsheet).
bool TakenAsUtf8(std::string_view bytes) noexcept;

}  // namespace quorel
