// PropertyEntry and EntryTable: the entries of a property set (properties or
// events) with their fixed limits: 128 entries, names of 31 and value texts
// of 63 characters.
#pragma once

#include "PropertyTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace designpad {

struct PropertyEntry {
    static constexpr std::size_t kNameLimit = 31;
    static constexpr std::size_t kTextLimit = 63;

    std::string name;
    std::string valueText; // for events, the handler text
    std::uint32_t typeWord = 0;
    std::uint32_t enumReference = kNoEnumReference;
    std::int32_t putDispid = kNoDispid;
    std::int32_t getDispid = kNoDispid;

    std::uint32_t Code() const { return typeWord & kTypeCodeMask; }
    bool IsHidden() const { return (typeWord & kHiddenFlag) != 0; }
    void SetText(std::string_view text) { valueText = text.substr(0, kTextLimit); }
};

class EntryTable {
public:
    static constexpr std::size_t kCapacity = 128;

    int Count() const { return static_cast<int>(entries_.size()); }
    PropertyEntry& operator[](int index) { return entries_[static_cast<std::size_t>(index)]; }
    const PropertyEntry& operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The first entry of that name, or -1.
    int Find(std::string_view name) const;
    // Appends an entry, its name cut to 31 and its text to 63 characters;
    // false when the table is full.
    bool Append(PropertyEntry entry);
    void Remove(int index);
    void Clear() { entries_.clear(); }
    // Makes room for count entries at once, for a table filled in one go.
    void Reserve(int count) { entries_.reserve(static_cast<std::size_t>(count)); }

    // Removes the entries that cannot be both read and written, merging a
    // read-only and a write-only entry of one name into one, and every entry
    // whose name begins with "_".
    void Prune();
    // Orders the entries by name, comparing bytes; equal names keep order.
    void Sort();

private:
    std::vector<PropertyEntry> entries_;
};

} // namespace designpad
