// Tables for the history combo box's keys, entries and saving.
#include "HistoryList.h"

#include <gtest/gtest.h>

#include <map>

using namespace velkast::shell;

// Follows a history list from reading its numbered keys, through adding an entry at the top, to
// the key and text pairs that are saved. Reading goes through a lookup function, so a map serves
// as the store, and an absent key counts as an empty text.
TEST(HistoryList, KeysOneTwoFourGiveItemDataOneTwoFour)
{
    // The missing History_3 is skipped without ending the read, so "fourth" lands at index 2 but
    // keeps item data 4.
    const std::map<std::wstring, std::wstring> store = {
        {L"History_1", L"first"}, {L"History_2", L"second"}, {L"History_4", L"fourth"}, {L"History_21", L"beyond"}};
    const auto entries = ReadHistory([&](const std::wstring& key) {
        const auto found = store.find(key);
        return found == store.end() ? std::wstring() : found->second;
    });
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, L"first");
    EXPECT_EQ(entries[0].itemData, 1);
    EXPECT_EQ(entries[1].itemData, 2);
    EXPECT_EQ(entries[2].text, L"fourth");
    EXPECT_EQ(entries[2].itemData, 4);
}

TEST(HistoryList, NewEntryReplacesItsFirstCaseBlindTwinAtTheTop)
{
    std::vector<std::wstring> entries = {L"bar", L"foo", L"Foo"};
    // Only "foo" at index 1 goes; the later "Foo" stays.
    EXPECT_TRUE(AddToHistory(entries, L"FOO"));
    EXPECT_EQ(entries, (std::vector<std::wstring>{L"FOO", L"bar", L"Foo"}));
    EXPECT_FALSE(AddToHistory(entries, L""));
    EXPECT_EQ(entries.size(), 3u);
}

TEST(HistoryList, TwelveAddsKeepTwelveAndSaveTheNewestTen)
{
    std::vector<std::wstring> entries;
    for (int i = 1; i <= 12; ++i)
        AddToHistory(entries, L"item " + std::to_wstring(i));
    EXPECT_EQ(entries.size(), 12u);
    const auto saved = SavedHistory(entries);
    // Items 2 and 1 stay in the list but are not saved.
    ASSERT_EQ(saved.size(), 10u);
    EXPECT_EQ(saved.front().key, L"History_1");
    EXPECT_EQ(saved.front().text, L"item 12");
    EXPECT_EQ(saved.back().key, L"History_10");
    EXPECT_EQ(saved.back().text, L"item 3");
}
