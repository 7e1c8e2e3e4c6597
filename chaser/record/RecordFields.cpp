#include "chaser/record/RecordFields.h"

#include "platform/Ascii.h"
#include "platform/ByteBlock.h"
#include "statistic/Mark.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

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

// Plain loops: a search's call costs more than the few blanks there are to pass.
std::string_view TrimmedBlanks(std::string_view text) noexcept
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

namespace {

// The tags a glance counts, known by the first four bytes of their names with bit 0x20
// set (the same for a name in any letter case): most tags of a record begin otherwise,
// and are passed after one lookup; the few others are then compared whole.
enum class TGlancedTag : std::uint8_t { None, QsoDate, Credit, Dxcc, Band, Freq };

constexpr std::uint32_t NamePrefix(std::string_view name) noexcept
{
    std::array<char, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(name[i] | 0x20);
    return std::bit_cast<std::uint32_t>(bytes);
}

constexpr std::size_t PrefixSlot(std::uint32_t prefix, std::uint32_t factor) noexcept
{
    return static_cast<std::uint32_t>(prefix * factor) >> 29;
}

struct TPrefixTable {
    std::uint32_t factor = 0;
    // An empty place holds 0, which no prefix equals: each of its bytes has bit 0x20.
    std::array<std::uint32_t, 8> prefix{};
    std::array<TGlancedTag, 8> tag{};
};

// A multiplier that puts each glanced tag's prefix in a place of its own.
constexpr TPrefixTable kPrefixes = [] {
    constexpr std::array<std::pair<std::string_view, TGlancedTag>, 5> tags{{
        {"QSO_", TGlancedTag::QsoDate},
        {"CRED", TGlancedTag::Credit},
        {"DXCC", TGlancedTag::Dxcc},
        {"BAND", TGlancedTag::Band},
        {"FREQ", TGlancedTag::Freq},
    }};
    for (std::uint32_t factor = 0x9E3779B1u;; factor += 2) {
        TPrefixTable table{factor, {}, {}};
        bool apart = true;
        for (const auto& [name, tag] : tags) {
            const std::size_t slot = PrefixSlot(NamePrefix(name), factor);
            apart = apart && table.tag[slot] == TGlancedTag::None;
            table.prefix[slot] = NamePrefix(name);
            table.tag[slot] = tag;
        }
        if (apart)
            return table;
    }
}();

}  // namespace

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
            const char* const p = base + std::countr_zero(tags);
            std::uint32_t prefix;
            std::memcpy(&prefix, p + 1, sizeof prefix);
            prefix |= 0x20202020u;
            const std::size_t slot = PrefixSlot(prefix, kPrefixes.factor);
            if (kPrefixes.prefix[slot] != prefix)
                continue;
            const auto at = static_cast<std::size_t>(p - text.data());
            const std::size_t left = text.size() - at;
            const auto count = [&](const TMark& mark, std::size_t& seen, std::size_t& first) {
                if (mark.At(p, left) && seen++ == 0)
                    first = at;
            };
            switch (kPrefixes.tag[slot]) {
            case TGlancedTag::Credit:
                glance.creditTags += kCreditGranted.At(p, left);
                glance.submittedTags += kCreditSubmitted.At(p, left);
                break;
            case TGlancedTag::QsoDate: count(kQsoDate, glance.qsoDateTags, glance.qsoDateAt); break;
            case TGlancedTag::Dxcc: count(kDxcc, glance.dxccTags, glance.dxccAt); break;
            case TGlancedTag::Band: count(kBand, glance.bandTags, glance.bandAt); break;
            case TGlancedTag::Freq: count(kFreq, glance.freqTags, glance.freqAt); break;
            case TGlancedTag::None: break;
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
    const std::size_t value = qsoDateAt + 12;
    if (value + 8 <= text.size() && text[value - 3] == ':' && text[value - 2] == '8' && text[value - 1] == '>')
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

std::string_view TRecordGlance::ReadValueAfter(std::size_t tags, std::size_t at) const noexcept
{
    if (tags == 0)
        return {};
    TAdifFieldReader reader(text.substr(at));
    TAdifField field;
    return reader.Next(field) && field.at == 0 ? Trimmed(field.value) : std::string_view();
}

unsigned TRecordGlance::TaggedCategories() const noexcept
{
    if (bandTags > 1 || freqTags > 1)
        return kAllCategories;
    // Most records are told by the forms of their values alone; a record of no band may
    // be taken for one of HF, and is then read whole.
    const std::string_view band = BandAsTagged(), frequency = FreqAsTagged();
    if (SurelyHfOrNoBand(band) && SurelyHfOrNoFrequency(frequency))
        return CategoryBit(TBandCategory::Hf);
    unsigned categories = 0;
    if (const auto ofBand = CategoryOfBand(band))
        categories |= CategoryBit(*ofBand);
    if (const auto ofFrequency = CategoryOfFrequency(frequency))
        categories |= CategoryBit(*ofFrequency);
    return categories;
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
