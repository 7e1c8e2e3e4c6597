/*
 * Reads CSV text through TCsvReader and writes a line with CsvLine, then compares rows of strings;
 * the writer is held to the reader by reading its line back.
 */
#include "chaser/Csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorel {
namespace {

using TRows = std::vector<std::vector<std::string>>;

// The loop hands the reader one row of views again and again; copying each field into a string
// lets the rows stand on their own.
TRows ReadAll(std::string_view text, char separator = ',')
{
    TCsvReader reader(text, separator);
    TRows rows;
    for (std::vector<std::string_view> row; reader.Next(row);)
        rows.emplace_back(row.begin(), row.end());
    return rows;
}

TEST(Csv, ReadsRowsAsWritten)
{
    struct TCase {
        std::string text;
        TRows rows;
    };
    const std::vector<TCase> cases = {
        {"a,b\r\nc,d\ne,f\rg,h", {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}},
        {"\"x, \"\"y\"\"\r\nz\",w\n", {{"x, \"y\"\r\nz", "w"}}},
        {"Alpha 5\" Rock,\"a\"b c,", {{"Alpha 5\" Rock", "ab c", ""}}},
        {"a,\n\n,b", {{"a", ""}, {""}, {"", "b"}}},
        {"\"\",\"\"\"\"", {{"", "\""}}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadAll(c.text), c.rows) << c.text;
    EXPECT_EQ(ReadAll("a;b,c\n", ';'), (TRows{{"a", "b,c"}}));
}

TEST(Csv, AnUnclosedQuoteSaysWhereItsRowBegins)
{
    try {
        ReadAll("a,b\nc,\"d\ne,f\n");
        FAIL() << "read";
    } catch (const EBrokenCsv& broken) {
        // The offset is the row's, not the quote's: the first line fills bytes 0 to 3, so the row
        // starts at 4 while its quote is at 6.
        EXPECT_EQ(broken.at, 4u);
    }
}

TEST(Csv, WrittenFieldsReadBackWhole)
{
    const std::vector<std::string> fields = {"plain", "with, comma", "with \"quotes\"", "", "\"", ",", "tail"};
    const std::string line = CsvLine(fields);
    EXPECT_EQ(line, "plain,\"with, comma\",\"with \"\"quotes\"\"\",,\"\"\"\",\",\",tail");
    EXPECT_EQ(ReadAll(line + "\r\n"), TRows{fields});
}

}  // namespace
}  // namespace quorel
