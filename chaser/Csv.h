#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// CSV as the chaser reads it (a directory's list) and writes it (its reports): RFC 4180's
// quoting both ways.

// A quoted field that the text never closes, from the row at `at`: the rest of the file
// would be read as one field.
struct EBrokenCsv {
    std::size_t at;
};

// Reads rows one at a time. Rows end at CR LF, LF or CR alone; a quote that does not
// open a field is one of its characters.
class TCsvReader {
public:
    TCsvReader(std::string_view text, char separator) : text_(text), separator_(separator) { ends_[0] = separator; }

    // The next row's fields; false at the end. Throws EBrokenCsv.
    bool Next(std::vector<std::string>& row);

private:
    std::string_view text_;
    char separator_;
    char ends_[4] = {',', '\r', '\n', '\0'};  // what ends a field: the separator, a line end
    std::size_t at_ = 0;
};

// A row's fields joined by commas, each quoted where it holds a comma or a quote (its
// quotes doubled), without a line end.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace quorel
