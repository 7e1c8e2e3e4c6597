#pragma once

#include "chaser/GroupTally.h"
#include "chaser/report/Columns.h"

#include <cstddef>
#include <span>
#include <vector>

namespace quorel {

// The groups worked, confirmed and credited by the end of a year, each counted from the
// year of the QSO that first gave it that status.
struct TYearRow {
    int year = 0;
    std::size_t worked = 0, confirmed = 0, credited = 0;
};

struct TYearFigures {
    std::vector<TYearRow> years;  // every year from the first to the last, cumulative
    // The groups whose QSOs of a status have no date: in no year, in the totals only.
    TYearRow undated;

    bool HasUndated() const noexcept { return undated.worked + undated.confirmed + undated.credited > 0; }
};

TYearFigures YearFigures(const TGroupTally& groups);

// The per-year table's columns, for the report, its CSV and the window.
std::span<const TColumn<TYearRow>> YearColumns() noexcept;

}  // namespace quorel
