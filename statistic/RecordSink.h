#pragma once

#include "platform/RegularFile.h"
#include "statistic/Continent.h"
#include "statistic/QslSwitches.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorel {

// The kinds of confirmation, as bits.
enum TConfirmation : unsigned { kByCard = 1, kByLotw = 2, kByEqsl = 4 };

// A record that holds an IOTA field, as the statistic read it and as the file has it.
struct TScannedRecord {
    // From the record's first byte to its "<EOR>" (or the file's end), line ends as in the
    // file: its first TTextReader::HoldLimit bytes when it is longer. Followed by
    // TTextReader::Padding readable bytes.
    std::string_view text;
    // Where `text` starts in the file, counted in bytes from its first, and the record's
    // whole length there: enough to read it again whole, past HoldLimit too.
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::int64_t line = 0;  // the line it starts on, counted from 1
    // The reference the statistic read, upper case, and its continent: the record counts
    // as worked when the continent is set.
    std::string_view reference;
    std::optional<TContinent> continent;
    // Where in `text` the "<IOTA:6>" that the statistic read begins; `text.size()` or more
    // when it lies beyond the text.
    std::size_t referenceTagAt = 0;
    // How many "<IOTA:" tags of any length or type stand in the record, in its fields or
    // in the values of others: at least one.
    std::size_t iotaTags = 0;
    // The switched-on kinds that confirm it (TConfirmation bits): the statistic counted
    // it when these are set and the continent is.
    unsigned confirmedBy = 0;
    // The file is LoTW's own report, whose QSL_RCVD and QSLRDATE are LoTW's.
    bool lotwReport = false;

    // The record is longer than `text`.
    bool Cut() const noexcept { return size > text.size(); }
};

// Told of each record with an IOTA field during a scan.
class TRecordSink {
public:
    // The Start command's scan begins to read a log, and what it gathered before is void:
    // told as the tally is cleared, never when no log is named.
    virtual void ScanStarted() {}
    // That scan has opened its log, which was in the state `stamp` tells when it began to
    // read it: what the records' places in the file hold for.
    virtual void LogOpened(const TFileStamp&) {}
    virtual void RecordScanned(const TScannedRecord& record) = 0;
    // That scan has read its log, whatever it found, before it tells the user; `switches`
    // as they stand at its end.
    virtual void ScanEnded(const TQslSwitches&) {}

protected:
    ~TRecordSink() = default;
};

}  // namespace quorel
