// The list of an add-in menu's items.
#include "AddinMenuList.h"

#include <algorithm>

namespace velkast::shell {

int AddinMenuList::FindMenu(const std::wstring& MenuName) const
{
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].Caption == MenuName)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

std::optional<int> AddinMenuList::Add(const std::wstring& MenuName, long AddInID)
{
    if (FindMenu(MenuName) != -1)
        return std::nullopt;
    // The highest index is searched for because removals leave gaps: with 1, 2 and 3 listed and 2
    // removed, the next index is 4, while the count plus 1 would give 3, which is still in use.
    int highest = 0;
    for (const AddinMenuItem& item : items_)
        highest = std::max(highest, item.Index);
    items_.push_back({MenuName, AddInID, true, highest + 1});
    return highest + 1;
}

std::optional<int> AddinMenuList::Remove(const std::wstring& MenuName)
{
    const int position = FindMenu(MenuName);
    if (position == -1)
        return std::nullopt;
    // The index is copied before the erase takes the item away; positions count from 1, the vector
    // from 0.
    const int index = items_[position - 1].Index;
    items_.erase(items_.begin() + (position - 1));
    return index;
}

}
