#pragma once

#include "statistic/Continent.h"
#include "statistic/SortedReferences.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorel {

// Told of every change of a tally as it happens, so that a window can show it at once.
class TTallyObserver {
public:
    virtual void TallyCleared() = 0;
    // `reference` now stands at `index` of the continent's list.
    virtual void ReferenceAdded(TContinent continent, std::size_t index, std::string_view reference) = 0;

protected:
    ~TTallyObserver() = default;
};

// Per continent, the ascending list of distinct IOTA references, with equality and order
// that ignore ASCII letter case; and the total of all entries since the last Clear.
// Entries are byte strings of at most seven bytes (TSortedReferences::LongestEntry),
// kept as they arrive.
class TIotaTally {
public:
    void Clear();
    // False, and nothing changes, when the continent's list already holds an equal entry.
    // Throws std::length_error for an entry that is too long.
    bool AddReference(TContinent continent, std::string_view reference);

    std::size_t Count(TContinent continent) const { return List(continent).Size(); }
    // The entry at `index` of the continent's list, below Count.
    std::string_view Item(TContinent continent, std::size_t index) const { return List(continent).At(index); }
    // Calls `visit` with each entry of the continent's list in order.
    template <class Visit>
    void ForEachItem(TContinent continent, Visit&& visit) const
    {
        List(continent).ForEach(std::forward<Visit>(visit));
    }
    std::size_t Total() const noexcept { return total_; }

    void AddObserver(TTallyObserver& observer);
    void RemoveObserver(TTallyObserver& observer);

private:
    const TSortedReferences& List(TContinent c) const { return lists_[ContinentIndex(c)]; }
    TSortedReferences& List(TContinent c) { return lists_[ContinentIndex(c)]; }

    std::array<TSortedReferences, 7> lists_;
    std::size_t total_ = 0;
    std::vector<TTallyObserver*> observers_;
};

}  // namespace quorel
