// IndexTree: the text index's ordered set of keys and line offsets, a
// height-balanced binary tree that keeps equal keys in insertion order.
#include "IndexTree.h"

#include <algorithm>
#include <cstdlib>

namespace scanrep {

namespace {

// Orders keys without regard to ASCII case in a binary tree whose nodes are owned by nodes_ and
// linked by plain pointers. Insert hangs a new leaf, raises the heights above it and then
// rebalances on the way up. Each node stores the heights of both its sides, and a rotation updates
// them while the old links still stand. FindEqual or FindPrefix gives a node to start from, and
// Next walks on from there in key order through the parent links.
unsigned char Fold(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

int Height(const IndexNode* node)
{
    return 1 + std::max(node->leftHeight, node->rightHeight);
}

} // namespace

int CompareKeys(std::string_view left, std::string_view right)
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char l = Fold(left[i]);
        const unsigned char r = Fold(right[i]);
        if (l != r)
            return l < r ? -1 : 1;
    }
    if (left.size() == right.size())
        return 0;
    // When one key is the beginning of the other, the shorter sorts first: "ab" before "abc".
    return left.size() < right.size() ? -1 : 1;
}

bool KeyBeginsWith(std::string_view key, std::string_view prefix)
{
    return key.size() >= prefix.size() && CompareKeys(key.substr(0, prefix.size()), prefix) == 0;
}

int IndexTree::Insert(IndexEntry entry)
{
    if (entry.key.size() > indexKeyLimit)
        entry.key.resize(indexKeyLimit);
    auto owned = std::make_unique<IndexNode>();
    // The plain pointer stays valid as nodes_ grows, since only the owning pointers move.
    IndexNode* leaf = owned.get();
    leaf->entry = std::move(entry);
    nodes_.push_back(std::move(owned));
    if (!root_) {
        root_ = leaf;
        return 0;
    }
    IndexNode* node = root_;
    for (;;) {
        // An equal key goes right, which puts it after those already there. The reference to the
        // link lets the assignment below hang the leaf directly.
        IndexNode*& child = CompareKeys(leaf->entry.key, node->entry.key) < 0 ? node->left : node->right;
        if (!child) {
            child = leaf;
            leaf->parent = node;
            break;
        }
        node = child;
    }
    RaiseHeights(leaf, leaf);
    return Rebalance(leaf->parent);
}

// Carries a changed height upwards. The two arguments differ during a rotation: below is the node
// still linked to the parent, child the one about to take its place, whose height counts.
void IndexTree::RaiseHeights(IndexNode* below, const IndexNode* child)
{
    for (IndexNode* parent = below->parent; parent; parent = parent->parent) {
        int& side = parent->left == below ? parent->leftHeight : parent->rightHeight;
        const int height = Height(child);
        // An unchanged height here means nothing changes further up.
        if (side == height)
            return;
        side = height;
        below = parent;
        child = parent;
    }
}

int IndexTree::Rebalance(IndexNode* node)
{
    int rotations = 0; // the budget spent, which a last rotation exhausts at once
    int made = 0;
    while (node && rotations < maxRotationsPerInsert) {
        // After a rotation node stays the same and is tested again in its lower place, before the
        // climb goes on through its new parent.
        if (std::abs(node->leftHeight - node->rightHeight) < 2) {
            node = node->parent;
            continue;
        }
        ++rotations;
        ++made;
        const bool lastRightZigZag = !node->left && node->right && !node->right->right &&
                                     node->right->left && !node->right->left->left &&
                                     !node->right->left->right;
        const bool lastLeftZigZag = !node->right && node->left && !node->left->left &&
                                    node->left->right && !node->left->right->left &&
                                    !node->left->right->right;
        // One rotation only mirrors this shape, and the next would turn it back. Keys 1, 3, 2
        // become 3 over 1 over 2, and rotating at 3 would restore 1 over 3 over 2, so the loop has
        // to end here.
        if (lastRightZigZag || lastLeftZigZag)
            rotations = maxRotationsPerInsert;
        if (node->leftHeight > node->rightHeight)
            RotateRight(node);
        else
            RotateLeft(node);
    }
    return made;
}

void IndexTree::RotateRight(IndexNode* node)
{
    IndexNode* pivot = node->left;
    // Heights go first: Height(node) needs the new left height, and RaiseHeights needs node still
    // linked to its old parent. For the chain 3, 2, 1, node 3 drops to left height 0 and pivot 2
    // gets right height 1.
    node->leftHeight = pivot->rightHeight;
    pivot->rightHeight = Height(node);
    RaiseHeights(node, pivot);
    Replace(node, pivot);
    // The pivot's right subtree has to be moved over before node takes that link.
    node->left = pivot->right;
    if (node->left)
        node->left->parent = node;
    pivot->right = node;
    node->parent = pivot;
}

void IndexTree::RotateLeft(IndexNode* node)
{
    IndexNode* pivot = node->right;
    // Mirror image of RotateRight, with the same order of steps.
    node->rightHeight = pivot->leftHeight;
    pivot->leftHeight = Height(node);
    RaiseHeights(node, pivot);
    Replace(node, pivot);
    node->right = pivot->left;
    if (node->right)
        node->right->parent = node;
    pivot->left = node;
    node->parent = pivot;
}

// Changes only the link from above and by's parent; the caller still has to set node's own parent.
void IndexTree::Replace(IndexNode* node, IndexNode* by)
{
    IndexNode* parent = node->parent;
    by->parent = parent;
    if (!parent)
        root_ = by;
    else if (parent->left == node)
        parent->left = by;
    else
        parent->right = by;
}

const IndexNode* IndexTree::FindEqual(std::string_view key) const
{
    const IndexNode* node = root_;
    while (node) {
        const int order = CompareKeys(key, node->entry.key);
        // This is the topmost equal key, not necessarily the oldest: after three inserts of "a", a
        // rotation leaves the second on top.
        if (order == 0)
            return node;
        node = order < 0 ? node->left : node->right;
    }
    return nullptr;
}

const IndexNode* IndexTree::FindPrefix(std::string_view prefix) const
{
    const IndexNode* node = root_;
    const IndexNode* visited = nullptr;
    while (node) {
        visited = node;
        const std::string_view key = node->entry.key;
        // The key is cut to the prefix's length, so any key that begins with the prefix compares
        // equal.
        const int order = CompareKeys(prefix, key.substr(0, std::min(key.size(), prefix.size())));
        if (order == 0)
            return node;
        node = order < 0 ? node->left : node->right;
    }
    // Without a match this is the last node on the way down, a neighbour of the place where prefix
    // would stand; null only for an empty tree.
    return visited;
}

const IndexNode* IndexTree::Next(const IndexNode* node)
{
    if (node->right) {
        node = node->right;
        while (node->left)
            node = node->left;
        return node;
    }
    // Climbs out of every subtree whose right side is finished; from the last key this ends at the
    // root, whose null parent is the answer.
    while (node->parent && node->parent->right == node)
        node = node->parent;
    return node->parent;
}

} // namespace scanrep
