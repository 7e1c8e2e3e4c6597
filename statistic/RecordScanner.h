#pragma once

#include "platform/TextReader.h"
#include "statistic/IotaTally.h"
#include "statistic/QslSwitches.h"
#include "statistic/RecordSink.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorel {

// Joins lines into records and examines each record as it ends, adding the IOTA
// reference of each confirmed one to the tally.
//
// A record's text is its lines, each upper-cased and preceded by one space, up to and
// including the first "<EOR>"; what follows an "<EOR>" on the same line starts the next
// record. None of the marks looked for holds a space, so none can cross from one line to
// the next, nor (as the reader cuts them) from one part of a long line to the next; and
// only what has been found so far is kept of a record: memory stays bounded however long
// a record or a line is.
class TRecordScanner {
public:
    // In LoTW's own report (`lotwReport`), QSL_RCVD marks a LoTW match, not a card: it
    // counts under the LoTW switch.
    // Without a tally the records are only handed to a sink.
    TRecordScanner(const TQslSwitches& switches, TIotaTally* tally, bool lotwReport = false)
        : switches_(switches), tally_(tally), lotwReport_(lotwReport)
    {
    }

    // Tells `sink` of every record with an IOTA field from now on, with its text as
    // `reader` (which hands out the lines) holds it; the next line is `line` of the file.
    void Follow(TTextReader& reader, TRecordSink& sink, std::int64_t line);

    // A line, or a part of one (`endsLine` false), as TTextReader hands them out: the text
    // must be followed by TTextReader::Padding readable bytes.
    void Append(std::string_view line, bool endsLine);
    // The file has ended: examine whatever the last record holds.
    void EndOfFile();

private:
    void ExamineTag(std::string_view line, std::size_t at);
    void TakeReference(std::string_view line, std::size_t until);
    // `end` is where the record ends, a place for TTextReader::HeldUpTo; none when the
    // records are not followed.
    void ExamineRecord(const char* end);

    const TQslSwitches& switches_;
    TIotaTally* tally_;
    bool lotwReport_;

    bool paperFound_ = false;
    bool lotwFound_ = false;
    bool eqslFound_ = false;
    bool iotaFound_ = false;
    // The up to six characters after the record's first "<IOTA:6>".
    std::array<char, 6> reference_{};
    std::size_t referenceSize_ = 0;
    std::size_t referenceWanted_ = 0;  // characters still to take
    std::size_t referenceFrom_ = 0;    // where in the current part they come from
    bool lineGoesOn_ = false;          // the last part did not end its line

    // Following the records for a sink.
    TTextReader* reader_ = nullptr;
    TRecordSink* sink_ = nullptr;
    std::int64_t line_ = 0;        // the line of the current part
    std::int64_t recordLine_ = 0;  // the line the current record starts on
    std::size_t iotaTags_ = 0;     // of any length or type
    std::size_t referenceTagAt_ = 0;
};

}  // namespace quorel
