// The builder's standard menus (File, Edit, View, Window and Help), which
// the menu pane's "Std." appends to a menu. Each is a string resource of
// comma-separated pairs of caption and identifier, "-" standing for a
// separator caption or for no identifier.
#pragma once

#include "clsResMenu.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::resources {

// The string resource of standard menu k (0 to 4).
inline constexpr std::uint32_t FirstStandardMenuString = 14000;
inline constexpr int StandardMenuCount = 5;

struct StandardMenuItem {
    std::string caption;
    std::string id;
};

// The pairs of the string, in order, up to the first empty caption.
std::vector<StandardMenuItem> StandardMenuItems(std::string_view text);

// Appends the items: the first at level 0, the others at level 1; a "-"
// caption makes a separator. Answers the identifiers the items took, which
// become symbols.
std::vector<std::string> AppendStandardMenu(clsResMenu& menu, const std::vector<StandardMenuItem>& items);

} // namespace cbuilder::resources
