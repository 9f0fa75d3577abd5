// RecentList: the open-file dialog's list of recently chosen files, 30 slots
// kept in an INI section as the keys File0 (most recent) to File29.
#include "RecentList.h"

namespace scanrep {

namespace {

// Keeps the recent files in a fixed array where an empty string marks a free slot. Load packs the
// stored values, PutOnTop and Remove may leave gaps, and KeyValues closes them for writing back.
// Incoming paths are cut to the same limit, so they are compared in the form in which they are
// stored.
std::string CutPath(std::string_view path)
{
    return std::string(path.substr(0, recentPathLimit));
}

} // namespace

bool RecentList::Load(const std::vector<std::string>& keyValues, const FileExistsCheck& exists)
{
    slots_ = {};
    bool dropped = false;
    // Never runs ahead of key, so the writes below stay inside the array.
    std::size_t next = 0;
    for (std::size_t key = 0; key < recentSlotCount && key < keyValues.size(); ++key) {
        const std::string path = CutPath(keyValues[key]);
        if (path.empty())
            continue;
        if (exists(path))
            slots_[next++] = path;
        else
            dropped = true;
    }
    return dropped;
}

void RecentList::PutOnTop(std::string_view path, const SameFileCheck& sameFile)
{
    // Copied before the shift, since path may view one of the slots being moved.
    const std::string entry = CutPath(path);
    std::size_t found = Find(entry, sameFile);
    if (found == recentSlotCount)
        found = recentSlotCount - 1;
    // With the file found in slot 2 of {a, b, c, d}, b and a move down and c goes on top: {c, a,
    // b, d}. Slot 3 stays.
    for (std::size_t slot = found; slot > 0; --slot)
        slots_[slot] = std::move(slots_[slot - 1]);
    slots_[0] = entry;
    for (std::size_t slot = 1; slot < recentSlotCount; ++slot) {
        if (!slots_[slot].empty() && sameFile(slots_[slot], entry))
            slots_[slot].clear();
    }
}

void RecentList::Remove(std::string_view path, const SameFileCheck& sameFile)
{
    const std::string entry = CutPath(path);
    for (std::string& slot : slots_) {
        if (!slot.empty() && sameFile(slot, entry))
            slot.clear();
    }
}

std::vector<std::string> RecentList::KeyValues() const
{
    std::vector<std::string> values;
    for (const std::string& slot : slots_) {
        if (!slot.empty())
            values.push_back(slot);
    }
    // Padding to 30 values lets the writer blank the keys left over from a longer list.
    values.resize(recentSlotCount);
    return values;
}

std::size_t RecentList::Find(const std::string& path, const SameFileCheck& sameFile) const
{
    for (std::size_t slot = 0; slot < recentSlotCount; ++slot) {
        if (!slots_[slot].empty() && sameFile(slots_[slot], path))
            return slot;
    }
    return recentSlotCount;
}

std::string RecentKeyName(std::size_t slot)
{
    return "File" + std::to_string(slot);
}

} // namespace scanrep
