#include "forms/YearChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <optional>

namespace quorel {

namespace {

struct TSeries {
    const char* name;
    std::size_t TYearRow::*figure;
    QColor color;
    Qt::PenStyle style;  // told apart without their colours too
};

const std::array<TSeries, 3> kSeries{{
    {"Worked", &TYearRow::worked, QColor(0x1f, 0x77, 0xb4), Qt::SolidLine},
    {"Confirmed", &TYearRow::confirmed, QColor(0xd6, 0x60, 0x00), Qt::DashLine},
    {"Credited", &TYearRow::credited, QColor(0x2c, 0x8c, 0x2c), Qt::DotLine},
}};

// A step of the count axis, 1, 2 or 5 times a power of ten, that gives at most `lines`.
std::size_t AxisStep(std::size_t highest, std::size_t lines)
{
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
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TYearChart::Show(std::vector<TYearRow> years)
{
    years_ = std::move(years);
    update();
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
    std::size_t highest = 1;
    for (const TYearRow& row : years_)
        highest = std::max({highest, row.worked, row.confirmed, row.credited});
    // A line of the count axis for every two lines of text the chart's height holds.
    const auto lines = static_cast<std::size_t>(std::clamp(height() / (3 * metrics.height()), 1, 4));
    const std::size_t step = AxisStep(highest, lines);
    const std::size_t top = (highest + step - 1) / step * step;

    // Room for the counts at the left, the years below and the legend above.
    const int margin = metrics.height() / 2;
    const QRect plot(
        QPoint(margin + metrics.horizontalAdvance(QString::number(top)) + margin, margin + metrics.height() + margin),
        QPoint(width() - 1 - margin - metrics.horizontalAdvance(QStringLiteral("0000")) / 2,
               height() - 1 - margin - metrics.height() - margin / 2));
    if (plot.width() < 20 || plot.height() < 20)
        return;
    const auto x = [&](std::size_t i) {
        return years_.size() == 1 ? plot.center().x()
                                  : plot.left() + static_cast<double>(plot.width()) * static_cast<double>(i) /
                                                      static_cast<double>(years_.size() - 1);
    };
    const auto y = [&](std::size_t count) {
        return plot.bottom() -
               static_cast<double>(plot.height()) * static_cast<double>(count) / static_cast<double>(top);
    };

    const QColor grid = palette().color(QPalette::Mid);
    for (std::size_t count = 0; count <= top; count += step) {
        painter.setPen(QPen(grid, 0, count == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y(count)), QPointF(plot.right(), y(count)));
        painter.setPen(text);
        const QString label = QString::number(count);
        painter.drawText(
            QPointF(plot.left() - margin - metrics.horizontalAdvance(label), y(count) + metrics.ascent() / 2.0), label);
    }
    // As many years as fit, evenly spaced, the first and last among them.
    const int yearWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + margin;
    const std::size_t fit = std::max<std::size_t>(1, static_cast<std::size_t>(plot.width() / yearWidth));
    const std::size_t every = std::max<std::size_t>(1, (years_.size() + fit - 1) / fit);
    std::optional<double> labelled;  // where the last year's label stands
    for (std::size_t i = 0; i < years_.size(); ++i) {
        if ((i % every != 0 && i + 1 != years_.size()) || (labelled && x(i) - *labelled < yearWidth))
            continue;
        const QString label = QString::number(years_[i].year);
        painter.drawText(
            QPointF(x(i) - metrics.horizontalAdvance(label) / 2.0, plot.bottom() + margin / 2.0 + metrics.ascent()),
            label);
        labelled = x(i);
    }

    int legendX = plot.left();
    for (const TSeries& series : kSeries) {
        QPen pen(series.color, 2, series.style);
        painter.setPen(pen);
        QPainterPath path;
        for (std::size_t i = 0; i < years_.size(); ++i) {
            const QPointF point(x(i), y(years_[i].*series.figure));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        if (years_.size() == 1)
            painter.drawEllipse(path.currentPosition(), 2.5, 2.5);
        painter.drawPath(path);
        const int legendY = margin + metrics.height() / 2;
        painter.drawLine(legendX, legendY, legendX + 3 * margin, legendY);
        painter.setPen(text);
        const QString name = QString::fromLatin1(series.name);
        painter.drawText(legendX + 3 * margin + margin / 2, margin + metrics.ascent(), name);
        legendX += 3 * margin + margin / 2 + metrics.horizontalAdvance(name) + 2 * margin;
    }
}

}  // namespace quorel
