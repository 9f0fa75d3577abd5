// Entry table look-up, pruning and sorting.
#include "PropertyEntry.h"

#include <algorithm>
#include <iterator>

namespace designpad {

int EntryTable::Find(std::string_view name) const
{
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].name == name)
            return i;
    return -1;
}

bool EntryTable::Append(PropertyEntry entry)
{
    if (entries_.size() >= kCapacity)
        return false;
    entry.name.resize(std::min(entry.name.size(), PropertyEntry::kNameLimit));
    entry.valueText.resize(std::min(entry.valueText.size(), PropertyEntry::kTextLimit));
    entries_.push_back(std::move(entry));
    return true;
}

void EntryTable::Remove(int index)
{
    entries_.erase(entries_.begin() + index);
}

namespace {

// The next entry after index with the same name, or -1.
int NextOfSameName(const EntryTable& table, int index)
{
    for (int j = index + 1; j < table.Count(); ++j)
        if (table[j].name == table[index].name)
            return j;
    return -1;
}

// Entry i lacks the DISPID that member selects: it takes it from a later
// entry of the same name, or goes.
void MergeOrRemove(EntryTable& table, int i, std::int32_t PropertyEntry::*member)
{
    const int j = NextOfSameName(table, i);
    if (j < 0) {
        table.Remove(i);
    } else if (table[j].*member == kNoDispid) {
        table.Remove(j);
        table.Remove(i);
    } else {
        if (table[j].enumReference != kNoEnumReference)
            table[i].enumReference = table[j].enumReference;
        table[i].*member = table[j].*member;
        table.Remove(j);
    }
}

} // namespace

void EntryTable::Prune()
{
    int i = 0;
    while (i < Count()) {
        PropertyEntry& entry = (*this)[i];
        if (entry.name.starts_with('_'))
            Remove(i);
        else if (entry.putDispid == kNoDispid)
            MergeOrRemove(*this, i, &PropertyEntry::putDispid);
        else if (entry.getDispid == kNoDispid)
            MergeOrRemove(*this, i, &PropertyEntry::getDispid);
        else
            ++i;
    }
    for (;;) {
        auto half = std::find_if(entries_.begin(), entries_.end(),
            [](const PropertyEntry& e) { return e.putDispid == kNoDispid || e.getDispid == kNoDispid; });
        if (half == entries_.end())
            break;
        entries_.erase(half);
    }
}

void EntryTable::Sort()
{
    // An insertion sort: a table holds few entries, listed nearly in order,
    // so this compares each with its neighbour, moves only those out of
    // place, past the last entry of the same or a smaller name, and needs no
    // buffer.
    const auto byName = [](const PropertyEntry& a, const PropertyEntry& b) { return a.name < b.name; };
    for (auto next = entries_.begin(); next != entries_.end(); ++next) {
        if (next == entries_.begin() || !byName(*next, *std::prev(next)))
            continue;
        const auto place = std::upper_bound(entries_.begin(), next, *next, byName);
        std::rotate(place, next, std::next(next));
    }
}

} // namespace designpad
