/*
 * Lays out and paints a line chart of three figures for each year. LayOutChart turns the rows, the
 * widget's size and the font's metrics into a scale and rectangles without painting anything, and
 * paintEvent calls it afresh each time, so a new size or font needs no cached layout renewed. X
 * and Y place rows and counts within the plot and rely on the plot and top set there. Show only
 * stores the rows and asks for a repaint.
 */
#include "forms/YearChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace quorel {

namespace {

// The pointer to member lets one loop in paintEvent draw every line, each reading its own figure
// from the same rows.
struct TSeries {
    const char* name;
    std::size_t TYearRow::*figure;
    QColor color;
    Qt::PenStyle style;  // told apart without their colours too
};

// The order here is that of the legend and of drawing, so a later line covers an earlier one where
// they meet.
const std::array<TSeries, 3> kSeries{{
    {"Worked", &TYearRow::worked, QColor(0x1f, 0x77, 0xb4), Qt::SolidLine},
    {"Confirmed", &TYearRow::confirmed, QColor(0xd6, 0x60, 0x00), Qt::DashLine},
    {"Credited", &TYearRow::credited, QColor(0x2c, 0x8c, 0x2c), Qt::DotLine},
}};

// A step of the count axis, 1, 2 or 5 times a power of ten, that gives at most `lines`.
std::size_t AxisStep(std::size_t highest, std::size_t lines)
{
    // Tries 1, 2, 5, 10, 20, 50 and so on, so the first step that passes is the smallest. For a
    // highest count of 37 and 4 lines, 37 / 5 = 7 is too many and 37 / 10 = 3 passes, giving 10.
    std::size_t power = 1;
    for (;;) {
        for (const std::size_t factor : {1, 2, 5})
            if (highest / (power * factor) <= lines)
                return power * factor;
        power *= 10;
    }
}

}  // namespace

