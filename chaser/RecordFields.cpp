#include "chaser/RecordFields.h"

namespace quorel {

namespace {

// The place for a field of this name, or none.
std::string_view* Slot(TRecordFields& fields, std::string_view name) noexcept
{
    struct TSlot {
        std::string_view name;
        std::string_view TRecordFields::*member;
    };
    static constexpr TSlot kSlots[] = {
        {"CALL", &TRecordFields::call},
        {"QSO_DATE", &TRecordFields::qsoDate},
        {"TIME_ON", &TRecordFields::timeOn},
        {"BAND", &TRecordFields::band},
        {"FREQ", &TRecordFields::freq},
        {"MODE", &TRecordFields::mode},
        {"SUBMODE", &TRecordFields::submode},
        {"STATION_CALLSIGN", &TRecordFields::stationCallsign},
        {"QSLRDATE", &TRecordFields::qslReceivedDate},
        {"LOTW_QSLRDATE", &TRecordFields::lotwReceivedDate},
        {"EQSL_QSLRDATE", &TRecordFields::eqslReceivedDate},
        {"CREDIT_GRANTED", &TRecordFields::creditGranted},
    };
    for (const TSlot& slot : kSlots)
        if (NameIs(name, slot.name))
            return &(fields.*slot.member);
    return nullptr;
}

std::string_view Trimmed(std::string_view text) noexcept
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

TRecordFields ReadRecordFields(std::string_view text)
{
    TRecordFields fields;
    TAdifFieldReader reader(text);
    for (TAdifField field; reader.Next(field);) {
        if (NameIs(field.name, "IOTA")) {
            if (fields.iotaCount < fields.iota.size())
                fields.iota[fields.iotaCount++] = field;
        } else if (std::string_view* slot = Slot(fields, field.name); slot && slot->data() == nullptr) {
            *slot = field.value;
        }
    }
    return fields;
}

bool GrantsIota(std::string_view creditGranted) noexcept
{
    for (std::size_t start = 0; start <= creditGranted.size();) {
        const std::size_t comma = std::min(creditGranted.find(',', start), creditGranted.size());
        const std::string_view credit = creditGranted.substr(start, comma - start);
        if (NameIs(Trimmed(credit.substr(0, credit.find(':'))), "IOTA"))
            return true;
        start = comma + 1;
    }
    return false;
}

}  // namespace quorel
