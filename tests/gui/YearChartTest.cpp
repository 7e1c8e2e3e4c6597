#include "forms/YearChart.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quorel {
namespace {

std::vector<TYearRow> Years(int first, std::size_t count, std::size_t highest)
{
    std::vector<TYearRow> years;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t worked = highest * (i + 1) / count;
        years.push_back({first + static_cast<int>(i), worked, worked / 2, worked / 3});
    }
    return years;
}

// The count axis reaches the highest count in steps of 1, 2 or 5 times a power of ten;
// the years labelled include the first and the last, evenly spaced, never crowded, the
// first apart from the count axis's 0; every label and title within the chart and clear
// of the others, whatever its size and years.
TEST(YearChart, LaysOutItsAxesAndYearsWithinItself)
{
    const QFontMetrics metrics{QFont()};
    struct TCase {
        QSize size;
        std::size_t years, highest;
    };
    for (const TCase& c : {TCase{{360, 160}, 1, 1}, TCase{{360, 160}, 3, 7}, TCase{{360, 160}, 40, 1234},
                           TCase{{900, 400}, 97, 1100}, TCase{{220, 110}, 12, 55}, TCase{{2000, 120}, 2, 100000}}) {
        SCOPED_TRACE(::testing::Message() << c.size.width() << "x" << c.size.height() << ", " << c.years << " years");
        const std::vector<TYearRow> years = Years(1990, c.years, c.highest);
        const TChartLayout layout = LayOutChart(years, c.size, metrics);
        ASSERT_FALSE(layout.plot.isEmpty());
        EXPECT_TRUE(QRect(QPoint(0, 0), c.size).contains(layout.plot));
        EXPECT_GE(layout.top, c.highest);
        EXPECT_LT(layout.top - c.highest, layout.step);
        EXPECT_LE(layout.top / layout.step, 4u);
        std::size_t power = layout.step;
        while (power % 10 == 0)
            power /= 10;
        EXPECT_TRUE(power == 1 || power == 2 || power == 5) << layout.step;
        EXPECT_EQ(layout.Y(0), layout.plot.bottom());
        EXPECT_EQ(layout.Y(layout.top), layout.plot.top());
        ASSERT_FALSE(layout.labelled.empty());
        EXPECT_EQ(layout.labelled.front(), 0u);
        EXPECT_EQ(layout.labelled.back(), c.years - 1);
        ASSERT_EQ(layout.yearLabels.size(), layout.labelled.size());
        for (std::size_t i = 1; i < layout.yearLabels.size(); ++i)
            EXPECT_LT(layout.yearLabels[i - 1].right(), layout.yearLabels[i].left());
        ASSERT_EQ(layout.countLabels.size(), layout.top / layout.step + 1);
        std::vector<QRect> texts = layout.yearLabels;
        texts.insert(texts.end(),
                     {layout.countLabels.front(), layout.countLabels.back(), layout.countTitle, layout.yearTitle});
        for (std::size_t a = 0; a < texts.size(); ++a) {
            EXPECT_TRUE(QRect(QPoint(0, 0), c.size).contains(texts[a])) << a;
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(texts[a].intersects(texts[b])) << a << " and " << b;
        }
        EXPECT_GE(layout.yearLabels.front().left() - layout.countLabels.front().right(), metrics.height() / 2);
        EXPECT_GT(layout.legendLeft, layout.countTitle.right());
        for (std::size_t i = 0; i < c.years; ++i) {
            EXPECT_GE(layout.X(i, c.years), layout.plot.left());
            EXPECT_LE(layout.X(i, c.years), layout.plot.right());
        }
    }
    // Too small to draw: no plot.
    EXPECT_TRUE(LayOutChart(Years(2000, 3, 5), {40, 30}, metrics).plot.isEmpty());
}

}  // namespace
}  // namespace quorel
