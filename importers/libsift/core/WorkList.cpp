/*
 * Keeps a bounded list of types in order of arrival.
 */
#include "WorkList.h"

#include <algorithm>

namespace velkast::libsift {

WorkList::WorkList()
{
    // Add stops at Capacity, so its appends never reallocate the list.
    entries_.reserve(Capacity);
}

void WorkList::Add(const Guid& guid, int kind)
{
    if (entries_.size() >= Capacity)
        return;
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.guid == guid; }))
        return;
    entries_.push_back({guid, kind, true});
}

} // namespace velkast::libsift
