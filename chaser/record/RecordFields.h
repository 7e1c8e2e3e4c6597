#pragma once

#include "chaser/record/AdifFields.h"
#include "chaser/record/Band.h"
#include "platform/Ascii.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace quorel {

// The fields of one record that the chaser's figures need: the first of each name.
struct TRecordFields {
    std::string_view call, qsoDate, timeOn, band, freq, mode, submode, stationCallsign;
    std::string_view qslReceivedDate, lotwReceivedDate, eqslReceivedDate;
    std::string_view creditGranted, creditSubmitted;
    std::string_view dxcc;
};

// The first field of each name, without the blanks around its value (spaces, tabs, line
// ends): a blank value is a missing one.
TRecordFields ReadRecordFields(std::string_view text);

// `text` without the blanks around it (spaces, tabs, line ends).
std::string_view TrimmedBlanks(std::string_view text) noexcept;
// The same, told at once for most values, which have no blanks around them: a blank is
// below '!'. Inline, as the scan asks it of most records.
inline std::string_view Trimmed(std::string_view text) noexcept
{
    const auto printable = [](char c) { return static_cast<unsigned char>(c) > ' '; };
    if (!text.empty() && printable(text.front()) && printable(text.back()))
        return text;
    return TrimmedBlanks(text);
}

// What a quick look at a record's text finds, without reading its fields by length: how
// often the tags of QSO_DATE, CREDIT_GRANTED and CREDIT_SUBMITTED stand in it, in fields
// or in the values of others, and the value after the first QSO_DATE tag; the same of
// DXCC. Enough to know that a record cannot change a group's figures: a record that holds
// none of those tags has none of those fields, and where one QSO_DATE tag stands, the
// field, if the record has one, is that one.
struct TRecordGlance {
    std::string_view text;
    std::size_t qsoDateTags = 0;
    std::size_t creditTags = 0;
    std::size_t submittedTags = 0;
    std::size_t qsoDateAt = 0;  // where the first QSO_DATE tag stands
    std::size_t dxccTags = 0;
    std::size_t dxccAt = 0;
    std::size_t bandTags = 0, bandAt = 0;
    std::size_t freqTags = 0, freqAt = 0;

    // The value after the first QSO_DATE tag, read only when asked for.
    std::string_view QsoDate() const noexcept;
    // The value after the first DXCC tag, without blanks around it: what the field holds,
    // unless the tag stands in a value.
    std::string_view Dxcc() const noexcept { return ValueAfter(dxccTags, dxccAt); }
    // The same where one tag stands at most, read surely as BAND and FREQ are.
    std::string_view DxccField() const noexcept { return FieldValue(dxccTags, dxccAt); }
    // The values of BAND and FREQ where one tag of each stands at most, without blanks
    // around them: empty where the tag stands in another field's value.
    std::string_view Band() const noexcept { return FieldValue(bandTags, bandAt); }
    std::string_view Freq() const noexcept { return FieldValue(freqTags, freqAt); }
    // The same of QSO_DATE: surer than QsoDate, and slower.
    std::string_view QsoDateField() const noexcept { return FieldValue(qsoDateTags, qsoDateAt); }
    // The values after the first BAND and FREQ tags, without blanks around them, read
    // without the fields before: what the fields hold, unless a tag stands in a value.
    std::string_view BandAsTagged() const noexcept { return ValueAfter(bandTags, bandAt); }
    std::string_view FreqAsTagged() const noexcept { return ValueAfter(freqTags, freqAt); }
    // The categories (CategoryBit) the record's band may be of, from its BAND and FREQ tags
    // as they stand: where a tag stands in another field's value, the record's band is
    // told by the other tag, or is none.
    unsigned TaggedCategories() const noexcept;

private:
    std::string_view FieldValue(std::size_t tags, std::size_t at) const noexcept;
    // Inline, as the scan asks it of most records: nearly every log writes a length of
    // one digit, and the value follows at once. Names of four letters: "<BAND:" is six bytes.
    std::string_view ValueAfter(std::size_t tags, std::size_t at) const noexcept
    {
        const std::size_t value = at + 8;
        if (tags == 0 || value > text.size() || text[value - 1] != '>' || !AsciiDigit(text[value - 2]))
            return ReadValueAfter(tags, at);
        const auto length = static_cast<std::size_t>(text[value - 2] - '0');
        return Trimmed(text.substr(value, std::min(length, text.size() - value)));
    }
    std::string_view ReadValueAfter(std::size_t tags, std::size_t at) const noexcept;
};

// `text` must be followed by TByteBlock::Size readable bytes.
TRecordGlance GlanceAt(std::string_view text) noexcept;

// Whether a CREDIT_GRANTED or CREDIT_SUBMITTED value names the IOTA award: "IOTA",
// "DXCC,IOTA:CARD&LOTW" and the like, in any letter case.
bool NamesIota(std::string_view credits) noexcept;

}  // namespace quorel
