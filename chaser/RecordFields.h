#pragma once

#include "chaser/AdifFields.h"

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

// `text` without the blanks around it.
std::string_view Trimmed(std::string_view text) noexcept;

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
    // The value after the first DXCC tag, without blanks around it.
    std::string_view Dxcc() const noexcept { return ValueAfter(dxccTags, dxccAt); }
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

private:
    std::string_view FieldValue(std::size_t tags, std::size_t at) const noexcept;
    std::string_view ValueAfter(std::size_t tags, std::size_t at) const noexcept;
};

// `text` must be followed by TByteBlock::Size readable bytes.
TRecordGlance GlanceAt(std::string_view text) noexcept;

// Whether a CREDIT_GRANTED or CREDIT_SUBMITTED value names the IOTA award: "IOTA",
// "DXCC,IOTA:CARD&LOTW" and the like, in any letter case.
bool NamesIota(std::string_view credits) noexcept;

}  // namespace quorel
