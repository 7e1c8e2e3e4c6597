#include "chaser/Qso.h"

#include "chaser/Band.h"

namespace quorel {

TQso QsoOf(const TScannedRecord& record, const TRecordFields& fields)
{
    TQso qso;
    qso.line = record.line;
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
