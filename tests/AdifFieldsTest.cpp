/*
 * Feeds ADIF text to TAdifFieldReader and checks the fields it hands out, then what the IOTA and
 * date helpers make of such values. Fields() flattens a reader's whole run into strings, so one
 * comparison covers name, length, type, value and offset. The IOTA test reads a single field and
 * asks separately for its problem and for the reference probably meant. The date test adds to a
 * fixed table a comparison with a slower, calendar-based twin.
 */
#include "chaser/record/AdifFields.h"
#include "chaser/record/IotaCheck.h"
#include "chaser/record/Qso.h"
#include "platform/Ascii.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace quorel {
namespace {

// Each field as NAME|LENGTH|TYPE|VALUE@AT, a type indicator without a type as "TYPE" ":".
std::vector<std::string> Fields(std::string_view text)
{
    std::vector<std::string> fields;
    TAdifFieldReader reader(text);
    for (TAdifField f; reader.Next(f);)
        fields.push_back(std::string(f.name) + "|" + std::string(f.length) + "|" + (f.typed ? ":" : "") +
                         std::string(f.type) + "|" + std::string(f.value) + "@" + std::to_string(f.at));
    return fields;
}

TEST(AdifFields, ReadByTheirLengths)
{
    struct TCase {
        std::string text;
        std::vector<std::string> fields;
    };
    // The number after @ is the offset of the tag's "<": "<CALL:4>K1AB " takes 13 bytes, so band
    // stands at 13. A value is taken by its length before the next tag is looked for, so "<b:1>"
    // within COMMENT's nine bytes is no field.
    const TCase cases[] = {
        {"<CALL:4>K1AB <band:3>20M<EOR>", {"CALL|4||K1AB@0", "band|3||20M@13"}},
        {"<COMMENT:9>a <b:1>c> <CALL:2>W1", {"COMMENT|9||a <b:1>c>@0", "CALL|2||W1@21"}},
        {"<IOTA:6:S>EU-005<X:0:>", {"IOTA|6|:S|EU-005@0", "X|0|:|@16"}},
        {"<NOTES:7>a\r\nb<C:1>x", {"NOTES|7||a\r\nb<C:@0"}},  // line ends count
        {"<CALL:10>K1", {"CALL|10||K1@0"}},                   // cut where the text ends
        {"<CALL:99999999999999999999>K1", {"CALL|99999999999999999999||K1@0"}},
        {"<< <CALL:2>W1", {"CALL|2||W1@3"}},                        // a "<" that starts no tag
        {"<EOR><:2>xx<A:>y<A:x>z<A:1:T<B:1>q<C:1", {"B|1||q@28"}},  // no name, no length, no end
        {"", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(Fields(c.text), c.fields);
    }
    // Case is ignored, but the whole name must match: beginning with CALL is not enough.
    EXPECT_TRUE(NameIs("Credit_Granted", "CREDIT_GRANTED"));
    EXPECT_FALSE(NameIs("CALLS", "CALL"));
}

TEST(AdifFields, IotaFieldsAreCheckedAndTheirMeaningFound)
{
    struct TCase {
        std::string text;
        std::optional<TIotaProblem> problem;
        std::string probable;
    };
    // The length is judged as written, so "06" is a problem though six bytes follow, and before
    // the content, so "eu 5" is a Length problem but "EU 005" a Number one. The probable reference
    // has three digits: EU-5 gives EU-005 and EU-0050 gives EU-050, while EU-1050 gives an empty
    // string.
    const TCase cases[] = {
        {"<IOTA:6>EU-005", std::nullopt, "EU-005"},
        {"<iota:6>oc-001", std::nullopt, "OC-001"},
        {"<IOTA:6:S>EU-005", TIotaProblem::TypeIndicator, "EU-005"},
        {"<IOTA:06>EU-005", TIotaProblem::Length, "EU-005"},
        {"<IOTA:5>EU-05", TIotaProblem::Length, "EU-005"},
        {"<IOTA:5>EU005", TIotaProblem::Length, "EU-005"},
        {"<IOTA:4>EU-5", TIotaProblem::Length, "EU-005"},
        {"<IOTA:4>eu 5", TIotaProblem::Length, "EU-005"},
        {"<IOTA:6>XX-001", TIotaProblem::Continent, ""},
        {"<IOTA:6>EU-0A5", TIotaProblem::Number, ""},
        {"<IOTA:6>EU 005", TIotaProblem::Number, "EU-005"},
        {"<IOTA:7>EU-0050", TIotaProblem::Length, "EU-050"},
        {"<IOTA:7>EU-1050", TIotaProblem::Length, ""},
        {"<IOTA:5>AN-00", TIotaProblem::Length, ""},
        {"<IOTA:4>none", TIotaProblem::Length, ""},
        {"<IOTA:6>EU-01", TIotaProblem::Length, "EU-001"},  // cut by the end of the text
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        TAdifFieldReader reader(c.text);
        TAdifField field;
        ASSERT_TRUE(reader.Next(field));
        EXPECT_EQ(CheckIotaField(field), c.problem);
        EXPECT_EQ(ProbableReference(field.value), c.probable);
    }
}

// A date is its eight digits as a number; any other byte among them, or another length,
// makes it none. Bytes next to the digits' codes test each digit's bounds.
TEST(AdifFields, DatesAreReadAsNumbers)
{
    // A result of 0 means no date. "/" and ":" are the codes just below 0 and just above 9; 0xB0
    // and 0xB9 are the codes of 0 and 9 with the top bit set.
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"20150301", 20150301},
        {"00000000", 0},
        {"99999999", 0},
        {"20201399", 0},
        {"00010101", 0},
        {"19291231", 0},
        {"19300101", 19300101},
        {"19451231", 19451231},
        {"2015030", 0},
        {"201503011", 0},
        {"", 0},
        {"2015/301", 0},
        {"2015:301", 0},
        {"20150 01", 0},
        {"2015-3-1", 0},
        {"\xb0"
         "0150301",
         0},
        {"2015030\xb9", 0},
    };
    for (const auto& [date, number] : cases)
        EXPECT_EQ(DateNumber(date), number) << date;
    // Against a plain twin: every digit in every place of a date, the days around the
    // months' ends and ADIF's first year.
    const auto twin = [](const std::string& date) -> std::uint32_t {
        // This test comes first because std::stoi and std::stoul below throw on text that starts
        // with no number.
        if (date.size() != 8 || !std::all_of(date.begin(), date.end(), AsciiDigit))
            return 0;
        using namespace std::chrono;
        // Impossible days can be held here and are refused by ok() below. The variable hides the
        // type's name within its own initializer, hence the qualified std::chrono::day.
        const year_month_day day{year(std::stoi(date.substr(0, 4))), month(std::stoul(date.substr(4, 2))),
                                 std::chrono::day(std::stoul(date.substr(6, 2)))};
        return day.ok() && day.year() >= year(1930) ? static_cast<std::uint32_t>(std::stoul(date)) : 0;
    };
    std::vector<std::string> dates;
    for (int place = 0; place < 8; ++place)
        for (char digit = '0'; digit <= '9'; ++digit) {
            // A leap day, so that changing a year digit tries the leap rule too: 19970229 is no
            // date.
            std::string date = "19960229";
            date[place] = digit;
            dates.push_back(date);
        }
    // 1929 and 1930 lie on either side of the first year allowed; 1900 and 2100 are no leap years,
    // 2000 is one.
    for (const std::string year : {"1929", "1930", "1900", "2000", "2023", "2024", "2100"})
        for (int month = 0; month <= 13; ++month)
            for (int day = 0; day <= 32; ++day) {
                char text[16];
                std::snprintf(text, sizeof text, "%s%02d%02d", year.c_str(), month, day);
                dates.push_back(text);
            }
    for (const std::string& date : dates)
        EXPECT_EQ(DateNumber(date), twin(date)) << date;
}

}  // namespace
}  // namespace quorel
