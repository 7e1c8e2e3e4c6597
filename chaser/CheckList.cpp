#include "chaser/CheckList.h"

#include "chaser/Qso.h"

namespace quorel {

namespace {

// An entry at `at` of the record's text, for `field` (none for the record as a whole).
TCheckEntry EntryOf(const TScannedRecord& record, const TRecordFields& fields, const TAdifField& field,
                    TIotaProblem problem, bool counted, std::size_t at)
{
    TCheckEntry entry;
    entry.line = LineAt(record, at);
    entry.call = TShortText<13>(fields.call);
    entry.date = TShortText<8>(fields.qsoDate);
    entry.field = TShortText<40>(field.written);
    entry.problem = problem;
    entry.counted = counted;
    entry.probable = TShortText<6>(ProbableReference(field.value));
    return entry;
}

}  // namespace

void CheckRecord(const TScannedRecord& record, const TRecordFields& fields,
                 const std::function<void(const TCheckEntry&)>& keep)
{
    // Its fields past the part held were not read: the claim may lack its call or date,
    // and a malformed IOTA field there goes unseen.
    if (record.cut)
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
}

}  // namespace quorel
