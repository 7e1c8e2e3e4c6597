/*
 * Collects the distinct references of a log's confirmed records by plain string searches. The
 * bytes are cut into lines, the header is read as far as <EOH>, and the lines after it are
 * upper-cased and joined into records that end at <EOR>. The header also settles, before the first
 * record is examined, whether the log is LoTW's own report, since that changes which switch a
 * plain QSL_RCVD mark answers to. Without an <EOH> the result stays empty.
 */
#include "tests/support/NaiveScan.h"

#include <algorithm>

namespace quorel::test {

namespace {

std::string Upper(std::string s)
{
    // Only ASCII letters change, whatever the locale; other bytes pass as they are.
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

// A code's position here is its index in TNaiveResult::references, so the order must stay the
// table's.
const std::array<std::string, 7> kCodes{"AF", "AN", "AS", "EU", "NA", "OC", "SA"};

// LoTW's own report names LoTW as its program in a header line: <PROGRAMID:4>LoTW, the
// name and value in any case, the length in up to four digits, perhaps a one-character
// type after it (<PROGRAMID:0004:S>LoTW).
bool IsLotwReport(const std::string& headerLine)
{
    const std::string lower = Lower(headerLine);
    for (auto at = lower.find("<programid:"); at != std::string::npos; at = lower.find("<programid:", at + 1)) {
        const auto close = lower.find('>', at);
        if (close == std::string::npos)
            continue;
        // The 11 skips "<programid:". From "<programid:0004:s>" this takes "0004:s": the length is
        // "0004", and a typed one must be exactly two characters longer.
        const std::string lengthAndType = lower.substr(at + 11, close - at - 11);  // "4" or "4:s"
        const std::string length = lengthAndType.substr(0, lengthAndType.find(':'));
        const bool typed = lengthAndType.size() > length.size();
        // Only one to four digits get past this, so std::stoi below can neither throw nor
        // overflow.
        if (length.empty() || length.size() > 4 || length.find_first_not_of("0123456789") != std::string::npos ||
            (typed && lengthAndType.size() != length.size() + 2))
            continue;
        if (std::stoi(length) == 4 && lower.substr(close + 1, 4) == "lotw")
            return true;
    }
    return false;
}

void Examine(const std::string& record, const TNaiveSwitches& sw, bool lotwReport, TNaiveResult& result)
{
    const auto has = [&](const char* mark) { return record.find(mark) != std::string::npos; };
    // In LoTW's own report the plain QSL_RCVD mark stands for a LoTW confirmation, not a card.
    const bool cardSwitch = lotwReport ? sw.lotw : sw.paper;
    // The opening "<" in each mark keeps "<QSL_RCVD:1>Y" from matching inside
    // "<LOTW_QSL_RCVD:1>Y".
    const bool confirmed = (cardSwitch && has("<QSL_RCVD:1>Y")) || (sw.lotw && has("<LOTW_QSL_RCVD:1>Y")) ||
                           (sw.eqsl && has("<EQSL_QSL_RCVD:1>Y"));
    const auto p = record.find("<IOTA:6>");
    if (!confirmed || p == std::string::npos)
        return;
    // "<IOTA:6>EU-005" gives "EU-005", kept under index 3; a code not in the table is dropped.
    const std::string reference = record.substr(p + 8, 6);
    const std::string code = reference.substr(0, 2);
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (code == kCodes[i])
            result.references[i].insert(reference);
}

}  // namespace

std::vector<std::string> NaiveLines(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\x1a'));
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // CR LF is one line end, so "a\r\n\rb" gives "a", "" and "b".
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::size_t NaiveLineCount(std::string_view bytes)
{
    // Stops at the first NUL and, unlike NaiveLines, reads on past a 0x1A byte.
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < bytes.size() && bytes[i] != '\0') {
        while (i < bytes.size() && bytes[i] != '\0' && bytes[i] != '\r' && bytes[i] != '\n')
            ++i;
        ++count;
        if (i < bytes.size() && bytes[i] == '\r')
            ++i;
        if (i < bytes.size() && bytes[i] == '\n')
            ++i;
    }
    return count;
}

TNaiveResult NaiveScan(std::string_view bytes, TNaiveSwitches switches)
{
    TNaiveResult result;
    const std::vector<std::string> lines = NaiveLines(bytes);
    std::size_t next = 0;
    bool lotwReport = false;
    // An empty text still yields one (empty) line to the header search.
    do {
        const std::string line = next < lines.size() ? lines[next] : std::string();
        ++next;
        const auto end = Lower(line).find("<eoh>");
        // Only the part before <EOH> can name the program; the rest of that line is dropped.
        lotwReport = lotwReport || IsLotwReport(line.substr(0, end));
        if (end != std::string::npos) {
            result.headerFound = true;
            break;
        }
    } while (next < lines.size());
    if (!result.headerFound)
        return result;

    std::string record;
    for (; next < lines.size(); ++next) {
        ++result.recordLines;
        // The space keeps text from joining across a line end: "<EO" and "R>" don't make an <EOR>.
        record += ' ';
        record += Upper(lines[next]);
        for (auto end = record.find("<EOR>"); end != std::string::npos; end = record.find("<EOR>")) {
            Examine(record.substr(0, end + 5), switches, lotwReport, result);
            record.erase(0, end + 5);
        }
        // What is left after the last line counts as a record even without its <EOR>.
        if (next + 1 == lines.size()) {
            Examine(record, switches, lotwReport, result);
            record.clear();
        }
    }
    return result;
}

}  // namespace quorel::test
