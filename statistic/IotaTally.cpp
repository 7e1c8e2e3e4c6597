#include "statistic/IotaTally.h"

#include "platform/Ascii.h"

#include <algorithm>

namespace quorel {

bool ReferenceLess(std::string_view a, std::string_view b) noexcept
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(AsciiUpper(a[i]));
        const auto y = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

namespace {

// The first seven bytes upper-cased, big end first, then the length up to 8. Keys order
// as ReferenceLess does wherever they differ; equal keys mean equal entries unless both
// are longer than seven bytes, which only the full comparison can tell apart.
std::uint64_t SortKey(std::string_view reference) noexcept
{
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 7; ++i)
        key = (key << 8) | (i < reference.size() ? static_cast<unsigned char>(AsciiUpper(reference[i])) : 0u);
    return (key << 8) | std::min<std::size_t>(reference.size(), 8);
}

}  // namespace

void TIotaTally::Clear()
{
    for (auto& list : lists_) {
        list.items.clear();
        list.keys.clear();
    }
    total_ = 0;
    for (TTallyObserver* observer : observers_)
        observer->TallyCleared();
}

bool TIotaTally::AddReference(TContinent continent, std::string_view reference)
{
    TList& list = List(continent);
    const std::uint64_t key = SortKey(reference);
    const auto [first, last] = std::equal_range(list.keys.begin(), list.keys.end(), key);
    auto index = static_cast<std::size_t>(first - list.keys.begin());
    if (first != last) {
        if (reference.size() < 8)
            return false;
        const auto from = list.items.begin() + static_cast<std::ptrdiff_t>(index);
        const auto to = from + (last - first);
        const auto at = std::lower_bound(
            from, to, reference, [](const std::string& entry, std::string_view r) { return ReferenceLess(entry, r); });
        if (at != to && !ReferenceLess(reference, *at))
            return false;
        index = static_cast<std::size_t>(at - list.items.begin());
    }
    list.keys.insert(list.keys.begin() + static_cast<std::ptrdiff_t>(index), key);
    list.items.emplace(list.items.begin() + static_cast<std::ptrdiff_t>(index), reference);
    ++total_;
    for (TTallyObserver* observer : observers_)
        observer->ReferenceAdded(continent, index, reference);
    return true;
}

void TIotaTally::AddObserver(TTallyObserver& observer)
{
    observers_.push_back(&observer);
}

void TIotaTally::RemoveObserver(TTallyObserver& observer)
{
    std::erase(observers_, &observer);
}

}  // namespace quorel
