// IndexTree: the text index's ordered set of keys and line offsets, a
// height-balanced binary tree that keeps equal keys in insertion order.
// Not synchronised; KeyIndex shares one between threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scanrep {

// Keys longer than this are cut.
inline constexpr std::size_t indexKeyLimit = 63;
// An insertion never rotates more often than this.
inline constexpr int maxRotationsPerInsert = 7;

struct IndexEntry {
    std::string key;
    std::int32_t offset = 0;
};

struct IndexNode {
    IndexEntry entry;
    IndexNode* parent = nullptr;
    IndexNode* left = nullptr;
    int leftHeight = 0;
    IndexNode* right = nullptr;
    int rightHeight = 0;
};

// Byte order after folding A-Z to a-z (nothing else); a key that is a prefix
// of the other comes first. Negative, zero or positive as strcmp.
int CompareKeys(std::string_view left, std::string_view right);
// Whether the key's first prefix.size() bytes equal the prefix, folded.
bool KeyBeginsWith(std::string_view key, std::string_view prefix);

class IndexTree {
public:
    // Adds the entry (its key cut to 63 bytes) after every equal key and
    // answers the number of rotations made.
    int Insert(IndexEntry entry);

    // The first node met from the root whose key equals `key`.
    const IndexNode* FindEqual(std::string_view key) const;
    // The first node met from the root whose key begins with `prefix`, else
    // the last node visited (null only for an empty tree).
    const IndexNode* FindPrefix(std::string_view prefix) const;
    // The in-order successor, or null after the last node.
    static const IndexNode* Next(const IndexNode* node);

    const IndexNode* Root() const { return root_; }

private:
    // Sets the side heights from `child` (standing where `below` stands)
    // upward, until a height keeps its value or the root is passed.
    static void RaiseHeights(IndexNode* below, const IndexNode* child);
    int Rebalance(IndexNode* start);
    void RotateRight(IndexNode* node);
    void RotateLeft(IndexNode* node);
    void Replace(IndexNode* node, IndexNode* by);

    std::vector<std::unique_ptr<IndexNode>> nodes_;
    IndexNode* root_ = nullptr;
};

} // namespace scanrep
