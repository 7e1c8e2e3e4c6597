#include "chaser/report/Claims.h"

#include "chaser/record/AdifFields.h"
#include "chaser/record/RecordFields.h"
#include "chaser/report/Report.h"
#include "platform/Ascii.h"
#include "platform/ByteSource.h"
#include "platform/Paths.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace quorel {

namespace {

constexpr std::string_view kAdifVersion = "3.1.4";
constexpr std::string_view kEndOfRecord = "<EOR>";
constexpr std::string_view kSubmittedToIota = "<CREDIT_SUBMITTED:4>IOTA";

std::string Field(std::string_view name, std::string_view value)
{
    return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + std::string(value);
}

void WriteHeader(TTextSink& out, std::string_view eol, const TClaimsOptions& options)
{
    std::string header = "IOTA claims written by Quorel: for each group to submit, its QSO to claim";
    header += eol;
    for (const auto& [name, value] : {std::pair<std::string_view, std::string>{"ADIF_VER", std::string(kAdifVersion)},
                                      {"PROGRAMID", "Quorel"},
                                      {"PROGRAMVERSION", std::string(options.version)},
                                      {"CREATED_TIMESTAMP", AdifTimestamp(options.created)}})
        header += Field(name, value) + std::string(eol);
    header += "<EOH>";
    header += eol;
    out.Write(header);
}

// The first line end in `text`, as the log writes them; empty where it has none.
std::string_view LineEndOf(std::string_view text)
{
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos)
        return {};
    if (text[at] == '\n')
        return "\n";
    return text.substr(at, 2) == "\r\n" ? "\r\n" : "\r";
}

// Where a record's own lines start in the text the scan gave it: what comes before the line
// of its first tag is the end of the line the record before it ended on.
std::size_t RecordStart(std::string_view text)
{
    const std::size_t tag = text.find('<');
    if (tag == std::string_view::npos || tag == 0)
        return 0;
    const std::size_t lineEnd = text.find_last_of("\r\n", tag - 1);
    return lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
}

bool IsEndOfRecord(std::string_view text) noexcept
{
    return text.size() == kEndOfRecord.size() && std::equal(text.begin(), text.end(), kEndOfRecord.begin(),
                                                            [](char a, char b) { return AsciiUpper(a) == b; });
}

// Where the first "<EOR>" of `text` stands, in any letter case, or npos.
std::size_t FindEndOfRecord(std::string_view text) noexcept
{
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
        if (IsEndOfRecord(text.substr(at, kEndOfRecord.size())))
            return at;
    return std::string_view::npos;
}

// A length as written, as a number; one too long for any text as the largest.
std::size_t LengthOf(std::string_view digits) noexcept
{
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    return error == std::errc() && end == digits.data() + digits.size() ? length : SIZE_MAX;
}

// The scan ends a record at its first "<EOR>", a reader that honours ADIF's lengths where
// the value a length counts ends: they read a field whose value runs past the record's
// `end` (into its "<EOR>", or past the end of a file that ended the record) differently,
// and the second reads the next claim into it. Only the last field can run so; its length
// is cut to the record's end, so that both read the value the scan read. True when cut.
bool CutLengthToRecordEnd(std::string& record, std::size_t end)
{
    TAdifFieldReader reader(record);
    TAdifField last;
    bool any = false;
    for (TAdifField field; reader.Next(field);) {
        last = field;
        any = true;
    }
    if (!any)
        return false;
    const auto valueAt = static_cast<std::size_t>(last.value.data() - record.data());
    if (valueAt > end || LengthOf(last.length) <= end - valueAt)
        return false;
    const auto lengthAt = static_cast<std::size_t>(last.length.data() - record.data());
    record.replace(lengthAt, last.length.size(), std::to_string(end - valueAt));
    return true;
}

// The claims written from the log's bytes: `read(offset, size, bytes)` gives up to `size`
// of them, fewer only where the log ends.
template <class Read>
TClaimsWritten WriteClaims(TTextSink& out, const TGroupTally& groups, const std::string& log,
                           const TClaimsOptions& options, Read read)
{
    TClaimsWritten written;
    std::string_view eol = "\r\n";
    std::string record, after;
    for (const TGroup* group : ClaimGroups(groups)) {
        const TQso& claim = groups.Claim(*group);
        // The record as the scan found it, or the log has changed: the bytes it held, the
        // first "<EOR>" where it ended, and where the file ended it, no more bytes (a Ctrl-Z
        // ends a file too).
        read(claim.offset, static_cast<std::size_t>(claim.size), record);
        const std::size_t heldSize = std::min<std::size_t>(record.size(), TTextReader::HoldLimit);
        const std::size_t endAt = FindEndOfRecord(record);
        const bool ended = endAt != std::string::npos;
        if (record.size() != claim.size ||
            HeldTextHash(std::string_view(record).substr(0, heldSize)) != claim.textHash ||
            (ended && endAt + kEndOfRecord.size() != record.size()))
            throw ELogChanged(log);
        if (!ended) {
            read(claim.offset + claim.size, 1, after);
            if (!after.empty() && after != "\x1a")
                throw ELogChanged(log);
        }
        if (written.records++ == 0) {
            // The log's line end: the first in the record's text (which starts with the end of
            // the line before it), or the one that ends the line before it.
            read(claim.offset - std::min<std::uint64_t>(claim.offset, 2), 2, after);
            if (const auto found = LineEndOf(record); !found.empty())
                eol = found;
            else if (after.ends_with('\n'))
                eol = after == "\r\n" ? "\r\n" : "\n";
            else if (after.ends_with('\r'))
                eol = "\r";
            WriteHeader(out, eol, options);
        }
        if (!ended)
            record += kEndOfRecord;
        if (CutLengthToRecordEnd(record, record.size() - kEndOfRecord.size()))
            written.linesCut.push_back(claim.line);
        const std::size_t start = RecordStart(record);
        // The scan of a long record reads its fields from its first HoldLimit bytes: IOTA is
        // added to the field found there, or a new field goes before the first tag.
        if (options.markSubmitted && !AddIotaToSubmitted(record, TTextReader::HoldLimit))
            record.insert(std::min(record.find('<', start), record.size()), kSubmittedToIota);
        out.Write(std::string_view(record).substr(start));
        out.Write(eol);
    }
    if (written.records == 0)
        WriteHeader(out, eol, options);
    return written;
}

}  // namespace

