#include "statistic/RecordScanner.h"

#include "platform/Ascii.h"
#include "platform/ByteBlock.h"
#include "statistic/Mark.h"

#include <bit>

namespace quorel {

namespace {

constexpr TMark kEndOfRecord("<EOR>");
constexpr TMark kPaperReceived("<QSL_RCVD:1>Y");
constexpr TMark kLotwReceived("<LOTW_QSL_RCVD:1>Y");
constexpr TMark kEqslReceived("<EQSL_QSL_RCVD:1>Y");
constexpr TMark kIota("<IOTA:6>");
constexpr TMark kIotaField("<IOTA:");
constexpr std::size_t kReferenceSize = 6;

}  // namespace

void TRecordScanner::Follow(TTextReader& reader, TRecordSink& sink, std::int64_t line)
{
    reader_ = &reader;
    sink_ = &sink;
    line_ = recordLine_ = line;
    reader.HoldFromHere();
}

void TRecordScanner::Append(std::string_view line, bool endsLine)
{
    if (referenceWanted_ > 0) {
        // The reference runs on into this part; into a new line across the space that
        // joins the lines.
        if (!lineGoesOn_) {
            reference_[referenceSize_++] = ' ';
            --referenceWanted_;
        }
        referenceFrom_ = 0;
    }
    lineGoesOn_ = !endsLine;
    for (std::size_t block = 0; block < line.size(); block += TByteBlock::Size) {
        const char* const base = line.data() + block;
        std::uint64_t tags = TByteBlock(base).AnyOf<'<'>();
        if (tags == 0)
            continue;
        // Every mark begins with "<" and one of the letters E, Q, L, I; most tags of a log
        // begin with others. The byte after a line's last "<" lies in the padding or the
        // next line, and the mark tests reject it.
        tags &= TByteBlock(base + 1).AnyLetterOf<'e', 'q', 'l', 'i'>();
        if (line.size() - block < TByteBlock::Size)
            tags &= (std::uint64_t(1) << (line.size() - block)) - 1;
        for (; tags != 0; tags &= tags - 1)
            ExamineTag(line, block + static_cast<std::size_t>(std::countr_zero(tags)));
    }
    TakeReference(line, line.size());
    line_ += endsLine;
}

void TRecordScanner::ExamineTag(std::string_view line, std::size_t at)
{
    const char* const p = line.data() + at;
    const std::size_t left = line.size() - at;
    switch (AsciiUpper(p[1])) {
    case 'E':
        if (kEndOfRecord.At(p, left)) {
            TakeReference(line, at + kEndOfRecord.Size());
            const char* const next = p + kEndOfRecord.Size();
            if (sink_) {
                ExamineRecord(next);
                reader_->HoldFrom(next);
                recordLine_ = line_;
            } else {
                ExamineRecord(nullptr);
            }
        } else {
            eqslFound_ = eqslFound_ || kEqslReceived.At(p, left);
        }
        break;
    case 'Q': paperFound_ = paperFound_ || kPaperReceived.At(p, left); break;
    case 'L': lotwFound_ = lotwFound_ || kLotwReceived.At(p, left); break;
    default:  // 'I'
        if (!kIotaField.At(p, left))
            break;
        ++iotaTags_;
        if (!iotaFound_ && kIota.At(p, left)) {
            iotaFound_ = true;
            referenceWanted_ = kReferenceSize;
            referenceFrom_ = at + kIota.Size();
            if (sink_)
                referenceTagAt_ = reader_->HeldUpTo(p).size();
        }
        break;
    }
}

void TRecordScanner::EndOfFile()
{
    ExamineRecord(sink_ ? reader_->HandedOutEnd() : nullptr);
}

// Takes what the reference still wants from the current line, up to `until`.
void TRecordScanner::TakeReference(std::string_view line, std::size_t until)
{
    while (referenceWanted_ > 0 && referenceFrom_ < until) {
        reference_[referenceSize_++] = AsciiUpper(line[referenceFrom_++]);
        --referenceWanted_;
    }
}

void TRecordScanner::ExamineRecord(const char* end)
{
    // Only a record with a reference needs the switches; reading them changes nothing.
    unsigned confirmedBy = 0;
    if (iotaFound_) {
        if (paperFound_ && (lotwReport_ ? switches_.Lotw() : switches_.Paper()))
            confirmedBy |= lotwReport_ ? kByLotw : kByCard;
        if (lotwFound_ && switches_.Lotw())
            confirmedBy |= kByLotw;
        if (eqslFound_ && switches_.Eqsl())
            confirmedBy |= kByEqsl;
    }
    const std::string_view reference(reference_.data(), referenceSize_);
    const auto continent =
        iotaFound_ && (confirmedBy != 0 || sink_) ? ContinentFromCode(reference.substr(0, 2)) : std::nullopt;
    if (confirmedBy != 0 && continent && tally_)
        tally_->AddReference(*continent, reference);
    // Most records have no IOTA field: their text is not even looked up.
    if (sink_ && iotaTags_ > 0)
        sink_->RecordScanned({reader_->HeldUpTo(end), reader_->HeldOffset(), reader_->HeldSizeUpTo(end), recordLine_,
                              reference, continent, referenceTagAt_, iotaTags_, confirmedBy, lotwReport_});
    paperFound_ = lotwFound_ = eqslFound_ = iotaFound_ = false;
    referenceSize_ = referenceWanted_ = referenceFrom_ = iotaTags_ = 0;
}

}  // namespace quorel
