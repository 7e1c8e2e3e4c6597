#pragma once

#include "statistic/QslSwitches.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace quorel {

// What `quorel --report` was asked for.
struct TReportRequest {
    std::string log;
    TFixedQslSwitches switches;
    bool csv = false;
    bool checkList = false;  // the IOTA fields to check alone
    std::string directory;   // the user's IOTA directory, if any
    bool claims = false;     // the claims, as ADIF (CSV rows with `csv`)
    bool markSubmitted = false;
    bool progress = false;  // the award's ladder
};

// Scans the log and writes the report on `out`: lines for reading, and its messages, end
// as the system's text files' lines do (kTextLineEnd); CSV lines in CR LF everywhere. A log that cannot be read gets
// the main window's text on `err`. Returns the exit status: 0, or 1 when the log could not be read or the report not
// written.
int RunReport(const TReportRequest& request, std::ostream& out, std::ostream& err);

}  // namespace quorel
