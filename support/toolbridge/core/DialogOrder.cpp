// The script order of a resource script's dialogs, put back into the
// compiled resource file windres wrote.
#include "DialogOrder.h"

#include <algorithm>

namespace velkast::toolbridge {

namespace {

// The positions of the dialog entries in their new order.
std::vector<std::size_t> DialogsInOrder(const std::vector<ResourceEntry>& entries,
                                        const std::vector<ResourceName>& order)
{
    std::vector<std::size_t> dialogs;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].isDialog)
            dialogs.push_back(i);
    std::vector<std::size_t> ordered;
    std::vector<bool> taken(entries.size(), false);
    // Each entry is taken once, so a name listed twice picks two dialogs of that name in file
    // order. A listed name without a dialog left is passed over.
    for (const ResourceName& name : order) {
        const auto found = std::find_if(dialogs.begin(), dialogs.end(),
                                        [&](std::size_t i) { return !taken[i] && entries[i].name == name; });
        if (found == dialogs.end())
            continue;
        taken[*found] = true;
        ordered.push_back(*found);
    }
    // Unlisted dialogs follow in file order, so the result holds each dialog position exactly
    // once; WithDialogsInOrder counts on that.
    for (std::size_t i : dialogs)
        if (!taken[i])
            ordered.push_back(i);
    return ordered;
}

} // namespace

std::vector<ResourceName> ReadDialogOrder(std::string_view sideFile)
{
    std::vector<ResourceName> names;
    while (!sideFile.empty()) {
        // Without a line break find answers npos, and min turns that into the end of the text, so
        // an unfinished last line is read too.
        const std::size_t lineEnd = std::min(sideFile.find('\n'), sideFile.size());
        std::string_view line = sideFile.substr(0, lineEnd);
        sideFile.remove_prefix(std::min(lineEnd + 1, sideFile.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line is a kind letter, a space and a value, as in "N 101" or "S ABOUT"; other lines
        // are skipped.
        if (line.size() < 3 || line[1] != ' ')
            continue;
        ResourceName name;
        const std::string_view value = line.substr(2);
        if (line[0] == 'S') {
            name.text = value;
        } else if (line[0] == 'N' && value.size() <= 5 &&
                   std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            // At most five digits reach stoul, so it cannot overflow; "N 70000" gets this far and
            // is dropped as too large for an ordinal.
            const unsigned long number = std::stoul(std::string(value));
            if (number > 0xFFFF)
                continue;
            name.isNumber = true;
            name.number = static_cast<std::uint16_t>(number);
        } else {
            continue;
        }
        names.push_back(name);
    }
    return names;
}

std::optional<std::string> WithDialogsInOrder(std::string_view resFile, const std::vector<ResourceName>& order)
{
    const std::optional<std::vector<ResourceEntry>> entries = ReadResourceEntries(resFile);
    if (!entries)
        return std::nullopt;
    const std::vector<std::size_t> ordered = DialogsInOrder(*entries, order);
    std::string result;
    // Up to three bytes of padding may be added after a last resource that had none.
    result.reserve(resFile.size() + 3);
    std::size_t nextDialog = 0;
    bool moved = false;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        std::size_t chosen = i;
        if ((*entries)[i].isDialog) {
            // Only dialog places are refilled. With icon, dialog A, strings, dialog B and the
            // order B, A, ordered is 3, 1 and the result is icon, B, strings, A.
            chosen = ordered[nextDialog++];
            moved = moved || chosen != i;
        }
        const ResourceEntry& entry = (*entries)[chosen];
        result.append(resFile.substr(entry.start, entry.end - entry.start));
        // An entry's range leaves out its padding, so it is made anew for the next header to start
        // on a four-byte boundary.
        result.resize(AlignedToDword(result.size()), '\0');
    }
    // When no dialog moves, the input is returned byte for byte, with its own padding.
    if (!moved)
        return std::string(resFile);
    return result;
}

} // namespace velkast::toolbridge
