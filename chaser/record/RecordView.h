#pragma once

#include "chaser/record/Band.h"
#include "chaser/record/Lazy.h"
#include "chaser/record/Qso.h"
#include "chaser/record/RecordFields.h"
#include "statistic/RecordSink.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorel {

// What the chaser asks of one record with an IOTA field. Two readings stand behind it,
// each made on first use: a glance at its tags, which most records need alone, and its
// fields read by their ADIF lengths, which a tag standing inside another field's value
// cannot fool. Every answer is the record's field as the second reading gives it, taken
// from the glance only where the glance tells the same; the answers that may differ say
// so in their names (AsTagged), and serve only to pass a record over.
class TRecordView {
public:
    explicit TRecordView(const TScannedRecord& record) noexcept : record_(record) {}

    const TRecordFields& Fields()
    {
        return fields_.Get([&] { return ReadRecordFields(record_.text); });
    }
    const TRecordGlance& Glance()
    {
        return glance_.Get([&] { return GlanceAt(record_.text); });
    }

    // The number of the date after the first QSO_DATE tag (DateNumber), or of the field
    // where several stand: a tag inside another value may give a date the record does
    // not have. For what may be passed over, never for what is kept.
    std::uint32_t DateAsTagged()
    {
        if (!dateAsTagged_)
            dateAsTagged_ = DateNumber(Glance().qsoDateTags <= 1 ? Glance().QsoDate() : Fields().qsoDate);
        return *dateAsTagged_;
    }
    // Whether the record may have a date: it has a QSO_DATE tag.
    bool MayHaveDate() { return Glance().qsoDateTags > 0; }
    // The year of its QSO_DATE, 0 where it has none that is a date.
    std::uint16_t Year()
    {
        const bool oneTag = Glance().qsoDateTags <= 1 && !fields_.Made();
        return static_cast<std::uint16_t>(DateNumber(oneTag ? Glance().QsoDateField() : Fields().qsoDate) / 10000);
    }
    // Its DXCC value; and the value after its first DXCC tag, which is the field's unless
    // the tag stands in another value, when the record has no DXCC field at all: where it
    // names no entity, or the one already allowed, the field does too.
    std::string_view Dxcc() { return Glance().dxccTags <= 1 && !fields_.Made() ? Glance().DxccField() : Fields().dxcc; }
    std::string_view DxccAsTagged() { return Glance().dxccTags <= 1 ? Glance().Dxcc() : Fields().dxcc; }
    // The category of its band: BAND where it names one, else FREQ.
    std::optional<TBandCategory> Category()
    {
        if (!category_) {
            const bool oneTagEach = Glance().bandTags <= 1 && Glance().freqTags <= 1;
            const auto ofBand = CategoryOfBand(oneTagEach ? Glance().Band() : Fields().band);
            category_ = ofBand ? ofBand : CategoryOfFrequency(oneTagEach ? Glance().Freq() : Fields().freq);
        }
        return *category_;
    }
    // The categories (CategoryBit) its band may be of: none outside them.
    unsigned MayBeCategories()
    {
        if (!tagged_)
            tagged_ = Glance().TaggedCategories();
        return *tagged_;
    }
    // Whether CREDIT_GRANTED and CREDIT_SUBMITTED name IOTA; a record without their tags
    // is told at a glance.
    bool MayBeCredited() { return Glance().creditTags > 0; }
    bool MayBeSubmitted() { return Glance().submittedTags > 0; }
    bool Credited() { return MayBeCredited() && NamesIota(Fields().creditGranted); }
    bool Submitted() { return MayBeSubmitted() && NamesIota(Fields().creditSubmitted); }

private:
    const TScannedRecord& record_;
    TLazy<TRecordFields> fields_;
    TLazy<TRecordGlance> glance_;
    std::optional<std::uint32_t> dateAsTagged_;
    std::optional<std::optional<TBandCategory>> category_;
    std::optional<unsigned> tagged_;
};

}  // namespace quorel
