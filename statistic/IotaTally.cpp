#include "statistic/IotaTally.h"

#include "platform/Ascii.h"

#include <algorithm>

namespace quorel {

bool ReferenceLess(std::string_view a, std::string_view b) noexcept
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(AsciiUpper(x)) < static_cast<unsigned char>(AsciiUpper(y));
    });
}

const std::vector<std::string>& TIotaTally::List(TContinent c) const
{
    return lists_[static_cast<std::size_t>(ContinentNumber(c) - 1)];
}

std::vector<std::string>& TIotaTally::List(TContinent c)
{
    return lists_[static_cast<std::size_t>(ContinentNumber(c) - 1)];
}

void TIotaTally::Clear()
{
    for (auto& list : lists_)
        list.clear();
    total_ = 0;
    for (TTallyObserver* observer : observers_)
        observer->TallyCleared();
}

bool TIotaTally::AddReference(TContinent continent, std::string_view reference)
{
    auto& list = List(continent);
    const auto at = std::lower_bound(list.begin(), list.end(), reference,
                                     [](const std::string& entry, std::string_view r) { return ReferenceLess(entry, r); });
    if (at != list.end() && !ReferenceLess(reference, *at))
        return false;
    const auto index = static_cast<std::size_t>(at - list.begin());
    list.emplace(at, reference);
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

} // namespace quorel
