/*
 * Copies one continent's entries out of a tally into strings of their own, so a test can compare
 * them as a plain vector.
 */
#pragma once

#include "statistic/IotaTally.h"

#include <string>
#include <vector>

namespace quorel::test {

// A continent's entries, in order.
inline std::vector<std::string> Items(const TIotaTally& tally, TContinent continent)
{
    std::vector<std::string> items;
    items.reserve(tally.Count(continent));
    tally.ForEachItem(continent, [&items](std::string_view item) { items.emplace_back(item); });
    return items;
}

}  // namespace quorel::test
