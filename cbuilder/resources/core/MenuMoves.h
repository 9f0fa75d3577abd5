// Moving the selected entries of a menu in the menu pane: left and right
// change their nesting level by one, up and down exchange each with its
// neighbour, so that a block of selected entries moves as one. The list's
// selection then follows the entries that moved.
#pragma once

#include "clsResMenu.h"

#include <cstdint>
#include <vector>

namespace cbuilder::resources {

// The order of the pane's four buttons.
enum class MenuMove { left = 0, right = 1, up = 2, down = 3 };

// Moves the selected entries (numbers from 1, in ascending order) and
// answers the entries whose rows are selected afterwards, in ascending
// order: after left or right the same; after up or down each moved entry at
// its new place, and no entry that stayed where it was. An entry that meets
// the menu's end, or a selected entry that stayed there, stays too: a block
// at the end is not turned round.
std::vector<std::int16_t> MoveMenuEntries(clsResMenu& menu, MenuMove side, const std::vector<std::int16_t>& selected);

} // namespace cbuilder::resources
