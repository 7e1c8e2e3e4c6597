#include "app/ReportCommand.h"

#include "app/Version.h"
#include "chaser/GroupTally.h"
#include "chaser/report/Claims.h"
#include "chaser/report/Report.h"
#include "chaser/report/ReportCells.h"
#include "platform/Console.h"
#include "platform/Exception.h"
#include "platform/TextSink.h"
#include "statistic/AdifScan.h"
#include "statistic/ConsoleScanHost.h"

#include <chrono>
#include <new>
#include <optional>
#include <ostream>

namespace quorel {

namespace {

// The report, once the scan has read the log whole.
void Write(const TReportRequest& request, const TGroupTally& groups, std::ostream& stream, std::ostream& err)
{
    TStreamSink out(stream);
    // A CSV is for a program, which wants every row: past the tally's limit, the log is
    // read again. The text for reading says how many it leaves out instead.
    if (request.csv && request.checkList && groups.CheckListLeftOut() > 0)
        WriteCheckListCsv(out, request.log, request.switches, groups.Directory());
    else if (request.csv && request.checkList)
        WriteCheckListCsv(out, groups);
    else if (request.progress && request.csv)
        WriteProgressCsv(out, groups);
    else if (request.claims && request.csv)
        WriteGroupsCsv(out, groups, ClaimGroups(groups));
    else if (request.claims) {
        // Read again from the log, which may change meanwhile: nothing is written unless
        // every record is as the scan found it.
        std::string claims;
        TStringSink whole(claims);
        const TClaimsWritten written = WriteClaimsAdif(
            whole, groups, request.log, {request.markSubmitted, kVersion, std::chrono::system_clock::now()});
        out.Write(claims);
        if (!written.linesCut.empty())
            err << "quorel: " << LengthsCutText(written) << kTextLineEnd;
    } else if (request.csv)
        WriteGroupsCsv(out, groups);
    else if (request.checkList)
        WriteCheckList(out, groups, kTextLineEnd);
    else if (request.progress)
        WriteProgress(out, groups, request.log, KindsOf(request.switches), kTextLineEnd);
    else
        WriteReport(out, groups, request.log, KindsOf(request.switches), kTextLineEnd);
}

}  // namespace

int RunReport(const TReportRequest& request, std::ostream& out, std::ostream& err)
{
    TIotaTally tally;
    TGroupTally groups;
    TConsoleScanHost host;
    try {
        std::optional<TIotaDirectory> directory;
        if (!request.directory.empty())
            groups.UseDirectory(&directory.emplace(ReadDirectory(request.directory)));
        ScanAdifFile(request.log, request.switches, tally, host, nullptr, &groups);
        if (!host.Failed())
            Write(request, groups, out, err);
    } catch (const Exception& e) {
        err << e.what() << kTextLineEnd;
        return 1;
    } catch (const std::bad_alloc&) {
        err << "Out of memory" << kTextLineEnd;
        return 1;
    }
    if (host.Failed()) {
        err << host.Error() << kTextLineEnd;
        return 1;
    }
    if (!out.flush()) {
        err << "quorel: the report could not be written" << kTextLineEnd;
        return 1;
    }
    return 0;
}

}  // namespace quorel
