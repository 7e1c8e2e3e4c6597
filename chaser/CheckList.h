#pragma once

#include "chaser/ShortText.h"
#include "chaser/directory/Directory.h"
#include "chaser/record/IotaCheck.h"
#include "chaser/record/LogValue.h"
#include "chaser/record/RecordFields.h"
#include "statistic/RecordSink.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace quorel {

// An IOTA field that is no well-formed reference.
struct TCheckEntry {
    std::int64_t line = 0;
    TLogValue call;
    TLogValue date;
    TShortText<40> field;  // as written
    TIotaProblem problem = TIotaProblem::Length;
    bool counted = false;  // the statistic read it as the record's reference
    TShortText<6> probable;
};

// Calls `keep` with each entry of the check list that a record gives, in the order of its
// text: each IOTA field that is no well-formed reference, and the record itself when it
// is longer than a scan holds; then, with a directory, what it finds wrong with the
// record's reference (ListedProblem).
void CheckRecord(const TScannedRecord& record, const TRecordFields& fields, const TIotaDirectory* directory,
                 const std::function<void(const TCheckEntry&)>& keep);

// The DXCC entity a record's DXCC value names: none where it is empty, no number, or 0
// (ADIF's "none": a station at sea, or a logger that did not know).
inline std::optional<std::uint16_t> DxccEntity(std::string_view dxcc) noexcept
{
    std::uint16_t entity = 0;
    const auto [end, error] = std::from_chars(dxcc.data(), dxcc.data() + dxcc.size(), entity);
    if (dxcc.empty() || error != std::errc() || end != dxcc.data() + dxcc.size() || entity == 0)
        return std::nullopt;
    return entity;
}

// What the user's directory finds wrong with a record of a well-formed reference: its
// group is not listed (`listed` null) or deleted, or the record's DXCC entity, where both
// it and the group's are known, is none of the group's. `dxcc` is the record's DXCC value.
std::optional<TIotaProblem> ListedProblem(const TListedGroup* listed, std::string_view dxcc) noexcept;

// The entry of such a record: its counted IOTA field as written, or none where the tag
// the count read lies within another field.
TCheckEntry ListedEntry(const TScannedRecord& record, const TRecordFields& fields, TIotaProblem problem);

}  // namespace quorel
