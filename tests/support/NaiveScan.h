#pragma once

// A deliberately plain model of the scan, written from the rules rather than for speed:
// split the bytes into lines, skip the header, build each record's upper-cased text and
// search it. The engine must agree with it on any input.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::test {

struct TNaiveSwitches {
    bool paper = true;
    bool lotw = true;
    bool eqsl = false;
};

struct TNaiveResult {
    bool headerFound = false;
    // Per continent in table order, the distinct references, upper case, ascending.
    std::array<std::set<std::string>, 7> references;
    std::size_t recordLines = 0;
};

std::vector<std::string> NaiveLines(std::string_view bytes);
std::size_t NaiveLineCount(std::string_view bytes);
TNaiveResult NaiveScan(std::string_view bytes, TNaiveSwitches switches = {});

}  // namespace quorel::test