std::string LengthsCutText(const TClaimsWritten& written)
{
    const std::size_t count = written.linesCut.size();
    std::string lines;
    for (const std::int64_t line : written.linesCut)
        lines += (lines.empty() ? "" : ", ") + std::to_string(line);
    return (count == 1 ? "1 claim's last field ran" : std::to_string(count) + " claims' last fields ran") +
           " past the end of the record (line" + (count == 1 ? " " : "s ") + lines +
           "): the length was cut to the record's end, so that every ADIF reader reads the value this "
           "scan read.";
}

std::vector<const TGroup*> ClaimGroups(const TGroupTally& groups)
{
    std::vector<const TGroup*> claims;
    for (const TGroup* group : groups.Sorted())
        if (group->Status() == TGroupStatus::Confirmed)
            claims.push_back(group);
    std::ranges::sort(claims, {}, [&groups](const TGroup* group) { return groups.Claim(*group).offset; });
    return claims;
}

TClaimsWritten WriteClaimsAdif(TTextSink& out, const TGroupTally& groups, const std::string& log,
                               const TClaimsOptions& options)
{
    const std::filesystem::path path = PathFromNative(log);
    const auto file = OpenSourceFile(path);
    if (file->Stamp() != groups.LogStamp())
        throw ELogChanged(log);
    const TClaimsWritten written =
        WriteClaims(out, groups, log, options, [&](std::uint64_t offset, std::size_t size, std::string& bytes) {
            file->Seek(offset);
            bytes.resize(size);
            std::size_t got = 0;
            for (std::size_t read = 1; got < size && read > 0; got += read)
                read = file->Read(bytes.data() + got, size - got);
            bytes.resize(got);
        });
    // A logger may have written to the log while it was copied from.
    if (StampOf(path) != groups.LogStamp())
        throw ELogChanged(log);
    return written;
}

TClaimsWritten WriteClaimsAdifFromMemory(TTextSink& out, const TGroupTally& groups, std::string_view log,
                                         const TClaimsOptions& options)
{
    return WriteClaims(out, groups, "", options, [log](std::uint64_t offset, std::size_t size, std::string& bytes) {
        bytes = log.substr(std::min<std::uint64_t>(offset, log.size()), size);
    });
}

TClaimsWritten SaveClaims(const std::filesystem::path& file, const TGroupTally& groups, const std::string& log,
                          const TClaimsOptions& options)
{
    std::error_code error;
    if (std::filesystem::equivalent(FollowLinks(file), PathFromNative(log), error))
        throw EClaimsOverLog();
    std::string extension = NativeFromPath(file.extension());
    std::ranges::transform(extension, extension.begin(), AsciiUpper);
    TTextWriter writer(file);
    TClaimsWritten written;
    if (extension == ".CSV")
        WriteGroupsCsv(writer, groups, ClaimGroups(groups));
    else
        written = WriteClaimsAdif(writer, groups, log, options);
    writer.Commit();
    return written;
}

bool AddIotaToSubmitted(std::string& record, std::size_t within)
{
    TAdifFieldReader reader(std::string_view(record).substr(0, within));
    for (TAdifField field; reader.Next(field);) {
        if (!NameIs(field.name, "CREDIT_SUBMITTED"))
            continue;
        if (LengthOf(field.length) != field.value.size())
            return false;  // the text ends within its value
        // A blank value names nothing: IOTA alone takes its place.
        const std::string value = Trimmed(field.value).empty() ? "IOTA" : std::string(field.value) + ",IOTA";
        std::string written = "<" + std::string(field.name) + ":" + std::to_string(value.size());
        if (field.typed)
            written += ":" + std::string(field.type);
        written += ">" + value;
        record.replace(field.at, field.written.size(), written);
        return true;
    }
    return false;
}

std::string AdifTimestamp(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<seconds>(time - day));
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u %02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

}  // namespace quorel
