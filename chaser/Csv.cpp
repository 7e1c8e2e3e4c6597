#include "chaser/Csv.h"

#include <utility>

namespace quorel {

bool TCsvReader::Next(std::vector<std::string>& row)
{
    row.clear();
    if (at_ >= text_.size())
        return false;
    std::string field;
    bool quoted = false, fieldStart = true;
    const std::size_t rowStart = at_;
    while (at_ < text_.size()) {
        const char c = text_[at_++];
        const bool atStart = std::exchange(fieldStart, false);
        if (quoted) {
            if (c != '"')
                field += c;
            else if (at_ < text_.size() && text_[at_] == '"')
                field += text_[at_++];
            else
                quoted = false;
        } else if (c == '"' && atStart) {
            quoted = true;
        } else if (c == separator_) {
            row.push_back(std::exchange(field, {}));
            fieldStart = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && at_ < text_.size() && text_[at_] == '\n')
                ++at_;
            break;
        } else {
            field += c;
        }
    }
    if (quoted)
        throw EBrokenCsv{rowStart};
    row.push_back(std::move(field));
    return true;
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (f > 0)
            line += ',';
        const std::string& value = fields[f];
        if (value.find_first_of(",\"") == std::string::npos) {
            line += value;
            continue;
        }
        line += '"';
        for (const char c : value) {
            line += c;
            if (c == '"')
                line += '"';
        }
        line += '"';
    }
    return line;
}

}  // namespace quorel
