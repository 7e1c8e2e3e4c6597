#include "chaser/CheckList.h"

#include "chaser/ReferencePlace.h"
#include "chaser/record/Qso.h"

#include <algorithm>
#include <charconv>

namespace quorel {

namespace {

// An entry at `at` of the record's text, for `field` (none for the record as a whole).
TCheckEntry EntryOf(const TScannedRecord& record, const TRecordFields& fields, const TAdifField& field,
                    TIotaProblem problem, bool counted, std::size_t at)
{
    TCheckEntry entry;
    entry.line = LineAt(record, at);
    entry.call = TLogValue(fields.call);
    entry.date = TLogValue(fields.qsoDate);
    entry.field = TShortText<40>(field.written);
    entry.problem = problem;
    entry.counted = counted;
    entry.probable = TShortText<6>(ProbableReference(field.value));
    return entry;
}

}  // namespace

std::optional<TIotaProblem> ListedProblem(const TListedGroup* listed, std::string_view dxcc) noexcept
{
    if (!listed)
        return TIotaProblem::UnknownReference;
    if (listed->status == TListedStatus::Deleted)
        return TIotaProblem::DeletedGroup;
    const auto entity = DxccEntity(dxcc);
    if (listed->dxcc.empty() || !entity || std::binary_search(listed->dxcc.begin(), listed->dxcc.end(), *entity))
        return std::nullopt;
    return TIotaProblem::OtherDxcc;
}

TCheckEntry ListedEntry(const TScannedRecord& record, const TRecordFields& fields, TIotaProblem problem)
{
    // The counted tag as a field of the record, read by the lengths before it: a tag within
    // another field's value is no field, and none is shown.
    TAdifField counted;
    TAdifFieldReader reader(record.text);
    for (TAdifField field; reader.Next(field) && field.at <= record.referenceTagAt;)
        if (field.at == record.referenceTagAt)
            counted = field;
    TCheckEntry entry = EntryOf(record, fields, counted, problem, true, record.referenceTagAt);
    entry.probable = {};  // the reference is as it should be written
    return entry;
}

void CheckRecord(const TScannedRecord& record, const TRecordFields& fields, const TIotaDirectory* directory,
                 const std::function<void(const TCheckEntry&)>& keep)
{
    // Its fields past the part held were not read: the claim may lack its call or date,
    // and a malformed IOTA field there goes unseen.
    if (record.Cut())
        keep(EntryOf(record, fields, {}, TIotaProblem::RecordTooLong, record.continent.has_value(),
                     record.text.find('<')));
    TAdifFieldReader reader(record.text);
    for (TAdifField field; reader.Next(field);) {
        if (!NameIs(field.name, "IOTA"))
            continue;
        if (const auto problem = CheckIotaField(field))
            keep(EntryOf(record, fields, field, *problem, record.continent && field.at == record.referenceTagAt,
                         field.at));
    }
    const auto place = record.continent ? ReferencePlace(record.reference, *record.continent) : std::nullopt;
    if (directory && place)
        if (const auto problem = ListedProblem(directory->AtPlace(*place), fields.dxcc))
            keep(ListedEntry(record, fields, *problem));
}

}  // namespace quorel
