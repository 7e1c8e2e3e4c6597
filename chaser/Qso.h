#pragma once

#include "chaser/RecordFields.h"
#include "chaser/ShortText.h"
#include "statistic/RecordSink.h"

#include <array>
#include <bit>
#include <cstdint>

namespace quorel {

// What the chaser is shown of a QSO, cut to sane lengths: every group keeps one, so it is
// small and of a fixed size.
struct TQso {
    std::int64_t line = 0;  // of the file, where its record's first field stands
    // Where its record's text stands in the file, in bytes, and how long it is: to copy the
    // record as the log holds it.
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    TShortText<13> call;
    TShortText<13> stationCallsign;
    TShortText<8> date;            // QSO_DATE, YYYYMMDD
    TShortText<6> time;            // TIME_ON, HHMM or HHMMSS
    TShortText<6> band;            // BAND, or the band that FREQ lies in
    TShortText<15> mode;           // SUBMODE where given, else MODE
    std::uint8_t confirmedBy = 0;  // the switched-on kinds that confirm it (TConfirmation)
    // When each kind was received, card, LoTW and eQSL: YYYYMMDD as a number, 0 when
    // the log gives no such date.
    std::array<std::uint32_t, 3> received{};
};

TQso QsoOf(const TScannedRecord& record, const TRecordFields& fields);

// An ADIF date, YYYYMMDD, as the number 10000 * YYYY + 100 * MM + DD; 0 for anything else.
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
