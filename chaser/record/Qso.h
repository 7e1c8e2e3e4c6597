#pragma once

#include "chaser/record/LogValue.h"
#include "chaser/record/RecordFields.h"
#include "statistic/RecordSink.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

namespace quorel {

// What the chaser is shown of a QSO: every group keeps one.
struct TQso {
    std::int64_t line = 0;  // of the file, where its record's first field stands
    // Where its record's text stands in the file, in bytes, and how long it is: to copy the
    // record as the log holds it.
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    // HeldTextHash of the text the scan held of it, set where it becomes a claim: the
    // record is copied only while the log still holds those bytes.
    std::size_t textHash = 0;
    TLogValue call;
    TLogValue stationCallsign;
    TLogValue date;                // QSO_DATE, YYYYMMDD
    TLogValue time;                // TIME_ON, HHMM or HHMMSS
    TLogValue band;                // BAND, or the band that FREQ lies in
    TLogValue mode;                // SUBMODE where given, else MODE
    std::uint8_t confirmedBy = 0;  // the switched-on kinds that confirm it (TConfirmation)
    // When each kind was received, card, LoTW and eQSL: YYYYMMDD as a number, 0 when
    // the log gives no such date.
    std::array<std::uint32_t, 3> received{};
};

TQso QsoOf(const TScannedRecord& record, const TRecordFields& fields);

inline std::size_t HeldTextHash(std::string_view text) noexcept
{
    return std::hash<std::string_view>{}(text);
}

// An ADIF date, YYYYMMDD from 1930-01-01 on and a day that exists, as the number
// 10000 * YYYY + 100 * MM + DD; 0 for anything else.
std::uint32_t DateNumber(std::string_view date) noexcept;

// The line of the file that a place in a record's text lies on.
std::int64_t LineAt(const TScannedRecord& record, std::size_t at) noexcept;

// The kinds of confirmation in order of rank: card, LoTW, eQSL.
inline constexpr std::array<TConfirmation, 3> kConfirmations{kByCard, kByLotw, kByEqsl};

// The rank of the best kind among `kinds` (TConfirmation bits) for a claim: card 0, LoTW 1,
// eQSL 2, and 3 when there is none.
inline int ClaimRank(unsigned kinds) noexcept
{
    return kinds == 0 ? 3 : std::countr_zero(kinds);
}

}  // namespace quorel
