#include "chaser/Claims.h"

#include "chaser/AdifFields.h"
#include "chaser/RecordFields.h"
#include "chaser/Report.h"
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
// A long record is copied a piece at a time.
constexpr std::size_t kPiece = std::size_t(1) << 16;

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

// The claims written from the log's bytes: `read(offset, size, bytes)` gives up to `size`
// of them, fewer only where the log ends.
template <class Read>
void WriteClaims(TTextSink& out, const TGroupTally& groups, const std::string& log, const TClaimsOptions& options,
                 Read read)
{
    const auto readWhole = [&](std::uint64_t offset, std::size_t size, std::string& bytes) {
        read(offset, size, bytes);
        if (bytes.size() != size)
            throw ELogChanged(log);  // it ends sooner than it did
    };
    std::string_view eol = "\r\n";
    bool headerWritten = false;
    std::string held, piece;
    for (const TGroup* group : ClaimGroups(groups)) {
        const TQso& claim = groups.Claim(*group);
        // The scan read the record's fields from its first HoldLimit bytes: IOTA is added to
        // the field the scan found, if the record has one.
        const auto headSize = static_cast<std::size_t>(std::min<std::uint64_t>(claim.size, TTextReader::HoldLimit));
        readWhole(claim.offset, headSize, held);
        if (!headerWritten) {
            // The log's line end: the first in the record's text (which starts with the end of
            // the line before it), or the one that ends the line before it.
            read(claim.offset - std::min<std::uint64_t>(claim.offset, 2), 2, piece);
            if (const auto found = LineEndOf(held); !found.empty())
                eol = found;
            else if (piece.ends_with('\n'))
                eol = piece == "\r\n" ? "\r\n" : "\n";
            else if (piece.ends_with('\r'))
                eol = "\r";
            WriteHeader(out, eol, options);
            headerWritten = true;
        }
        held.erase(0, RecordStart(held));
        // A new field goes before the first tag, where a scan of a long record still reads it.
        if (options.markSubmitted && !AddIotaToSubmitted(held))
            held.insert(std::min(held.find('<'), held.size()), kSubmittedToIota);
        // The last bytes are held back until the record's end shows whether they are its "<EOR>".
        for (std::uint64_t at = headSize;;) {
            if (held.size() > kEndOfRecord.size()) {
                out.Write(std::string_view(held).substr(0, held.size() - kEndOfRecord.size()));
                held.erase(0, held.size() - kEndOfRecord.size());
            }
            if (at == claim.size)
                break;
            readWhole(claim.offset + at, static_cast<std::size_t>(std::min<std::uint64_t>(claim.size - at, kPiece)),
                      piece);
            at += piece.size();
            held += piece;
        }
        const bool ended = IsEndOfRecord(held);
        if (!ended)
            out.Write(held);  // the file ended the record
        out.Write(ended ? std::string_view(held) : kEndOfRecord);
        out.Write(eol);
    }
    if (!headerWritten)
        WriteHeader(out, eol, options);
}

}  // namespace

std::vector<const TGroup*> ClaimGroups(const TGroupTally& groups)
{
    std::vector<const TGroup*> claims;
    for (const TGroup* group : groups.Sorted())
        if (group->Status() == TGroupStatus::Confirmed)
            claims.push_back(group);
    std::ranges::sort(claims, {}, [&groups](const TGroup* group) { return groups.Claim(*group).offset; });
    return claims;
}

void WriteClaimsAdif(TTextSink& out, const TGroupTally& groups, const std::string& log, const TClaimsOptions& options)
{
    const std::filesystem::path path = PathFromNative(log);
    const auto file = OpenSourceFile(path);
    if (file->Stamp() != groups.LogStamp())
        throw ELogChanged(log);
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
}

void WriteClaimsAdifFromMemory(TTextSink& out, const TGroupTally& groups, std::string_view log,
                               const TClaimsOptions& options)
{
    WriteClaims(out, groups, "", options, [log](std::uint64_t offset, std::size_t size, std::string& bytes) {
        bytes = log.substr(std::min<std::uint64_t>(offset, log.size()), size);
    });
}

void SaveClaims(const std::filesystem::path& file, const TGroupTally& groups, const std::string& log,
                const TClaimsOptions& options)
{
    std::error_code error;
    if (std::filesystem::equivalent(FollowLinks(file), PathFromNative(log), error))
        throw EClaimsOverLog();
    std::string extension = NativeFromPath(file.extension());
    std::ranges::transform(extension, extension.begin(), AsciiUpper);
    TTextWriter writer(file);
    if (extension == ".CSV")
        WriteGroupsCsv(writer, groups, ClaimGroups(groups));
    else
        WriteClaimsAdif(writer, groups, log, options);
    writer.Commit();
}

bool AddIotaToSubmitted(std::string& record)
{
    TAdifFieldReader reader(record);
    for (TAdifField field; reader.Next(field);) {
        if (!NameIs(field.name, "CREDIT_SUBMITTED"))
            continue;
        std::size_t length = 0;
        const char* const end = field.length.data() + field.length.size();
        if (const auto read = std::from_chars(field.length.data(), end, length);
            read.ec != std::errc() || length != field.value.size())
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
