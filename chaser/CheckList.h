#pragma once

#include "chaser/IotaCheck.h"
#include "chaser/RecordFields.h"
#include "chaser/ShortText.h"
#include "statistic/RecordSink.h"

#include <cstdint>
#include <functional>

namespace quorel {

// An IOTA field that is no well-formed reference.
struct TCheckEntry {
    std::int64_t line = 0;
    TShortText<13> call;
    TShortText<8> date;
    TShortText<40> field;  // as written
    TIotaProblem problem = TIotaProblem::Length;
    bool counted = false;  // the statistic read it as the record's reference
    TShortText<6> probable;
};

// Calls `keep` with each entry of the check list that a record gives, in the order of its
// text: each IOTA field that is no well-formed reference, and the record itself when it
// is longer than a scan holds.
void CheckRecord(const TScannedRecord& record, const TRecordFields& fields,
                 const std::function<void(const TCheckEntry&)>& keep);

}  // namespace quorel
