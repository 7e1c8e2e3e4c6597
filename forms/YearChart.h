#pragma once

#include "chaser/report/YearFigures.h"

#include <QFontMetrics>
#include <QRect>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace quorel {

// Where a chart's parts go: the plot, the count axis from 0 to `top` in steps of `step`,
// and the years that are labelled (their places in the rows), evenly spaced, the first
// and the last among them, none closer to another than a label's width. An empty plot
// where the chart is too small to draw.
struct TChartLayout {
    QRect plot;
    std::size_t top = 1, step = 1;
    std::vector<std::size_t> labelled;
    int yearWidth = 0;  // a year's label and the room around it

    // Where row `i` of `rows` and a count stand.
    double X(std::size_t i, std::size_t rows) const noexcept;
    double Y(std::size_t count) const noexcept;
};

TChartLayout LayOutChart(const std::vector<TYearRow>& years, QSize size, const QFontMetrics& metrics);

// The groups worked, confirmed and credited by the end of each year, as three lines over
// the years, drawn here so that no charting module is needed. The same figures stand in
// a table beside it, for the keyboard and for screen readers.
class TYearChart final : public QWidget {
public:
    explicit TYearChart(QWidget* parent = nullptr);

    void Show(std::vector<TYearRow> years);
    const std::vector<TYearRow>& Years() const noexcept { return years_; }

    QSize sizeHint() const override { return {360, 160}; }
    QSize minimumSizeHint() const override { return {160, 80}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TYearRow> years_;
};

}  // namespace quorel