TYearChart::TYearChart(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Chart of the groups worked, confirmed and credited by year"));
    setAccessibleDescription(QStringLiteral("The table beside it holds the same figures"));
    // Qt fills the widget with the Base colour before paintEvent, which therefore has no
    // background to clear.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TYearChart::Show(std::vector<TYearRow> years)
{
    years_ = std::move(years);
    update();
}

// The first row stands on the plot's left edge and the last on its right. A single row is centred,
// since rows - 1 would divide by zero. With left 40, width 201 and 5 rows, row 1 stands at 40 +
// 200 * 1 / 4 = 90.
double TChartLayout::X(std::size_t i, std::size_t rows) const noexcept
{
    return rows == 1 ? plot.center().x()
                     : plot.left() + static_cast<double>(plot.width() - 1) * static_cast<double>(i) /
                                         static_cast<double>(rows - 1);
}

// Pixels count downwards, so a count is taken off the bottom: 0 lies on the bottom edge and `top`
// on the top edge. `top` must not be 0.
double TChartLayout::Y(std::size_t count) const noexcept
{
    return plot.bottom() -
           static_cast<double>(plot.height() - 1) * static_cast<double>(count) / static_cast<double>(top);
}

TChartLayout LayOutChart(const std::vector<TYearRow>& years, QSize size, const QFontMetrics& metrics)
{
    TChartLayout layout;
    // Starting at 1 keeps `top` above 0 when every figure is 0, which Y needs for its division.
    std::size_t highest = 1;
    for (const TYearRow& row : years)
        highest = std::max({highest, row.worked, row.confirmed, row.credited});
    // A line of the count axis for every three lines of text the chart's height holds.
    const auto lines = static_cast<std::size_t>(std::clamp(size.height() / (3 * metrics.height()), 1, 4));
    layout.step = AxisStep(highest, lines);
    // Rounded up to a whole step, so no line rises above the plot: 37 in steps of 10 gives (37 +
    // 9) / 10 * 10 = 40.
    layout.top = (highest + layout.step - 1) / layout.step * layout.step;

    // Room for the counts at the left; the count axis's title and the legend above; the
    // years and the year axis's title below.
    const int margin = metrics.height() / 2, line = metrics.height();
    // The scale has to be settled before this, because the width of the top count decides where
    // the plot begins.
    const int countsWidth = metrics.horizontalAdvance(QString::number(layout.top));
    layout.plot = QRect(QPoint(margin + countsWidth + margin, margin + line + margin),
                        QPoint(size.width() - 1 - margin, size.height() - 1 - margin - 2 * line - margin / 2));
    // The empty plot is the sign for paintEvent to draw nothing. Past this point there is at least
    // one year.
    if (layout.plot.width() < 20 || layout.plot.height() < 20 || years.empty()) {
        layout.plot = QRect();
        return layout;
    }
    const QRect& plot = layout.plot;
    layout.countTitle = QRect(margin, margin, metrics.horizontalAdvance(kCountTitle), line);
    // QRect::right() is the last pixel inside, hence the + 1. The legend starts at the plot's edge
    // or two margins after the title, whichever is further right.
    layout.legendLeft = std::max(plot.left(), layout.countTitle.right() + 1 + 2 * margin);
    // `top` is a multiple of `step`, so the last label is `top` itself, and paintEvent can work
    // out each count again as its index times the step.
    for (std::size_t count = 0; count <= layout.top; count += layout.step) {
        const int width = metrics.horizontalAdvance(QString::number(count));
        layout.countLabels.emplace_back(plot.left() - margin - width, qRound(layout.Y(count) - line / 2.0), width,
                                        line);
    }

    // A year's label centred under its place, but within the plot's ends, so that the
    // first stands apart from the count axis's 0.
    const int yearTop = plot.bottom() + margin / 2;
    const auto yearLabel = [&](std::size_t i) {
        const int width = metrics.horizontalAdvance(QString::number(years[i].year));
        // The inner max keeps the upper bound from falling below the lower when a label is wider
        // than the plot, which std::clamp does not allow.
        const int left = std::clamp(qRound(layout.X(i, years.size()) - width / 2.0), plot.left(),
                                    std::max(plot.left(), plot.right() + 1 - width));
        return QRect(left, yearTop, width, line);
    };
    // As many years as fit, evenly spaced, the first and last among them.
    const int yearWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 2 * margin;
    // At least 1, as the next line divides by it. A plot 200 wide with 44 for each year fits 4, so
    // 10 years give (10 + 3) / 4 = 3 and rows 0, 3, 6 and 9 are tried.
    const std::size_t fit = std::max<std::size_t>(1, static_cast<std::size_t>(plot.width() / yearWidth));
    const std::size_t every = std::max<std::size_t>(1, (years.size() + fit - 1) / fit);
    const auto apart = [&](const QRect& a, const QRect& b) { return b.left() - a.right() > margin; };
    for (std::size_t i = 0; i < years.size(); ++i) {
        const bool last = i + 1 == years.size();
        if (i % every != 0 && !last)
            continue;
        const QRect label = yearLabel(i);
        // The last year takes the place of an earlier label too close to it.
        if (!layout.yearLabels.empty() && !apart(layout.yearLabels.back(), label)) {
            // With 11 years and every 4th tried, the rows are 0, 4, 8 and 10; if 10 crowds 8, then
            // 8 goes. The first year's label is not given up: when it is the only one so far, the
            // last year goes without.
            if (!last || layout.labelled.size() == 1)
                continue;
            layout.labelled.pop_back();
            layout.yearLabels.pop_back();
        }
        // Both vectors grow and shrink together, because paintEvent pairs them by index.
        layout.labelled.push_back(i);
        layout.yearLabels.push_back(label);
    }
    const int titleWidth = metrics.horizontalAdvance(kYearTitle);
    layout.yearTitle = QRect(plot.center().x() - titleWidth / 2, yearTop + line, titleWidth, line);
    return layout;
}

void TYearChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const QColor text = palette().color(QPalette::Text);
    if (years_.empty()) {
        painter.setPen(text);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("No QSO with a date"));
        return;
    }
    const TChartLayout layout = LayOutChart(years_, size(), metrics);
    const QRect& plot = layout.plot;
    if (plot.isEmpty())
        return;
    const int margin = metrics.height() / 2;
    const auto x = [&](std::size_t i) { return layout.X(i, years_.size()); };

    const QColor grid = palette().color(QPalette::Mid);
    for (std::size_t i = 0; i < layout.countLabels.size(); ++i) {
        const std::size_t count = i * layout.step;
        // A pen of width 0 is always one pixel wide in Qt. Only the line at 0 is solid, as the
        // base of the plot.
        painter.setPen(QPen(grid, 0, count == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), layout.Y(count)), QPointF(plot.right(), layout.Y(count)));
        // Set again after each grid line; the last time round also leaves it in place for the year
        // labels and titles below.
        painter.setPen(text);
        painter.drawText(layout.countLabels[i], Qt::AlignRight | Qt::AlignVCenter, QString::number(count));
    }
    for (std::size_t i = 0; i < layout.labelled.size(); ++i)
        painter.drawText(layout.yearLabels[i], Qt::AlignCenter, QString::number(years_[layout.labelled[i]].year));
    painter.drawText(layout.countTitle, Qt::AlignLeft | Qt::AlignVCenter, kCountTitle);
    painter.drawText(layout.yearTitle, Qt::AlignCenter, kYearTitle);

    int legendX = layout.legendLeft;
    for (const TSeries& series : kSeries) {
        QPen pen(series.color, 2, series.style);
        painter.setPen(pen);
        QPainterPath path;
        for (std::size_t i = 0; i < years_.size(); ++i) {
            const QPointF point(x(i), layout.Y(years_[i].*series.figure));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        // A path that has only been moved to a point draws no line, so a single year is marked by
        // a small ring instead.
        if (years_.size() == 1)
            painter.drawEllipse(path.currentPosition(), 2.5, 2.5);
        painter.drawPath(path);
        const int legendY = margin + metrics.height() / 2;
        painter.drawLine(legendX, legendY, legendX + 3 * margin, legendY);
        painter.setPen(text);
        const QString name = QString::fromLatin1(series.name);
        painter.drawText(legendX + 3 * margin + margin / 2, margin + metrics.ascent(), name);
        // Adds up the offsets used above, the sample line, the gap and the name, plus two margins
        // before the next entry. A change to one of them has to be made here too.
        legendX += 3 * margin + margin / 2 + metrics.horizontalAdvance(name) + 2 * margin;
    }
}

}  // namespace quorel
