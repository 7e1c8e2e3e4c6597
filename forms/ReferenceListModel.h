#pragma once

#include "statistic/IotaTally.h"

#include <QAbstractListModel>

#include <cstddef>
#include <limits>

namespace quorel {

// One continent's references as the rows of a list, read from the tally itself.
//
// A scan may add hundreds of thousands of references, and a list view lays out all its
// rows again after each insertion. So additions are shown together, once the events
// that follow them are handled: the new rows are appended, and the rows from the first
// place that changed onwards are told to show their new entries.
class TReferenceListModel final : public QAbstractListModel {
public:
    TReferenceListModel(const TIotaTally& tally, TContinent continent, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The tally has taken a reference at `row`.
    void RowAdded(std::size_t row);
    void Clear();

private:
    void ShowAdded();

    const TIotaTally& tally_;
    TContinent continent_;
    int rows_ = 0;   // shown
    int added_ = 0;  // not shown yet
    std::size_t firstChanged_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace quorel
