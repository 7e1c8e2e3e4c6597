#include "chaser/record/Qso.h"

#include "chaser/record/Band.h"
#include "platform/Ascii.h"

#include <bit>
#include <chrono>
#include <cstring>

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
    qso.call = TLogValue(fields.call);
    qso.date = TLogValue(fields.qsoDate);
    qso.time = TLogValue(fields.timeOn);
    qso.band = TLogValue(fields.band.empty() ? BandOfFrequency(fields.freq) : fields.band);
    qso.mode = TLogValue(fields.submode.empty() ? fields.mode : fields.submode);
    qso.stationCallsign = TLogValue(fields.stationCallsign);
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

// Every record's date is read: its eight digits as one word, tested and combined a few
// at a time rather than one by one.
std::uint32_t DateNumber(std::string_view date) noexcept
{
    if (date.size() != 8)
        return 0;
    std::uint64_t word;  // the first digit in the lowest byte
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, date.data(), sizeof word);
    } else {
        word = 0;
        for (std::size_t i = 0; i < 8; ++i)
            word |= std::uint64_t(static_cast<unsigned char>(date[i])) << 8 * i;
    }
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0, kZeros = 0x3030303030303030;
    // A digit is 0x30 to 0x39: its high half is 3, and still 3 with 6 added.
    if ((word & kHigh) != kZeros || ((word + 0x0606060606060606) & kHigh) != kZeros)
        return 0;
    std::uint64_t digits = word - kZeros;
    digits = digits * 10 + (digits >> 8);  // pairs of digits in bytes 0, 2, 4, 6
    digits = ((digits & 0x000000FF000000FF) * (100 + (1000000ull << 32)) +
              ((digits >> 16) & 0x000000FF000000FF) * (1 + (10000ull << 32))) >>
             32;
    // ADIF's dates begin in 1930 and name real days: any other is no date.
    const auto number = static_cast<std::uint32_t>(digits);
    const std::chrono::year_month_day day{std::chrono::year(static_cast<int>(number / 10000)),
                                          std::chrono::month(number / 100 % 100), std::chrono::day(number % 100)};
    return number >= 19300101 && day.ok() ? number : 0;
}

}  // namespace quorel
