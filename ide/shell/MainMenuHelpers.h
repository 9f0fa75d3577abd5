// Changing the main window's menu items so that the decorated menu follows.
#pragma once

#include "Menu.h"

#include <string>

namespace velkast::shell {

// Sets the item's enabled state only when it differs, then refreshes.
void EnableMainMenu(forms::Menu& mnu, bool bNewEnable);
void SetMainMenuCaption(forms::Menu& mnu, const std::wstring& sNewCaption);
// Refreshes the decorated menu of the main window when it is loaded.
void UpdateMainFormMenus();

}
