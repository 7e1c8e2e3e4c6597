#pragma once

#include <cstddef>
#include <deque>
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
// open a field is one of its characters. A row's fields are views into the text where
// they stand in it as they are, else into the reader's own copies: they hold until the
// next row is read.
class TCsvReader {
public:
    TCsvReader(std::string_view text, char separator)
        : text_(text), separator_(separator), ends_{separator, '\r', '\n', '\0'}
    {
    }

    // The next row's fields; false at the end. Throws EBrokenCsv.
    bool Next(std::vector<std::string_view>& row);

private:
    std::string_view text_;
    char separator_;
    char ends_[4];  // what ends a field: the separator, a line end
    std::size_t at_ = 0;
    std::deque<std::string> unquoted_;  // the fields whose quotes had to go, of the last row
};

// A row's fields joined by commas, each quoted where it holds a comma or a quote (its
// quotes doubled), without a line end.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace quorel
