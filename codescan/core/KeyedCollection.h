// An ordered collection of shared objects under text keys that compare without
// regard to letter case: the collection kind behind files, classes and members.
#pragma once

#include "TextRules.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace codescan {

template <typename T>
class KeyedCollection {
public:
    struct Entry {
        std::string key;
        std::shared_ptr<T> item;
    };

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // Appends under the key; false, changing nothing, when the key is taken.
    bool Add(const std::string& key, std::shared_ptr<T> item)
    {
        if (!index_.emplace(UpperCase(key), item).second)
            return false;
        entries_.push_back({key, std::move(item)});
        return true;
    }

    bool Contains(const std::string& key) const { return index_.count(UpperCase(key)) != 0; }

    std::shared_ptr<T> Find(const std::string& key) const
    {
        const auto found = index_.find(UpperCase(key));
        return found == index_.end() ? nullptr : found->second;
    }

    // 1-based position, as the automation collections count; null outside.
    std::shared_ptr<T> At(long position) const
    {
        if (position < 1 || static_cast<size_t>(position) > entries_.size())
            return nullptr;
        return entries_[static_cast<size_t>(position) - 1].item;
    }

    bool Remove(const std::string& key)
    {
        const auto found = index_.find(UpperCase(key));
        if (found == index_.end())
            return false;
        index_.erase(found);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (EqualsNoCase(it->key, key)) {
                entries_.erase(it);
                break;
            }
        }
        return true;
    }

    void Clear()
    {
        index_.clear();
        entries_.clear();
    }

    // A copy of the items in order, safe to walk while the collection changes.
    std::vector<std::shared_ptr<T>> Items() const
    {
        std::vector<std::shared_ptr<T>> items;
        items.reserve(entries_.size());
        for (const Entry& entry : entries_)
            items.push_back(entry.item);
        return items;
    }

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::shared_ptr<T>> index_;
};

} // namespace codescan
