#pragma once

#include "chaser/record/AdifFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorel {

// What keeps an IOTA field from being a well-formed reference such as <IOTA:6>EU-005.
enum class TIotaProblem {
    TypeIndicator,  // <IOTA:6:S>EU-005: the statistic passes it over
    Length,         // <IOTA:5>EU-05: passed over
    Continent,      // XX-001: passed over
    Number,         // EU-0A5, EU 005: counted as written
    RecordTooLong,  // a record past what a scan holds of one: its later fields are not read
    // A well-formed reference that the user's IOTA directory finds fault with: counted,
    // and listed to be looked at.
    UnknownReference,  // the directory has no such group
    DeletedGroup,      // the directory marks the group deleted
    OtherDxcc,         // the record's DXCC entity is none the directory gives for the group
};

// Whether it is one the user's directory finds.
constexpr bool IsListedProblem(TIotaProblem problem) noexcept
{
    return problem == TIotaProblem::UnknownReference || problem == TIotaProblem::DeletedGroup ||
           problem == TIotaProblem::OtherDxcc;
}

// "type indicator", "length", "no continent", "not a number", ...
std::string_view ProblemText(TIotaProblem problem) noexcept;

// What is wrong with an IOTA field, or nothing when it is a well-formed reference (in
// either letter case, as the statistic reads it).
std::optional<TIotaProblem> CheckIotaField(const TAdifField& field) noexcept;

// The reference a value plainly means, upper case: "EU-5", "EU005", "EU-05" and
// "eu 5" mean "EU-005", and so does "EU-0005". Empty when its meaning is not plain, and
// for a number 0, which no group has.
std::string ProbableReference(std::string_view value);

}  // namespace quorel
