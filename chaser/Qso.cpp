#include "chaser/Qso.h"

#include "chaser/Band.h"
#include "platform/Ascii.h"

namespace quorel {

std::int64_t LineAt(const TScannedRecord& record, std::size_t at) noexcept
{
    // The record's line, and one more for each line end before the place: CR, LF or CR LF.
    std::int64_t line = record.line;
    const std::string_view text = record.text.substr(0, at);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

TQso QsoOf(const TScannedRecord& record, const TRecordFields& fields)
{
    TQso qso;
    // A record starts just after the one before it, often on that one's last line.
    qso.line = LineAt(record, record.text.find('<'));
    qso.offset = record.offset;
    qso.size = record.size;
    qso.call = TShortText<13>(fields.call);
    qso.date = TShortText<8>(fields.qsoDate);
    qso.time = TShortText<6>(fields.timeOn);
    qso.band = TShortText<6>(fields.band.empty() ? BandOfFrequency(fields.freq) : fields.band);
    qso.mode = TShortText<15>(fields.submode.empty() ? fields.mode : fields.submode);
    qso.stationCallsign = TShortText<13>(fields.stationCallsign);
    qso.confirmedBy = static_cast<std::uint8_t>(record.confirmedBy);
    // LoTW's own report gives the date of a match as QSLRDATE.
    if (record.lotwReport) {
        qso.received[1] =
            DateNumber(fields.lotwReceivedDate.empty() ? fields.qslReceivedDate : fields.lotwReceivedDate);
    } else {
        qso.received[0] = DateNumber(fields.qslReceivedDate);
        qso.received[1] = DateNumber(fields.lotwReceivedDate);
    }
    qso.received[2] = DateNumber(fields.eqslReceivedDate);
    return qso;
}

std::uint32_t DateNumber(std::string_view date) noexcept
{
    if (date.size() != 8)
        return 0;
    std::uint32_t number = 0;
    for (const char digit : date) {
        if (!AsciiDigit(digit))
            return 0;
        number = 10 * number + static_cast<std::uint32_t>(digit - '0');
    }
    return number;
}

}  // namespace quorel
