#include "statistic/RecordScanner.h"

#include "platform/Ascii.h"
#include "platform/ByteBlock.h"
#include "statistic/Mark.h"

namespace quorel {

namespace {

constexpr TMark kEndOfRecord("<EOR>");
constexpr TMark kPaperReceived("<QSL_RCVD:1>Y");
constexpr TMark kLotwReceived("<LOTW_QSL_RCVD:1>Y");
constexpr TMark kEqslReceived("<EQSL_QSL_RCVD:1>Y");
constexpr TMark kIota("<IOTA:6>");
constexpr std::size_t kReferenceSize = 6;

// Every mark begins with "<".
struct TTagStarts {
    static std::uint64_t Candidates(const TByteBlock& block) noexcept { return block.AnyOf<'<'>(); }
    static bool Is(char) noexcept { return true; }
};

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
    TByteFinder<TTagStarts> tags(begin, end);
    for (const char* p = tags.Next(); p != end; p = tags.Next()) {
        const auto at = static_cast<std::size_t>(p - begin);
        const std::size_t left = line.size() - at;
        switch (AsciiUpper(p[1])) {
        case 'E':
            if (kEndOfRecord.At(p, left)) {
                TakeReference(line, at + kEndOfRecord.Size());
                ExamineRecord();
            } else {
                eqslFound_ = eqslFound_ || kEqslReceived.At(p, left);
            }
            break;
        case 'Q':
            paperFound_ = paperFound_ || kPaperReceived.At(p, left);
            break;
        case 'L':
            lotwFound_ = lotwFound_ || kLotwReceived.At(p, left);
            break;
        case 'I':
            if (!iotaFound_ && kIota.At(p, left)) {
                iotaFound_ = true;
                referenceWanted_ = kReferenceSize;
                referenceFrom_ = at + kIota.Size();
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
