// Tables for the lists of add-in menu items: control indexes, separators and
// owners.
#include "AddinMenuList.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(AddinMenuList, IndexesStartAt1AndFollowTheHighest)
{
    AddinMenuList list;
    EXPECT_EQ(list.Add(L"&Build project\tF7", 0), 1);
    EXPECT_EQ(list.Add(L"&Rebuild", 0), 2);
    EXPECT_EQ(list.Add(L"&Clean", 0), 3);
    // Remove answers with the index the item was given, not its place in the list.
    EXPECT_EQ(list.Remove(L"&Clean"), 3);
    EXPECT_EQ(list.Add(L"&Run", 0), 3) << "the highest index is used again once it is gone";
    EXPECT_EQ(list.Remove(L"&Build project\tF7"), 1);
    EXPECT_EQ(list.Add(L"&Debug", 0), 4) << "a gap below the highest is not filled";
    ASSERT_EQ(list.count(), 3);
    // Item takes a place counted from 1, which drifts from the index after a removal: &Rebuild is
    // now first with index 2, and &Debug third with index 4.
    EXPECT_EQ(list.Item(1).Caption, L"&Rebuild");
    EXPECT_EQ(list.Item(3).Caption, L"&Debug");
    EXPECT_EQ(list.Item(3).Index, 4);
    EXPECT_TRUE(list.Item(3).Visible);
    EXPECT_EQ(list.Remove(L"&Rebuild"), 2);
    EXPECT_EQ(list.Remove(L"&Run"), 3);
    EXPECT_EQ(list.Remove(L"&Debug"), 4);
    EXPECT_EQ(list.Add(L"&Again", 0), 1) << "an emptied list starts again at 1";
}

TEST(AddinMenuList, ACaptionIsListedOnceAndTheFirstOwnerKeepsIt)
{
    AddinMenuList list;
    EXPECT_EQ(list.Add(L"-1", 5), 1);
    // A refused caption uses up no index, so "-2" below still gets 2.
    EXPECT_EQ(list.Add(L"-1", 5), std::nullopt) << "the same separator twice is one item";
    EXPECT_EQ(list.Add(L"-2", 5), 2);
    EXPECT_EQ(list.Add(L"Wizard", 7), 3);
    EXPECT_EQ(list.Add(L"Wizard", 8), std::nullopt);
    // FindMenu returns the place that Item expects, or -1 when there is none, so its answer needs
    // a check before use when the caption may be missing.
    EXPECT_EQ(list.Item(list.FindMenu(L"Wizard")).AddInID, 7);
    EXPECT_EQ(list.FindMenu(L"wizard"), -1) << "captions compare with their case";
    EXPECT_EQ(list.Remove(L"Missing"), std::nullopt);
    EXPECT_EQ(list.count(), 3);
}
