// An ordered collection with optional text keys (narrow or wide) that compare
// without regard to letter case, indexed from 1: the keyed list that windows
// keep their items in.
#pragma once

#include "RuntimeError.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

namespace velkast::forms {

// Error numbers a collection raises, as its callers have always seen them.
constexpr long kInvalidProcedureCall = 5;
constexpr long kSubscriptOutOfRange = 9;
constexpr long kDuplicateKey = 457;

template <typename T, typename Text = std::string>
class Collection {
public:
    long Count() const { return static_cast<long>(entries_.size()); }

    // Appends item, or puts it before or after the 1-based position given.
    // An empty key means none; a key already there raises kDuplicateKey.
    void Add(T item, const Text& key = {}, std::optional<long> before = {},
             std::optional<long> after = {})
    {
        if (before && after)
            throw errors::RuntimeError(kInvalidProcedureCall, "Invalid procedure call or argument");
        if (!key.empty() && Find(key))
            throw errors::RuntimeError(kDuplicateKey,
                "This key is already associated with an element of this collection");
        size_t at = entries_.size();
        if (before)
            at = Offset(*before);
        else if (after)
            at = Offset(*after) + 1;
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{key, std::move(item)});
    }

    T& Item(long index) { return entries_[Offset(index)].item; }
    const T& Item(long index) const { return entries_[Offset(index)].item; }
    T& Item(const Text& key) { return entries_[Offset(IndexOf(key))].item; }
    const T& Item(const Text& key) const { return entries_[Offset(IndexOf(key))].item; }

    bool Exists(const Text& key) const { return Find(key).has_value(); }

    // The 1-based position of key; raises kInvalidProcedureCall when absent.
    long IndexOf(const Text& key) const
    {
        if (auto found = Find(key))
            return *found;
        throw errors::RuntimeError(kInvalidProcedureCall, "Invalid procedure call or argument");
    }

    const Text& KeyOf(long index) const { return entries_[Offset(index)].key; }

    void Remove(long index) { entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(Offset(index))); }
    void Remove(const Text& key) { Remove(IndexOf(key)); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Text key;
        T item;
    };

    static bool SameKey(const Text& a, const Text& b)
    {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](auto x, auto y) { return Lower(x) == Lower(y); });
    }

    static int Lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }
    static wint_t Lower(wchar_t c) { return std::towlower(static_cast<wint_t>(c)); }

    std::optional<long> Find(const Text& key) const
    {
        if (key.empty())
            return std::nullopt;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (SameKey(entries_[i].key, key))
                return static_cast<long>(i + 1);
        }
        return std::nullopt;
    }

    size_t Offset(long index) const
    {
        if (index < 1 || index > Count())
            throw errors::RuntimeError(kSubscriptOutOfRange, "Subscript out of range");
        return static_cast<size_t>(index - 1);
    }

    std::vector<Entry> entries_;
};

}
