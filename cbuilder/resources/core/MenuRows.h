// How the menu pane shows a menu: one list row per entry, four dots per
// nesting level before the entry's caption ("-" for a separator), and the
// caption as the user reads and types it, while the model keeps it as the
// script writes it.
#pragma once

#include "clsResMenu.h"

#include <string>
#include <string_view>

namespace cbuilder::resources {

// The row text of entry index (from 1).
std::string MenuRowText(const clsResMenu& menu, std::int16_t index);

// A caption as the pane shows it: a doubled quote shown once.
std::string ShownMenuCaption(std::string_view text);

// A typed caption as the model keeps it: its quotes doubled, and without
// line breaks, which a menu item's text in the script cannot hold.
std::string StoredMenuCaption(std::string_view typed);

} // namespace cbuilder::resources
