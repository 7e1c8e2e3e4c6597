#include "chaser/Csv.h"

#include <algorithm>
#include <utility>

namespace quorel {

// A field of megabytes is not copied where it stands whole in the text, and made at its
// size at once where its quotes must go.
bool TCsvReader::Next(std::vector<std::string_view>& row)
{
    row.clear();
    unquoted_.clear();
    if (at_ >= text_.size())
        return false;
    const std::size_t rowStart = at_;
    const auto restOfField = [&](std::size_t from) { return std::min(text_.find_first_of(ends_, from), text_.size()); };
    for (;;) {
        if (text_[at_] == '"') {
            // Its closing quote: a doubled one is one quote of the field.
            std::size_t close = at_ + 1;
            bool doubled = false;
            for (;; close += 2) {
                close = text_.find('"', close);
                if (close == std::string_view::npos)
                    throw EBrokenCsv{rowStart};
                if (close + 1 >= text_.size() || text_[close + 1] != '"')
                    break;
                doubled = true;
            }
            // What follows the closing quote up to the separator is the field's too.
            const std::size_t end = restOfField(close + 1);
            if (!doubled && end == close + 1) {
                row.push_back(text_.substr(at_ + 1, close - at_ - 1));
            } else {
                std::string& field = unquoted_.emplace_back();
                field.reserve(close - at_ - 1 + end - close - 1);
                for (std::size_t from = at_ + 1; from < close;) {
                    const std::size_t quote = std::min(text_.find('"', from), close);
                    field.append(text_.substr(from, quote - from));
                    if (quote < close)
                        field += '"';
                    from = quote + 2;
                }
                field.append(text_.substr(close + 1, end - close - 1));
                row.push_back(field);
            }
            at_ = end;
        } else {
            const std::size_t end = restOfField(at_);
            row.push_back(text_.substr(at_, end - at_));
            at_ = end;
        }
        if (at_ < text_.size() && text_[at_] == separator_) {
            ++at_;
            if (at_ < text_.size())
                continue;
            row.emplace_back();  // a separator that ends the text: an empty last field
            return true;
        }
        if (at_ < text_.size())
            at_ += text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
        return true;
    }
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
