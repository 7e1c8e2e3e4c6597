#pragma once

#include "statistic/Continent.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
// Entries are byte strings, kept as they arrive.
class TIotaTally {
public:
    void Clear();
    // False, and nothing changes, when the continent's list already holds an equal entry.
    bool AddReference(TContinent continent, std::string_view reference);

    std::size_t Count(TContinent continent) const { return List(continent).items.size(); }
    const std::vector<std::string>& Items(TContinent continent) const { return List(continent).items; }
    std::size_t Total() const noexcept { return total_; }

    void AddObserver(TTallyObserver& observer);
    void RemoveObserver(TTallyObserver& observer);

private:
    struct TList {
        std::vector<std::string> items;
        // Beside each item its sort key (see SortKey): a scan looks up every confirmed
        // reference, and comparing numbers is far cheaper than comparing strings.
        std::vector<std::uint64_t> keys;
    };
    const TList& List(TContinent c) const { return lists_[static_cast<std::size_t>(ContinentNumber(c) - 1)]; }
    TList& List(TContinent c) { return lists_[static_cast<std::size_t>(ContinentNumber(c) - 1)]; }

    std::array<TList, 7> lists_;
    std::size_t total_ = 0;
    std::vector<TTallyObserver*> observers_;
};

// Orders byte strings as the tally does: by their ASCII upper-case bytes, unsigned.
bool ReferenceLess(std::string_view a, std::string_view b) noexcept;

}  // namespace quorel
