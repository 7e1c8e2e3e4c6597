#include "chaser/Qso.h"

#include "chaser/Band.h"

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
    qso.call = TShortText<15>(fields.call);
    qso.date = TShortText<8>(fields.qsoDate);
    qso.time = TShortText<6>(fields.timeOn);
    qso.band = TShortText<7>(fields.band.empty() ? BandOfFrequency(fields.freq) : fields.band);
    qso.mode = TShortText<15>(fields.submode.empty() ? fields.mode : fields.submode);
    qso.stationCallsign = TShortText<15>(fields.stationCallsign);
    qso.confirmedBy = record.confirmedBy;
    // LoTW's own report gives the date of a match as QSLRDATE.
    if (record.lotwReport) {
        qso.received[1] =
            TShortText<8>(fields.lotwReceivedDate.empty() ? fields.qslReceivedDate : fields.lotwReceivedDate);
    } else {
        qso.received[0] = TShortText<8>(fields.qslReceivedDate);
        qso.received[1] = TShortText<8>(fields.lotwReceivedDate);
    }
    qso.received[2] = TShortText<8>(fields.eqslReceivedDate);
    return qso;
}

}  // namespace quorel
