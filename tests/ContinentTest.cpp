/*
 * Checks the continent codes in both directions, code to value and value to code, and pins each
 * continent's number and name.
 */
#include "statistic/Continent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorel {
namespace {

using Strings = std::vector<std::string>;

TEST(Continent, CodesMatchExactlyAndNumberTheControls)
{
    EXPECT_EQ(ContinentFromCode("EU"), TContinent::EU);
    EXPECT_EQ(ContinentFromCode("SA"), TContinent::SA);
    for (const TContinent c : AllContinents)
        EXPECT_EQ(ContinentFromCode(ContinentCode(c)), c);
    // Case and length both count: "eu" and "EUR" give nullopt, not EU.
    for (const char* other : {"eu", "Eu", "XX", "E", "", "EUR", "A\xC6"})
        EXPECT_EQ(ContinentFromCode(other), std::nullopt) << other;
    Strings names;
    for (const TContinent c : AllContinents)
        names.push_back(std::to_string(ContinentNumber(c)) + std::string(ContinentCode(c)) +
                        std::string(ContinentName(c)));
    // Number, code and name are joined, so 1, AF and Africa read "1AFAfrica".
    EXPECT_EQ(names, (Strings{"1AFAfrica", "2ANAntarctica", "3ASAsia", "4EUEurope", "5NANorth America", "6OCOceania",
                              "7SASouth America"}));
}

}  // namespace
}  // namespace quorel
