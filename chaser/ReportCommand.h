#pragma once

#include "statistic/QslFilter.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace quorel {

// Lines of the report for reading, and of its messages, end as the system's text files'
// lines do; CSV lines end in CR LF everywhere.
#ifdef _WIN32
inline constexpr std::string_view kReportLineEnd = "\r\n";
#else
inline constexpr std::string_view kReportLineEnd = "\n";
#endif

// What `quorel --report` was asked for.
struct TReportRequest {
    std::string log;
    TFixedQslFilter kinds;
    bool csv = false;
    bool checkList = false;  // the IOTA fields to check alone
};

// Scans the log and writes the report on `out`. A log that cannot be read gets the
// main window's text on `err`. Returns the exit status: 0, or 1 when the log could not
// be read or the report not written.
int RunReport(const TReportRequest& request, std::ostream& out, std::ostream& err);

}  // namespace quorel
