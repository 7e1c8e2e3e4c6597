#pragma once

#include "chaser/report/YearFigures.h"

#include <QWidget>

#include <vector>

namespace quorel {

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
