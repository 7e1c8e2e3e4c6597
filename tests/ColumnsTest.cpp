#include "chaser/report/Columns.h"
#include "statistic/AdifScan.h"

#include <gtest/gtest.h>

#include <random>

namespace quorel {
namespace {

// A log of groups whose claims differ in every way a column compares: texts shorter and
// longer than a sort key holds, with a NUL byte, dates with and without times, kinds
// with and without their dates.
std::string VariedLog()
{
    const std::vector<std::string> calls = {"",         "K1",       "K1A",       "W1AW",
                                            "WW9WWW/P", "WW9WWW/Q", "WW9WWW/P1", std::string("K1\0", 3)};
    const std::vector<std::string> dates = {"", "20200101", "20200102", "2020010", "X0200101"};
    const std::vector<std::string> times = {"", "1200", "120000", "1159", "115959"};
    const std::vector<std::string> bands = {"", "20m", "20M", "2m", "junk"};
    const std::vector<std::string> modes = {"", "CW", "MFSK16", "MFSK160", "MFSK16X"};
    const std::vector<std::string> kinds = {"<QSL_RCVD:1>Y<QSLRDATE:8>20200101", "<QSL_RCVD:1>Y",
                                            "<LOTW_QSL_RCVD:1>Y<LOTW_QSLRDATE:8>20200301",
                                            "<EQSL_QSL_RCVD:1>Y<EQSL_QSLRDATE:8>20200401"};
    std::mt19937 random(7);
    const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    const auto field = [](const std::string& name, const std::string& value) {
        return value.empty() ? std::string() : "<" + name + ":" + std::to_string(value.size()) + ">" + value;
    };
    std::string log = "<EOH>\n";
    for (int group = 1; group <= 300; ++group) {
        char reference[8];
        std::snprintf(reference, sizeof reference, "EU-%03d", group);
        log += field("CALL", pick(calls)) + field("QSO_DATE", pick(dates)) + field("TIME_ON", pick(times)) +
               field("BAND", pick(bands)) + field("MODE", pick(modes)) + (group % 7 ? pick(kinds) : "") + "<IOTA:6>" +
               reference + "<EOR>\n";
    }
    return log;
}

// Sorting compares the keys and asks the columns' own comparison only on a tie: the keys
// must never order two rows otherwise than it does, nor call a tie whole where it does not.
TEST(Columns, SortKeysOrderRowsAsTheColumnsCompareThem)
{
    const std::string log = VariedLog();  // the source reads it in place
    TTextReader reader(std::make_unique<TMemoryByteSource>(log));
    TIotaTally tally;
    TGroupTally groups;
    TFixedQslSwitches switches;
    switches.eqsl = true;
    TScanProgress none;
    ScanAdifText(reader, switches, tally, none, &groups);
    const std::vector<const TGroup*> rows = groups.Sorted();
    ASSERT_EQ(rows.size(), 300u);
    for (const TColumn<TGroupRow>& column : GroupColumns()) {
        if (!column.compare)
            continue;
        SCOPED_TRACE(column.header);
        for (const TGroup* a : rows)
            for (const TGroup* b : rows) {
                const TGroupRow ra{groups, *a}, rb{groups, *b};
                const TSortKey ka = column.sortKey(ra), kb = column.sortKey(rb);
                const int order = column.compare(ra, rb);
                if (ka.value != kb.value) {
                    ASSERT_EQ(order < 0, ka.value < kb.value) << a->Reference() << " " << b->Reference();
                } else if (ka.whole && kb.whole) {
                    ASSERT_EQ(order, 0) << a->Reference() << " " << b->Reference();
                }
            }
    }
}

}  // namespace
}  // namespace quorel
