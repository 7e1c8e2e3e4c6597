#pragma once

// The figures as `quorel --report --csv` gives them, read back into the model's shapes,
// so that the engine and its report are checked against the model at once.

#include "app/ReportCommand.h"
#include "tests/support/NaiveChaser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace quorel::test {

// RFC 4180 rows: quoted fields, doubled quotes, CR LF after each row.
inline std::vector<std::vector<std::string>> ReadCsv(const std::string& text)
{
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            rows.back().back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            rows.back().emplace_back();
        } else if (!quoted && text.compare(i, 2, "\r\n") == 0) {
            rows.emplace_back(1);
            ++i;
        } else {
            rows.back().back() += c;
        }
    }
    EXPECT_EQ(rows.back(), std::vector<std::string>(1)) << "the last row is not ended by CR LF";
    rows.pop_back();
    return rows;
}

// A report of `log` with the switches of the model.
inline TReportRequest ReportRequest(const std::filesystem::path& log, TNaiveSwitches switches)
{
    TReportRequest request;
    request.log = log.string();
    request.switches = {switches.paper, switches.lotw, switches.eqsl};
    return request;
}

inline std::string RunReportCsv(const std::filesystem::path& log, TNaiveSwitches switches, bool checkList,
                                const std::filesystem::path& directory = {})
{
    TReportRequest request = ReportRequest(log, switches);
    request.directory = directory.string();
    request.csv = true;
    request.checkList = checkList;
    std::ostringstream out, err;
    EXPECT_EQ(RunReport(request, out, err), 0) << err.str();
    return out.str();
}

// With a directory, the groups' rows have a name after the continent, and those not worked
// ("not_worked") are read as the model writes them ("not worked").
inline TNaiveFigures ReportFigures(const std::filesystem::path& log, TNaiveSwitches switches,
                                   const std::filesystem::path& directory = {})
{
    TNaiveFigures figures;
    auto groups = ReadCsv(RunReportCsv(log, switches, false, directory));
    std::vector<std::string> header{"reference", "continent", "status", "qsos", "call",
                                    "qso_date",  "time_on",   "band",   "mode", "confirmed_by"};
    if (!directory.empty())
        header.insert(header.begin() + 2, "name");
    EXPECT_EQ(groups.front(), header);
    for (std::size_t r = 1; r < groups.size(); ++r) {
        auto row = groups[r];
        std::string name;
        if (!directory.empty() && row.size() > 2) {
            name = row[2];
            row.erase(row.begin() + 2);
        }
        EXPECT_EQ(row.size(), 10u);
        if (row.size() == 10)
            figures.groups.push_back({row[0], row[1], row[2] == "not_worked" ? "not worked" : row[2],
                                      std::stoul(row[3]), row[4], row[5], row[6], row[7], row[8], row[9], name});
    }
    auto checks = ReadCsv(RunReportCsv(log, switches, true, directory));
    EXPECT_EQ(checks.front(),
              (std::vector<std::string>{"line", "call", "qso_date", "field", "reason", "counted", "probable"}));
    for (std::size_t r = 1; r < checks.size(); ++r) {
        const auto& row = checks[r];
        EXPECT_EQ(row.size(), 7u);
        if (row.size() == 7)
            figures.checks.push_back({std::stoll(row[0]), row[1], row[2], row[3], row[4], row[5] == "yes", row[6]});
    }
    return figures;
}

// The model's values as the report shows them: control characters as "?".
inline TNaiveFigures AsShown(TNaiveFigures figures)
{
    const auto shown = [](std::string& text) {
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = '?';
    };
    for (TNaiveGroup& group : figures.groups)
        for (std::string* text : {&group.reference, &group.call, &group.date, &group.time, &group.band, &group.mode})
            shown(*text);
    for (TNaiveCheck& check : figures.checks)
        for (std::string* text : {&check.call, &check.date, &check.field})
            shown(*text);
    return figures;
}

}  // namespace quorel::test
