/*
 * Keeps the sorted lists and their total in step, and tells observers only after both have
 * changed.
 */
#include "statistic/IotaTally.h"

#include <algorithm>

namespace quorel {

void TIotaTally::Clear()
{
    for (auto& list : lists_)
        list.Clear();
    total_ = 0;
    for (TTallyObserver* observer : observers_)
        observer->TallyCleared();
}

bool TIotaTally::AddReference(TContinent continent, std::string_view reference)
{
    // An entry that is too long throws here, before total_ changes.
    const auto index = List(continent).Insert(reference);
    if (!index)
        return false;
    ++total_;
    for (TTallyObserver* observer : observers_)
        observer->ReferenceAdded(continent, *index, reference);
    return true;
}

void TIotaTally::AddObserver(TTallyObserver& observer)
{
    observers_.push_back(&observer);
}

void TIotaTally::RemoveObserver(TTallyObserver& observer)
{
    // Drops every registration of this observer, even if it was added twice.
    std::erase(observers_, &observer);
}

}  // namespace quorel
