#include "chaser/RecordFields.h"

#include "platform/Ascii.h"
#include "platform/ByteBlock.h"
#include "statistic/Mark.h"

#include <bit>
#include <cstdint>

namespace quorel {

namespace {

// The place for a field of this name, or none. Most fields of a record are of other
// names: their length and first letter turn them away before any comparison.
std::string_view* Slot(TRecordFields& fields, std::string_view name) noexcept
{
    if (name.empty())
        return nullptr;
    std::string_view wanted;
    std::string_view* slot = nullptr;
    const auto choose = [&](std::string_view upper, std::string_view& member) {
        wanted = upper;
        slot = &member;
    };
    switch (name.size() * 256 + static_cast<unsigned char>(AsciiUpper(name.front()))) {
    case 4 * 256 + 'C': choose("CALL", fields.call); break;
    case 4 * 256 + 'B': choose("BAND", fields.band); break;
    case 4 * 256 + 'F': choose("FREQ", fields.freq); break;
    case 4 * 256 + 'M': choose("MODE", fields.mode); break;
    case 4 * 256 + 'D': choose("DXCC", fields.dxcc); break;
    case 7 * 256 + 'T': choose("TIME_ON", fields.timeOn); break;
    case 7 * 256 + 'S': choose("SUBMODE", fields.submode); break;
    case 8 * 256 + 'Q':
        if (AsciiUpper(name[2]) == 'L')
            choose("QSLRDATE", fields.qslReceivedDate);
        else
            choose("QSO_DATE", fields.qsoDate);
        break;
    case 13 * 256 + 'L': choose("LOTW_QSLRDATE", fields.lotwReceivedDate); break;
    case 13 * 256 + 'E': choose("EQSL_QSLRDATE", fields.eqslReceivedDate); break;
    case 14 * 256 + 'C': choose("CREDIT_GRANTED", fields.creditGranted); break;
    case 16 * 256 + 'S': choose("STATION_CALLSIGN", fields.stationCallsign); break;
    case 16 * 256 + 'C': choose("CREDIT_SUBMITTED", fields.creditSubmitted); break;
    default: return nullptr;
    }
    return NameIs(name, wanted) ? slot : nullptr;
}

}  // namespace

// Plain loops: most values have no blanks to pass, and a search's call costs more.
std::string_view Trimmed(std::string_view text) noexcept
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t first = 0, last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    if (first == last)
        return {};
    while (blank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

TRecordFields ReadRecordFields(std::string_view text)
{
    TRecordFields fields;
    TAdifFieldReader reader(text);
    for (TAdifField field; reader.Next(field);) {
        // The first field of a name is the record's, even when it is blank: then the
        // record has no such value. Loggers pad values, and a blank one is a missing one.
        if (std::string_view* slot = Slot(fields, field.name); slot && slot->data() == nullptr) {
            const std::string_view value = Trimmed(field.value);
            *slot = value.empty() ? std::string_view(field.value.data(), 0) : value;
        }
    }
    return fields;
}

TRecordGlance GlanceAt(std::string_view text) noexcept
{
    constexpr TMark kQsoDate("<QSO_DATE:");
    constexpr TMark kCreditGranted("<CREDIT_GRANTED:");
    constexpr TMark kCreditSubmitted("<CREDIT_SUBMITTED:");
    constexpr TMark kDxcc("<DXCC:");
    constexpr TMark kBand("<BAND:");
    constexpr TMark kFreq("<FREQ:");
    TRecordGlance glance;
    glance.text = text;
    for (std::size_t block = 0; block < text.size(); block += TByteBlock::Size) {
        const char* const base = text.data() + block;
        std::uint64_t tags = TByteBlock(base).AnyOf<'<'>();
        if (text.size() - block < TByteBlock::Size)
            tags &= (std::uint64_t(1) << (text.size() - block)) - 1;
        for (; tags != 0; tags &= tags - 1) {
            const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(tags));
            const char* const p = text.data() + at;
            const std::size_t left = text.size() - at;
            const auto count = [&](const TMark& mark, std::size_t& tags, std::size_t& first) {
                if (mark.At(p, left) && tags++ == 0)
                    first = at;
            };
            switch (AsciiUpper(p[1])) {
            case 'C':
                glance.creditTags += kCreditGranted.At(p, left);
                glance.submittedTags += kCreditSubmitted.At(p, left);
                break;
            case 'Q': count(kQsoDate, glance.qsoDateTags, glance.qsoDateAt); break;
            case 'D': count(kDxcc, glance.dxccTags, glance.dxccAt); break;
            case 'B': count(kBand, glance.bandTags, glance.bandAt); break;
            case 'F': count(kFreq, glance.freqTags, glance.freqAt); break;
            default: break;
            }
        }
    }
    return glance;
}

std::string_view TRecordGlance::QsoDate() const noexcept
{
    if (qsoDateTags == 0)
        return {};
    // Nearly every log writes the date as <QSO_DATE:8>: its value follows at once.
    constexpr std::string_view kPlain = ":8>";
    const std::size_t value = qsoDateAt + 12;
    if (text.compare(qsoDateAt + 9, kPlain.size(), kPlain) == 0 && value + 8 <= text.size())
        return text.substr(value, 8);
    TAdifFieldReader reader(text.substr(qsoDateAt));
    TAdifField field;
    return reader.Next(field) && field.at == 0 ? field.value : std::string_view();
}

// The fields before the tag are read by their lengths: a tag within a value is none.
std::string_view TRecordGlance::FieldValue(std::size_t tags, std::size_t at) const noexcept
{
    if (tags == 0)
        return {};
    TAdifFieldReader reader(text);
    for (TAdifField field; reader.Next(field) && field.at <= at;)
        if (field.at == at)
            return Trimmed(field.value);
    return {};
}

// The names read so are of four letters: "<DXCC:", "<BAND:", "<FREQ:" are six bytes.
std::string_view TRecordGlance::ValueAfter(std::size_t tags, std::size_t at) const noexcept
{
    if (tags == 0)
        return {};
    // Nearly every log writes a length of one digit: the value follows at once.
    const std::size_t value = at + 8;
    if (value <= text.size() && text[value - 1] == '>' && AsciiDigit(text[value - 2])) {
        const std::size_t length = static_cast<std::size_t>(text[value - 2] - '0');
        return Trimmed(text.substr(value, std::min(length, text.size() - value)));
    }
    TAdifFieldReader reader(text.substr(at));
    TAdifField field;
    return reader.Next(field) && field.at == 0 ? Trimmed(field.value) : std::string_view();
}

bool NamesIota(std::string_view credits) noexcept
{
    for (std::size_t start = 0; start <= credits.size();) {
        const std::size_t comma = std::min(credits.find(',', start), credits.size());
        const std::string_view credit = credits.substr(start, comma - start);
        if (NameIs(Trimmed(credit.substr(0, credit.find(':'))), "IOTA"))
            return true;
        start = comma + 1;
    }
    return false;
}

}  // namespace quorel
