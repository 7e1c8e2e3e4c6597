#pragma once

#include "statistic/Continent.h"

#include <array>
#include <cstddef>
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

    std::size_t Count(TContinent continent) const { return List(continent).size(); }
    const std::vector<std::string>& Items(TContinent continent) const { return List(continent); }
    std::size_t Total() const noexcept { return total_; }

    void AddObserver(TTallyObserver& observer);
    void RemoveObserver(TTallyObserver& observer);

private:
    const std::vector<std::string>& List(TContinent c) const;
    std::vector<std::string>& List(TContinent c);

    std::array<std::vector<std::string>, 7> lists_;
    std::size_t total_ = 0;
    std::vector<TTallyObserver*> observers_;
};

// Orders byte strings as the tally does: by their ASCII upper-case bytes, unsigned.
bool ReferenceLess(std::string_view a, std::string_view b) noexcept;

} // namespace quorel
