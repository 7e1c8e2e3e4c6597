#pragma once

#include "chaser/AdifFields.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorel {

// The fields of one record that the chaser's figures need: the first of each name.
struct TRecordFields {
    std::string_view call, qsoDate, timeOn, band, freq, mode, submode, stationCallsign;
    std::string_view qslReceivedDate, lotwReceivedDate, eqslReceivedDate;
    std::string_view creditGranted;
    // Its IOTA fields, in order; a record with more than this has no more read.
    static constexpr std::size_t MostIotaFields = 4;
    std::array<TAdifField, MostIotaFields> iota;
    std::size_t iotaCount = 0;
};

TRecordFields ReadRecordFields(std::string_view text);

// Whether a CREDIT_GRANTED value names the IOTA award: "IOTA", "DXCC,IOTA:CARD&LOTW"
// and the like, in any letter case.
bool GrantsIota(std::string_view creditGranted) noexcept;

}  // namespace quorel
