// The standard menus of the menu pane.
#include "StandardMenus.h"

namespace cbuilder::resources {

namespace {

// Turns the comma-separated text of a standard menu into caption and identifier pairs, then adds
// them to a menu as entries. StandardMenuItems does the parsing and AppendStandardMenu the
// insertion, so the same item list can be inspected before it is applied.
constexpr std::string_view None = "-";

std::vector<std::string> CommaParts(std::string_view text)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // After the last comma the length is computed from npos and substr cuts it to the rest. An
        // empty text therefore still gives one empty part.
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

} // namespace

std::vector<StandardMenuItem> StandardMenuItems(std::string_view text)
{
    const std::vector<std::string> parts = CommaParts(text);
    std::vector<StandardMenuItem> items;
    // "File,-,Open,ID_OPEN" gives (File, -) and (Open, ID_OPEN). An odd last caption gets an empty
    // identifier.
    for (std::size_t at = 0; at < parts.size() && !parts[at].empty(); at += 2)
        items.push_back({parts[at], at + 1 < parts.size() ? parts[at + 1] : ""});
    return items;
}

std::vector<std::string> AppendStandardMenu(clsResMenu& menu, const std::vector<StandardMenuItem>& items)
{
    std::vector<std::string> ids;
    for (std::size_t at = 0; at < items.size(); ++at) {
        const std::int16_t entry = menu.InsertNew();
        menu.SetText(entry, items[at].caption);
        menu.SetSeparator(entry, items[at].caption == None);
        menu.Setlevel(entry, at == 0 ? 0 : 1);
        if (!items[at].id.empty() && items[at].id != None) {
            menu.SetID(entry, items[at].id);
            ids.push_back(items[at].id);
        }
    }
    return ids;
}

} // namespace cbuilder::resources
