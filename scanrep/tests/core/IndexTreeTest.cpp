// The text index's tree: its order, the shape that decides which of equal
// keys an exact search meets, the prefix descent, and, on random keys, that
// the in-order walk stays sorted with equal keys in insertion order while no
// insertion rotates more than seven times.
#include "scanrep/core/IndexTree.h"

#include <gtest/gtest.h>

#include <random>

namespace scanrep {
namespace {

std::vector<IndexEntry> InOrder(const IndexTree& tree)
{
    std::vector<IndexEntry> entries;
    const IndexNode* node = tree.Root();
    while (node && node->left)
        node = node->left;
    for (; node; node = IndexTree::Next(node))
        entries.push_back(node->entry);
    return entries;
}

// Checks links and side heights below `node`; answers its height.
int CheckSubtree(const IndexNode* node)
{
    if (!node)
        return 0;
    if (node->left)
        EXPECT_EQ(node->left->parent, node);
    if (node->right)
        EXPECT_EQ(node->right->parent, node);
    EXPECT_EQ(node->leftHeight, CheckSubtree(node->left));
    EXPECT_EQ(node->rightHeight, CheckSubtree(node->right));
    return 1 + std::max(node->leftHeight, node->rightHeight);
}

TEST(IndexKeys, CompareFoldingOnlyAsciiLettersAndPutPrefixesFirst)
{
    EXPECT_EQ(CompareKeys("ABC", "abc"), 0);
    EXPECT_LT(CompareKeys("ab", "abc"), 0);
    EXPECT_GT(CompareKeys("abd", "ABC"), 0);
    EXPECT_LT(CompareKeys("Z", "\xE9"), 0);
    EXPECT_NE(CompareKeys("\xC9", "\xE9"), 0);
    EXPECT_LT(CompareKeys("_", "a"), 0); // '_' lies between the two cases
    EXPECT_TRUE(KeyBeginsWith("ABE x", "ab"));
    EXPECT_FALSE(KeyBeginsWith("a", "ab"));
}

TEST(IndexTree, AnAscendingRunStaysBalancedBySingleRotations)
{
    IndexTree tree;
    for (const char* key : {"a", "b", "c"})
        tree.Insert({key, 0});
    ASSERT_EQ(tree.Root()->entry.key, "b");
    EXPECT_EQ(tree.Root()->left->entry.key, "a");
    EXPECT_EQ(tree.Root()->right->entry.key, "c");
    CheckSubtree(tree.Root());
}

TEST(IndexTree, AZigZagOfThreeStaysUnbalanced)
{
    IndexTree tree;
    for (const char* key : {"a", "c", "b"})
        EXPECT_LE(tree.Insert({key, 0}), 1);
    // One left rotation at "a" turns the right zig-zag into a left one.
    ASSERT_EQ(tree.Root()->entry.key, "c");
    ASSERT_TRUE(tree.Root()->left);
    EXPECT_EQ(tree.Root()->left->entry.key, "a");
    EXPECT_EQ(tree.Root()->left->right->entry.key, "b");
    CheckSubtree(tree.Root());
}

TEST(IndexTree, ExactSearchMeetsTheEqualKeyNearestTheRoot)
{
    IndexTree tree;
    tree.Insert({"key", 0});
    tree.Insert({"KEY", 10});
    tree.Insert({"Key", 20});
    // Rotated: the second "key" is the root now.
    EXPECT_EQ(tree.Root()->entry.offset, 10);
    EXPECT_EQ(tree.FindEqual("kEy")->entry.offset, 10);
    EXPECT_EQ(tree.FindEqual("ke"), nullptr);
    const std::vector<IndexEntry> entries = InOrder(tree);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].offset, 0);
    EXPECT_EQ(entries[2].offset, 20);
}

TEST(IndexTree, PrefixSearchEndsAtAMatchOrWhereTheDescentStops)
{
    IndexTree tree;
    EXPECT_EQ(tree.FindPrefix("a"), nullptr);
    for (const char* key : {"delta", "bravo", "foxtrot", "alpha", "charlie", "echo", "golf"})
        tree.Insert({key, 0});
    EXPECT_EQ(tree.FindPrefix("ch")->entry.key, "charlie");
    EXPECT_EQ(tree.FindPrefix("FOX")->entry.key, "foxtrot");
    // "cz" lies between "charlie" and "delta": the descent ends at a leaf.
    EXPECT_EQ(tree.FindPrefix("cz")->entry.key, "charlie");
    EXPECT_EQ(tree.FindPrefix("zulu")->entry.key, "golf");
}

TEST(IndexTree, CutsKeysTo63Bytes)
{
    IndexTree tree;
    tree.Insert({std::string(70, 'k'), 0});
    EXPECT_EQ(tree.Root()->entry.key, std::string(63, 'k'));
}

TEST(IndexTreeProperty, InOrderWalkIsSortedWithEqualKeysInInsertionOrder)
{
    std::mt19937 random(20261217);
    const std::string letters = "aAbBc_";
    for (int round = 0; round < 200; ++round) {
        IndexTree tree;
        const int count = 1 + static_cast<int>(random() % 300);
        for (int i = 0; i < count; ++i) {
            std::string key(1 + random() % 3, ' ');
            for (char& c : key)
                c = letters[random() % letters.size()];
            const int rotations = tree.Insert({key, i});
            ASSERT_LE(rotations, maxRotationsPerInsert);
        }
        CheckSubtree(tree.Root());
        const std::vector<IndexEntry> entries = InOrder(tree);
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(count));
        for (std::size_t i = 1; i < entries.size(); ++i) {
            const int order = CompareKeys(entries[i - 1].key, entries[i].key);
            ASSERT_LE(order, 0);
            if (order == 0)
                ASSERT_LT(entries[i - 1].offset, entries[i].offset);
        }
    }
}

TEST(IndexTreeProperty, SortedInputKeepsTheTreeShallow)
{
    IndexTree tree;
    for (int i = 0; i < 4096; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "k%05d", i);
        tree.Insert({key, i});
    }
    EXPECT_LE(CheckSubtree(tree.Root()), 24);
}

} // namespace
} // namespace scanrep
