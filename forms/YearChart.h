#pragma once

#include "chaser/report/YearFigures.h"

#include <QFontMetrics>
#include <QRect>
#include <QWidget>

#include <QString>

#include <cstddef>
#include <vector>

namespace quorel {

// Where a chart's parts go: the plot, the count axis from 0 to `top` in steps of `step`
// with a label at each step, the years that are labelled (their places in the rows and
// their labels under the plot, evenly spaced, the first and the last among them, none
// touching another or reaching past the plot's ends), the axes' titles and where the
// legend begins. An empty plot where the chart is too small to draw.
struct TChartLayout {
    QRect plot;
    std::size_t top = 1, step = 1;
    std::vector<QRect> countLabels;  // of 0, step, 2 * step ... top
    std::vector<std::size_t> labelled;
    std::vector<QRect> yearLabels;  // of the years labelled
    QRect countTitle, yearTitle;
    int legendLeft = 0;

    // Where row `i` of `rows` and a count stand.
    double X(std::size_t i, std::size_t rows) const noexcept;
    double Y(std::size_t count) const noexcept;
};

TChartLayout LayOutChart(const std::vector<TYearRow>& years, QSize size, const QFontMetrics& metrics);

// The axes' titles.
inline const QString kCountTitle = QStringLiteral("Groups");
inline const QString kYearTitle = QStringLiteral("End of year");

// The groups worked, confirmed and credited by the end of each year, as three lines over
// the years, drawn here so that no charting module is needed. The same figures stand in
// a table beside it, for the keyboard and for screen readers.
class TYearChart final : public QWidget {
public:
    explicit TYearChart(QWidget* parent = nullptr);

    void Show(std::vector<TYearRow> years);
    const std::vector<TYearRow>& Years() const noexcept { return years_; }

    QSize sizeHint() const override { return {360, 160}; }
    QSize minimumSizeHint() const override { return {160, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TYearRow> years_;
};

}  // namespace quorel
