#pragma once

// The claims as `quorel --report --claims` writes them, and what they should read back as.

#include "app/ReportCommand.h"
#include "tests/support/NaiveChaser.h"
#include "tests/support/ReportFigures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace quorel::test {

inline std::string RunReportClaims(const std::filesystem::path& log, TNaiveSwitches switches, bool markSubmitted)
{
    TReportRequest request = ReportRequest(log, switches);
    request.claims = true;
    request.markSubmitted = markSubmitted;
    std::ostringstream out, err;
    EXPECT_EQ(RunReport(request, out, err), 0) << err.str();
    return out.str();
}

// What follows the header of a claims file: its records.
inline std::string ClaimRecords(const std::string& adif, const std::string& lineEnd)
{
    const std::size_t header = adif.find("<EOH>" + lineEnd);
    EXPECT_NE(header, std::string::npos) << adif.substr(0, 400);
    return header == std::string::npos ? std::string() : adif.substr(header + 5 + lineEnd.size());
}

// The groups a log's claims read back as: those to claim alone, each with its one QSO,
// submitted when the claims were marked so.
inline std::vector<TNaiveGroup> ClaimsReadBack(const TNaiveFigures& figures, bool marked)
{
    std::vector<TNaiveGroup> groups;
    for (TNaiveGroup group : figures.groups) {
        if (group.status != "confirmed")
            continue;
        group.qsos = 1;
        group.status = marked ? "submitted" : "confirmed";
        groups.push_back(group);
    }
    return groups;
}

}  // namespace quorel::test
