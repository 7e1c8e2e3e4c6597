/*
 * Compares names without regard to case; only `name` is folded, so `upper` must already be upper
 * case.
 */
#include "chaser/record/AdifFields.h"

#include <algorithm>

namespace quorel {

bool NameIs(std::string_view name, std::string_view upper) noexcept
{
    return name.size() == upper.size() &&
           std::equal(name.begin(), name.end(), upper.begin(), [](char a, char b) { return AsciiUpper(a) == b; });
}

}  // namespace quorel
