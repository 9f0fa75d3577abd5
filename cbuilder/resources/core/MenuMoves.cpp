// The menu pane's moves.
#include "MenuMoves.h"

#include <algorithm>

namespace cbuilder::resources {

// Changes the level of the selected entries, or exchanges them with the neighbour above or below
// and collects their new places. Up walks the selection from its first entry and down from its
// last, so a block's leading entry makes room before the next one follows. Entries that cannot
// move are remembered in stayed, which holds back those right behind them.
std::vector<std::int16_t> MoveMenuEntries(clsResMenu& menu, MenuMove side, const std::vector<std::int16_t>& selected)
{
    std::vector<std::int16_t> moved;
    switch (side) {
    case MenuMove::left:
        for (std::int16_t entry : selected)
            if (menu.level(entry) >= 1)
                menu.Setlevel(entry, static_cast<std::int16_t>(menu.level(entry) - 1));
        return selected;
    case MenuMove::right:
        for (std::int16_t entry : selected)
            menu.Setlevel(entry, static_cast<std::int16_t>(menu.level(entry) + 1));
        return selected;
    case MenuMove::up: {
        std::int16_t stayed = 0;
        for (std::int16_t entry : selected) {
            // With 1, 2 and 4 selected, 1 stays at the top, 2 stays because 1 did, and 4 goes to
            // 3, so only 3 is answered.
            if (entry - 1 < 1 || entry - 1 == stayed) {
                stayed = entry;
                continue;
            }
            menu.Exchange(static_cast<std::int16_t>(entry - 1), entry);
            moved.push_back(static_cast<std::int16_t>(entry - 1));
        }
        break;
    }
    case MenuMove::down: {
        std::int16_t stayed = 0;
        for (auto entry = selected.rbegin(); entry != selected.rend(); ++entry) {
            if (*entry + 1 > menu.MenuCount() || *entry + 1 == stayed) {
                stayed = *entry;
                continue;
            }
            menu.Exchange(*entry, static_cast<std::int16_t>(*entry + 1));
            moved.push_back(static_cast<std::int16_t>(*entry + 1));
        }
        break;
    }
    }
    // Down collects its places from the bottom up, so they still have to be put in ascending
    // order.
    std::sort(moved.begin(), moved.end());
    return moved;
}

} // namespace cbuilder::resources
