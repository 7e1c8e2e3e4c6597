#pragma once

#include "chaser/RecordFields.h"
#include "chaser/ShortText.h"
#include "statistic/RecordSink.h"

#include <array>
#include <cstdint>

namespace quorel {

// What the chaser is shown of a QSO, cut to sane lengths.
struct TQso {
    std::int64_t line = 0;  // of the file, where its record's first field stands
    TShortText<15> call;
    TShortText<8> date;   // QSO_DATE, YYYYMMDD
    TShortText<6> time;   // TIME_ON, HHMM or HHMMSS
    TShortText<7> band;   // BAND, or the band that FREQ lies in
    TShortText<15> mode;  // SUBMODE where given, else MODE
    TShortText<15> stationCallsign;
    unsigned confirmedBy = 0;  // the switched-on kinds that confirm it (TConfirmation)
    // When each kind was received, card, LoTW and eQSL.
    std::array<TShortText<8>, 3> received;
};

TQso QsoOf(const TScannedRecord& record, const TRecordFields& fields);

// The line of the file that a place in a record's text lies on.
std::int64_t LineAt(const TScannedRecord& record, std::size_t at) noexcept;

// The kinds of confirmation in order of rank: card, LoTW, eQSL.
inline constexpr std::array<TConfirmation, 3> kConfirmations{kByCard, kByLotw, kByEqsl};

}  // namespace quorel
