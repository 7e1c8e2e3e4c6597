#include "statistic/RecordScanner.h"

#include "platform/Ascii.h"
#include "platform/ByteBlock.h"

namespace quorel {

namespace {

constexpr std::string_view kEndOfRecord = "<EOR>";
constexpr std::string_view kPaperReceived = "<QSL_RCVD:1>Y";
constexpr std::string_view kLotwReceived = "<LOTW_QSL_RCVD:1>Y";
constexpr std::string_view kEqslReceived = "<EQSL_QSL_RCVD:1>Y";
constexpr std::string_view kIota = "<IOTA:6>";
constexpr std::size_t kReferenceSize = 6;

// Whether the upper-cased text at `at` starts with `mark` (all marks are upper case).
bool MarkAt(std::string_view text, std::size_t at, std::string_view mark) noexcept
{
    if (text.size() - at < mark.size())
        return false;
    for (std::size_t i = 0; i < mark.size(); ++i)
        if (AsciiUpper(text[at + i]) != mark[i])
            return false;
    return true;
}

} // namespace

void TRecordScanner::AppendLine(std::string_view line)
{
    if (referenceWanted_ > 0) {
        // The reference runs on into this line, across the space that joins the lines.
        reference_[referenceSize_++] = ' ';
        --referenceWanted_;
        referenceFrom_ = 0;
    }
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    TByteFinder<'<'> tags(begin, end);
    for (const char* p = tags.Next(); p != end; p = tags.Next()) {
        const auto at = static_cast<std::size_t>(p - begin);
        if (end - p < 2)
            break;
        switch (AsciiUpper(p[1])) {
        case 'E':
            if (MarkAt(line, at, kEndOfRecord)) {
                TakeReference(line, at + kEndOfRecord.size());
                ExamineRecord();
            } else if (MarkAt(line, at, kEqslReceived)) {
                eqslFound_ = true;
            }
            break;
        case 'Q':
            paperFound_ = paperFound_ || MarkAt(line, at, kPaperReceived);
            break;
        case 'L':
            lotwFound_ = lotwFound_ || MarkAt(line, at, kLotwReceived);
            break;
        case 'I':
            if (!iotaFound_ && MarkAt(line, at, kIota)) {
                iotaFound_ = true;
                referenceWanted_ = kReferenceSize;
                referenceFrom_ = at + kIota.size();
            }
            break;
        default:
            break;
        }
    }
    TakeReference(line, line.size());
}

void TRecordScanner::EndOfFile()
{
    ExamineRecord();
}

// Takes what the reference still wants from the current line, up to `until`.
void TRecordScanner::TakeReference(std::string_view line, std::size_t until)
{
    while (referenceWanted_ > 0 && referenceFrom_ < until) {
        reference_[referenceSize_++] = AsciiUpper(line[referenceFrom_++]);
        --referenceWanted_;
    }
}

void TRecordScanner::ExamineRecord()
{
    const bool confirmed = (filter_.Paper() && paperFound_) || (filter_.Lotw() && lotwFound_) ||
                           (filter_.Eqsl() && eqslFound_);
    if (confirmed && iotaFound_) {
        const std::string_view reference(reference_.data(), referenceSize_);
        if (const auto continent = ContinentFromCode(reference.substr(0, 2)))
            tally_.AddReference(*continent, reference);
    }
    paperFound_ = lotwFound_ = eqslFound_ = iotaFound_ = false;
    referenceSize_ = referenceWanted_ = referenceFrom_ = 0;
}

} // namespace quorel
