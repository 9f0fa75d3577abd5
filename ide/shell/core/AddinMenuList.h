// The menu items that add-ins added to one menu of the main window: each
// item's caption (its key within the menu), its owner's id and the index of
// its element in the menu's control array.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkast::shell {

struct AddinMenuItem {
    std::wstring Caption;
    long AddInID = 0;
    bool Visible = false;
    int Index = 0;
};

class AddinMenuList {
public:
    // The position (from 1) of the first item whose caption is exactly
    // MenuName, or -1.
    int FindMenu(const std::wstring& MenuName) const;
    // Appends an item owned by AddInID and answers its control index (the
    // highest in the list plus 1, 1 for an empty list); nothing when the
    // caption is listed already, whoever added it.
    std::optional<int> Add(const std::wstring& MenuName, long AddInID);
    // Removes the item of that caption, whoever owns it, and answers its
    // control index; nothing when it is not listed.
    std::optional<int> Remove(const std::wstring& MenuName);

    int count() const { return static_cast<int>(items_.size()); }
    // Items 1 to count, in the order they were added.
    const AddinMenuItem& Item(int position) const { return items_.at(position - 1); }

private:
    std::vector<AddinMenuItem> items_;
};

}
