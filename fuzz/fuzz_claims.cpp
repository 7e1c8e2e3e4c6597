// Scans arbitrary bytes as a log and exports its claims: scanned again, the claims are
// the same groups (submitted when marked so) with the same QSOs, and a reader that honours
// ADIF's lengths finds as many records as there are claims.

#include "chaser/GroupTally.h"
#include "chaser/report/Claims.h"
#include "platform/Ascii.h"
#include "statistic/AdifScan.h"
#include "tests/support/RecordingHost.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace quorel;

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void Scan(std::string_view bytes, TGroupTally& groups)
{
    TTextReader reader(std::make_unique<TMemoryByteSource>(bytes));
    TIotaTally tally;
    test::TRecordingHost host;
    ScanAdifText(reader, TFixedQslSwitches(), tally, host, &groups);
    groups.ScanEnded(TFixedQslSwitches());
}

// The records a reader that honours lengths finds after the header, read as
// tests/e2e/claims_check.py reads them, a "<" within a tag taken as text.
std::size_t RecordsByLength(std::string_view text)
{
    std::size_t records = 0;
    bool header = true;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::size_t end = text.find_first_of("<>", at + 1);
        if (end == std::string_view::npos)
            break;
        if (text[end] == '<') {
            at = end;  // a tag holds no "<": this one is text
            continue;
        }
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        const std::size_t colon = tag.find(':');
        std::string name(tag.substr(0, colon));
        for (char& c : name)
            c = AsciiUpper(c);
        if (colon == std::string_view::npos) {
            records += !header && name == "EOR";
            header = header && name != "EOH";
            at = end + 1;
            continue;
        }
        const std::string_view digits = tag.substr(colon + 1, tag.find(':', colon + 1) - colon - 1);
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), AsciiDigit)) {
            ++at;  // no length: the "<" is text
            continue;
        }
        std::size_t length = 0;
        for (const char digit : digits)
            length = std::min(10 * length + static_cast<std::size_t>(digit - '0'), text.size());
        at = std::min(end + 1 + length, text.size());
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool marked = data[0] & 1;
    const std::string_view log(reinterpret_cast<const char*>(data + 1), size - 1);
    TGroupTally groups;
    Scan(log, groups);
    std::string claims;
    TStringSink out(claims);
    const TClaimsWritten written = WriteClaimsAdifFromMemory(out, groups, log, {marked, "0", {}});
    const std::vector<const TGroup*> claimed = ClaimGroups(groups);
    Check(RecordsByLength(claims) == claimed.size());
    TGroupTally again;
    Scan(claims, again);
    // Where the file ended within a counted reference, the claim's record ends with the
    // "<EOR>" it is given, which a scan then reads into the reference, or the length is cut
    // there: the record is copied all the same, its group not found again.
    const bool whole = written.linesCut.empty() &&
                       std::ranges::all_of(claimed, [](const TGroup* group) { return group->Reference().size() == 6; });
    Check(whole ? again.Size() == claimed.size() : again.Size() <= claimed.size());
    for (const TGroup* group : claimed) {
        const TGroup* found = again.Find(group->Reference());
        if (!found && !whole)
            continue;
        Check(found != nullptr && found->qsos == 1);
        Check(found->Status() == (marked ? TGroupStatus::Submitted : TGroupStatus::Confirmed));
        // A cut length drops the "<EOR>" that the scan read into the last value.
        if (written.linesCut.empty()) {
            Check(again.Claim(*found).call.View() == groups.Claim(*group).call.View());
            Check(again.Claim(*found).date.View() == groups.Claim(*group).date.View());
        }
    }
    return 0;
}
