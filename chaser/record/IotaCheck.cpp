/*
 * Judges IOTA fields and proposes the reference a malformed value means. CheckIotaField is strict
 * and reports the first problem it meets, from the tag's form through to the digits, while
 * ProbableReference forgives spaces, a missing hyphen and wrong zero padding. Both take the
 * continent from the first two letters through ContinentOf.
 */
#include "chaser/record/IotaCheck.h"

#include "platform/Ascii.h"
#include "statistic/Continent.h"

#include <algorithm>

namespace quorel {

namespace {

std::optional<TContinent> ContinentOf(std::string_view value) noexcept
{
    if (value.size() < 2)
        return std::nullopt;
    // Upper-cased in a copy, as the view's own bytes may be in either case.
    const char code[2] = {AsciiUpper(value[0]), AsciiUpper(value[1])};
    return ContinentFromCode(std::string_view(code, 2));
}

// What is wrong with the value of a field <IOTA:6>.
std::optional<TIotaProblem> CheckIotaValue(std::string_view value) noexcept
{
    // The tag may say 6 while the text ends sooner, so the value's own size is tested too; the
    // fixed positions below rely on it.
    if (value.size() != 6)
        return TIotaProblem::Length;
    if (!ContinentOf(value))
        return TIotaProblem::Continent;
    if (value[2] != '-' || !std::all_of(value.begin() + 3, value.end(), AsciiDigit))
        return TIotaProblem::Number;
    return std::nullopt;
}

}  // namespace

std::string_view ProblemText(TIotaProblem problem) noexcept
{
    switch (problem) {
    case TIotaProblem::TypeIndicator: return "type indicator";
    case TIotaProblem::Length: return "length";
    case TIotaProblem::Continent: return "no continent";
    case TIotaProblem::Number: return "not a number";
    case TIotaProblem::RecordTooLong: return "record too long";
    case TIotaProblem::UnknownReference: return "unknown reference";
    case TIotaProblem::DeletedGroup: return "deleted group";
    case TIotaProblem::OtherDxcc: return "other DXCC entity";
    }
    // Reached only for a number that is none of the enumerators.
    return {};
}

std::optional<TIotaProblem> CheckIotaField(const TAdifField& field) noexcept
{
    if (field.typed)
        return TIotaProblem::TypeIndicator;
    // Compared as text, so a length written "06" is a problem as well.
    if (field.length != "6")
        return TIotaProblem::Length;
    return CheckIotaValue(field.value);
}

std::string ProbableReference(std::string_view value)
{
    const std::size_t first = value.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // A byte other than a space exists here, so the search from the end finds one.
    value = value.substr(first, value.find_last_not_of(' ') - first + 1);
    const auto continent = ContinentOf(value);
    if (!continent)
        return {};
    // ContinentOf has made sure of at least two bytes.
    std::string_view number = value.substr(2);
    while (!number.empty() && (number.front() == '-' || number.front() == ' '))
        number.remove_prefix(1);
    // A zero too many in front ("EU-0032") is as plain as one too few; group numbers start
    // at 001, so "AN-00" means none.
    while (number.size() > 3 && number.front() == '0')
        number.remove_prefix(1);
    // Zeros alone are refused at any length: "EU-0000" is cut to "000" and ends here.
    if (number.empty() || number.size() > 3 || !std::all_of(number.begin(), number.end(), AsciiDigit) ||
        number.find_first_not_of('0') == std::string_view::npos)
        return {};
    std::string reference(ContinentCode(*continent));
    reference += '-';
    // At most three digits are left, so the subtraction cannot wrap; "eu 5" gets two zeros and
    // becomes "EU-005".
    reference.append(3 - number.size(), '0');
    reference += number;
    return reference;
}

}  // namespace quorel
