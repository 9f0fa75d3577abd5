// Reading a menu item's state as the system shows it, for the tests of the
// windows that set the main window's menus.
#pragma once

#include "Menu.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace velkast::shell::testing {

// The item's state flags, read in its own drop-down by position, as
// submenus have no command id.
inline UINT MenuState(const forms::Menu& item)
{
    const HMENU container = item.ParentMenu()->SubMenu();
    for (int position = 0; position < GetMenuItemCount(container); ++position) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STATE;
        GetMenuItemInfoW(container, position, TRUE, &info);
        if (item.SubMenu() ? info.hSubMenu == item.SubMenu() : info.wID == item.CommandId())
            return info.fState;
    }
    ADD_FAILURE() << "item not in its menu";
    return 0;
}

// Whether the item shows grayed.
inline bool Grayed(const forms::Menu& item)
{
    return MenuState(item) & MFS_GRAYED;
}

// Whether the item shows a check mark.
inline bool Checked(const forms::Menu& item)
{
    return MenuState(item) & MFS_CHECKED;
}

}
