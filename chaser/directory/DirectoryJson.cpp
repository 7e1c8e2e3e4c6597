#include "chaser/directory/DirectoryJson.h"

#include "chaser/directory/DirectoryEntry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace quorel {

namespace {

using TJson = nlohmann::json;

// Walks the document as the parser reads it, without building it: a full list with its
// islands is over a megabyte, and only a few strings of each group are wanted.
class TJsonGroups final : public nlohmann::json_sax<TJson> {
public:
    explicit TJsonGroups(TIotaDirectory& directory) : directory_(directory) {}

    const std::string& Error() const noexcept { return error_; }

    bool null() override { return Value({}); }
    bool boolean(bool) override { return Value({}); }
    bool number_integer(number_integer_t value) override { return Value(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
    // The parser hands a number's text with the C library's decimal point of the
    // locale ("3,25" under Turkish rules): the JSON's own is a full stop.
    bool number_float(number_float_t, const string_t& written) override
    {
        std::string text = written;
        std::replace(text.begin(), text.end(), ',', '.');
        return Value(text);
    }
    bool string(string_t& value) override { return Value(value); }
    bool binary(binary_t&) override { return Value({}); }

    bool start_object(std::size_t) override
    {
        const bool group = !stack_.empty() && stack_.back().list;
        stack_.push_back({false, false});
        if (group) {
            groupDepth_ = stack_.size();
            fields_ = {};
        }
        return true;
    }
    bool key(string_t& name) override
    {
        if (InGroup())
            key_ = name;
        return true;
    }
    bool end_object() override
    {
        if (InGroup()) {
            if (auto group = ListedGroup(
                    {fields_.reference, fields_.name, fields_.dxcc, fields_.status, fields_.creditedPercent}))
                directory_.Add(std::move(*group));
            else
                ++directory_.passedOver;
            groupDepth_ = 0;
        }
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override
    {
        // The list is the document itself, or an array that one object holds.
        const bool list = stack_.empty() || (stack_.size() == 1 && !stack_.front().array);
        stack_.push_back({true, list});
        return true;
    }
    bool end_array() override
    {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        error_ = "its JSON breaks off at byte " + std::to_string(position);
        return false;
    }

private:
    struct TLevel {
        bool array = false;
        bool list = false;  // an array of groups
    };
    struct TFields {
        std::string reference, name, dxcc, status, creditedPercent;
    };

    bool InGroup() const noexcept { return groupDepth_ != 0 && stack_.size() == groupDepth_; }

    bool Value(const std::string& value)
    {
        if (!InGroup())
            return true;
        if (key_ == "refno")
            fields_.reference = value;
        else if (key_ == "name")
            fields_.name = value;
        else if (key_ == "dxcc_num")
            fields_.dxcc = value;
        else if (key_ == "status")
            fields_.status = value;
        else if (key_ == "pc_credited")
            fields_.creditedPercent = value;
        return true;
    }

    TIotaDirectory& directory_;
    std::vector<TLevel> stack_;
    std::size_t groupDepth_ = 0;  // the depth of the group object being read, 0 outside one
    std::string key_;
    TFields fields_;
    std::string error_;
};

}  // namespace

void ReadJsonDirectory(std::string_view bytes, const std::string& file, TIotaDirectory& directory)
{
    TJsonGroups groups(directory);
    if (!TJson::sax_parse(bytes.begin(), bytes.end(), &groups))
        throw EDirectoryError(file + " is not an IOTA directory: " + groups.Error() + ".");
}

}  // namespace quorel
