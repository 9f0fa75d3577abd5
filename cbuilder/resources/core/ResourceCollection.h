// An ordered collection of the resources of one kind, keyed by their names.
// Keys compare without regard to letter case (ANSI), so one kind never
// holds two resources whose names differ only in case. The collection owns its objects.
#pragma once

#include "AnsiText.h"
#include "RuntimeError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::resources {

template <class Resource>
class ResourceCollection {
public:
    // The error a duplicate key raises, as the collections of the builder report it.
    static constexpr long DuplicateKeyError = 457;

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // The object of that key; null when there is none.
    Resource* Find(std::string_view key) const
    {
        for (const Entry& entry : items_)
            if (EqualIgnoringCase(entry.key, key))
                return entry.object.get();
        return nullptr;
    }

    // The object at a position from 1 (insertion order).
    Resource& Item(std::int32_t index) const { return *items_.at(static_cast<std::size_t>(index - 1)).object; }

    // Takes the object under key; throws RuntimeError 457 when the key is used.
    Resource& Add(std::unique_ptr<Resource> object, const std::string& key)
    {
        if (Contains(key))
            throw velkast::errors::RuntimeError(
                DuplicateKeyError, "This key is already associated with an element of this collection");
        items_.push_back(Entry{key, std::move(object)});
        return *items_.back().object;
    }

    void Remove(std::string_view key)
    {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (EqualIgnoringCase(it->key, key)) {
                items_.erase(it);
                return;
            }
    }

    void Clear() { items_.clear(); }

    // Walks the objects in insertion order.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const Entry& entry : items_)
            visit(*entry.object);
    }

private:
    struct Entry {
        std::string key;
        std::unique_ptr<Resource> object;
    };
    std::vector<Entry> items_;
};

} // namespace cbuilder::resources
